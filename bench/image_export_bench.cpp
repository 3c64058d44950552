// The image and XML exports as a user waits for them. A 1920 x 1080 map of the synthetic
// region of 100,000 places around a route across it, rendered and written as JPEG of quality
// 80 (target: under 300 ms) and as BMP (target: under 250 ms); the quarter turn of a
// 10,000 x 2,000 profile strip onto the picture's side (target: under 150 ms); the peak memory
// of a 10,000 x 10,000 combined picture with its strip on the right; and the XML document of a
// 1,000-place route without its pictures (target: under 100 ms). Files go into a scratch
// folder that goes afterwards.

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

#include "bench/bench_pictograms.h"
#include "bench/generated_region.h"
#include "model/name_tables.h"
#include "model/place.h"
#include "model/way.h"
#include "output/image_export.h"
#include "output/route_xml.h"
#include "platform/graphics/bitmap.h"
#include "platform/ui/list_view.h"
#include "preferences/preference_values.h"
#include "regions/region.h"
#include "routing/route.h"
#include "tests/support/region_builder.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

TOblast& Region() {
  static const std::unique_ptr<TOblast> region = [] {
    const TScratchFolder folder("bench-image-export");
    SaveSyntheticRegion(folder.Path(), 100000, "900");
    return LoadSavedRegion(folder.Path(), "900");
  }();
  return *region;
}

// A walk of 300 ways from the first place, never straight back.
TTrasa& RegionRoute() {
  static const std::unique_ptr<TTrasa> route = [] {
    auto made = std::make_unique<TTrasa>();
    TUzel* place = Region().Places->First();
    made->Start(place);
    const THrana* last = nullptr;
    for (int step = 0; step < 300 && place != nullptr; ++step) {
      THrana* next = nullptr;
      for (THrana* way : place->Ways)
        if (way != last && way->Place1 != nullptr && way->Place2 != nullptr) next = way;
      if (next == nullptr) break;
      place = next->Place1 == place ? next->Place2 : next->Place1;
      made->AppendLeg(next, place);
      last = next;
    }
    return made;
  }();
  return *route;
}

const TNastaveni& Settings() {
  static const TNastaveni settings;
  return settings;
}

TImageExportSources RegionSources() {
  TImageExportSources sources;
  sources.Route = &RegionRoute();
  sources.Region = &Region();
  sources.Icons = &BenchPictograms();
  sources.Settings = &Settings();
  return sources;
}

void MapWritten(benchmark::State& state, bool jpeg) {
  const TImageExportRenderer renderer(RegionSources(), TImageExportScales{});
  const TScratchFolder folder("bench-image-files");
  const TImageFile file = ImageFileFor(folder.Path() + (jpeg ? "mapa.jpg" : "mapa.bmp"));
  for (auto _ : state) {
    TBitmap picture;
    renderer.RenderMap(picture, 0, 0, kWidth, kHeight);
    if (!WriteImageFile(file, picture, 80)) state.SkipWithError("not written");
  }
  state.counters["ways"] = static_cast<double>(RegionRoute().Ways->Count());
}

void BM_MapAsJpeg(benchmark::State& state) { MapWritten(state, true); }
BENCHMARK(BM_MapAsJpeg)->Unit(benchmark::kMillisecond);

void BM_MapAsBmp(benchmark::State& state) { MapWritten(state, false); }
BENCHMARK(BM_MapAsBmp)->Unit(benchmark::kMillisecond);

void BM_QuarterTurnOfAStrip(benchmark::State& state) {
  TBitmap strip(10000, 2000);
  strip.Canvas().Brush.Color = RGB(10, 120, 200);
  strip.Canvas().FillRect(TRect{0, 500, 10000, 2000});
  TBitmap picture(12000, 10000);
  for (auto _ : state) {
    for (int row = 0; row < strip.Height(); row += 64) picture.CopyRowsTurned(12000, strip, row, row + 64, 10000);
    benchmark::DoNotOptimize(picture.Width());
  }
}
BENCHMARK(BM_QuarterTurnOfAStrip)->Unit(benchmark::kMillisecond);

// The peak resident size while the picture is made, from a reset high-water mark.
long PeakKibSinceReset() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

void BM_CombinedPictureMemory(benchmark::State& state) {
  TImageExportScales scales;
  const TImageExportRenderer renderer(RegionSources(), scales);
  double peak = 0;
  for (auto _ : state) {
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = PeakKibSinceReset();
    TBitmap picture;
    TBitmap strip;
    renderer.RenderMapAndProfile(picture, strip, 10000, 10000, 2000, ssRight);
    peak = (PeakKibSinceReset() - before) / 1024.0;
  }
  state.counters["peak_MiB"] = peak;
}
BENCHMARK(BM_CombinedPictureMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_XmlOfAThousandPlaces(benchmark::State& state) {
  TOblast map;
  for (int i = 1; i <= 1000; ++i) AddTestPlace(map, i, "Misto & " + std::to_string(i), 14 + i * 0.001, 50);
  for (int i = 1; i < 1000; ++i) AddTestWay(map, 10000 + i, i, i + 1)->TrailNumbers = "A & B";
  map.LinkReferences(nullptr, 0);
  TTrasa route;
  route.Start(map.Places->FindById(1));
  for (int i = 1; i < 1000; ++i) route.AppendLeg(map.Ways->FindById(10000 + i), map.Places->FindById(i + 1));
  TNazvyKonstant names;
  TListView statistics;
  statistics.AddColumn("", 100);
  statistics.AddColumn("", 100);
  TNastaveni settings;
  route.FillItinerary(nullptr, names, &settings.Rychlost, statistics, true, false, 0, nullptr, 0);
  TRouteXmlSource source;
  source.Route = &route;
  source.StatisticsView = &statistics;
  source.Names = &names;
  for (auto _ : state) benchmark::DoNotOptimize(RouteXmlDocument(source, "trasa").size());
}
BENCHMARK(BM_XmlOfAThousandPlaces)->Unit(benchmark::kMillisecond);

}  // namespace
