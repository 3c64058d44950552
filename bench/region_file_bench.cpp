// Loading, freeing and saving the generator's synthetic region (varied names, shapes and
// profiles) of 10,000, 100,000 and 1,000,000 places, as opening a map, closing or switching
// it and saving it do. A load is read, parse, link and box; a free is the map's destruction,
// timed on its own. The memory is measured in a fresh process of this program that does
// nothing but open the region: its peak RSS, whole, divided by the places (the bytes of an
// empty process are reported beside it). Targets at 100,000 places: a load at 150 MB/s or
// more, a free under 50 ms, at most 1 KB a place, a save no slower than a load; at 1,000,000
// places a load under 2.5 s, a free under 0.5 s and at most 1 KB a place.
//
// The 1,000,000-place region (340 MB on disk, a minute to make) is measured only with
// SNEHOSTOPY_BENCH_MILLION=1 in the environment. The reverse-ordered load reads the
// 100,000-place region saved with its places in reverse name order, as a map re-saved by
// another tool may hold them: target within twice the ordered load.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/generated_region.h"
#include "model/later_free.h"
#include "regions/region.h"

namespace {

constexpr int32_t kSavedPlaces = 100000;
constexpr const char* kReversedStem = "8";

TScratchFolder& Folder() {
  static TScratchFolder folder("bench-region");
  return folder;
}

AnsiString Stem(int32_t places) { return std::to_string(places); }

// Each size's region saved once; its ".obl" size in bytes.
int64_t SavedRegionBytes(int32_t places) {
  static std::map<int32_t, int64_t> bytes;
  auto found = bytes.find(places);
  if (found == bytes.end()) {
    found = bytes.emplace(places, SaveSyntheticRegion(Folder().Path(), places, Stem(places))).first;
    // What the making kept from the heap would count as the map's.
    malloc_trim(0);
  }
  return found->second;
}

// Reverses the list's order of places.
void ReversePlaces(TUkazateleNaUzly& places) {
  std::vector<TUzel*> reversed;
  while (TUzel* last = places.Last()) {
    reversed.push_back(last);
    places.RemoveLast();
  }
  for (TUzel* place : reversed) places.Add(place);
}

// The 100,000-place region saved again under kReversedStem with its places reversed.
int64_t SavedReversedRegionBytes() {
  static const int64_t bytes = [] {
    SavedRegionBytes(kSavedPlaces);
    std::unique_ptr<TOblast> map = LoadSavedRegion(Folder().Path(), Stem(kSavedPlaces));
    ReversePlaces(*map->Places);
    map->SetFileName(kReversedStem);
    map->KeepJournal = false;
    if (!map->Save(Folder().Path())) std::abort();
    map.reset();
    WaitForLaterFrees();
    malloc_trim(0);
    return SavedRegionBytes(kSavedPlaces);
  }();
  return bytes;
}

// A field of /proc/self/status in bytes ("VmHWM", "VmRSS").
double StatusBytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const size_t length = std::strlen(field);
  while (std::getline(status, line)) {
    if (line.compare(0, length, field) == 0 && line.size() > length && line[length] == ':')
      return std::atof(line.c_str() + length + 1) * 1024;
  }
  return 0;
}

constexpr const char* kMemoryOption = "--region-memory";

// The child's part: opens the region (none for an empty stem) and prints its peak RSS and its
// RSS with the region open, in bytes.
int MeasureRegionMemory(const char* folder, const char* stem) {
  std::unique_ptr<TOblast> map;
  if (*stem != 0) map = LoadSavedRegion(folder, stem);
  std::printf("%.0f %.0f\n", StatusBytes("VmHWM"), StatusBytes("VmRSS"));
  return 0;
}

struct TProcessMemory {
  double Peak = 0;
  double Open = 0;
};

// A fresh process of this program opening the region saved under stem: in this process the
// heap keeps what the making and earlier loads left, which would count as the map's.
TProcessMemory FreshProcessMemory(const AnsiString& stem) {
  char self[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) std::abort();
  self[length] = 0;
  const std::string command = "'" + std::string(self) + "' " + kMemoryOption + " '" + Folder().Path() + "' '" + stem + "'";
  FILE* child = popen(command.c_str(), "r");
  if (child == nullptr) std::abort();
  TProcessMemory memory;
  const int read = std::fscanf(child, "%lf %lf", &memory.Peak, &memory.Open);
  if (pclose(child) != 0 || read != 2) std::abort();
  return memory;
}

void LoadRegion(benchmark::State& state, const AnsiString& stem, int64_t bytes) {
  for (auto _ : state) {
    state.PauseTiming();
    WaitForLaterFrees();
    state.ResumeTiming();
    std::unique_ptr<TOblast> map = LoadSavedRegion(Folder().Path(), stem);
    benchmark::DoNotOptimize(map->Places->Count());
    state.PauseTiming();
    map.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * bytes);
  state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
}

void BM_LoadRegion(benchmark::State& state) {
  const auto places = static_cast<int32_t>(state.range(0));
  LoadRegion(state, Stem(places), SavedRegionBytes(places));
}

// Peak RSS of a program that opens the region, and the RSS with it open.
void BM_RegionMemory(benchmark::State& state) {
  const auto places = static_cast<int32_t>(state.range(0));
  SavedRegionBytes(places);
  TProcessMemory open, empty;
  for (auto _ : state) {
    open = FreshProcessMemory(Stem(places));
    empty = FreshProcessMemory("");
  }
  state.counters["peak_RSS_MB"] = open.Peak / 1e6;
  state.counters["open_RSS_MB"] = open.Open / 1e6;
  state.counters["empty_process_RSS_MB"] = empty.Peak / 1e6;
  state.counters["peak_RSS_bytes_per_place"] = open.Peak / places;
}

// The free a user waits for; a large map's elements go on the worker thread, whose time is
// reported apart (worker_ms) and kept out of the next load.
void BM_FreeRegion(benchmark::State& state) {
  const auto places = static_cast<int32_t>(state.range(0));
  SavedRegionBytes(places);
  double workerMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<TOblast> map = LoadSavedRegion(Folder().Path(), Stem(places));
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    map.reset();
    state.PauseTiming();
    WaitForLaterFrees();
    workerMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.ResumeTiming();
  }
  state.counters["free_with_worker_ms"] = workerMs / static_cast<double>(state.iterations());
}

void BM_LoadReverseOrderedRegion(benchmark::State& state) {
  LoadRegion(state, kReversedStem, SavedReversedRegionBytes());
}

void BM_SaveRegion(benchmark::State& state) {
  const int64_t bytes = SavedRegionBytes(kSavedPlaces);
  std::unique_ptr<TOblast> map = LoadSavedRegion(Folder().Path(), Stem(kSavedPlaces));
  for (auto _ : state) benchmark::DoNotOptimize(map->Save(Folder().Path()));
  state.SetBytesProcessed(state.iterations() * bytes);
}

void Sizes(benchmark::internal::Benchmark* b) {
  b->Arg(10000)->Arg(100000);
  const char* million = std::getenv("SNEHOSTOPY_BENCH_MILLION");
  if (million != nullptr && std::strcmp(million, "1") == 0) b->Arg(1000000);
}

BENCHMARK(BM_LoadRegion)->Apply(Sizes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RegionMemory)->Apply(Sizes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
// Each iteration loads a map untimed, so a quick free must not ask for hundreds of them.
BENCHMARK(BM_FreeRegion)->Apply(Sizes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_LoadReverseOrderedRegion)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveRegion)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], kMemoryOption) == 0) return MeasureRegionMemory(argv[2], argv[3]);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
