/*
 * Checks a way's entries, picks IDs for it and lists the routes that use it, keeping no state
 * between calls. FirstFailedWayCheck stops at its first failure and leaves the profile, tested by
 * IsProfileInOrder, until the length is known to be positive.
 */
#include "editing/way_checks.h"

#include <unordered_set>

#include "model/point_list.h"
#include "model/way_list.h"
#include "routing/route.h"
#include "routing/route_list.h"

bool IsProfileInOrder(const TBody& profile, double length) {
  double previous = 0;
  for (int32_t i = 0; i < profile.Count(); ++i) {
    const double distance = profile.Item(i)->x;
    // Equal neighbours pass: 0, 2, 2, 5 is in order for a length of 5, while 0, 3, 2 fails at the
    // 2.
    if (distance < previous) return false;
    previous = distance;
  }
  return previous <= length;
}

std::string_view FirstFailedWayCheck(const AnsiString& idText, const THrana& way, TUkazateleNaHrany& ways) {
  if (idText.empty()) return "IDNevyplneno";
  for (const THrana* other : ways) {
    if (other != nullptr && other != &way && other->ID == way.ID) return "IDExistuje";
  }
  if (way.Place1Id == -1 || way.Place2Id == -1) return "NezvolenaMista";
  if (way.Place1Id == way.Place2Id) return "StejnaMista";
  if (way.Length <= 0) return "ChybnaDelka";
  if (!IsProfileInOrder(*way.Profile, way.Length)) return "ChybnyProfil";
  return {};
}

int32_t LowestFreeWayId(TUkazateleNaHrany& ways) {
  const int32_t count = ways.Count();
  std::unordered_set<int32_t> taken;
  for (const THrana* way : ways) {
    if (way != nullptr) taken.insert(way->ID);
  }
  // Four ways with IDs 0, 1, 3 and 7 make it try 0 to 2 and return 2.
  for (int32_t id = 0; id < count - 1; ++id) {
    if (!taken.contains(id)) return id;
  }
  return count - 1;
}

int32_t NextWayId(TUkazateleNaHrany& ways, const THrana* way) {
  // MaxId gives -1 without another way, so the first way gets 0.
  return ways.MaxId(way) + 1;
}

AnsiString RoutesUsingWay(TUkazateleNaTrasy& routes, int32_t wayId) {
  AnsiString text;
  for (const TTrasa* route : routes) {
    if (route != nullptr && route->Ways->FindById(wayId) != nullptr) text += "\n \x95 " + route->Name;
  }
  return text;
}
