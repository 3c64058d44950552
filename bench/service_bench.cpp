// What the user waits for in the service records window with a large book: a book of 10,000
// records opened (read, filtered, listed, sorted and totalled) with its filter boxes filled,
// target under 150 ms; a change of the bike filter, under 100 ms; and the km of every record
// from a diary of 5,000 trips (the diary list read, the distances summed, the rows and totals
// shown again), under 500 ms. The files are written into a scratch folder that goes at the end.

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QDateEdit>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/generated_region.h"
#include "diary/diary.h"
#include "diary/service_book.h"
#include "diary/service_distances.h"
#include "diary/ui/service_window.h"
#include "platform/text/date_time.h"
#include "platform/ui/list_view.h"
#include "platform/ui/qt_list_view.h"

namespace {

constexpr int kRecords = 10000;
constexpr int kTrips = 5000;
constexpr int kBikes = 8;

AnsiString BikeName(int i) { return "Kolo " + std::to_string(i % kBikes); }

AnsiString WriteBook(const TScratchFolder& folder) {
  TServis book;
  for (int i = 0; i < kRecords; ++i) {
    auto record = std::make_unique<TZaznam>();
    record->Date = EncodeDate(2005, 1, 1) + (i * 37) % 7000;
    record->Bike = BikeName(i);
    record->Component = "Komponenta " + std::to_string(i % 40);
    record->Description = "V\xFDm\xECna a se\xF8\xEDzen\xED, z\xE1znam " + std::to_string(i);
    record->Price = 100 + i % 900 + 0.5;
    record->Currency = i % 5 == 0 ? "EUR" : "K\xE8";
    book.Add(std::move(record));
  }
  const AnsiString path = folder.Path() + "servis.svs";
  if (!book.SaveToFile(path)) std::abort();
  return path;
}

AnsiString WriteDiary(const TScratchFolder& folder) {
  TDenik diary("");
  for (int i = 0; i < kTrips; ++i) {
    auto* trip = new TVylet;
    trip->Date = EncodeDate(2005, 1, 1) + (i * 13) % 7000 + 0.4;
    trip->Bike = BikeName(i);
    trip->Distance = 20 + i % 60;
    diary.Add(trip);
  }
  const AnsiString path = folder.Path() + "denik.dnk";
  if (!diary.WriteList(path)) std::abort();
  return path;
}

// The window as it opens: the whole range, sorted by description (the slowest order).
void Prepare(TFServis& window, const AnsiString& book) {
  window.FileName = book;
  window.SortColumn = 4;
  window.Filling = true;
  window.DTOd->setDate(QDate(1900, 1, 1));
  window.DTDo->setDate(QDate::currentDate());
  window.Filling = false;
}

void BM_OpenServiceBook(benchmark::State& state) {
  const TScratchFolder folder("bench-service");
  TFServis window;
  Prepare(window, WriteBook(folder));
  for (auto _ : state) {
    window.OpenFile();
    window.FillFilters();
  }
  if (window.LVZaznamy->List().Count() != kRecords) std::abort();
}
BENCHMARK(BM_OpenServiceBook)->Unit(benchmark::kMillisecond);

void BM_ChangeBikeFilter(benchmark::State& state) {
  const TScratchFolder folder("bench-service");
  TFServis window;
  Prepare(window, WriteBook(folder));
  window.OpenFile();
  window.FillFilters();
  int choice = 0;
  for (auto _ : state) window.CKolo->setCurrentIndex(1 + choice++ % kBikes);
  if (window.LVZaznamy->List().Count() != kRecords / kBikes) std::abort();
}
BENCHMARK(BM_ChangeBikeFilter)->Unit(benchmark::kMillisecond);

void BM_DistancesFromDiary(benchmark::State& state) {
  const TScratchFolder folder("bench-service");
  TFServis window;
  Prepare(window, WriteBook(folder));
  const AnsiString diaryPath = WriteDiary(folder);
  window.OpenFile();
  for (auto _ : state) {
    auto diary = std::make_unique<TDenik>("");
    if (!diary->ReadList(diaryPath)) std::abort();
    window.Diary = std::move(diary);
    if (!LoadServiceDistances(*window.Book, *window.Diary)) std::abort();
    window.DTDoChange();
  }
}
BENCHMARK(BM_DistancesFromDiary)->Unit(benchmark::kMillisecond);

}  // namespace
