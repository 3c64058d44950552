// The GPS windows: what the user waits for after the loading thread has read files holding
// 500,000 track points and 20,000 waypoints, until they are listed and in the catalogue.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "gps/gps_loading_thread.h"
#include "gps/ui/gps_window.h"
#include "platform/text/date_time.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/qt_list_view.h"
#include "regions/catalogue.h"

namespace {

// Ten files as the thread leaves them: 50 tracks of 1,000 points and 2,000 waypoints each.
void ReadFiles(TGpsFilesRead& read) {
  for (int f = 0; f < 10; ++f) {
    auto gpx = std::make_unique<TGpx>();
    gpx->FileName = "soubor" + std::to_string(f) + ".gpx";
    for (int t = 0; t < 50; ++t) {
      auto* track = new TTrack;
      track->Name = "Stopa " + std::to_string(f * 50 + t);
      for (int p = 0; p < 1000; ++p) {
        auto* point = new TPlt;
        point->Latitude = 49 + p * 1e-4;
        point->Longitude = 16 + t * 1e-3;
        point->Altitude = 500 + p % 100;
        point->Date = EncodeDate(2024, 1, 1 + t % 28);
        point->Time = p / 86400.0;
        track->Add(point);
      }
      gpx->Tracks->Add(track);
    }
    for (int w = 0; w < 2000; ++w) {
      auto* waypoint = new TWpt;
      waypoint->Name = "Bod " + std::to_string(f * 2000 + w);
      waypoint->Latitude = 49 + w * 1e-4;
      waypoint->Longitude = 16.5 + f * 1e-2;
      waypoint->Altitude = 245.5 + w % 300;
      waypoint->Date = EncodeDate(2024, 2, 1);
      gpx->Waypoints->Add(waypoint);
    }
    read.Files.push_back(std::move(gpx));
  }
}

void BM_ListLoadedFiles(benchmark::State& state) {
  TStat catalogue;
  TProgressBar progress;
  TFGps form;
  form.Open(nullptr, nullptr, &catalogue, nullptr, nullptr, nullptr, nullptr, nullptr, &progress, nullptr, nullptr);
  for (auto _ : state) {
    state.PauseTiming();
    // Never started: only its end is run here, as the GUI thread runs it.
    auto* thread = new TThreadNacteni(std::vector<AnsiString>(10, "soubor.gpx"), nullptr);
    ReadFiles(thread->Read);
    state.ResumeTiming();
    form.ThreadTerminated(thread);
    state.PauseTiming();
    delete thread;
    if (form.LVTracks->List().Count() != 500 || form.LVWpts->List().Count() != 20000)
      state.SkipWithError("not all listed");
    form.BNovyClick();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ListLoadedFiles)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
