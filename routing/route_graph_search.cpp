// A pass of the route search over the map's search graph. It takes places in the order a scan
// of the place list would (not done, lowest cost, first in list order among equal costs), but
// from a priority queue, and it stops once the start place's leg can no longer change.

#include <algorithm>
#include <cfloat>
#include <memory>
#include <vector>

#include "routing/route_search.h"
#include "routing/route_search_graph.h"
#include "routing/route_search_queues.h"

namespace {

// No cost yet: the single-precision maximum, as the places' own search fields mark it.
constexpr double kNoCost = FLT_MAX;

// The map's search graph, made anew when the map has changed since it was made.
TRouteSearchGraph& SearchGraphOf(TOblast& map) {
  if (map.SearchGraph == nullptr || !map.SearchGraph->IsCurrentFor(map)) {
    map.SearchGraph = std::make_shared<TRouteSearchGraph>(map);
  }
  return *map.SearchGraph;
}

template <class TQueue>
class TGraphPass {
 public:
  TGraphPass(TRouteSearchGraph& graph, const TRouteSearchBox* box)
      : graph_(graph), box_(box), pass_(graph.BeginPass()) {}

  // The mark of place i, set up at the first touch in this pass: no cost, and done when the
  // place lies outside the box.
  TRouteSearchGraph::TMark& MarkOf(int32_t i) {
    TRouteSearchGraph::TMark& mark = graph_.Mark(i);
    if ((mark.Stamp >> 1) != pass_) {
      const bool outside = box_ != nullptr && box_->IsOutside(graph_.Longitude(i), graph_.Latitude(i));
      mark = {kNoCost, -1, pass_ << 1 | (outside ? 1u : 0u)};
    }
    return mark;
  }
  static bool IsDone(const TRouteSearchGraph::TMark& mark) { return (mark.Stamp & 1) != 0; }
  void SetDone(int32_t i) { MarkOf(i).Stamp |= 1; }

  // Marks current done and offers each neighbour that may walk its way toward current the
  // cost through current; a strictly cheaper offer is taken, by a done place too, and an open
  // place that takes one is queued. Ways in stored order, so the first of equal offers stays.
  void Expand(int32_t current, std::span<const TRouteSearchGraph::TPricedArc> arcs) {
    TRouteSearchGraph::TMark& mark = MarkOf(current);
    mark.Stamp |= 1;
    for (int32_t a = graph_.FirstArc(current), end = graph_.FirstArc(current + 1); a < end; ++a) {
      const TRouteSearchGraph::TPricedArc& arc = arcs[static_cast<size_t>(a)];
      const double offer = mark.Cost + arc.Cost;  // infinite, and so no offer, for an impassable way
      TRouteSearchGraph::TMark& neighbour = MarkOf(arc.Neighbour);
      if (offer < neighbour.Cost) {
        neighbour.Cost = offer;
        neighbour.NextArc = a;
        if (!IsDone(neighbour)) {
          graph_.PrefetchPricedArcs(arc.Neighbour);
          queue_.Push({offer, graph_.ListPosition(arc.Neighbour), arc.Neighbour});
        }
      }
    }
  }

  // The open place of least (cost, list position); -1 when none is left.
  int32_t PopCheapest() {
    TQueuedPlace top;
    while (queue_.Pop(top)) {
      const TRouteSearchGraph::TMark& mark = graph_.Mark(top.Place);
      if (!IsDone(mark) && top.Cost == mark.Cost) return top.Place;  // else a place's older entry
    }
    return -1;
  }

  // The leg the marks give from start, or null when its next places do not lead to target
  // (or go round in a circle, which only negative costs can make them do).
  std::unique_ptr<TTrasa> LegFrom(int32_t start, int32_t target) {
    int32_t steps = 0;
    int32_t at = NextOf(start);
    while (at >= 0 && at != target) {
      if (++steps > graph_.PlaceCount()) return nullptr;
      at = NextOf(at);
    }
    if (at < 0) return nullptr;
    auto leg = std::make_unique<TTrasa>();
    leg->Start(graph_.Place(start));
    for (at = start; at != target; at = NextOf(at)) {
      leg->AppendLeg(graph_.ArcWay(MarkOf(at).NextArc), graph_.Place(NextOf(at)));
    }
    return leg;
  }

 private:
  // The next place toward the target; -1 for none.
  int32_t NextOf(int32_t i) {
    const int32_t arc = MarkOf(i).NextArc;
    return arc < 0 ? -1 : graph_.ArcPlace(arc);
  }

  TRouteSearchGraph& graph_;
  const TRouteSearchBox* box_;
  uint32_t pass_;
  TQueue queue_;
};

// The pass with the queue: expands from the target until no place is left or, when stopAtStart,
// until the start's leg can no longer change.
template <class TQueue>
std::unique_ptr<TTrasa> RunPass(const TRouteSearchRequest& request, const TRouteSearchBox* box,
                                TRouteSearchGraph& graph, int32_t start, int32_t target, bool stopAtStart) {
  TGraphPass<TQueue> pass(graph, box);
  if (request.Avoid != nullptr) {
    for (TUzel* place = request.Avoid->First(); place != nullptr; place = request.Avoid->Next()) {
      const int32_t i = graph.IndexOf(place);
      if (i >= 0) pass.SetDone(i);
    }
  }
  pass.MarkOf(target).Cost = 0;
  const auto arcs = graph.PricedArcs(TArcFilter(request.Filter), request.Preference, request.Strength);
  for (int32_t current = target;;) {
    pass.Expand(current, arcs);
    current = pass.PopCheapest();
    if (current < 0) break;
    request.CountExpansion();
    if (stopAtStart && pass.MarkOf(current).Cost >= pass.MarkOf(start).Cost) break;
  }
  return pass.LegFrom(start, target);
}

}  // namespace

std::unique_ptr<TTrasa> SearchPassOnGraph(const TRouteSearchRequest& request, const TRouteSearchBox* box) {
  TRouteSearchGraph& graph = SearchGraphOf(request.Map);
  const int32_t start = graph.IndexOf(&request.Start);
  const int32_t target = graph.IndexOf(&request.Target);
  if (start < 0 || target < 0) return nullptr;
  // Without ways that cost less than nothing, costs never fall below that of the place being
  // expanded: the queue can sort by the bits of the costs, and once the cheapest open place
  // costs as much as the start, nothing can change the start's cost or the next places that
  // lead from it to the target.
  if (graph.MayCostLessThanNothing(request.Preference, request.Strength)) {
    return RunPass<TCostHeap>(request, box, graph, start, target, false);
  }
  return RunPass<TMonotoneCostQueue>(request, box, graph, start, target, true);
}
