// What the user waits for in the track window on a track of 100,000 points: the window filled
// (both routes, the point rows, the profile and the statistics; target under 500 ms), and
// one point deleted until the routes and the profile are built again (under 200 ms).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cmath>

#include "gps/gps_data.h"
#include "gps/ui/track_window.h"
#include "model/name_tables.h"
#include "platform/ui/list_view.h"
#include "platform/ui/qt_list_view.h"
#include "preferences/ui/settings_dialog.h"
#include "regions/catalogue.h"
#include "regions/region.h"

namespace {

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
