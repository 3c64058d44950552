#include "routing/route_way_rules.h"

#include <algorithm>

namespace {

// How much longer an unwanted way may make the route: 1 + s²/25.
double UnwantedFactor(int strength) { return 1 + strength * strength / 25.0; }

}  // namespace

bool TRouteWayFilter::Allows(const THrana& way, const TUzel* entryPlace) const {
  if (!way.IsPassable(entryPlace, WayTypes, Markings, OnlyMarked)) return false;
  if (!NoCycleEntry) return true;
  if (way.CycleCodes->Contains(NoCycleEntryCycleCode)) return false;
  return entryPlace == nullptr || entryPlace != way.Place2 || !way.CycleCodes->Contains(CycleOneWayCycleCode);
}

double RouteWayCost(const THrana& way, const TUzel* toward, int preference, int strength) {
  const double length = way.Length;
  // Way types come from files: 64-bit products cannot overflow.
  const int64_t type = way.WayType;
  switch (preference) {
    case 1:
      return length * (1 + way.AscentToward(toward) * strength / 200);
    case 2:
      return length / (1 + way.AscentToward(toward) * strength / 10);
    case 3:
      return type <= 3 ? length * (1 + static_cast<double>((4 - type) * strength) / 10) : length;
    case 4:
      return length * (1 + static_cast<double>(std::min<int64_t>(type, 5) * strength) / 10);
    case 5: {
      bool otherMarking = false;
      for (int32_t code : *way.CycleCodes) {
        if (code == CyclePathCycleCode) return length * (1 - strength / 10.0);
        if (code != RecommendedCycleCode && code != NoCycleEntryCycleCode && code != CycleOneWayCycleCode) {
          otherMarking = true;
        }
      }
      return otherMarking ? length : length * UnwantedFactor(strength);
    }
    case 6:
      for (int32_t code : *way.HikingCodes) {
        if (code != ExposedHikingCode && code != OneWayHikingCode) return length;
      }
      return length * UnwantedFactor(strength);
    default:
      return length;
  }
}

bool WayCostNeverNegative(const THrana& way, int preference, int strength) {
  if (way.Length < 0 || strength < 0 || strength > 9) return false;
  return preference != 4 || way.WayType >= 0;
}
