// What the user waits for in the diary window: a ".dnz" of 10,000 trips opened with the list
// filled and sorted by name (target under 300 ms); a trip selected whose route is a
// 20,000-point GPX file until its profile, itinerary and statistics show (under 250 ms); and
// the statistics chart of 10,000 trips over 25 years drawn (under 50 ms). The files go into a
// scratch folder that goes at the end.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>

#include "bench/generated_region.h"
#include "bench/track_gpx.h"
#include "diary/diary.h"
#include "diary/ui/diary_window.h"
#include "diary/ui/statistics_window.h"
#include "model/name_tables.h"
#include "platform/files/file_system.h"
#include "platform/text/date_time.h"
#include "platform/ui/list_view.h"
#include "platform/ui/qt_list_view.h"
#include "platform/zip/zip_archive.h"
#include "preferences/ui/settings_dialog.h"
#include "regions/catalogue.h"

namespace {

constexpr int kTrips = 10000;
constexpr int kRoutePoints = 20000;

void AddTrips(TDenik& diary, int count) {
  for (int i = 0; i < count; ++i) {
    auto* trip = new TVylet;
    trip->ID = i;
    // 7919 shares no factor with 10,000, so kTrips trips get names that all differ and come out of
    // order (trips 1 and 2 get 7919 and 5838), which gives a sort by name real work.
    trip->Name = "Vylet " + std::to_string((i * 7919) % count) + " Krkonose";
    trip->Note = "Mlha na hrebenech, odpoledne slunce";
    // Steps of 37 days wrapped at 9125 spread the trips over 2000 to 2024, out of date order: trip
    // 247 wraps to day 14.
    trip->Date = EncodeDate(2000, 1, 1) + (i * 37) % (25 * 365);
    trip->Distance = 20 + i % 60 * 0.5;
    trip->AverageSpeed = 12.5 + i % 9;
    // Hours divided by 24 give a fraction of a day: trip 0 rides 20 / 12.5 = 1.6 hours, stored as
    // about 0.067. Distance and speed must be set before this.
    trip->RideTime = trip->Distance / trip->AverageSpeed / 24;
    trip->Weather = i % 7;
    trip->Wind = i % 5;
    diary.Add(trip);
  }
}

// The archive is written once, outside the timed loop, and its builder is gone before the window
// exists; each round opens the same file in the same window.
void BM_OpenDiaryOfTenThousandTrips(benchmark::State& state) {
  TScratchFolder folder("bench-diary-window");
  const AnsiString path = folder.Path() + "vylety.dnz";
  {
    TDenik made(folder.Path() + "made.dnz");
    AddTrips(made, kTrips);
    if (!made.SaveArchive(path)) {
      state.SkipWithError("the diary could not be written");
      return;
    }
  }
  TFDenik window;
  window.SortColumn = 1;
  for (auto _ : state) {
    if (!window.OpenDiaryFile(path)) state.SkipWithError("the diary could not be read");
    benchmark::DoNotOptimize(window.LVVylety->List().Count());
  }
  DeleteFile(DiaryWorkingCopyPath());
}
BENCHMARK(BM_OpenDiaryOfTenThousandTrips)->Unit(benchmark::kMillisecond);

void BM_SelectTripWithLongGpxRoute(benchmark::State& state) {
  TScratchFolder folder("bench-diary-route");
  const AnsiString path = folder.Path() + "stopa.dnz";
  {
    TDenik made(folder.Path() + "made.dnz");
    AddTrips(made, 1);
    made.Item(0)->ArchiveMember = "0.gpx";
    TZipArchive zip;
    // The order matters: the GPX member goes into the working copy under the name set in
    // ArchiveMember, and the zip is closed before SaveArchive runs. The first failing step stops
    // the chain.
    if (!zip.OpenUpdate(made.WorkingCopyPath) || !zip.AddBytes("0.gpx", TrackGpx(kRoutePoints)) || !zip.Close() ||
        !made.SaveArchive(path)) {
      state.SkipWithError("the diary could not be written");
      return;
    }
  }
  TFNast settings;
  // FNast borrows this local, so it is set back to null before the function returns.
  FNast = &settings;
  TStat catalogue;
  TFDenik window;
  window.Catalogue = &catalogue;
  window.resize(800, 560);
  window.show();
  QApplication::processEvents();
  if (!window.OpenDiaryFile(path)) state.SkipWithError("the diary could not be read");
  TListView& rows = window.LVVylety->List();
  for (auto _ : state) {
    // Without this, row 0 would still be selected from the round before, and selecting it again
    // would change nothing.
    rows.ClearSelection();
    rows.SetItemIndex(0);
    benchmark::DoNotOptimize(window.LVStatistika->List().Count());
  }
  state.counters["profile_px"] = window.ProfileImage.Width();
  FNast = nullptr;
  DeleteFile(DiaryWorkingCopyPath());
  DeleteFile(window.TripRouteFile);
}
BENCHMARK(BM_SelectTripWithLongGpxRoute)->Unit(benchmark::kMillisecond);

void BM_ChartOfTenThousandTrips(benchmark::State& state) {
  TDenik diary("");
  AddTrips(diary, kTrips);
  TFStatistika window;
  window.resize(640, 480);
  TNazvyKonstant names;
  names.FillFromFile("");
  window.Names = &names;
  window.Diary = &diary;
  window.show();
  QApplication::processEvents();
  // Names, diary and window size stay fixed, so each round redraws the same chart; the counters
  // below describe the last one.
  for (auto _ : state) {
    window.DrawChart();
    benchmark::DoNotOptimize(window.BarCount);
  }
  state.counters["bars"] = window.BarCount;
  state.counters["chart_px"] = window.ChartImage.Width() * window.ChartImage.Height();
}
BENCHMARK(BM_ChartOfTenThousandTrips)->Unit(benchmark::kMillisecond);

}  // namespace
