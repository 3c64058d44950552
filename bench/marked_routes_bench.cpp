// Deriving the signposted routes of the generator's synthetic region of about 100,000 ways,
// whose rows and columns carry trail numbers, as the marked-routes command does before it
// shows the list. Before timing, the derivation is checked against the step-by-step walk of
// the reference on smaller maps of the same kind: the same routes, in the same order, with
// the same places, ways and notes. Target: under 1 s.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/marked_routes_reference.h"
#include "model/place.h"
#include "model/way.h"
#include "model/way_list.h"
#include "regions/region.h"
#include "routing/marked_routes.h"
#include "routing/route.h"
#include "routing/route_list.h"
#include "tools/region_generator.h"

namespace {

// About 100,000 ways: the generator joins each place to about two neighbours.
constexpr int kPlaces = 60000;

std::vector<std::string> Described(TUkazateleNaTrasy& routes) {
  std::vector<std::string> described;
  for (TTrasa* route : routes) {
    std::string text = route->Name + "|" + route->Note + "|";
    for (THrana* way : *route->Ways) text += std::to_string(way->ID) + " ";
    for (TUzel* place : *route->Places) text += std::to_string(place->ID) + " ";
    described.push_back(text);
  }
  return described;
}

// The program's routes are the reference's on smaller maps; a difference ends the program.
void CheckAgainstReference() {
  for (int places : {400, 1500, 4000}) {
    std::unique_ptr<TOblast> map = GenerateSyntheticRegion(places, 7);
    TUkazateleNaTrasy derived;
    TUkazateleNaTrasy reference;
    DeriveMarkedRoutes(*map->Ways, derived);
    ReferenceMarkedRoutes(*map->Ways, reference);
    const bool same = Described(derived) == Described(reference);
    const int count = derived.Count();
    derived.DeleteAll();
    reference.DeleteAll();
    if (!same || count == 0) {
      std::fprintf(stderr, "marked routes of %d places differ from the reference\n", places);
      std::abort();
    }
  }
}

std::unique_ptr<TOblast>& Map() {
  static std::unique_ptr<TOblast> map = [] {
    CheckAgainstReference();
    return GenerateSyntheticRegion(kPlaces, 7);
  }();
  return map;
}

void BM_DeriveMarkedRoutes(benchmark::State& state) {
  TOblast& map = *Map();
  int routes = 0;
  for (auto _ : state) {
    TUkazateleNaTrasy derived;
    DeriveMarkedRoutes(*map.Ways, derived);
    routes = derived.Count();
    derived.DeleteAll();
  }
  state.counters["ways"] = map.Ways->Count();
  state.counters["routes"] = routes;
}
BENCHMARK(BM_DeriveMarkedRoutes)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The step-by-step walk on a map of a tenth of the size, for comparison.
void BM_ReferenceMarkedRoutesOnATenth(benchmark::State& state) {
  static std::unique_ptr<TOblast> map = GenerateSyntheticRegion(kPlaces / 10, 7);
  for (auto _ : state) {
    TUkazateleNaTrasy derived;
    ReferenceMarkedRoutes(*map->Ways, derived);
    derived.DeleteAll();
  }
  state.counters["ways"] = map->Ways->Count();
}
BENCHMARK(BM_ReferenceMarkedRoutesOnATenth)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
