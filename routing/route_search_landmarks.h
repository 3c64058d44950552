#pragma once
// Lower bounds on what walking from one place to another can cost, for a route search that
// heads for the start of its leg: the cheapest costs from and to a few landmark places at the
// edges of the map, for one pricing of the search graph's arcs. For every landmark L the
// triangle inequality gives cost(a to b) >= cost(L to b) - cost(L to a) and
// cost(a to b) >= cost(a to L) - cost(b to L). The costs are kept, and the bounds worked out,
// in single precision, so a bound may exceed the true cost by up to Slack().

#include <array>
#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

#include "routing/route_search_graph.h"

class TRouteSearchLandmarks {
 public:
  static constexpr int kCount = 8;

  // From every arc priced (by arc number, infinite where it may not be walked); no cost may be
  // negative. It reads of the graph only what does not change after its making, so it may be
  // made on another thread while the graph is searched. Once stop (when given) is set it gives
  // up soon, leaving costs of no use.
  TRouteSearchLandmarks(const TRouteSearchGraph& graph, std::span<const TRouteSearchGraph::TPricedArc> priced,
                        const std::atomic<bool>* stop);

  // The bounds on walking from one place.
  class TBoundsFrom {
   public:
    TBoundsFrom(const TRouteSearchLandmarks& landmarks, int32_t from);
    // At most the cost of walking from the place to place i (plus the slack); infinite when no
    // walk leads there.
    double To(int32_t i) const;

   private:
    const TRouteSearchLandmarks& landmarks_;
    std::array<float, kCount> fromLandmark_;  // cost(L to from); infinite: L bounds nothing
    std::array<float, kCount> toLandmark_;    // cost(from to L); minus infinite: L bounds nothing
  };

  double Slack() const { return slack_; }
  // The landmark places, by number in the graph.
  const std::array<int32_t, kCount>& Places() const { return places_; }

 private:
  // Per place: cost(L to place) for each landmark L, then cost(place to L) for each.
  const float* Row(int32_t i) const { return costs_.data() + static_cast<size_t>(i) * 2 * kCount; }

  std::array<int32_t, kCount> places_{};
  std::vector<float> costs_;
  double slack_ = 0;
};
