// Drawing a synthetic map of 100,000 ways into a 1920 x 1080 bitmap, with the whole map in view
// and zoomed in to a tenth of its width. Targets: under 150 ms and 30 ms per drawing.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <memory>

#include "mapview/map_view.h"
#include "platform/graphics/bitmap.h"
#include "regions/region.h"
#include "tests/support/region_builder.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
// About 1.5 ways per place.
constexpr int32_t kPlaces = 71500;

TOblast& Region() {
  static const std::unique_ptr<TOblast> region = BuildSyntheticRegion({.Places = kPlaces, .PlacesPerMedia = 0});
  return *region;
}

void DrawRegion(benchmark::State& state, double zoomedFraction) {
  TOblast& region = Region();
  TBitmap bitmap(kWidth, kHeight);
  TMapa view;
  view.Attach(&region, nullptr, &bitmap.Canvas(), nullptr, 0, 0, kWidth, kHeight, 10, 1.0, nullptr, nullptr, nullptr,
              nullptr, nullptr, nullptr);
  view.ZoomToRegion();
  if (zoomedFraction < 1) {
    // A box of that fraction of the map's width and height about its centre.
    const double lon = (region.West + region.East) / 2, lat = (region.North + region.South) / 2;
    const double halfWidth = (region.East - region.West) * zoomedFraction / 2;
    const double halfHeight = (region.North - region.South) * zoomedFraction / 2;
    view.FitScale(lon + halfWidth, lat + halfHeight, lon - halfWidth, lat - halfHeight, true);
    view.SetViewBox(lon + halfWidth, lat + halfHeight, lon - halfWidth, lat - halfHeight);
  }
  for (auto _ : state) {
    view.Draw(nullptr, nullptr, true, 2);
    benchmark::DoNotOptimize(view.ScreenPlaces.size());
  }
  state.counters["ways"] = region.Ways->Count();
  state.counters["places_on_screen"] = static_cast<double>(view.ScreenPlaces.size());
  state.counters["way_pieces_on_screen"] = static_cast<double>(view.ScreenWays.size());
}

void BM_DrawWholeRegion(benchmark::State& state) { DrawRegion(state, 1); }
void BM_DrawTenthOfRegion(benchmark::State& state) { DrawRegion(state, 0.1); }

BENCHMARK(BM_DrawWholeRegion)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DrawTenthOfRegion)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  // Bitmaps draw through Qt, which wants an application; no display is needed.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
