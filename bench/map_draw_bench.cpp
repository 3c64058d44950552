// Drawing the generator's synthetic region of 100,000 places, as loaded from its file, into a
// 1920 x 1080 bitmap, with the whole map in view and zoomed in to a tenth of its width: every
// layer the map has, the ways clipped anew each time, with pictograms and place labels.
//
// The headline figures are what a user waits for: the first drawing of a view, on a new bitmap
// each time, before the canvas has shaped the labels' texts and stamped the lines once; and a
// zoom click, as the main window draws it on the canvas it keeps: the zoom buttons' and the
// wheel's step, from the whole map in 13 clicks to about a tenth and out again, through every
// detail level, each run of clicks about another point. Targets: the tenth's first drawing
// under 30 ms, the whole map's under 100 ms; a click's p95 at most 30 ms at a tenth and 100 ms
// for the whole map. Beside them, each click drawn on the kept canvas and on a new one in turn:
// the kept canvas must not be slower, by more than a tenth, at any click.
//
// Secondary: the same picture drawn again on the same bitmap, where lines and texts carry
// over; the way layer alone (clipping and the three passes) at one detail level for both
// views, which shows what culling saves; and each overlay pass alone over the screen lists of
// one drawing, as its share of a drawing. Every overlay is on: frames of the map and its eight
// neighbours in a catalogue, the scale bar and a ruler line besides the trail numbers, slope
// marks and names.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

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

// The zoom clicks from the whole map to about a tenth of its width (1.2 to the 13th is 10.7).
constexpr int kClicksToATenth = 13;
// The pixels the clicks zoom about, one run of clicks each: the zoom buttons keep the view's
// centre (a point outside the area), the wheel the point under the mouse.
constexpr struct {
  int x, y;
} kZoomPoints[] = {{-1, -1}, {700, 420}, {1230, 640}, {880, 700}, {1090, 360}};

// Runs of clicks in and out again: one to warm up, then those timed.
constexpr int kWarmUpRuns = 1;
constexpr int kTimedRuns = 20;

// The click'th click (1 .. 2 x kClicksToATenth) of a run about the run's point: in, then out.
void Click(TMapa& view, int run, int click) {
  const auto point = kZoomPoints[static_cast<std::size_t>(run) % std::size(kZoomPoints)];
  if (click == 1) view.ZoomToRegion();
  if (click <= kClicksToATenth) {
    view.ZoomIn(point.x, point.y);
  } else {
    view.ZoomOut(point.x, point.y);
  }
}

double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size())));
  return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

double TimedDraw(TMapa& view) {
  const auto start = std::chrono::steady_clock::now();
  view.Draw(nullptr, nullptr, true, 2);
  benchmark::DoNotOptimize(view.ScreenPlaces.size());
  return Milliseconds(std::chrono::steady_clock::now() - start);
}

// Zooming on the kept canvas: an iteration is a run of clicks in and out, about the run's point.
void DrawZoomClicks(benchmark::State& state) {
  TBitmap bitmap(kWidth, kHeight);
  TMapa view;
  ShowRegion(view, bitmap, 1);
  for (int run = 0; run < kWarmUpRuns; ++run) {
    for (int click = 1; click <= 2 * kClicksToATenth; ++click) {
      Click(view, run, click);
      view.Draw(nullptr, nullptr, true, 2);
    }
  }
  std::vector<double> tenth, whole, every;
  int run = kWarmUpRuns;
  for (auto _ : state) {
    for (int click = 1; click <= 2 * kClicksToATenth; ++click) {
      Click(view, run, click);
      const double ms = TimedDraw(view);
      every.push_back(ms);
      if (click == kClicksToATenth) tenth.push_back(ms);
      if (click == 2 * kClicksToATenth) whole.push_back(ms);
    }
    ++run;
  }
  state.counters["tenth_median_ms"] = Percentile(tenth, 0.5);
  state.counters["tenth_p95_ms"] = Percentile(tenth, 0.95);
  state.counters["whole_median_ms"] = Percentile(whole, 0.5);
  state.counters["whole_p95_ms"] = Percentile(whole, 0.95);
  state.counters["click_median_ms"] = Percentile(every, 0.5);
  state.counters["click_p95_ms"] = Percentile(every, 0.95);
}

// The same clicks, each view drawn on the kept canvas and on a new one, in turn first: the
// kept canvas's median against the new one's at each click; worst_click_ratio is the largest.
void DrawZoomClicksKeptAgainstNew(benchmark::State& state) {
  TBitmap bitmap(kWidth, kHeight);
  TMapa view;
  ShowRegion(view, bitmap, 1);
  std::vector<std::vector<double>> kept(2 * kClicksToATenth), fresh(2 * kClicksToATenth);
  int run = 0;
  for (auto _ : state) {
    for (int click = 1; click <= 2 * kClicksToATenth; ++click) {
      Click(view, run, click);
      double keptMs = 0, freshMs = 0;
      const auto drawFresh = [&] {
        auto freshBitmap = std::make_unique<TBitmap>(kWidth, kHeight);
        auto freshView = std::make_unique<TMapa>();
        ShowRegion(*freshView, *freshBitmap, 1);
        freshView->ScaleX = view.ScaleX;
        freshView->ScaleY = view.ScaleY;
        freshView->ViewLon = view.ViewLon;
        freshView->ViewLat = view.ViewLat;
        freshMs = TimedDraw(*freshView);
      };
      if ((run + click) % 2 == 0) {
        keptMs = TimedDraw(view);
        drawFresh();
      } else {
        drawFresh();
        keptMs = TimedDraw(view);
      }
      // The first run pays what any canvas pays once in a process.
      if (run >= kWarmUpRuns) {
        kept[static_cast<std::size_t>(click - 1)].push_back(keptMs);
        fresh[static_cast<std::size_t>(click - 1)].push_back(freshMs);
      }
    }
    ++run;
  }
  double worst = 0;
  int worstClick = 0;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    const double ratio = Percentile(kept[i], 0.5) / std::max(1e-9, Percentile(fresh[i], 0.5));
    if (ratio > worst) {
      worst = ratio;
      worstClick = static_cast<int>(i) + 1;
    }
  }
  state.counters["worst_click_ratio"] = worst;
  state.counters["worst_click"] = worstClick;
  state.counters["tenth_kept_ms"] = Percentile(kept[kClicksToATenth - 1], 0.5);
  state.counters["tenth_new_ms"] = Percentile(fresh[kClicksToATenth - 1], 0.5);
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
void BM_ZoomClicks(benchmark::State& state) { DrawZoomClicks(state); }
void BM_ZoomClicksKeptAgainstNewCanvas(benchmark::State& state) { DrawZoomClicksKeptAgainstNew(state); }
BENCHMARK(BM_FirstDrawingWholeRegion)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FirstDrawingTenthOfRegion)->Unit(benchmark::kMillisecond)->UseRealTime();
// An iteration is a run of 26 clicks.
BENCHMARK(BM_ZoomClicks)->Iterations(kTimedRuns)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ZoomClicksKeptAgainstNewCanvas)
    ->Iterations(kWarmUpRuns + kTimedRuns)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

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
