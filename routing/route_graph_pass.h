#pragma once
// What the passes of the route search over the map's search graph share: the avoided places
// by number, and the leg that a pass leaves in its marks, from the start, place by place along
// each one's arc toward the target.

#include <cstdint>
#include <memory>

#include "routing/route.h"
#include "routing/route_search.h"
#include "routing/route_search_graph.h"

// The map's search graph with the request's start and target by number; -1 for a place that
// the graph does not hold.
struct TGraphRequest {
  TRouteSearchGraph& Graph;
  int32_t Start;
  int32_t Target;
};
inline TGraphRequest GraphRequestOf(const TRouteSearchRequest& request) {
  TRouteSearchGraph& graph = SearchGraphOf(request.Map);
  return {graph, graph.IndexOf(&request.Start), graph.IndexOf(&request.Target)};
}

// exclude(i) for each place of the request's avoid list that the graph holds.
template <class Exclude>
void ExcludeAvoidedPlaces(const TRouteSearchRequest& request, const TRouteSearchGraph& graph, Exclude exclude) {
  if (request.Avoid == nullptr) return;
  for (TUzel* place = request.Avoid->First(); place != nullptr; place = request.Avoid->Next()) {
    const int32_t i = graph.IndexOf(place);
    if (i >= 0) exclude(i);
  }
}

// nextArc(i): the arc, at the next place toward the target, that the leg walks from place i;
// -1 for none. Null when the next places do not lead from start to target (or go round in a
// circle, which only negative costs can make them do).
template <class NextArc>
std::unique_ptr<TTrasa> LegAlongNextArcs(const TRouteSearchGraph& graph, int32_t start, int32_t target,
                                         NextArc nextArc) {
  const auto nextOf = [&](int32_t i) {
    const int32_t arc = nextArc(i);
    return arc < 0 ? -1 : graph.ArcPlace(arc);
  };
  int32_t steps = 0;
  int32_t at = nextOf(start);
  while (at >= 0 && at != target) {
    if (++steps > graph.PlaceCount()) return nullptr;
    at = nextOf(at);
  }
  if (at < 0) return nullptr;
  auto leg = std::make_unique<TTrasa>();
  leg->Start(graph.Place(start));
  for (at = start; at != target; at = nextOf(at)) leg->AppendLeg(graph.ArcWay(nextArc(at)), graph.Place(nextOf(at)));
  return leg;
}
