#pragma once
// Lower bounds on what walking from one place to another can cost, for a route search that
// heads for the start of its leg: the cheapest costs from and to landmark places round the
// edge of the map, for one pricing of the search graph's arcs. For every landmark L the
// triangle inequality gives cost(a to b) >= cost(L to b) - cost(L to a) and
// cost(a to b) >= cost(a to L) - cost(b to L): two terms a landmark.
//
// A search reads only the few terms that bound its leg best, and each term's costs lie in a
// column of their own, by place number: places near each other share cache lines, so the
// search, which on a large map mostly waits for memory, reads a few lines for many places
// instead of every place's own. Each column's costs are kept in steps of 1/65,534 of its
// largest, rounded down. A bound takes the costs it subtracts a step higher, so the steps
// only loosen it; the sums of costs round too, so a bound may exceed the true cost by up to
// Slack().

#include <array>
#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

#include "routing/route_search_graph.h"

class TRouteSearchLandmarks {
 public:
  static constexpr int kCount = 24;
  // The terms a search reads: those of the largest bounds on its whole leg.
  static constexpr int kActiveTerms = 10;

  // From every arc priced (by arc number, infinite where it may not be walked); no cost may be
  // negative. It reads of the graph only what does not change after its making, so it may be
  // made on another thread while the graph is searched. Once stop (when given) is set it gives
  // up soon, leaving costs of no use.
  TRouteSearchLandmarks(const TRouteSearchGraph& graph, std::span<const TRouteSearchGraph::TPricedArc> priced,
                        const std::atomic<bool>* stop);

 private:
  // Costs in steps of a column's own size.
  using TSteps = uint16_t;

 public:
  // The bounds on walking from one place, for a search of the walk from it toward another.
  class TBoundsFrom {
   public:
    TBoundsFrom(const TRouteSearchLandmarks& landmarks, int32_t from, int32_t toward);
    // At most the cost of walking from the place to place i (plus the slack); infinite when no
    // walk leads there by the terms read.
    double To(int32_t i) const;
    // No walk leads from the place toward the other, by every landmark.
    bool CannotReachToward() const { return cannotReachToward_; }
    // Asks for what To(i) reads ahead of its use.
    void Prefetch(int32_t i) const {
      for (int t = 0; t < count_; ++t) __builtin_prefetch(terms_[static_cast<size_t>(t)].Column + i);
    }

   private:
    // A term, in steps of Step: Column[i] less Offset for a cost from a landmark, Offset less
    // Column[i] for a cost to one.
    struct TTerm {
      const TSteps* Column;
      int32_t Offset;
      double Step;
      bool FromLandmark;
    };
    std::array<TTerm, kActiveTerms> terms_{};
    int count_ = 0;
    bool cannotReachToward_ = false;
  };

  double Slack() const { return slack_; }
  // The landmark places, by number in the graph.
  const std::array<int32_t, kCount>& Places() const { return places_; }

 private:
  static constexpr TSteps kNoWalk = 65535;  // no walk leads there
  // Column k: cost(L to each place) for landmark k; column kCount + k: cost(each place to L).
  const TSteps* Column(size_t c) const { return steps_.data() + c * placeCount_; }

  std::array<int32_t, kCount> places_{};
  size_t placeCount_ = 0;
  std::vector<TSteps> steps_;
  std::array<double, 2 * kCount> columnSteps_{};  // what a step of each column costs
  double slack_ = 0;
};
