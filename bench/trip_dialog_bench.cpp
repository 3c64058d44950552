// What the user waits for when a GPX file of a 50,000-point track is chosen in the trip
// editor: the file read, the track turned into a route, and distance, climb, descent, times
// and date filled in. Target: under 300 ms.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/generated_region.h"
#include "diary/ui/trip_dialog.h"
#include "platform/files/atomic_file.h"

namespace {

constexpr int kPoints = 50000;

// A track of a summer morning, one point a second, with heights and UTC times.
std::string TrackGpx() {
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<gpx version=\"1.1\" creator=\"bench\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
      "<trk><name>Rano</name><trkseg>\n";
  char line[200];
  for (int i = 0; i < kPoints; ++i) {
    const int seconds = 6 * 3600 + i;
    std::snprintf(line, sizeof line,
                  "<trkpt lat=\"%.6f\" lon=\"%.6f\"><ele>%.1f</ele>"
                  "<time>2024-08-03T%02d:%02d:%02dZ</time></trkpt>\n",
                  49 + (i % 200) * 0.00001, 16 + i * 0.00002, 300 + (i % 500) * 0.4, seconds / 3600,
                  seconds / 60 % 60, seconds % 60);
    text += line;
  }
  text += "</trkseg></trk>\n</gpx>\n";
  return text;
}

void BM_LoadGpxTrackIntoTripEditor(benchmark::State& state) {
  TScratchFolder folder("bench-trip");
  const AnsiString file = folder.Path() + "rano.gpx";
  const std::string gpx = TrackGpx();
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
