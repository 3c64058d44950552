// A pass of the route search that heads for the start: it expands places in the order of their
// cost plus a lower bound on the rest of the leg (from the map's landmarks), so it expands few
// places beyond those near the leg, yet it leaves the leg that expanding in the order of cost
// and place list would. That leg depends only on each place's cost and on which place and way
// its cost came from first in that order: among equal offers, the one from the place of lower
// (cost, list position), and from one place, the first of its ways. The pass gives each place
// its offers by that rule, whatever the order it expands them in; a place expanded before its
// cost was final (the bounds are rounded, and sums of costs round too) is opened again when it
// is offered less. It goes on until no open place can lie on a route as cheap as the start's,
// so every place that may offer something to the leg has expanded at its final cost. Where
// an offer costs no more than the place it comes from (a way that costs nothing), the order
// among equal costs need not be that of the list: the pass then leaves the leg to the pass in
// cost order.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>
#include <vector>

#include "routing/route_graph_pass.h"
#include "routing/route_search.h"
#include "routing/route_search_graph.h"
#include "routing/route_search_landmarks.h"
#include "routing/route_search_queues.h"

namespace {

constexpr double kNoCost = FLT_MAX;

class TGoalPass {
 public:
  TGoalPass(TRouteSearchGraph& graph, const TRouteSearchLandmarks& landmarks, const TRouteSearchBox* box,
            int32_t start, int32_t target)
      : graph_(graph),
        box_(box),
        pass_(graph.BeginGoalPass()),
        bounds_(landmarks, start, target),
        boundSlack_(landmarks.Slack()),
        start_(start) {}

  enum : uint32_t { kExpanded = 1, kExcluded = 2 };  // excluded: avoided or outside the box
  static constexpr uint32_t kFlagBits = 3;

  TRouteSearchGraph::TMark& MarkOf(int32_t i) {
    TRouteSearchGraph::TMark& mark = graph_.GoalMark(i);
    if ((mark.Stamp >> kFlagBits) != pass_) {
      const bool outside = box_ != nullptr && box_->IsOutside(graph_.Longitude(i), graph_.Latitude(i));
      mark = {kNoCost, -1, pass_ << kFlagBits | (outside ? kExcluded : 0u)};
    }
    return mark;
  }
  void Exclude(int32_t i) { MarkOf(i).Stamp |= kExcluded; }
  // The start cannot walk to the target, even over the whole map.
  bool CannotReachTarget() const { return bounds_.CannotReachToward(); }

  // Offers each neighbour the cost through current; false when the leg must be left to the
  // pass in cost order.
  bool Expand(int32_t current, std::span<const TRouteSearchGraph::TPricedArc> arcs) {
    TRouteSearchGraph::TMark& mark = MarkOf(current);
    mark.Stamp |= kExpanded;
    const double cost = mark.Cost;
    // On a large map each neighbour's state waits on memory: ask for all of it at once.
    for (int32_t a = graph_.FirstArc(current), end = graph_.FirstArc(current + 1); a < end; ++a) {
      const int32_t n = arcs[static_cast<size_t>(a)].Neighbour;
      __builtin_prefetch(&graph_.GoalMark(n));
      bounds_.Prefetch(n);
      graph_.PrefetchPlace(n, box_ != nullptr);
    }
    for (int32_t a = graph_.FirstArc(current), end = graph_.FirstArc(current + 1); a < end; ++a) {
      const TRouteSearchGraph::TPricedArc& arc = arcs[static_cast<size_t>(a)];
      const double offer = cost + arc.Cost;
      TRouteSearchGraph::TMark& neighbour = MarkOf(arc.Neighbour);
      if (offer < neighbour.Cost) {
        if (offer <= cost) return false;
        neighbour.Cost = offer;
        neighbour.NextArc = a;
        neighbour.Stamp &= ~kExpanded;  // expanded too early: its offers were too high
        if ((neighbour.Stamp & kExcluded) == 0) Queue(arc.Neighbour, offer);
      } else if (offer == neighbour.Cost && neighbour.NextArc >= 0) {
        if (offer <= cost) return false;
        // An offer from current's earlier expansion may have come through a later way.
        const int32_t from = graph_.ArcPlace(neighbour.NextArc);
        if (from == current ? a < neighbour.NextArc : ComesFirst(current, cost, from)) neighbour.NextArc = a;
      }
    }
    return true;
  }

  // The open place of least cost plus bound, unless it and every other open place lie on no
  // route as cheap as the start's; -1 then.
  int32_t PopNext() {
    const double startCost = MarkOf(start_).Cost;
    const double limit = startCost < kNoCost ? startCost + Slack(startCost) : INFINITY;
    for (TQueuedPlace top; queue_.Pop(top);) {
      if (top.Cost > limit) return -1;
      last_ = top.Cost;
      // An older entry of a place that has expanded since; an older one of a place still open
      // expands it at its present cost, which its present entry would have come to no later.
      if ((graph_.GoalMark(top.Place).Stamp & kExpanded) == 0) return top.Place;
    }
    return -1;
  }

  std::unique_ptr<TTrasa> LegFrom(int32_t start, int32_t target) {
    return LegAlongNextArcs(graph_, start, target, [this](int32_t i) { return MarkOf(i).NextArc; });
  }

 private:
  void Queue(int32_t i, double cost) {
    const double bound = bounds_.To(i);
    if (bound == INFINITY) return;  // the start cannot walk there
    graph_.PrefetchPricedArcs(i);
    // The queue takes nothing below what it gave last, which the rounded bounds may ask for;
    // the order of expansion only decides how soon the costs are final, not what they are.
    queue_.Push({std::max(cost + bound, last_), 0, i});
  }

  // Whether place a, of cost aCost, comes before the expanded place b in the order of cost
  // and list position.
  bool ComesFirst(int32_t a, double aCost, int32_t b) {
    const double bCost = MarkOf(b).Cost;
    return aCost != bCost ? aCost < bCost : graph_.ListPosition(a) < graph_.ListPosition(b);
  }

  // What rounding may add to a bound, or take from a sum of costs, near a leg of this cost.
  double Slack(double cost) const { return boundSlack_ + 1e-9 * cost + 1e-12; }

  TRouteSearchGraph& graph_;
  const TRouteSearchBox* box_;
  uint32_t pass_;
  TRouteSearchLandmarks::TBoundsFrom bounds_;
  double boundSlack_;
  int32_t start_;
  TMonotoneCostQueue queue_;  // by cost plus bound
  double last_ = 0;           // what it gave last
};

// Whether start lies in a small part of the map that no way joins to target, walkable or not:
// then no leg leads from it, and a search from the target expands all it can reach, which
// bounds toward the start only slow down.
bool IsCutOff(const TRouteSearchGraph& graph, int32_t start, int32_t target) {
  constexpr size_t kMostPlaces = 64;
  std::vector<int32_t> reached{start};
  for (size_t n = 0; n < reached.size(); ++n) {
    for (const TRouteSearchGraph::TArc& arc : graph.ArcsTo(reached[n])) {
      if (arc.Neighbour == target) return false;
      if (std::find(reached.begin(), reached.end(), arc.Neighbour) != reached.end()) continue;
      if (reached.size() == kMostPlaces) return false;
      reached.push_back(arc.Neighbour);
    }
  }
  return true;
}

}  // namespace

std::unique_ptr<TTrasa> SearchPassTowardStart(const TRouteSearchRequest& request, const TRouteSearchBox* box) {
  const auto [graph, start, target] = GraphRequestOf(request);
  if (start < 0 || target < 0) return nullptr;
  if (graph.MayCostLessThanNothing(request.Preference, request.Strength)) return SearchPassOnGraph(request, box);
  const auto arcs = graph.PricedArcs(TArcFilter(request.Filter), request.Preference, request.Strength);
  // No leg: the pass in cost order finds none soonest, expanding all it reaches. Without
  // landmarks yet, it is the quicker too.
  const TRouteSearchLandmarks* landmarks = graph.Landmarks();
  if (landmarks == nullptr || IsCutOff(graph, start, target)) return SearchPassOnGraph(request, box);
  TGoalPass pass(graph, *landmarks, box, start, target);
  if (pass.CannotReachTarget()) return nullptr;
  ExcludeAvoidedPlaces(request, graph, [&pass](int32_t i) { pass.Exclude(i); });
  pass.MarkOf(target).Cost = 0;
  for (int32_t current = target;;) {
    if (!pass.Expand(current, arcs)) return SearchPassOnGraph(request, box);
    current = pass.PopNext();
    if (current < 0) break;
    request.CountExpansion();
  }
  return pass.LegFrom(start, target);
}
