// The GPS windows: what the user waits for after the loading thread has read files holding
// 500,000 track points and 20,000 waypoints, until they are listed and in the catalogue; and
// the track window on a track of 100,000 points: filled (both routes, the point rows, the
// profile and the statistics; target under 500 ms), and one point deleted until the routes and
// the profile are built again (under 200 ms).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cmath>
#include <memory>
#include <string>

#include "gps/gps_loading_thread.h"
#include "gps/ui/gps_window.h"
#include "gps/ui/track_window.h"
#include "model/name_tables.h"
#include "platform/text/date_time.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/list_view.h"
#include "platform/ui/qt_list_view.h"
#include "preferences/ui/settings_dialog.h"
#include "regions/catalogue.h"
#include "regions/region.h"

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

constexpr int kPoints = 100000;

// A long ride logged every second: about 5 m between points (some 500 km), over hills.
void FillTrack(TTrack& track, int count) {
  for (int i = 0; i < count; ++i) {
    auto* point = new TPlt;
    point->Longitude = 16.0 + 0.00006 * i + 0.01 * std::sin(i / 900.0);
    point->Latitude = 49.0 + 0.00001 * i;
    point->Altitude = 450 + 250 * std::sin(i / 4000.0) + 20 * std::sin(i / 170.0);
    point->Date = 45000 + static_cast<int>(i / 86400);
    point->Time = std::fmod(6 * 3600 + 1.0 * i, 86400) / 86400.0;
    track.Add(point);
  }
}

class TTrackWindowFixture {
 public:
  TTrackWindowFixture() {
    names.FillFromFile("");
    FNast = &settings;
    FillTrack(track, kPoints);
    window.resize(900, 650);
    window.show();
    QApplication::processEvents();
  }
  ~TTrackWindowFixture() {
    window.FormClose();
    FNast = nullptr;
  }
  void Open() { window.Prepare(&track, &region, &catalogue, nullptr, &names, false, &settings.Rychlost); }

  TFNast settings;
  TNazvyKonstant names;
  TTrack track;
  TOblast region;
  TStat catalogue;
  TFStopa window;
};

void BM_OpenTrackOfHundredThousandPoints(benchmark::State& state) {
  TTrackWindowFixture f;
  for (auto _ : state) {
    // From a closed window, whose routes are gone.
    state.PauseTiming();
    f.window.FormClose();
    state.ResumeTiming();
    f.Open();
    benchmark::DoNotOptimize(f.window.LVStatistika->List().Count());
  }
  state.counters["rows"] = f.window.LVTrack->List().Count();
  state.counters["statistics_rows"] = f.window.LVStatistika->List().Count();
  state.counters["profile_px"] = f.window.ProfileImage.Width();
  state.counters["km"] = f.window.ElevationRoute->Length;
}
BENCHMARK(BM_OpenTrackOfHundredThousandPoints)->Unit(benchmark::kMillisecond);

void BM_DeleteOnePointOfHundredThousand(benchmark::State& state) {
  TTrackWindowFixture f;
  f.Open();
  TListView& rows = f.window.LVTrack->List();
  for (auto _ : state) {
    state.PauseTiming();
    rows.ClearSelection();
    rows.SetItemIndex(rows.Count() / 2);
    state.ResumeTiming();
    f.window.MOdstranitBodClick();
    benchmark::DoNotOptimize(f.window.ElevationRoute.get());
  }
  state.counters["rows_left"] = rows.Count();
}
BENCHMARK(BM_DeleteOnePointOfHundredThousand)->Unit(benchmark::kMillisecond);

}  // namespace
