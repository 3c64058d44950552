#include "routing/route_search_landmarks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/thread/parallel_parts.h"
#include "routing/route_search_queues.h"

namespace {

constexpr double kNone = std::numeric_limits<double>::infinity();
constexpr size_t kPlacesForThreads = 2000;

// The arcs in one direction as a compact adjacency: the ways leaving each place, each with the
// place it leads to and its cost.
struct TAdjacency {
  struct TStep {
    double Cost;
    int32_t To;
  };
  std::vector<int32_t> First;  // one past the last: the end
  std::vector<TStep> Steps;
};

// Walking toward a place: the graph's own arcs, from each place to the neighbours that may walk
// its way to it.
TAdjacency Incoming(const TRouteSearchGraph& graph, std::span<const TRouteSearchGraph::TPricedArc> priced) {
  const auto count = static_cast<size_t>(graph.PlaceCount());
  TAdjacency in;
  in.First.resize(count + 1);
  for (size_t i = 0; i <= count; ++i) in.First[i] = graph.FirstArc(static_cast<int32_t>(i));
  in.Steps.reserve(priced.size());
  for (const TRouteSearchGraph::TPricedArc& arc : priced) in.Steps.push_back({arc.Cost, arc.Neighbour});
  return in;
}

// Walking away from a place: each arc turned round.
TAdjacency Outgoing(const TRouteSearchGraph& graph, std::span<const TRouteSearchGraph::TPricedArc> priced) {
  const auto count = static_cast<size_t>(graph.PlaceCount());
  TAdjacency out;
  out.First.assign(count + 1, 0);
  for (const TRouteSearchGraph::TPricedArc& arc : priced) ++out.First[static_cast<size_t>(arc.Neighbour) + 1];
  for (size_t i = 0; i < count; ++i) out.First[i + 1] += out.First[i];
  out.Steps.resize(priced.size());
  std::vector<int32_t> next(out.First.begin(), out.First.end() - 1);
  for (size_t n = 0; n < priced.size(); ++n) {
    const auto slot = static_cast<size_t>(next[static_cast<size_t>(priced[n].Neighbour)]++);
    out.Steps[slot] = {priced[n].Cost, graph.ArcPlace(static_cast<int32_t>(n))};
  }
  return out;
}

// The cheapest costs from source over the adjacency to every place; infinite for none. Given
// up once stop is set.
std::vector<double> CheapestCosts(const TAdjacency& adjacency, int32_t source, const std::atomic<bool>* stop) {
  std::vector<double> cost(adjacency.First.size() - 1, kNone);
  TMonotoneCostQueue queue;
  cost[static_cast<size_t>(source)] = 0;
  queue.Push({0, 0, source});
  int32_t expanded = 0;
  for (TQueuedPlace top; queue.Pop(top);) {
    if (top.Cost != cost[static_cast<size_t>(top.Place)]) continue;
    if (++expanded % 4096 == 0 && stop != nullptr && stop->load(std::memory_order_relaxed)) break;
    const auto first = static_cast<size_t>(adjacency.First[static_cast<size_t>(top.Place)]);
    const auto last = static_cast<size_t>(adjacency.First[static_cast<size_t>(top.Place) + 1]);
    for (size_t n = first; n < last; ++n) {
      const TAdjacency::TStep& step = adjacency.Steps[n];
      const double offer = top.Cost + step.Cost;
      double& to = cost[static_cast<size_t>(step.To)];
      if (offer < to) {
        to = offer;
        queue.Push({offer, 0, step.To});
      }
    }
  }
  return cost;
}

// Places with ways nearest points spread evenly round the edge of the places' box.
std::array<int32_t, TRouteSearchLandmarks::kCount> LandmarkPlaces(const TRouteSearchGraph& graph) {
  double west = kNone, east = -kNone, south = kNone, north = -kNone;
  const int32_t count = graph.PlaceCount();
  const auto usable = [&](int32_t i) {
    return graph.FirstArc(i + 1) > graph.FirstArc(i) && std::isfinite(graph.Longitude(i)) &&
           std::isfinite(graph.Latitude(i));
  };
  for (int32_t i = 0; i < count; ++i) {
    if (!usable(i)) continue;
    west = std::min(west, graph.Longitude(i));
    east = std::max(east, graph.Longitude(i));
    south = std::min(south, graph.Latitude(i));
    north = std::max(north, graph.Latitude(i));
  }
  std::array<int32_t, TRouteSearchLandmarks::kCount> places{};
  if (west > east) return places;  // no place has a way: nothing to bound
  const double scale = std::cos((south + north) / 2 * 3.14159265358979 / 180);
  // Round the box's edge, a quarter of a side apart.
  // Evenly round the box's edge, from its south-west corner eastward.
  constexpr int kPerSide = TRouteSearchLandmarks::kCount / 4;
  static_assert(kPerSide * 4 == TRouteSearchLandmarks::kCount);
  const auto edgePoint = [](int k) -> std::pair<double, double> {
    const double along = static_cast<double>(k % kPerSide) / kPerSide;
    switch (k / kPerSide) {
      case 0: return {along, 0};
      case 1: return {1, along};
      case 2: return {1 - along, 1};
      default: return {0, 1 - along};
    }
  };
  for (int k = 0; k < TRouteSearchLandmarks::kCount; ++k) {
    const auto [xs, ys] = edgePoint(k);
    const double x = west + (east - west) * xs;
    const double y = south + (north - south) * ys;
    double nearest = kNone;
    for (int32_t i = 0; i < count; ++i) {
      if (!usable(i)) continue;
      const double dx = (graph.Longitude(i) - x) * scale, dy = graph.Latitude(i) - y;
      if (dx * dx + dy * dy < nearest) {
        nearest = dx * dx + dy * dy;
        places[static_cast<size_t>(k)] = i;
      }
    }
  }
  return places;
}

}  // namespace

TRouteSearchLandmarks::TRouteSearchLandmarks(const TRouteSearchGraph& graph,
                                             std::span<const TRouteSearchGraph::TPricedArc> priced,
                                             const std::atomic<bool>* stop)
    : places_(LandmarkPlaces(graph)) {
  const auto count = static_cast<size_t>(graph.PlaceCount());
  const TAdjacency in = Incoming(graph, priced);
  const TAdjacency out = Outgoing(graph, priced);
  placeCount_ = count;
  steps_.resize(count * 2 * kCount);
  // Search 2k: from landmark k over the ways leaving each place, into column k; 2k + 1: to it,
  // over the arcs, into column kCount + k. Each in steps of its own largest cost, so that no
  // search need keep its costs for the others. Side by side on a large map; a small one takes
  // less time than starting threads.
  const size_t searchesPerThread = count < kPlacesForThreads ? 2 * kCount : 1;
  MakeInParts(2 * kCount, searchesPerThread, [&](size_t first, size_t last) {
    for (size_t c = first; c < last; ++c) {
      const std::vector<double> costs = CheapestCosts(c % 2 == 0 ? out : in, places_[c / 2], stop);
      double largest = 0;
      for (const double cost : costs) {
        if (std::isfinite(cost)) largest = std::max(largest, cost);
      }
      const size_t column = c % 2 == 0 ? c / 2 : kCount + c / 2;
      const double step = largest > 0 ? largest / (kNoWalk - 1) : 1;
      columnSteps_[column] = step;
      TSteps* steps = steps_.data() + column * count;
      for (size_t i = 0; i < count; ++i) {
        steps[i] = std::isfinite(costs[i]) ? static_cast<TSteps>(std::min(std::floor(costs[i] / step), kNoWalk - 1.0))
                                           : kNoWalk;
      }
    }
    return 0;
  });
  double largest = 0;
  for (const double step : columnSteps_) largest = std::max(largest, step * (kNoWalk - 1));
  // The steps only ever lower a bound, but a landmark's costs are sums in another order than
  // the search's, and round otherwise.
  slack_ = 1e-6 * largest;
}

TRouteSearchLandmarks::TBoundsFrom::TBoundsFrom(const TRouteSearchLandmarks& landmarks, int32_t from,
                                                int32_t toward) {
  const auto f = static_cast<size_t>(from), t = static_cast<size_t>(toward);
  struct TCandidate {
    TTerm Term;
    double AtToward;  // the term's bound on the walk toward the other place
  };
  std::array<TCandidate, 2 * kCount> candidates;
  size_t candidateCount = 0;
  for (size_t k = 0; k < kCount; ++k) {
    // A landmark that cannot reach from bounds nothing by its costs from it, and one that from
    // cannot reach, by its costs to it.
    const TSteps* fromColumn = landmarks.Column(k);
    if (fromColumn[f] != kNoWalk) {
      const TTerm term{fromColumn, fromColumn[f] + 1, landmarks.columnSteps_[k], true};
      // One that reaches from but not toward: from cannot reach toward either.
      if (fromColumn[t] == kNoWalk) cannotReachToward_ = true;
      candidates[candidateCount++] = {term, fromColumn[t] == kNoWalk ? INFINITY : (fromColumn[t] - term.Offset) * term.Step};
    }
    const TSteps* toColumn = landmarks.Column(kCount + k);
    // A place that cannot reach L says nothing of the walks from from to it.
    if (toColumn[f] != kNoWalk && toColumn[t] != kNoWalk) {
      const TTerm term{toColumn, toColumn[f] - 1, landmarks.columnSteps_[kCount + k], false};
      candidates[candidateCount++] = {term, (term.Offset - toColumn[t]) * term.Step};
    }
  }
  const auto larger = [](const TCandidate& a, const TCandidate& b) { return a.AtToward > b.AtToward; };
  count_ = static_cast<int>(std::min<size_t>(candidateCount, kActiveTerms));
  std::partial_sort(candidates.begin(), candidates.begin() + count_, candidates.begin() + candidateCount, larger);
  for (size_t n = 0; n < static_cast<size_t>(count_); ++n) terms_[n] = candidates[n].Term;
}

double TRouteSearchLandmarks::TBoundsFrom::To(int32_t i) const {
  double bound = 0;
  for (size_t t = 0; t < static_cast<size_t>(count_); ++t) {
    const TTerm& term = terms_[t];
    const TSteps steps = term.Column[i];
    // A cost from a landmark that reaches from and not i: from cannot reach i either. A place
    // that cannot reach a landmark says nothing.
    if (steps == kNoWalk) {
      if (term.FromLandmark) return INFINITY;
      continue;
    }
    bound = std::max(bound, (term.FromLandmark ? steps - term.Offset : term.Offset - steps) * term.Step);
  }
  return bound;
}
