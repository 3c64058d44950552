/*
 * Decides which routes the list shows, fills the rows and orders them. FillRouteRows puts each
 * route to RouteCrossesPlace when a place is given, and stores the route's pointer in the row.
 * CompareRouteRows reads length, climb and note back through that pointer, so a row must not be
 * compared once DeleteRoute has freed its route.
 */
#include "routing/route_list_rows.h"

#include <algorithm>

#include "model/coordinates.h"
#include "model/place.h"
#include "model/place_list.h"
#include "model/point_list.h"
#include "model/way.h"
#include "model/way_list.h"
#include "platform/ui/list_view.h"
#include "routing/itinerary_texts.h"
#include "routing/route.h"
#include "routing/route_list.h"

namespace {

bool Near(const TUzel& place, double lon, double lat, double toleranceKm) {
  return DistanceKm(place.Longitude, place.Latitude, lon, lat) <= toleranceKm;
}

int Sign(double difference) { return difference < 0 ? -1 : (difference > 0 ? 1 : 0); }

const TTrasa& RouteOf(const TListItem& row) { return *static_cast<const TTrasa*>(row.Data); }

}  // namespace

bool RouteCrossesPlace(const TTrasa& route, const TUzel& place, double toleranceKm) {
  // Only IDs count here: another place at the same spot does not match, and the ways are not
  // looked at.
  if (toleranceKm <= 0) {
    for (const TUzel* stop : *route.Places)
      if (stop != nullptr && stop->ID == place.ID) return true;
    return false;
  }
  // Leg by leg from the start: a leg's place, then the shape of the way that leaves it.
  auto way = route.Ways->begin();
  // The way at index n leaves the place at index n. With 3 places and 2 ways the third place is
  // still tested before the break ends the loop. A null stop or way is passed over but still
  // counted, which keeps the two lists in step.
  for (const TUzel* stop : *route.Places) {
    if (stop != nullptr && Near(place, stop->Longitude, stop->Latitude, toleranceKm)) return true;
    if (way == route.Ways->end()) break;
    if (const THrana* leg = *way; leg != nullptr && leg->Shape != nullptr) {
      for (int32_t i = 0; i < leg->Shape->Count(); ++i) {
        const TBod* point = leg->Shape->Item(i);
        if (Near(place, point->x, point->y, toleranceKm)) return true;
      }
    }
    ++way;
  }
  return false;
}

int32_t RowDifficulty(const TTrasa& route, const TRouteRowSettings& settings) {
  if (route.Difficulty != 0) return route.Difficulty;
  if (!settings.AutoDifficulty) return 0;
  return route.DifficultyClass(settings.EasyKm, settings.MediumKm, settings.EasyClimb, settings.MediumClimb);
}

void FillRouteRows(TListView& rows, TUkazateleNaTrasy& routes, const TUzel* place, double toleranceKm,
                   const TRouteRowSettings& settings) {
  rows.BeginUpdate();
  rows.Clear();
  for (TTrasa* route : routes) {
    if (place != nullptr && !RouteCrossesPlace(*route, *place, toleranceKm)) continue;
    TListItem* row = rows.Add();
    row->Caption = route->Name;
    row->SubItems.Add(RoundedNumber(route->Length, 1) + " km");
    row->SubItems.Add(route->Climb > 0 ? RoundedNumber(route->Climb, 1) + " m" : AnsiString("0 m"));
    row->SubItems.Add("");
    row->SubItems.Add(route->Note);
    const int32_t difficulty = RowDifficulty(*route, settings);
    // One entry per sub-item, in the order added above. The third is what CompareRouteRows reads
    // as SubItemImage(2), so routes without a difficulty come first when ascending.
    row->SubItemImages = {-1, -1, difficulty > 0 ? difficulty : -1, -1};
    row->ImageIndex = 0;
    row->Data = route;
  }
  rows.EndUpdate();
}

int CompareRouteRows(const TListItem& a, const TListItem& b, int column, bool ascending) {
  int result = 0;
  switch (column) {
    case 0:
      result = AnsiCompareText(a.Caption, b.Caption);
      break;
    case 1:
      // Compared as numbers from the route: as texts, "12.3 km" would come before "9.5 km".
      result = Sign(RouteOf(a).Length - RouteOf(b).Length);
      break;
    case 2:
      result = Sign(RouteOf(a).Climb - RouteOf(b).Climb);
      break;
    case 3:
      result = Sign(a.SubItemImage(2) - b.SubItemImage(2));
      break;
    case 4:
      result = AnsiCompareText(RouteOf(a).Note, RouteOf(b).Note);
      break;
    default:
      break;
  }
  result = Sign(result);
  return ascending ? result : -result;
}

int32_t NextRouteId(TUkazateleNaTrasy& routes) {
  // Starting at -1 gives 0 for an empty list. IDs 3, 7 and 5 give 8; gaps are not filled.
  int32_t highest = -1;
  for (const TTrasa* route : routes) highest = std::max(highest, route->ID);
  return highest + 1;
}

void DeleteRoute(TUkazateleNaTrasy& routes, TTrasa* route) {
  routes.Delete(route);
}
