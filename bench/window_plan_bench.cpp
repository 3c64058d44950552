// Planning a tour of 10 stops across the whole of the generator's map of 100,000 places in the
// main window, with an empty leg cache, including the whole redisplay: itinerary and
// statistics, the profile drawn into its image, and the map drawn with the route (fitted to
// it, as the "Hledat" button does, and not fitted, as instant search does), the window then
// repainted through the event loop. The window is shown offscreen at 1280 x 800 over the map
// installed in a scratch maps folder, which goes before the program ends.
//
// Two cases: planning again on the open map, whose search graph the first planning made; and
// the first planning after opening the map, which makes the graph. Target: under 200 ms a
// planning.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_main_window.h"
#include "bench/tour_stops.h"
#include "model/ui/message_box.h"
#include "platform/ui/qt_list_view.h"
#include "preferences/preference_values.h"
#include "routing/place_rows.h"
#include "routing/route_list.h"
#include "shell/main_window.h"
#include "preferences/ui/settings_dialog.h"
#include "tools/region_generator.h"

namespace {

constexpr int kPlaces = 100000;
constexpr int kStops = 10;
constexpr int32_t kMapId = 900;
constexpr const char* kStem = "900";

// Counts the paint events the window's widgets get.
class TPaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
};

// The window over the installed map, with the stops in its via list.
struct TWindowPlanning : TBenchMainWindow {
  TPaintCounter paintCounter;

  TWindowPlanning()
      : TBenchMainWindow("window_plan_bench_", [](const AnsiString& maps) {
          return SaveGeneratedRegion(*GenerateSyntheticRegion(kPlaces, 7, kStem), maps);
        }) {
    Open();
    qApp->installEventFilter(&paintCounter);
    Plan(false);  // makes the search graph and shows the route panel
  }

  // The map opened afresh, drawn, with the stops in the via list.
  void Open() {
    OpenMap(kMapId);
    TListView& via = form->LVPruchoziMista->List();
    int n = 0;
    for (TUzel* stop : TourAcrossMap(*form->WorkingMap, kStops, 17))
      InsertPlaceRow(via, via.Count(), *stop, "Zastavka " + std::to_string(++n));
    QApplication::processEvents();
  }

  void Plan(bool fit) {
    form->WorkingMap->LegCache->DeleteAll();
    form->SearchRoute(false, fit);
    QApplication::processEvents();
  }
};

std::unique_ptr<TWindowPlanning> planning;

// The window goes while the application still runs, and the scratch folder with it.
void FreePlanning() { planning.reset(); }

TWindowPlanning& Planning() {
  if (planning == nullptr) {
    planning = std::make_unique<TWindowPlanning>();
    qAddPostRoutine(FreePlanning);
  }
  return *planning;
}

void Count(benchmark::State& state, TWindowPlanning& planning, int paintsBefore) {
  TForm1& form = *planning.form;
  state.counters["route_km"] = form.Route != nullptr ? form.Route->Length : 0;
  state.counters["places"] = form.Route != nullptr ? form.Route->Places->Count() : 0;
  state.counters["itinerary_rows"] = form.LVItinerar->List().Count();
  state.counters["profile_columns"] = form.Profile != nullptr ? form.Profile->PixelWidth() : 0;
  state.counters["widget_paints_per_plan"] =
      static_cast<double>(planning.paintCounter.paints - paintsBefore) / static_cast<double>(state.iterations());
}

void BM_PlanInTheMainWindow(benchmark::State& state) {
  TWindowPlanning& planning = Planning();
  const bool fit = state.range(0) != 0;
  const int paintsBefore = planning.paintCounter.paints;
  for (auto _ : state) planning.Plan(fit);
  Count(state, planning, paintsBefore);
}

// The first planning after opening the map: the search graph is made anew.
void BM_FirstPlanAfterOpeningTheMap(benchmark::State& state) {
  TWindowPlanning& planning = Planning();
  int paints = 0;
  for (auto _ : state) {
    state.PauseTiming();
    planning.Open();
    const int before = planning.paintCounter.paints;
    state.ResumeTiming();
    planning.Plan(true);
    paints += planning.paintCounter.paints - before;
  }
  Count(state, planning, planning.paintCounter.paints - paints);
}

BENCHMARK(BM_PlanInTheMainWindow)->ArgName("fit")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FirstPlanAfterOpeningTheMap)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
