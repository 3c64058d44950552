/*
 * Finds what lies under the resting mouse and picks the one bubble to show, with any route
 * distances it carries. The two Decide functions search and fill a THoverChoice, then Choose ranks
 * the finds and sets Bubble, which stays None when nothing qualifies. Distances come from walking
 * the route's places and ways side by side while summing way lengths. Places and ways are matched
 * by address, so a find must be the very object the route holds.
 */
#include "mapview/hover_decision.h"

#include <cmath>
#include <iterator>
#include <limits>

#include "gps/gps_data.h"
#include "mapview/map_view.h"
#include "model/coordinates.h"
#include "model/place.h"
#include "model/place_list.h"
#include "model/point_list.h"
#include "model/way.h"
#include "model/way_list.h"
#include "platform/text/numbers.h"
#include "routing/profile.h"
#include "routing/route.h"

namespace {

bool HasWays(const TTrasa* route) { return route != nullptr && route->Ways->Count() > 0; }

void AppendListed(AnsiString& list, const AnsiString& item) { list += (list.empty() ? "" : ", ") + item; }

// Distance along the way from end place 1 to (lon, lat), through the segment the point lies
// nearest to.
double PartialLength(const THrana& way, double lon, double lat) {
  // The k - 1 whole segments before the point are summed, then the straight piece to it. With k =
  // 3 that is place 1 to vertex 0, vertex 0 to vertex 1, and vertex 1 to the point.
  const int32_t k = way.BestInsertIndex(lon, lat);
  double px = way.Place1 != nullptr ? way.Place1->Longitude : 0;
  double py = way.Place1 != nullptr ? way.Place1->Latitude : 0;
  double p = 0;
  for (int32_t i = 1; i < k; ++i) {
    const TBod* vertex = way.Shape->Item(i - 1);
    const double vx = vertex != nullptr ? double{vertex->x} : way.Place2->Longitude;
    const double vy = vertex != nullptr ? double{vertex->y} : way.Place2->Latitude;
    p += DistanceKm(px, py, vx, vy);
    px = vx;
    py = vy;
  }
  return p + DistanceKm(px, py, lon, lat);
}

// Walks the route's legs: way i from place i to place i + 1, with the length before it.
template <class Visit>
void WalkLegs(const TTrasa& route, Visit visit) {
  auto place = route.Places->begin();
  double c = 0;
  for (const THrana* way : *route.Ways) {
    if (place == route.Places->end()) return;
    const auto next = std::next(place);
    if (next == route.Places->end()) return;
    visit(*way, **next, c);
    c += way->Length;
    place = next;
  }
}

// Every route place with the length of the route before it.
template <class Visit>
void WalkPlaces(const TTrasa& route, Visit visit) {
  auto way = route.Ways->begin();
  double c = 0;
  for (const TUzel* place : *route.Places) {
    visit(*place, c);
    // Tested after the visit, so that the place behind the last way still gets its turn: ways of 2
    // and 3 km give places at 0, 2 and 5.
    if (way == route.Ways->end()) return;
    c += (*way)->Length;
    ++way;
  }
}

}  // namespace

bool HoverMayShow(const THoverGate& gate) {
  return gate.MainWindowActive && !gate.ContextMenuOpen && !gate.BubbleVisible && gate.OverMapOrProfile &&
         !gate.OverToolWindow;
}

// Column 5 is km 0 and columns left of it come out negative; at 0.1 km per pixel, column 105 is 10
// km.
double ProfileKm(int column, double kmPerPixel) { return (column - 5) * kmPerPixel; }

AnsiString KmText(double km, double step) {
  // Whole steps are rounded and then scaled back: 12.346 at step 0.01 is 1234.6 steps, so 1235, so
  // 12.35.
  return FloatToStr(static_cast<double>(RoundHalfAway(km / step)) * step) + " km";
}

const TUzel* TowardPlace(const THrana& way, const TTrasa* route, const TUzel* referencePlace) {
  if (route != nullptr) {
    const TUzel* toward = nullptr;
    WalkLegs(*route, [&](const THrana& leg, const TUzel& arrival, double) {
      // The first passage decides when the route uses the way more than once.
      if (toward == nullptr && &leg == &way) toward = &arrival;
    });
    if (toward != nullptr) return toward;
  }
  if (referencePlace == nullptr || way.Place1 == nullptr || way.Place2 == nullptr) return nullptr;
  if (way.Place1 == referencePlace) return way.Place2;
  if (way.Place2 == referencePlace) return way.Place1;
  const auto distance = [referencePlace](const TUzel* p) {
    return DistanceKm(p->Longitude, p->Latitude, referencePlace->Longitude, referencePlace->Latitude);
  };
  // The reference place is neither end here, so the end farther from it in a straight line is
  // ahead; equal distances give place 1.
  return distance(way.Place1) < distance(way.Place2) ? way.Place2 : way.Place1;
}

AnsiString WayRouteDistances(const TTrasa& route, const THrana& way, double lon, double lat) {
  const double p = PartialLength(way, lon, lat);
  AnsiString distances;
  WalkLegs(route, [&](const THrana& leg, const TUzel& arrival, double c) {
    if (&leg != &way) return;
    // p runs from place 1, so a leg arriving there is travelled backwards. On a 5 km way with p =
    // 2 and c = 10, forwards gives 12 km and backwards 13 km.
    const double offset = &arrival == way.Place1 ? way.Length - p : p;
    AppendListed(distances, KmText(c + offset, 0.1));
  });
  return distances;
}

AnsiString PlaceRouteDistances(const TTrasa& route, const TUzel& place) {
  AnsiString distances;
  bool first = true;
  WalkPlaces(route, [&](const TUzel& routePlace, double c) {
    // Only the first visit is skipped: a route 4 km out and 4 km back still lists its start place
    // at 8 km.
    if (!first && &routePlace == &place) AppendListed(distances, KmText(c, 0.01));
    first = false;
  });
  return distances;
}

AnsiString ProfilePlaceDistance(const TTrasa& route, const TUzel& place, double km) {
  double best = std::numeric_limits<double>::max();
  double nearest = 0;
  WalkPlaces(route, [&](const TUzel& routePlace, double c) {
    // A place passed at 3 and 9 km, with the cursor at 7 km, takes 9; a tie keeps the earlier
    // passage.
    if (&routePlace != &place || std::fabs(c - km) >= best) return;
    best = std::fabs(c - km);
    nearest = c;
  });
  return nearest > 0 ? KmText(nearest, 0.01) : AnsiString();
}

namespace {

// Step 7: the first find that applies; the place only when it may be shown.
void Choose(THoverChoice& c, bool onMap, const TMapa* map, const THoverContext& context, int x, int y) {
  // A place wins only when no way was found with it. The other finds rank in this order, so an
  // object beats a track, and a region is looked up last, on the map only.
  if (c.Place == nullptr || c.Way != nullptr) {
    if (c.Waypoint != nullptr) c.Bubble = THoverBubble::Waypoint;
    else if (c.Way != nullptr) c.Bubble = THoverBubble::Way;
    else if (c.Object != nullptr) c.Bubble = THoverBubble::Object;
    else if (c.Track != nullptr) c.Bubble = THoverBubble::Track;
    else if (onMap && !map->IsInsideRegion(x, y) && (c.Region = map->RegionAt(x, y)) != nullptr)
      c.Bubble = THoverBubble::Region;
    return;
  }
  const bool kindShown = context.EditMenuEnabled || !c.Place->IsSuppressedType();
  const bool drawn = !onMap || c.Place->Importance <= map->MaxImportance;
  // A place that may not be shown ends the choice without a bubble; an object found with it is not
  // offered instead.
  if (!kindShown || !drawn) return;
  c.Bubble = THoverBubble::Place;
  if (onMap && c.Distances.empty() && context.Route != nullptr)
    c.Distances = PlaceRouteDistances(*context.Route, *c.Place);
}

}  // namespace

THoverChoice DecideMapHover(const TMapa& map, const THoverContext& context, int x, int y) {
  THoverChoice c;
  c.Waypoint = map.WaypointAt(x, y, HoverRadius);
  // Each search down to the way runs only when those before it found nothing, so at most one of
  // the four is set.
  if (c.Waypoint == nullptr) c.Track = map.TrackAt(x, y, HoverRadius);
  if (c.Waypoint == nullptr && c.Track == nullptr) c.Place = map.PlaceAt(x, y, HoverRadius, true, true, false);
  if (c.Waypoint == nullptr && c.Track == nullptr && c.Place == nullptr) c.Way = map.WayAt(x, y, HoverRadius);
  // Searched regardless of the other finds, since an object outranks a track in Choose.
  c.Object = map.ObjectAt(x, y, HoverRadius);
  if (c.Way != nullptr) {
    c.Toward = TowardPlace(*c.Way, context.Route, context.ReferencePlace);
    if (c.Toward != nullptr && HasWays(context.Route)) {
      double lon = 0, lat = 0;
      map.PixelToGeo(x, y, lon, lat);
      c.Distances = WayRouteDistances(*context.Route, *c.Way, lon, lat);
    }
  }
  Choose(c, true, &map, context, x, y);
  return c;
}

THoverChoice DecideProfileHover(const TProfil& profile, const THoverContext& context, int x) {
  THoverChoice c;
  profile.FindAtPixel(x, HoverRadius, context.EditMenuEnabled, c.Place, c.Way);
  const double km = ProfileKm(x, profile.KmPerPixel);
  if (c.Place != nullptr && c.Way == nullptr && context.Route != nullptr)
    c.Distances = ProfilePlaceDistance(*context.Route, *c.Place, km);
  // A way takes the cursor's own position; at or left of km 0 nothing is written.
  if (c.Way != nullptr && km > 0) c.Distances = KmText(km, 0.01);
  Choose(c, false, nullptr, context, x, 0);
  return c;
}
