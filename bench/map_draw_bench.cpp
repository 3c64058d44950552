// Drawing a synthetic map of 100,000 ways into a 1920 x 1080 bitmap, with the whole map in view
// and zoomed in to a tenth of its width: every layer the map has, the ways clipped anew each
// time, with pictograms and place labels. Targets: under 150 ms and 30 ms per drawing.
//
// The same drawings on a new bitmap each time show the first drawing at a zoom, before the
// canvas has shaped the labels' texts and stamped the lines once; a drawing at a new scale each
// time shows zooming, where the lines are new and the labels' texts are not.
//
// The way layer alone (clipping and the three passes) at one detail level for both views shows
// what culling saves; the whole drawings differ in detail too, the tenth showing more ways and
// labels.

#include <benchmark/benchmark.h>

#include <memory>

#include "mapview/map_view.h"
#include "mapview/pictograms.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/image_list.h"
#include "regions/region.h"
#include "tests/support/region_builder.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
// About 1.5 ways per place.
constexpr int32_t kPlaces = 71500;
// The tenth view's own level: paths and tracks are left out, roads drawn.
constexpr int32_t kWayLayerDetail = 3;

TOblast& Region() {
  static const std::unique_ptr<TOblast> region = BuildSyntheticRegion({.Places = kPlaces, .PlacesPerMedia = 0});
  return *region;
}

TImageList& Icons() {
  static const std::unique_ptr<TImageList> icons = [] {
    auto list = std::make_unique<TImageList>(PictogramSize, PictogramSize);
    AddPictograms(*list);
    return list;
  }();
  return *icons;
}

// A view of the map on the bitmap: all of it, or a box of that fraction of its width and
// height about its centre.
void ShowRegion(TMapa& view, TBitmap& bitmap, double zoomedFraction) {
  TOblast& region = Region();
  view.Attach(&region, nullptr, &bitmap.Canvas(), &Icons(), 0, 0, kWidth, kHeight, 10, 1.0, nullptr, nullptr, nullptr,
              nullptr, nullptr, nullptr);
  view.ZoomToRegion();
  if (zoomedFraction < 1) {
    const double lon = (region.West + region.East) / 2, lat = (region.North + region.South) / 2;
    const double halfWidth = (region.East - region.West) * zoomedFraction / 2;
    const double halfHeight = (region.North - region.South) * zoomedFraction / 2;
    view.FitScale(lon + halfWidth, lat + halfHeight, lon - halfWidth, lat - halfHeight, true);
    view.SetViewBox(lon + halfWidth, lat + halfHeight, lon - halfWidth, lat - halfHeight);
  }
}

void Count(benchmark::State& state, const TMapa& view) {
  state.counters["ways"] = Region().Ways->Count();
  state.counters["places_on_screen"] = static_cast<double>(view.ScreenPlaces.size());
  state.counters["way_pieces_on_screen"] = static_cast<double>(view.ScreenWays.size());
  state.counters["detail_level"] = view.DetailLevel;
}

void DrawRegion(benchmark::State& state, double zoomedFraction) {
  TBitmap bitmap(kWidth, kHeight);
  TMapa view;
  ShowRegion(view, bitmap, zoomedFraction);
  for (auto _ : state) {
    view.Draw(nullptr, nullptr, true, 2);
    benchmark::DoNotOptimize(view.ScreenPlaces.size());
  }
  Count(state, view);
}

// The first drawing on a new bitmap: nothing the canvas keeps from earlier drawings (shaped
// texts, line stamps) is there yet.
void DrawRegionFirstTime(benchmark::State& state, double zoomedFraction) {
  for (auto _ : state) {
    state.PauseTiming();
    auto bitmap = std::make_unique<TBitmap>(kWidth, kHeight);
    auto view = std::make_unique<TMapa>();
    ShowRegion(*view, *bitmap, zoomedFraction);
    state.ResumeTiming();
    view->Draw(nullptr, nullptr, true, 2);
    benchmark::DoNotOptimize(view->ScreenPlaces.size());
    state.PauseTiming();
    view.reset();
    bitmap.reset();
    state.ResumeTiming();
  }
}

// Zooming: every drawing at a scale a little larger than the last, so that no line has the
// shape on screen it had before, while the labels keep their sizes.
void DrawRegionZooming(benchmark::State& state, double zoomedFraction) {
  TBitmap bitmap(kWidth, kHeight);
  TMapa view;
  ShowRegion(view, bitmap, zoomedFraction);
  const double lon = view.ViewLon + kWidth / view.ScaleX / 2, lat = view.ViewLat - kHeight / view.ScaleY / 2;
  for (auto _ : state) {
    view.ScaleX *= 1.003;
    view.ScaleY = 1.5 * view.ScaleX;
    view.ViewLon = lon - kWidth / view.ScaleX / 2;
    view.ViewLat = lat + kHeight / view.ScaleY / 2;
    view.Draw(nullptr, nullptr, true, 2);
    benchmark::DoNotOptimize(view.ScreenPlaces.size());
  }
}

void DrawWayLayer(benchmark::State& state, double zoomedFraction) {
  TBitmap bitmap(kWidth, kHeight);
  TMapa view;
  ShowRegion(view, bitmap, zoomedFraction);
  view.DetailLevel = kWayLayerDetail;
  for (auto _ : state) {
    view.ClearScreenWays();
    view.ClipWays(kWayLayerDetail, nullptr);
    view.DrawMarkings(3, true, true);
    view.DrawTunnels();
    view.DrawWays(100);
    view.DrawBridges(kWayLayerDetail);
    benchmark::DoNotOptimize(view.ScreenWays.size());
  }
  Count(state, view);
}

void BM_DrawWholeRegion(benchmark::State& state) { DrawRegion(state, 1); }
void BM_DrawTenthOfRegion(benchmark::State& state) { DrawRegion(state, 0.1); }
void BM_DrawWholeRegionFirstTime(benchmark::State& state) { DrawRegionFirstTime(state, 1); }
void BM_DrawTenthOfRegionFirstTime(benchmark::State& state) { DrawRegionFirstTime(state, 0.1); }
void BM_DrawTenthOfRegionZooming(benchmark::State& state) { DrawRegionZooming(state, 0.1); }
void BM_WayLayerWholeRegion(benchmark::State& state) { DrawWayLayer(state, 1); }
void BM_WayLayerTenthOfRegion(benchmark::State& state) { DrawWayLayer(state, 0.1); }

BENCHMARK(BM_DrawWholeRegion)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DrawTenthOfRegion)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DrawWholeRegionFirstTime)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DrawTenthOfRegionFirstTime)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DrawTenthOfRegionZooming)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WayLayerWholeRegion)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WayLayerTenthOfRegion)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
