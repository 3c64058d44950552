// What the user waits for when a GPS track of 50,000 points is chosen in the trip editor:
// the track turned into a route and distance, climb, descent, times and date filled in.
// The file's parsing is the GPS reader's (given here as a ready track). Target: under 300 ms.

#include <benchmark/benchmark.h>

#include "diary/ui/trip_dialog.h"
#include "gps/gps_data.h"
#include "platform/text/date_time.h"

namespace {

constexpr int kPoints = 50000;

void FillTrack(TGpx& gpx) {
  auto* track = new TTrack;
  const TDateTime day = EncodeDate(2024, 8, 3);
  for (int i = 0; i < kPoints; ++i) {
    auto* point = new TPlt;
    point->Longitude = 16 + i * 0.00002;
    point->Latitude = 49 + (i % 200) * 0.00001;
    point->Altitude = 300 + (i % 500) * 0.4;
    point->Time = 8.0 / 24 + i * (1.0 / 86400);
    point->Date = day;
    track->Add(point);
  }
  gpx.Tracks->Add(track);
}

void BM_LoadGpsTrackIntoTripEditor(benchmark::State& state) {
  TFVylet dialog;
  dialog.ReadGpsFile = [](const AnsiString&, const AnsiString&, TGpx& gpx) {
    FillTrack(gpx);
    return true;
  };
  for (auto _ : state) {
    dialog.LoadRouteFile("/nonexistent/track.gpx");
    benchmark::DoNotOptimize(dialog.EDelka);
  }
}
BENCHMARK(BM_LoadGpsTrackIntoTripEditor)->Unit(benchmark::kMillisecond);

}  // namespace
