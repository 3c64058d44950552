// The country-sized map: the generator's region of 1,000,000 places (100,000 with
// SNEHOSTOPY_BENCH_PLACES=100000), saved and opened from its file, drawn into a 1920 x 1080
// bitmap. Measured:
//
// - the first drawing of the whole region and of a tenth of its width, each on a new bitmap;
// - at a tenth, a plain redraw of the same picture against the drawing after one journalled
//   edit (a place moved as the place dialog moves it), after its undo and after its redo, each
//   alternating with the redraw. "made afresh" notes a change besides (as the map's own
//   operations do), so that the views' box copy is made again instead of following the
//   journal: what every edit cost before. Target: an edit's drawing at most 5 ms more than
//   the plain redraw;
// - zoom clicks on one kept canvas, from the whole region in to a tenth and out again: the
//   click that lands at a tenth and the one that lands back at the whole region.
//
// The summary at the end gives the medians and 95th percentiles of the rounds.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_pictograms.h"
#include "bench/generated_region.h"
#include "mapview/map_view.h"
#include "model/place.h"
#include "platform/graphics/bitmap.h"
#include "regions/region.h"
#include "regions/region_boxes.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr double kExtraMsTarget = 5;

int32_t PlaceCount() {
  const char* places = std::getenv("SNEHOSTOPY_BENCH_PLACES");
  return places != nullptr && std::atoi(places) > 0 ? std::atoi(places) : 1000000;
}

TOblast& Region() {
  static const std::unique_ptr<TOblast> region = [] {
    const TScratchFolder folder("bench-country");
    SaveSyntheticRegion(folder.Path(), PlaceCount(), "900");
    return LoadSavedRegion(folder.Path(), "900");
  }();
  return *region;
}

// The whole region in view, or a box of that fraction of its width and height about its centre.
void Show(TMapa& view, TBitmap& bitmap, double fraction) {
  TOblast& region = Region();
  view.Attach(&region, nullptr, &bitmap.Canvas(), &BenchPictograms(), 0, 0, kWidth, kHeight, 10, 1.0, nullptr,
              nullptr, nullptr, nullptr, nullptr, nullptr);
  view.ZoomToRegion();
  if (fraction >= 1) return;
  const double lon = (region.West + region.East) / 2, lat = (region.North + region.South) / 2;
  const double halfWidth = (region.East - region.West) * fraction / 2;
  const double halfHeight = (region.North - region.South) * fraction / 2;
  view.FitScale(lon + halfWidth, lat + halfHeight, lon - halfWidth, lat - halfHeight, true);
  view.SetViewBox(lon + halfWidth, lat + halfHeight, lon - halfWidth, lat - halfHeight);
}

double MsSince(std::chrono::steady_clock::time_point begin) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Milliseconds of each round, by what was drawn.
std::map<std::string, std::vector<double>> rounds;

void BM_FirstDrawing(benchmark::State& state) {
  const double fraction = static_cast<double>(state.range(0)) / 100;
  std::vector<double>& ms = rounds[fraction < 1 ? "first drawing, a tenth" : "first drawing, whole region"];
  for (auto _ : state) {
    state.PauseTiming();
    auto bitmap = std::make_unique<TBitmap>(kWidth, kHeight);
    auto view = std::make_unique<TMapa>();
    Show(*view, *bitmap, fraction);
    state.ResumeTiming();
    const auto begin = std::chrono::steady_clock::now();
    view->Draw(nullptr, nullptr, true, 2);
    ms.push_back(MsSince(begin));
    benchmark::DoNotOptimize(view->ScreenPlaces.size());
    state.PauseTiming();
    view.reset();
    bitmap.reset();
    state.ResumeTiming();
  }
}

// A place near the middle of the view, moved to and fro by journalled edits.
TUzel* EditedPlace(const TMapa& view) {
  TUzel* nearest = nullptr;
  double best = 1e300;
  const double lon = view.ViewLon + kWidth / view.ScaleX / 2, lat = view.ViewLat - kHeight / view.ScaleY / 2;
  for (TUzel* place : *Region().Places) {
    const double d = (place->Longitude - lon) * (place->Longitude - lon) +
                     (place->Latitude - lat) * (place->Latitude - lat);
    if (d < best) {
      best = d;
      nearest = place;
    }
  }
  return nearest;
}

void MovePlace(TOblast& map, TUzel& place, double by) {
  const AnsiString before = place.ToText();
  place.Longitude += by;
  map.AddJournalEntry("UPRAVA " + before + "@@@" + place.ToText());
}

void BM_DrawingAfterAnEdit(benchmark::State& state) {
  const bool afresh = state.range(0) != 0;
  const std::string how = afresh ? ", made afresh" : "";
  TOblast& map = Region();
  TBitmap bitmap(kWidth, kHeight);
  TMapa view;
  Show(view, bitmap, 0.1);
  view.Draw(nullptr, nullptr, true, 2);
  TUzel* place = EditedPlace(view);
  double by = 0.0005;
  const auto draw = [&](const std::string& what) {
    const auto begin = std::chrono::steady_clock::now();
    view.Draw(nullptr, nullptr, true, 2);
    rounds[what].push_back(MsSince(begin));
  };
  const auto changed = [&] {
    if (afresh) map.NoteChange();
  };
  int32_t kind = 0;
  for (auto _ : state) {
    draw("redraw");
    MovePlace(map, *place, by);
    by = -by;
    changed();
    draw("after an edit" + how);
    draw("redraw");
    map.Undo(nullptr, kind);
    changed();
    draw("after its undo" + how);
    draw("redraw");
    map.Redo(nullptr, kind);
    changed();
    draw("after its redo" + how);
    // The box copy's part alone.
    MovePlace(map, *place, by);
    by = -by;
    changed();
    const auto begin = std::chrono::steady_clock::now();
    TRegionBoxes::Current(map);
    rounds["box copy after an edit" + how].push_back(MsSince(begin));
    view.Draw(nullptr, nullptr, true, 2);
  }
}

// The program's zoom clicks at the view's centre on one kept canvas, from the whole region in
// to about a tenth of its width (13 clicks of x1.2) and out again; each round's clicks that
// land at a tenth and back at the whole region are kept.
constexpr int kClicksToATenth = 13;

void BM_ZoomClicks(benchmark::State& state) {
  TBitmap bitmap(kWidth, kHeight);
  TMapa view;
  Show(view, bitmap, 1);
  view.Draw(nullptr, nullptr, true, 2);
  const auto click = [&](bool in, const char* what) {
    if (in) {
      view.ZoomIn(kWidth / 2, kHeight / 2);
    } else {
      view.ZoomOut(kWidth / 2, kHeight / 2);
    }
    const auto begin = std::chrono::steady_clock::now();
    view.Draw(nullptr, nullptr, true, 2);
    const double ms = MsSince(begin);
    if (what != nullptr) rounds[what].push_back(ms);
  };
  for (auto _ : state) {
    for (int n = 1; n <= kClicksToATenth; ++n)
      click(true, n == kClicksToATenth ? "zoom click in, at a tenth" : nullptr);
    for (int n = kClicksToATenth - 1; n >= 0; --n) {
      click(false, n == kClicksToATenth - 1 ? "zoom click out, near a tenth"
                   : n == 0                 ? "zoom click out, whole region"
                                            : nullptr);
    }
  }
}

double Percentile95(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, values.size() * 95 / 100)];
}

BENCHMARK(BM_FirstDrawing)->Arg(100)->Arg(10)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DrawingAfterAnEdit)
    ->Arg(0)
    ->Arg(1)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_ZoomClicks)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

void PrintSummary() {
  if (rounds.empty()) return;
  std::printf("\n%d places, 1920 x 1080\n%-40s %7s %10s %7s\n", PlaceCount(), "drawing", "rounds",
              "median ms", "p95 ms");
  for (const auto& [what, ms] : rounds) {
    std::printf("%-40s %7zu %10.1f %7.1f\n", what.c_str(), ms.size(), Median(ms), Percentile95(ms));
  }
  const double redraw = Median(rounds["redraw"]);
  bool met = true;
  for (const char* what : {"after an edit", "after its undo", "after its redo"}) {
    if (rounds.count(what) > 0) met = met && Median(rounds[what]) - redraw <= kExtraMsTarget;
  }
  std::printf("target (an edit's drawing at most %.0f ms more than a redraw): %s\n", kExtraMsTarget,
              met ? "met" : "MISSED");
}

// The program's entry is the offscreen one: the summary is printed once the runs are over.
struct TSummary {
  ~TSummary() { PrintSummary(); }
} summary;

}  // namespace
