// Building the working map from three neighbouring regions of about 50,000 places each:
// loading, trimming along the joins, stitching the seams, merging under joined IDs and
// linking. One region opened alone, loaded and linked, is the yardstick.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <initializer_list>
#include <memory>

#include "platform/files/file_system.h"
#include "platform/files/folders.h"
#include "regions/catalogue.h"
#include "tests/support/seam_regions.h"

namespace {

// The three regions written once, and a catalogue of them.
struct TInstalledRegions {
  AnsiString Folder = PrivateTempFolder() + "bench-catalogue/";
  TStat Catalogue;

  TInstalledRegions() {
    ForceDirectories(Folder);
    TSeamRegionsLayout layout;
    layout.Columns = 224;
    layout.Rows = 224;
    layout.Step = 0.004;
    layout.PlacesPerMedia = 50;
    if (!WriteSeamRegions(Folder, layout, 3)) std::abort();
    Catalogue.ScanMapFolder(Folder);
  }
};

TInstalledRegions& Installed() {
  static TInstalledRegions regions;
  return regions;
}

void Build(benchmark::State& state, std::initializer_list<int32_t> ids) {
  TInstalledRegions& installed = Installed();
  TStat& catalogue = installed.Catalogue;
  catalogue.OpenHeaders->Clear();
  for (const int32_t id : ids) catalogue.OpenHeaders->Add(catalogue.Headers->FindById(id));
  int32_t places = 0;
  for (auto _ : state) {
    std::unique_ptr<TOblast> map = catalogue.BuildJoinedMap(installed.Folder, nullptr, nullptr);
    places = map->Places->Count();
    state.PauseTiming();  // freeing the map is not part of building it
    map.reset();
    state.ResumeTiming();
  }
  state.counters["places"] = places;
}

void BM_OneRegion(benchmark::State& state) { Build(state, {5}); }
BENCHMARK(BM_OneRegion)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_JoinThreeRegions(benchmark::State& state) { Build(state, {5, 6, 7}); }
BENCHMARK(BM_JoinThreeRegions)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
