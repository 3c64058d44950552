// What the user waits for after an edit in the main window, on the generator's map of 100,000
// places with a route of 10 stops across it, the window shown offscreen at 1280 x 800:
//
// - the refresh after a place was edited (its journal line written, as the place dialog
//   does): the place sorted in again, the map view re-attached, the route searched again,
//   the map drawn, the places list's row, then the window repainted;
// - undo and redo of one change of 500 ways' properties (one journal group), each with its
//   full refresh.
//
// Targets: under 250 ms for the place refresh, under 300 ms for the undo and for the redo.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMenu>
#include <memory>
#include <string>

#include "bench/bench_main_window.h"
#include "bench/tour_stops.h"
#include "model/place.h"
#include "model/way.h"
#include "platform/ui/qt_list_view.h"
#include "regions/journal_lines.h"
#include "routing/place_rows.h"
#include "shell/main_window.h"
#include "tools/region_generator.h"

namespace {

constexpr int kPlaces = 100000;
constexpr int kStops = 10;
constexpr int kWays = 500;
constexpr int32_t kMapId = 900;
constexpr const char* kStem = "900";

struct TWindowEditing : TBenchMainWindow {
  TWindowEditing()
      : TBenchMainWindow("edit_refresh_bench_", [](const AnsiString& maps) {
          return SaveGeneratedRegion(*GenerateSyntheticRegion(kPlaces, 7, kStem), maps);
        }) {
    OpenMap(kMapId);
    form->MUpravy->setEnabled(true);
    TListView& via = form->LVPruchoziMista->List();
    int n = 0;
    for (TUzel* stop : TourAcrossMap(*form->WorkingMap, kStops, 17))
      InsertPlaceRow(via, via.Count(), *stop, "Zastavka " + std::to_string(++n));
    form->SearchRoute(false, false);
    QApplication::processEvents();
  }

  // A named place away from the route, listed in the places list.
  TUzel* EditedPlace() {
    if (edited_ == nullptr) {
      TOblast& map = *form->WorkingMap;
      int i = 0;
      for (TUzel* place = map.Places->First(); place != nullptr; place = map.Places->Next()) {
        if (++i > kPlaces / 2 && !place->Name.empty()) {
          edited_ = place;
          break;
        }
      }
      InsertPlaceRowByName(form->LVMista->List(), *edited_);
    }
    return edited_;
  }

  // The place renamed, its change journalled, then the refresh.
  void EditPlace(int round) {
    TUzel* place = EditedPlace();
    const AnsiString before = place->ToText();
    place->Name = "Upraveno " + std::to_string(round % 7);
    form->WorkingMap->AddJournalEntry(AnsiString(JournalChangePrefix) + before + AnsiString(JournalChangeSeparator) +
                                      place->ToText());
    form->RefreshAfterPlaceEdit(place);
    QApplication::processEvents();
  }

  // One group changing the brief note of the first 500 ways.
  void ChangeWays() {
    TOblast& map = *form->WorkingMap;
    map.AddJournalEntry(AnsiString(JournalGroupStart));
    int n = 0;
    for (THrana* way = map.Ways->First(); way != nullptr && n < kWays; way = map.Ways->Next(), ++n) {
      const AnsiString before = way->ToText();
      way->BriefNote = "upraveno";
      map.AddJournalEntry(AnsiString(JournalChangePrefix) + before + AnsiString(JournalChangeSeparator) + way->ToText());
    }
    map.AddJournalEntry(AnsiString(JournalGroupEnd));
  }

 private:
  TUzel* edited_ = nullptr;
};

std::unique_ptr<TWindowEditing> editing;

void FreeEditing() { editing.reset(); }

TWindowEditing& Editing() {
  if (editing == nullptr) {
    editing = std::make_unique<TWindowEditing>();
    qAddPostRoutine(FreeEditing);
  }
  return *editing;
}

void BM_RefreshAfterPlaceEdit(benchmark::State& state) {
  TWindowEditing& window = Editing();
  int round = 0;
  for (auto _ : state) window.EditPlace(++round);
  state.counters["route_places"] = window.form->Route != nullptr ? window.form->Route->Places->Count() : 0;
}

// Arg 0 times the undo, 1 the redo; the other step runs untimed in between.
void BM_UndoRedoOfAGroupOf500Ways(benchmark::State& state) {
  TWindowEditing& window = Editing();
  TForm1& form = *window.form;
  window.ChangeWays();
  const bool redo = state.range(0) != 0;
  for (auto _ : state) {
    if (redo) {
      state.PauseTiming();
      form.MZpetClick();
      QApplication::processEvents();
      state.ResumeTiming();
      form.MVpredClick();
    } else {
      form.MZpetClick();
    }
    QApplication::processEvents();
    if (!redo) {
      state.PauseTiming();
      form.MVpredClick();
      QApplication::processEvents();
      state.ResumeTiming();
    }
  }
  state.counters["route_places"] = form.Route != nullptr ? form.Route->Places->Count() : 0;
}

BENCHMARK(BM_RefreshAfterPlaceEdit)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UndoRedoOfAGroupOf500Ways)->ArgName("redo")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
