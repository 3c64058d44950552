// The route list dialog's rows for a map of 1,000 saved routes of 40 legs each, filtered by a
// place they may pass within 1 km (and, for comparison, at tolerance 0 and unfiltered), then
// sorted by name as the dialog shows them. Target: under 200 ms a refill.

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "bench/route_search_region.h"
#include "model/place.h"
#include "model/place_list.h"
#include "platform/ui/list_view.h"
#include "routing/route_list.h"
#include "routing/route_list_rows.h"

namespace {

constexpr int kPlaces = 20000;
constexpr int kRoutes = 1000;
constexpr int kLegs = 40;

struct TRouteListMap {
  std::unique_ptr<TOblast> map = BuildRouteSearchRegion(kPlaces);
  TUzel* filter = nullptr;

  TRouteListMap() {
    map->SavedRoutes = std::make_unique<TUkazateleNaTrasy>();
    std::mt19937 random(7);
    std::vector<TUzel*> places(map->Places->begin(), map->Places->end());
    filter = places[places.size() / 2];
    for (int id = 0; id < kRoutes; ++id) {
      auto* route = new TTrasa;
      route->ID = id;
      route->Name = "Trasa " + std::to_string(random() % 100000);
      TUzel* place = places[random() % places.size()];
      route->Start(place);
      for (int leg = 0; leg < kLegs && place->WayCount() > 0; ++leg) {
        THrana* way = place->Way(1 + static_cast<int32_t>(random() % static_cast<unsigned>(place->WayCount())));
        place = way->Place1 == place ? way->Place2 : way->Place1;
        route->AppendLeg(way, place);
      }
      map->SavedRoutes->Add(route);
    }
  }
};

TRouteListMap& Map() {
  static TRouteListMap map;
  return map;
}

void BM_RouteListRefill(benchmark::State& state) {
  TRouteListMap& data = Map();
  const double tolerance = static_cast<double>(state.range(0));
  const TUzel* place = state.range(1) != 0 ? data.filter : nullptr;
  TListView rows;
  for (int column = 0; column < 5; ++column) rows.AddColumn("", 50);
  TRouteRowSettings settings;
  for (auto _ : state) {
    FillRouteRows(rows, *data.map->SavedRoutes, place, tolerance, settings);
    rows.CustomSort([](const TListItem& a, const TListItem& b) { return CompareRouteRows(a, b, 0, true); });
    benchmark::DoNotOptimize(rows.Count());
  }
  state.counters["rows"] = rows.Count();
}
// {tolerance km, filtered}
BENCHMARK(BM_RouteListRefill)->Args({1, 1})->Args({0, 1})->Args({0, 0})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
