/*
 * Spreads costs outward from the target, then follows the links from the start to build the route.
 * As each link points towards the target, the legs come out in travel order with no reversal.
 * Costs, links and done marks live in the map's own places, so every pass resets them first and
 * two passes cannot share a map at once.
 */
#include "bench/route_search_reference.h"

#include <cfloat>

namespace {

void ResetSearchFields(const TRouteSearchRequest& request, const TRouteSearchBox* box) {
  TUkazateleNaUzly& places = *request.Map.Places;
  for (TUzel* place = places.First(); place != nullptr; place = places.Next()) {
    place->SearchCost = FLT_MAX;
    place->SearchNext = nullptr;
    place->SearchNextWay = nullptr;
    // Done from the outset means never selected for expansion, though Expand may still give such a
    // place a cost and a link.
    place->SearchDone = box != nullptr && box->IsOutside(*place);
  }
  if (request.Avoid != nullptr) {
    for (TUzel* place = request.Avoid->First(); place != nullptr; place = request.Avoid->Next()) {
      place->SearchDone = true;
    }
  }
  request.Target.SearchCost = 0;
}

void Expand(const TRouteSearchRequest& request, TUzel& current) {
  current.SearchDone = true;
  for (THrana* way : current.Ways) {
    if (way == nullptr) continue;
    TUzel* neighbour = OtherEnd(*way, &current);
    if (neighbour == nullptr || !request.Filter.Allows(*way, neighbour)) continue;
    const double cost =
        current.SearchCost + RouteWayCost(*way, &current, request.Preference, request.Strength);
    // Strictly lower, so of two equal costs the link found first stays.
    if (cost < neighbour->SearchCost) {
      neighbour->SearchCost = cost;
      neighbour->SearchNext = &current;
      neighbour->SearchNextWay = way;
    }
  }
}

TUzel* SelectByScan(TUkazateleNaUzly& places) {
  TUzel* cheapest = nullptr;
  // Unreached places still hold FLT_MAX and fail the comparison, so null comes back once only they
  // remain.
  double lowest = FLT_MAX;
  for (TUzel* place = places.First(); place != nullptr; place = places.Next()) {
    if (!place->SearchDone && place->SearchCost < lowest) {
      lowest = place->SearchCost;
      cheapest = place;
    }
  }
  return cheapest;
}

}  // namespace

std::unique_ptr<TTrasa> SearchPassByListScan(const TRouteSearchRequest& request, const TRouteSearchBox* box) {
  ResetSearchFields(request, box);
  for (TUzel* current = &request.Target; current != nullptr;) {
    Expand(request, *current);
    current = SelectByScan(*request.Map.Places);
    if (current != nullptr) request.CountExpansion();
  }
  const TUzel* at = request.Start.SearchNext;
  for (int32_t steps = 0; at != nullptr && at != &request.Target; ++steps) {
    // A chain without repeats has fewer links than there are places, so a longer one is a loop.
    if (steps > request.Map.Places->Count()) return nullptr;
    at = at->SearchNext;
  }
  if (at == nullptr) return nullptr;
  auto leg = std::make_unique<TTrasa>();
  leg->Start(&request.Start);
  for (TUzel* place = &request.Start; place != &request.Target; place = place->SearchNext) {
    leg->AppendLeg(place->SearchNextWay, place->SearchNext);
  }
  return leg;
}
