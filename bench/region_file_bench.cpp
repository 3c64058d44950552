// Loading and saving a synthetic region of 100,000 places with their ways, media and objects.
// Targets: a load (read, name-ordered insert, linking) under 0.5 s at 100 MB/s or more, a
// load of the same map saved with its places in reverse name order within twice that of the
// ordered one, and a save no slower than a load.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/files/file_system.h"
#include "platform/files/folders.h"
#include "regions/region.h"
#include "tests/support/region_builder.h"

namespace {

constexpr int32_t kPlaces = 100000;

const AnsiString& Folder() {
  static const AnsiString folder = [] {
    AnsiString path = PrivateTempFolder() + "bench-region/";
    ForceDirectories(path);
    return path;
  }();
  return folder;
}

constexpr const char* kOrderedStem = "7";
constexpr const char* kReversedStem = "8";

// Reverses the list's order of places, as a map re-saved by another tool may hold them.
void ReversePlaces(TUkazateleNaUzly& places) {
  std::vector<TUzel*> reversed;
  while (TUzel* last = places.Last()) {
    reversed.push_back(last);
    places.RemoveLast();
  }
  for (TUzel* place : reversed) places.Add(place);
}

// The region saved once under each stem, its places in name order and reversed; the region
// file's size in bytes (the same for both).
int64_t SavedRegionBytes() {
  static const int64_t bytes = [] {
    std::unique_ptr<TOblast> map = BuildSyntheticRegion({.Places = kPlaces});
    map->BackupMap = false;
    map->Save(Folder());
    ReversePlaces(*map->Places);
    map->SetFileName(kReversedStem);
    map->Save(Folder());
    return FileSize(Folder() + kOrderedStem + ".obl");
  }();
  return bytes;
}

void LoadRegion(benchmark::State& state, const char* stem) {
  const int64_t bytes = SavedRegionBytes();
  for (auto _ : state) {
    auto map = std::make_unique<TOblast>();
    map->SetFileName(stem);
    map->Load(Folder(), true, true, "", nullptr, 100);
    benchmark::DoNotOptimize(map->Places->Count());
    state.PauseTiming();  // freeing the map is not part of a load
    map.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * bytes);
  state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
}

void BM_LoadRegion(benchmark::State& state) { LoadRegion(state, kOrderedStem); }
BENCHMARK(BM_LoadRegion)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadReverseOrderedRegion(benchmark::State& state) { LoadRegion(state, kReversedStem); }
BENCHMARK(BM_LoadReverseOrderedRegion)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveRegion(benchmark::State& state) {
  const int64_t bytes = SavedRegionBytes();
  TOblast map;
  map.SetFileName(kOrderedStem);
  map.Load(Folder(), true, true, "", nullptr, 100);
  map.BackupMap = false;
  for (auto _ : state) benchmark::DoNotOptimize(map.Save(Folder()));
  state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_SaveRegion)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
