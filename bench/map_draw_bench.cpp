// Drawing the generator's synthetic region of 100,000 places, as loaded from its file, into a
// 1920 x 1080 bitmap, with the whole map in view and zoomed in to a tenth of its width: every
// layer the map has, the ways clipped anew each time, with pictograms and place labels.
//
// The headline figures are what a user waits for: the first drawing of a view, on a new bitmap
// each time, before the canvas has shaped the labels' texts and stamped the lines once; and a
// drawing at a new scale, zooming, where every line has a shape on screen it had not before
// (the labels' texts are kept). Targets: the tenth's first drawing and new scale each under
// 30 ms, the whole map's first drawing under 100 ms.
//
// Secondary: the same picture drawn again on the same bitmap, where lines and texts carry
// over; the way layer alone (clipping and the three passes) at one detail level for both
// views, which shows what culling saves; and each overlay pass alone over the screen lists of
// one drawing, as its share of a drawing. Every overlay is on: frames of the map and its eight
// neighbours in a catalogue, the scale bar and a ruler line besides the trail numbers, slope
// marks and names.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "bench/bench_pictograms.h"
#include "bench/generated_region.h"
#include "mapview/layer_sizes.h"
#include "mapview/map_view.h"
#include "mapview/pictograms.h"
#include "model/map_object.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/image_list.h"
#include "regions/catalogue.h"
#include "regions/region.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int32_t kPlaces = 100000;
// The tenth view's own level: paths and tracks are left out, roads drawn.
constexpr int32_t kWayLayerDetail = 3;

TOblast& Region() {
  static const std::unique_ptr<TOblast> region = [] {
    const TScratchFolder folder("bench-draw");
    SaveSyntheticRegion(folder.Path(), kPlaces, "900");
    return LoadSavedRegion(folder.Path(), "900");
  }();
  return *region;
}

TImageList& Icons() { return BenchPictograms(); }

// The map's header and eight neighbours of its size around it, and a header of ID 0.
TStat& Catalogue() {
  static const std::unique_ptr<TStat> catalogue = [] {
    auto made = std::make_unique<TStat>();
    TOblast& region = Region();
    const double width = region.East - region.West, height = region.North - region.South;
    int32_t id = 0;
    for (int row = -1; row <= 1; ++row) {
      for (int column = -1; column <= 1; ++column) {
        auto header = std::make_unique<THlavickaOblasti>();
        header->ID = row == 0 && column == 0 ? region.ID : 900 + id++;
        header->West = region.West + column * width;
        header->East = region.East + column * width;
        header->South = region.South + row * height;
        header->North = region.North + row * height;
        made->Headers->Add(std::move(header));
      }
    }
    made->Headers->Add(std::make_unique<THlavickaOblasti>());
    made->ComputeBoundingBox();
    return made;
  }();
  return *catalogue;
}

// A view of the map on the bitmap: all of it, or a box of that fraction of its width and
// height about its centre.
void ShowRegion(TMapa& view, TBitmap& bitmap, double zoomedFraction) {
  TOblast& region = Region();
  view.Attach(&region, &Catalogue(), &bitmap.Canvas(), &Icons(), 0, 0, kWidth, kHeight, 10, 1.0, nullptr, nullptr,
              nullptr, nullptr, nullptr, nullptr);
  view.ShowRegionFrames = true;
  view.ShowScaleBar = true;
  view.ZoomToRegion();
  if (zoomedFraction < 1) {
    const double lon = (region.West + region.East) / 2, lat = (region.North + region.South) / 2;
    const double halfWidth = (region.East - region.West) * zoomedFraction / 2;
    const double halfHeight = (region.North - region.South) * zoomedFraction / 2;
    view.FitScale(lon + halfWidth, lat + halfHeight, lon - halfWidth, lat - halfHeight, true);
    view.SetViewBox(lon + halfWidth, lat + halfHeight, lon - halfWidth, lat - halfHeight);
  }
  // A ruler across the view.
  view.RulerPoints->DeleteAll();
  for (const double f : {0.2, 0.5, 0.8}) {
    double lon = 0, lat = 0;
    view.PixelToGeo(static_cast<int32_t>(kWidth * f), static_cast<int32_t>(kHeight * (1 - f)), lon, lat);
    view.RulerPoints->Add(lon, lat);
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
    Count(state, *view);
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
  Count(state, view);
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

// One overlay pass alone, as the drawing calls it, over the screen lists of one drawing.
enum TPass { paTrailNumbers, paSteepSlopes, paObjectNames, paLabelObjects, paWayNames, paRegionFrames, paScaleBar, paRulerLine };

void DrawPass(benchmark::State& state, double zoomedFraction, TPass pass) {
  TBitmap bitmap(kWidth, kHeight);
  TMapa view;
  ShowRegion(view, bitmap, zoomedFraction);
  view.Draw(nullptr, nullptr, true, 2);
  const double s = view.PlainZoom(), r = view.SymbolZoom();
  // The label objects enter the screen list in their pass; each round starts without them.
  std::size_t withoutLabels = view.ScreenObjects.size();
  for (std::size_t i = 0; i < view.ScreenObjects.size(); ++i) {
    if (view.ScreenObjects[i].object->Kind == okLabel) {
      withoutLabels = i;
      break;
    }
  }
  const std::function<void()> passes[] = {
      [&] {
        if (view.ShowTrailNumbers && view.DetailLevel <= 1 && TrailNumberFontSize(r) > 0)
          view.DrawTrailNumbers(TrailNumberFontSize(r));
      },
      [&] {
        if (view.SteepSlopeThreshold > 0 && r > 4000) view.DrawSteepSlopes();
      },
      [&] {
        if (ObjectNameFontSize(s) > 0) view.DrawObjectNames(ObjectNameFontSize(s));
      },
      [&] {
        view.ScreenObjects.resize(withoutLabels);
        view.DrawLabelObjects();
      },
      [&] {
        if (WayNameFontSize(s) > 0) view.DrawWayNames(WayNameFontSize(s));
      },
      [&] {
        view.ClearScreenRegions();
        view.DrawRegionFrames();
      },
      [&] { view.DrawScaleBar(); },
      [&] { view.DrawRulerLine(); },
  };
  for (auto _ : state) {
    passes[pass]();
    benchmark::DoNotOptimize(view.ScreenObjects.size());
  }
  Count(state, view);
}

// What a user waits for.
void BM_FirstDrawingWholeRegion(benchmark::State& state) { DrawRegionFirstTime(state, 1); }
void BM_FirstDrawingTenthOfRegion(benchmark::State& state) { DrawRegionFirstTime(state, 0.1); }
void BM_NewScaleWholeRegion(benchmark::State& state) { DrawRegionZooming(state, 1); }
void BM_NewScaleTenthOfRegion(benchmark::State& state) { DrawRegionZooming(state, 0.1); }
BENCHMARK(BM_FirstDrawingWholeRegion)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FirstDrawingTenthOfRegion)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NewScaleWholeRegion)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NewScaleTenthOfRegion)->Unit(benchmark::kMillisecond)->UseRealTime();

// Secondary: the same picture again, and the way layer alone.
void BM_SamePictureAgainWholeRegion(benchmark::State& state) { DrawRegion(state, 1); }
void BM_SamePictureAgainTenthOfRegion(benchmark::State& state) { DrawRegion(state, 0.1); }
void BM_WayLayerWholeRegion(benchmark::State& state) { DrawWayLayer(state, 1); }
void BM_WayLayerTenthOfRegion(benchmark::State& state) { DrawWayLayer(state, 0.1); }
BENCHMARK(BM_SamePictureAgainWholeRegion)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SamePictureAgainTenthOfRegion)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WayLayerWholeRegion)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WayLayerTenthOfRegion)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PassWholeRegion(benchmark::State& state) { DrawPass(state, 1, static_cast<TPass>(state.range(0))); }
void BM_PassTenthOfRegion(benchmark::State& state) { DrawPass(state, 0.1, static_cast<TPass>(state.range(0))); }
// Arguments: trail numbers, slope marks, object names, label objects, way names, frames, scale
// bar, ruler line.
BENCHMARK(BM_PassWholeRegion)->DenseRange(paTrailNumbers, paRulerLine)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PassTenthOfRegion)->DenseRange(paTrailNumbers, paRulerLine)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
