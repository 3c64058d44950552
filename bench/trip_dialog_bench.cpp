// What the user waits for when a GPX file of a 50,000-point track is chosen in the trip
// editor: the file read, the track turned into a route, and distance, climb, descent, times
// and date filled in. Target: under 300 ms.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/generated_region.h"
#include "bench/track_gpx.h"
#include "diary/ui/trip_dialog.h"
#include "platform/files/atomic_file.h"

namespace {

constexpr int kPoints = 50000;

void BM_LoadGpxTrackIntoTripEditor(benchmark::State& state) {
  TScratchFolder folder("bench-trip");
  const AnsiString file = folder.Path() + "rano.gpx";
  const std::string gpx = TrackGpx(kPoints);
  if (!WriteFileAtomic(file, gpx)) {
    state.SkipWithError("the GPX file could not be written");
    return;
  }
  TFVylet dialog;
  for (auto _ : state) {
    dialog.LoadRouteFile(file);
    benchmark::DoNotOptimize(dialog.EDelka);
  }
  state.counters["file_MB"] = static_cast<double>(gpx.size()) / 1e6;
}
BENCHMARK(BM_LoadGpxTrackIntoTripEditor)->Unit(benchmark::kMillisecond);

}  // namespace
