// What the user waits for with a large diary: a list of 10,000 trips written, read back (trips
// without an ID numbered, a missing ride time, distance or speed derived) and shown as the
// diary's rows, each target under 50 ms; and the diary saved as a ".dnz" from a working copy
// of 1,000 route members of about 50 KB each (about 50 MB unpacked; GPX members shrink to a
// fifth in the archive, KMZ ones do not), target under 1 s. Everything is
// written into a scratch folder that goes at the end.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include "bench/generated_region.h"
#include "diary/diary.h"
#include "diary/trip_member_name.h"
#include "platform/files/file_system.h"
#include "platform/text/date_time.h"
#include "platform/ui/list_view.h"
#include "platform/zip/zip_archive.h"

namespace {

constexpr int kListTrips = 10000;
constexpr int kArchiveTrips = 1000;
constexpr size_t kMemberBytes = 50 * 1024;

// A trip as users fill them in; every third one lacks one of ride time, distance and speed,
// and every other one has no ID yet.
TVylet* MakeTrip(int i) {
  auto* trip = new TVylet;
  trip->ID = i % 2 == 0 ? i : -1;
  trip->Name = "Vylet " + std::to_string(i) + " Krkonose - Jizerske hory";
  trip->Note = "Mlha na hrebenech, odpoledne slunce; snih " + std::to_string(i % 90) + " cm";
  trip->Date = EncodeDate(2010, 1, 1) + i % 5000;
  trip->StartTime = EncodeTime(8 + i % 4, i % 60, 0, 0);
  trip->EndTime = EncodeTime(14 + i % 4, (i * 7) % 60, 0, 0);
  trip->Distance = 20 + i % 60 * 0.5;
  trip->RideTime = (2 + i % 5) / 24.0;
  trip->AverageSpeed = 12.5 + i % 9;
  switch (i % 3) {
    case 0: trip->RideTime = 0; break;
    case 1: trip->AverageSpeed = 0; break;
    default: break;
  }
  trip->Weather = i % 7;
  trip->Wind = i % 5;
  trip->MaxSpeed = 35 + i % 20;
  trip->Climb = 400 + i % 900;
  trip->Descent = 380 + i % 900;
  trip->Bike = i % 2 == 0 ? "Bezky klasik" : "Bezky skate";
  trip->AveragePulse = 120 + i % 30;
  trip->MaxPulse = 165 + i % 20;
  trip->MapId = i % 12;
  trip->RouteId = i;
  return trip;
}

void FillDiary(TDenik& diary, int trips) {
  for (int i = 0; i < trips; ++i) diary.Add(MakeTrip(i));
}

// A route file of about kMemberBytes as a GPS writes it: text that compresses as real ones do.
std::string MemberBytes(std::mt19937& random) {
  std::string out = "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\"><trk><trkseg>\n";
  while (out.size() < kMemberBytes) {
    out += "<trkpt lat=\"50." + std::to_string(random() % 1000000) + "\" lon=\"15." +
           std::to_string(random() % 1000000) + "\"><ele>" + std::to_string(600 + random() % 900) +
           "</ele></trkpt>\n";
  }
  return out + "</trkseg></trk></gpx>\n";
}

// A ".kmz" route is compressed already: its member stays about as large in the archive.
std::string PackedMemberBytes(std::mt19937& random) {
  std::string out(kMemberBytes, '\0');
  for (char& c : out) c = static_cast<char>(random());
  return out;
}

void BM_WriteDiaryList(benchmark::State& state) {
  const TScratchFolder folder("bench-diary");
  TDenik diary("");
  FillDiary(diary, kListTrips);
  const AnsiString path = folder.Path() + "denik.dnk";
  for (auto _ : state)
    if (!diary.WriteList(path)) std::abort();
  state.counters["bytes"] = static_cast<double>(FileSize(path));
}
BENCHMARK(BM_WriteDiaryList)->Unit(benchmark::kMillisecond);

void BM_ReadDiaryList(benchmark::State& state) {
  const TScratchFolder folder("bench-diary");
  const AnsiString path = folder.Path() + "denik.dnk";
  {
    TDenik written("");
    FillDiary(written, kListTrips);
    if (!written.WriteList(path)) std::abort();
  }
  std::unique_ptr<TDenik> diary;
  for (auto _ : state) {
    // The previous diary is freed outside the measurement: the user waits for the reading.
    state.PauseTiming();
    diary = std::make_unique<TDenik>("");
    state.ResumeTiming();
    if (!diary->ReadList(path)) std::abort();
  }
  if (diary->Count() != kListTrips || diary->Item(1)->ID == -1 || diary->Item(0)->RideTime == 0) std::abort();
}
BENCHMARK(BM_ReadDiaryList)->Unit(benchmark::kMillisecond);

void BM_FillDiaryListView(benchmark::State& state) {
  TDenik diary("");
  FillDiary(diary, kListTrips);
  TListView listView;
  for (int column = 0; column < 8; ++column) listView.AddColumn("", 80);
  for (auto _ : state) diary.FillListView(listView);
  if (listView.Count() != kListTrips) std::abort();
}
BENCHMARK(BM_FillDiaryListView)->Unit(benchmark::kMillisecond);

void BM_SaveDiaryArchive(benchmark::State& state) {
  const TScratchFolder folder("bench-diary");
  TDenik diary(folder.Path() + "temp.dnz");
  FillDiary(diary, kArchiveTrips);
  const bool packed = state.range(0) != 0;
  {
    TZipArchive zip;
    if (!zip.OpenUpdate(diary.WorkingCopyPath)) std::abort();
    std::mt19937 random(7);
    for (int i = 0; i < kArchiveTrips; ++i) {
      TVylet& trip = *diary.Item(i);
      trip.ID = i;
      trip.ArchiveMember = TripMemberName(i, packed ? "trasa.kmz" : "trasa.gpx");
      if (!zip.AddBytes(trip.ArchiveMember, packed ? PackedMemberBytes(random) : MemberBytes(random))) std::abort();
    }
    if (!zip.Close()) std::abort();
  }
  const AnsiString target = folder.Path() + "denik.dnz";
  for (auto _ : state)
    if (!diary.SaveArchive(target)) std::abort();
  state.counters["archive_bytes"] = static_cast<double>(FileSize(target));
  state.counters["member_bytes"] = static_cast<double>(kArchiveTrips * kMemberBytes);
}
// 0: GPX members (the working copy about 10 MB); 1: KMZ members (about 50 MB).
BENCHMARK(BM_SaveDiaryArchive)->ArgName("kmz")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
