// The route search on the generator's synthetic maps of 1,000, 10,000 and 100,000 places in
// every cost mode, between 100 random pairs of places a map, with the map's search graph made
// once beforehand (its making, and that of its landmarks for a mode, are measured on their
// own): each leg timed alone, reported as the mean, the 95th and 99th percentiles and the
// slowest, for the map's own pass (heading for the start) and for the pass in cost order that
// it replaced, whose legs it must give on every pair. Against the reference that scans the
// place list for every place it expands (bench/route_search_reference.h), on the same pairs,
// where the legs must be the same: all 100 pairs on the smallest map, 20 a mode on 10,000
// places, where the ratio is measured; one a mode on the largest (a leg there takes the
// reference minutes), an indication only. Target at 100,000 places: the 99th percentile under
// 10 ms a leg in every mode. The summary at the end gives the figures.
//
// The country-sized map of 1,000,000 places (a minute to make) is measured only with
// SNEHOSTOPY_BENCH_MILLION=1 in the environment; there it has no reference, and its targets
// are a 99th percentile of at most 30 ms a leg and a first leg after opening within 300 ms.
// The first leg after opening is searched on a map whose graph the opening made aside
// (TSearchGraphMaking, as the main window does while it draws the map) and, for comparison, on
// one where the first search makes it; the making's own time, which the opening's drawing
// runs beside, and the time until the landmarks are there are reported with it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "bench/route_search_reference.h"
#include "preferences/preference_values.h"
#include "routing/route_list.h"
#include "routing/route_search.h"
#include "routing/route_search_graph.h"
#include "routing/route_search_landmarks.h"
#include "tools/region_generator.h"

namespace {

constexpr int kModes = 7;
constexpr int kStrength = 5;
constexpr int kPairs = 100;  // per map
constexpr double kMsTarget = 10;
constexpr int kMillion = 1000000;
constexpr double kMillionMsTarget = 30;
constexpr double kFirstLegMsTarget = 300;

bool MillionAsked() {
  const char* million = std::getenv("SNEHOSTOPY_BENCH_MILLION");
  return million != nullptr && *million == '1';
}

// The reference's share of the pairs: all of them on the smallest map, on the largest one pair
// per mode (a leg there takes it minutes), each mode taking the next pairs.
int ReferencePairs(int places) { return places <= 1000 ? 100 : 20; }
int FirstReferencePair(int places, int mode) { return mode * ReferencePairs(places) % kPairs; }

// A leg's places and ways in order; empty for no leg.
using TWalk = std::vector<const void*>;

struct TBenchRegion {
  std::unique_ptr<TOblast> map;
  std::vector<std::pair<TUzel*, TUzel*>> pairs;
};

TWalk SearchLeg(TRouteSearchPass pass, TOblast& map, const std::pair<TUzel*, TUzel*>& pair, int mode, bool keepWalk);

TBenchRegion& Region(int places) {
  static std::map<int, TBenchRegion> regions;
  TBenchRegion& region = regions[places];
  if (region.map == nullptr) {
    region.map = GenerateSyntheticRegion(places, 7);
    std::vector<TUzel*> all;
    for (TUzel* place = region.map->Places->First(); place != nullptr; place = region.map->Places->Next()) {
      all.push_back(place);
    }
    std::mt19937 random(7u * static_cast<uint32_t>(places));
    while (region.pairs.size() < kPairs) {
      TUzel* start = all[random() % all.size()];
      TUzel* target = all[random() % all.size()];
      if (start != target) region.pairs.emplace_back(start, target);
    }
    SearchLeg(SearchPassTowardStart, *region.map, region.pairs.front(), 0, false);  // makes the search graph
  }
  return region;
}

// The default route-search preferences, but for the only-marked flag, which the synthetic
// map's few ski trails would leave almost nothing to.
struct TPreferences {
  std::array<bool, 30> wayTypes{};
  std::array<bool, 30> markings{};
  TPreferences() {
    for (size_t i = 0; i < DefaultTrasaTyp.size(); ++i) wayTypes[i] = DefaultTrasaTyp[i] == '1';
    for (size_t i = 0; i < DefaultTrasaZnaceni.size(); ++i) markings[i] = DefaultTrasaZnaceni[i] == '1';
  }
};


TWalk WalkOf(TTrasa* leg) {
  TWalk walk;
  if (leg == nullptr) return walk;
  for (TUzel* place = leg->Places->First(); place != nullptr; place = leg->Places->Next()) walk.push_back(place);
  for (THrana* way = leg->Ways->First(); way != nullptr; way = leg->Ways->Next()) walk.push_back(way);
  return walk;
}

// One leg searched afresh: the cache is emptied again after it.
TWalk SearchLeg(TRouteSearchPass pass, TOblast& map, const std::pair<TUzel*, TUzel*>& pair, int mode,
                bool keepWalk) {
  static const TPreferences preferences;
  TUkazateleNaHrany direct;
  TTrasa* leg = FindRouteWith(pass, map, pair.first, pair.second, nullptr, preferences.wayTypes,
                              preferences.markings, false, mode, kStrength, &direct, false, nullptr, 0, true);
  benchmark::DoNotOptimize(leg);
  TWalk walk = keepWalk ? WalkOf(leg) : TWalk();
  if (direct.Count() == 1) delete leg;
  map.LegCache->DeleteAll();
  return walk;
}

// Milliseconds a leg over `pairs` pairs from the first-th, repeated for at least minSeconds.
double MsPerLeg(TRouteSearchPass pass, TBenchRegion& region, int mode, int first, int pairs, double minSeconds,
                std::vector<TWalk>* walks) {
  const auto begin = std::chrono::steady_clock::now();
  int64_t legs = 0;
  double seconds = 0;
  do {
    for (int i = 0; i < pairs; ++i) {
      TWalk walk = SearchLeg(pass, *region.map, region.pairs[static_cast<size_t>(first + i)], mode, walks != nullptr);
      if (walks != nullptr) walks->push_back(std::move(walk));
    }
    walks = nullptr;
    legs += pairs;
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  } while (seconds < minSeconds);
  return seconds * 1000 / static_cast<double>(legs);
}

struct TComparison {
  double oursMs = 0;
  double referenceMs = 0;
  int pairs = 0;
  bool identical = false;
};
std::map<std::pair<int, int>, TComparison> comparisons;
// Milliseconds a leg over the map's pairs.
struct TLegTimes {
  double mean = 0;
  double p95 = 0;
  double p99 = 0;
  double slowest = 0;
};
// By places, mode and pass (0: the map's own, 1: in cost order).
std::map<std::array<int, 3>, TLegTimes> legTimes;
// By places and mode: whether the two passes gave the same legs on every pair.
std::map<std::pair<int, int>, bool> samePasses;

// The mode priced and its landmarks made, as they are after the first leg in that mode (made
// aside on a large map, the legs until then being searched in cost order).
void WaitForLandmarks(TBenchRegion& region, int mode) {
  SearchLeg(SearchPassTowardStart, *region.map, region.pairs.front(), mode, false);
  region.map->SearchGraph->WaitForLandmarks();
}

constexpr std::array<TRouteSearchPass, 2> kPasses = {SearchPassTowardStart, SearchPassOnGraph};

void BM_RouteSearch(benchmark::State& state) {
  const int places = static_cast<int>(state.range(0));
  const int mode = static_cast<int>(state.range(1));
  const int passNumber = static_cast<int>(state.range(2));
  const TRouteSearchPass pass = kPasses[static_cast<size_t>(passNumber)];
  TBenchRegion& region = Region(places);
  WaitForLandmarks(region, mode);
  int64_t legs = 0;
  for (auto _ : state) {
    for (const auto& pair : region.pairs) SearchLeg(pass, *region.map, pair, mode, false);
    legs += kPairs;
  }
  // The legs one by one: the pairs that span the map cost the most.
  std::vector<double> each;
  for (int i = 0; i < kPairs; ++i) each.push_back(MsPerLeg(pass, region, mode, i, 1, 0.002, nullptr));
  std::sort(each.begin(), each.end());
  const auto percentile = [&](int p) { return each[static_cast<size_t>((kPairs * p + 99) / 100 - 1)]; };
  TLegTimes& times = legTimes[{places, mode, passNumber}];
  times.mean = MsPerLeg(pass, region, mode, 0, kPairs, 0.2, nullptr);
  times.p95 = percentile(95);
  times.p99 = percentile(99);
  times.slowest = each.back();
  state.counters["mean_ms"] = times.mean;
  state.counters["p95_ms"] = times.p95;
  state.counters["p99_ms"] = times.p99;
  state.counters["slowest_ms"] = times.slowest;
  state.counters["legs"] = static_cast<double>(legs);
}

// The two passes' legs on all the map's pairs.
void BM_SameAsCostOrder(benchmark::State& state) {
  const int places = static_cast<int>(state.range(0));
  const int mode = static_cast<int>(state.range(1));
  TBenchRegion& region = Region(places);
  WaitForLandmarks(region, mode);
  std::vector<TWalk> ours, costOrder;
  for (auto _ : state) {
    ours.clear();
    costOrder.clear();
    MsPerLeg(SearchPassTowardStart, region, mode, 0, kPairs, 0, &ours);
    MsPerLeg(SearchPassOnGraph, region, mode, 0, kPairs, 0, &costOrder);
  }
  samePasses[{places, mode}] = ours == costOrder;
  if (ours != costOrder) state.SkipWithError("the legs differ from those of the pass in cost order");
}

void BM_AgainstListScan(benchmark::State& state) {
  const int places = static_cast<int>(state.range(0));
  const int mode = static_cast<int>(state.range(1));
  TBenchRegion& region = Region(places);
  const int pairs = ReferencePairs(places);
  const int first = FirstReferencePair(places, mode);
  std::vector<TWalk> reference;
  double referenceMs = 0;
  for (auto _ : state) {
    reference.clear();
    referenceMs = MsPerLeg(SearchPassByListScan, region, mode, first, pairs, 0, &reference);
  }
  std::vector<TWalk> ours;
  const double oursMs = MsPerLeg(SearchPassTowardStart, region, mode, first, pairs, 0.2, &ours);
  const bool identical = ours == reference;
  comparisons[{places, mode}] = {oursMs, referenceMs, pairs, identical};
  state.counters["ours_ms"] = oursMs;
  state.counters["reference_ms"] = referenceMs;
  state.counters["ratio"] = referenceMs / oursMs;
  if (!identical) state.SkipWithError("the legs differ from the reference's");
}

// The map copied into its search graph and the arcs priced, as the first search after a change
// of the map or of the preferences does.
void BM_BuildSearchGraph(benchmark::State& state) {
  TBenchRegion& region = Region(static_cast<int>(state.range(0)));
  static const TPreferences preferences;
  const TArcFilter filter(TRouteWayFilter{preferences.wayTypes, preferences.markings, false, true});
  for (auto _ : state) {
    TRouteSearchGraph graph(*region.map);
    benchmark::DoNotOptimize(graph.PricedArcs(filter, 0, kStrength).data());
  }
}

// The landmarks' costs for a mode, made (aside on a large map) at the first search after the
// graph or the preferences changed, on top of the pricing.
void BM_MakeLandmarks(benchmark::State& state) {
  TBenchRegion& region = Region(static_cast<int>(state.range(0)));
  static const TPreferences preferences;
  const TArcFilter filter(TRouteWayFilter{preferences.wayTypes, preferences.markings, false, true});
  TRouteSearchGraph graph(*region.map);
  const auto arcs = graph.PricedArcs(filter, static_cast<int>(state.range(1)), kStrength);
  for (auto _ : state) {
    const TRouteSearchLandmarks landmarks(graph, arcs, nullptr);
    benchmark::DoNotOptimize(landmarks.Slack());
  }
}

std::vector<int> MapSizes() {
  std::vector<int> sizes{1000, 10000, 100000};
  if (MillionAsked()) sizes.push_back(kMillion);
  return sizes;
}

struct TFirstLegs {
  std::vector<double> legMs;
  double makingMs = 0;     // the graph made aside, priced
  double landmarksMs = 0;  // from the hand-over until the landmarks are there
};
// By places and whether the opening made the graph.
std::map<std::pair<int, bool>, TFirstLegs> firstLegs;

// The first leg after the map was opened, in mode 0: each round a map fresh from the opening
// (no search graph, or the one made aside handed over) and the next pair.
void BM_FirstLegAfterOpening(benchmark::State& state) {
  const int places = static_cast<int>(state.range(0));
  const bool madeAside = state.range(1) != 0;
  TBenchRegion& region = Region(places);
  static const TPreferences preferences;
  const TRouteWayFilter filter{preferences.wayTypes, preferences.markings, false, true};
  TFirstLegs& legs = firstLegs[{places, madeAside}];
  legs = {};
  size_t pair = 1;
  for (auto _ : state) {
    state.PauseTiming();
    region.map->ForgetSearchGraph();
    std::optional<TSearchGraphMaking> making;
    const auto opened = std::chrono::steady_clock::now();
    if (madeAside) {
      making.emplace(*region.map, filter, 0, kStrength);
      making->HandOver(*region.map);
    }
    const auto handed = std::chrono::steady_clock::now();
    legs.makingMs += std::chrono::duration<double, std::milli>(handed - opened).count();
    state.ResumeTiming();
    const auto begin = std::chrono::steady_clock::now();
    SearchLeg(SearchPassTowardStart, *region.map, region.pairs[pair++ % kPairs], 0, false);
    legs.legMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    state.PauseTiming();
    if (madeAside) {
      region.map->SearchGraph->WaitForLandmarks();
      legs.landmarksMs +=
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - handed).count();
    }
    state.ResumeTiming();
  }
  legs.makingMs /= static_cast<double>(state.iterations());
  legs.landmarksMs /= static_cast<double>(state.iterations());
  std::sort(legs.legMs.begin(), legs.legMs.end());
  state.counters["median_ms"] = legs.legMs[legs.legMs.size() / 2];
  state.counters["slowest_ms"] = legs.legMs.back();
  state.counters["making_ms"] = legs.makingMs;
  state.counters["landmarks_ms"] = legs.landmarksMs;
  // What the other rounds searched stays out of the next benchmarks' way.
  region.map->ForgetSearchGraph();
  SearchLeg(SearchPassTowardStart, *region.map, region.pairs.front(), 0, false);
}

void FirstLegSizes(benchmark::internal::Benchmark* b) {
  for (int places : MapSizes()) {
    if (places < TRouteSearchGraph::kPlacesForLandmarksAside) continue;
    for (int aside : {1, 0}) b->Args({places, aside});
  }
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (int places : MapSizes()) {
    for (int mode = 0; mode < kModes; ++mode) b->Args({places, mode});
  }
}
// The list scan takes minutes a leg on the largest map: it is compared on the two smaller ones.
void ListScanSizes(benchmark::internal::Benchmark* b) {
  for (int places : {1000, 10000}) {
    for (int mode = 0; mode < kModes; ++mode) b->Args({places, mode});
  }
}
void SizesAndPasses(benchmark::internal::Benchmark* b) {
  for (int places : MapSizes()) {
    for (int mode = 0; mode < kModes; ++mode) {
      for (int pass = 0; pass < 2; ++pass) b->Args({places, mode, pass});
    }
  }
}

BENCHMARK(BM_BuildSearchGraph)->Apply([](benchmark::internal::Benchmark* b) {
  for (int places : MapSizes()) b->Arg(places);
})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstLegAfterOpening)->Apply(FirstLegSizes)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeLandmarks)->Args({10000, 0})->Args({100000, 0})->Args({100000, 2})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RouteSearch)->Apply(SizesAndPasses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SameAsCostOrder)->Apply(Sizes)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AgainstListScan)->Apply(ListScanSizes)->Iterations(1)->Unit(benchmark::kMillisecond);

void PrintSummary() {
  if (comparisons.empty() && legTimes.empty() && samePasses.empty() && firstLegs.empty()) return;
  std::printf("\nplaces mode  pairs  ours ms/leg  reference ms/leg     ratio  same legs\n");
  bool allSame = true;
  for (const auto& [key, c] : comparisons) {
    std::printf("%6d %4d %6d %12.3f %17.1f %9.0f %10s\n", key.first, key.second, c.pairs, c.oursMs, c.referenceMs,
                c.referenceMs / c.oursMs, c.identical ? "yes" : "NO");
    allSame = allSame && c.identical;
  }
  if (!comparisons.empty()) std::printf("legs the same as the reference's: %s\n", allSame ? "all" : "NOT ALL");

  if (!samePasses.empty()) {
    bool same = true;
    for (const auto& [key, identical] : samePasses) same = same && identical;
    std::printf("legs the same as the pass in cost order's, %zu maps and modes of %d pairs: %s\n", samePasses.size(),
                kPairs, same ? "all" : "NOT ALL");
  }

  std::printf("\nplaces mode pass         legs   mean ms    p95 ms    p99 ms    max ms\n");
  bool targetsMet = true;
  bool largestMeasured = false;
  for (const auto& [key, t] : legTimes) {
    std::printf("%6d %4d %-12s %5d %9.3f %9.3f %9.3f %9.3f\n", key[0], key[1],
                key[2] == 0 ? "own" : "cost order", kPairs, t.mean, t.p95, t.p99, t.slowest);
    if (key[0] == 100000 && key[2] == 0) {
      largestMeasured = true;
      targetsMet = targetsMet && t.p99 < kMsTarget;
    }
  }
  if (largestMeasured) {
    std::printf("target at 100,000 places (p99 under %.0f ms a leg in every mode): %s\n", kMsTarget,
                targetsMet ? "met" : "MISSED");
  }
  bool millionMet = true, millionMeasured = false;
  for (const auto& [key, t] : legTimes) {
    if (key[0] != kMillion || key[2] != 0) continue;
    millionMeasured = true;
    millionMet = millionMet && t.p99 <= kMillionMsTarget;
  }
  if (millionMeasured) {
    std::printf("target at 1,000,000 places (p99 at most %.0f ms a leg in every mode): %s\n", kMillionMsTarget,
                millionMet ? "met" : "MISSED");
  }

  if (!firstLegs.empty()) {
    std::printf("\nplaces graph made        legs  median ms  slowest ms  making ms  landmarks ms\n");
    for (const auto& [key, legs] : firstLegs) {
      if (legs.legMs.empty()) continue;
      std::printf("%7d %-16s %5zu %10.1f %11.1f %10.1f %13.1f\n", key.first,
                  key.second ? "while opening" : "at first leg", legs.legMs.size(), legs.legMs[legs.legMs.size() / 2],
                  legs.legMs.back(), legs.makingMs, legs.landmarksMs);
      if (key.first == kMillion && key.second) {
        std::printf("target at 1,000,000 places (first leg after opening within %.0f ms): %s\n", kFirstLegMsTarget,
                    legs.legMs.back() <= kFirstLegMsTarget ? "met" : "MISSED");
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintSummary();
  return 0;
}
