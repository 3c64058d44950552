/*
 * Follows each designation of a way that has both ends from its Place2 as far as it goes, then
 * walks the route itself back from the place reached. The first walk serves to find that end and
 * is thrown away. Routes already in the list decide whether a new one is a repeat, so the order of
 * the ways matters.
 */
#include "bench/marked_routes_reference.h"

#include <memory>

#include "model/place.h"
#include "model/way.h"
#include "model/way_list.h"
#include "routing/marked_routes.h"
#include "routing/route.h"
#include "routing/route_list.h"

namespace {

bool UsesWay(const TTrasa& route, const THrana* way) {
  for (const THrana* used : *route.Ways)
    if (used != nullptr && used->ID == way->ID) return true;
  return false;
}

// Whole designations only: " 1 " is not inside " 12 ".
bool Carries(const THrana& way, const AnsiString& lowered) {
  return (" " + AnsiLowerCase(way.MarkingNames()) + " ").find(" " + lowered + " ") != AnsiString::npos;
}

// Walks on from place, having come along last, while a way not yet taken carries the
// designation; returns the place where the walk ended and leaves last on the last way.
TUzel* Follow(const AnsiString& lowered, TUzel* place, THrana*& last, TTrasa& route) {
  // Ends even on a ring, since each step takes a way the route did not have; at a fork the first
  // match in the place's order wins.
  for (;;) {
    THrana* next = nullptr;
    for (int32_t i = 1; i <= place->WayCount() && next == nullptr; ++i) {
      THrana* way = place->Way(i);
      if (way != nullptr && way != last && !UsesWay(route, way) && Carries(*way, lowered)) next = way;
    }
    if (next == nullptr) return place;
    place = next->Place1 == place ? next->Place2 : next->Place1;
    last = next;
    route.AppendLeg(next, place);
  }
}

TUzel* FirstPlace(const TTrasa& route) { return route.Places->Count() > 0 ? *route.Places->begin() : nullptr; }

TUzel* LastPlace(const TTrasa& route) {
  TUzel* last = nullptr;
  for (TUzel* place : *route.Places) last = place;
  return last;
}

void HandleDesignation(const AnsiString& designation, THrana& way, TUkazateleNaTrasy& routes) {
  const AnsiString lowered = AnsiLowerCase(designation);
  TTrasa probe;
  probe.Start(way.Place1);
  probe.AppendLeg(&way, way.Place2);
  THrana* last = &way;
  TUzel* end = Follow(lowered, way.Place2, last, probe);
  // Say ways A-B, B-C and C-D carry the designation. From A-B the probe ends at D and the route
  // becomes D, C, B, A. From B-C it ends at D again, the known route's first place, and is
  // dropped. A probe back at its own start is a ring, dropped once a route of this name is known.
  for (const TTrasa* known : routes) {
    if (AnsiLowerCase(known->Name) != lowered) continue;
    if (FirstPlace(probe) == end || FirstPlace(*known) == end || LastPlace(*known) == end) return;
  }
  auto route = std::make_unique<TTrasa>();
  route->Name = designation;
  route->Note = end->DisplayName() + " -> ";
  route->Start(end);
  TUzel* place = last->Place1 == end ? last->Place2 : last->Place1;
  route->AppendLeg(last, place);
  place = Follow(lowered, place, last, *route);
  route->Note += place->DisplayName();
  // The list takes a bare pointer; the benchmark frees the routes with DeleteAll.
  routes.Add(route.release());
}

}  // namespace

void ReferenceMarkedRoutes(TUkazateleNaHrany& ways, TUkazateleNaTrasy& routes) {
  for (THrana* way : ways) {
    if (way == nullptr || way->Place1 == nullptr || way->Place2 == nullptr) continue;
    for (const AnsiString& designation : SplitDesignations(way->MarkingNames())) HandleDesignation(designation, *way, routes);
  }
}
