// A pass of the route search over the map's search graph. It takes places in the order a scan
// of the place list would (not done, lowest cost, first in list order among equal costs), but
// from a priority queue, and it stops once the start place's leg can no longer change.

#include <algorithm>
#include <cfloat>
#include <memory>
#include <vector>

#include "routing/route_graph_pass.h"
#include "routing/route_search.h"
#include "routing/route_search_graph.h"
#include "routing/route_search_queues.h"

namespace {

// No cost yet: the single-precision maximum, as the places' own search fields mark it.
constexpr double kNoCost = FLT_MAX;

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

  std::unique_ptr<TTrasa> LegFrom(int32_t start, int32_t target) {
    return LegAlongNextArcs(graph_, start, target, [this](int32_t i) { return MarkOf(i).NextArc; });
  }

 private:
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
  ExcludeAvoidedPlaces(request, graph, [&pass](int32_t i) { pass.SetDone(i); });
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
  const auto [graph, start, target] = GraphRequestOf(request);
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
