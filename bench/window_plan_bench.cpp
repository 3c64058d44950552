// Planning a route of 10 stops on a synthetic map of 100,000 places in the main window, with
// an empty leg cache, including the whole redisplay: itinerary and statistics, the profile
// drawn into its image, and the map drawn with the route (fitted to it, as the "Hledat"
// button does, and not fitted, as instant search does). The window is shown offscreen at
// 1280 x 800 over the map installed in a scratch maps folder; the map's search graph is made
// by a first planning beforehand. Target: under 200 ms a planning.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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

// The window over the installed map, with the stops in its via list.
struct TWindowPlanning {
  std::filesystem::path folder;
  TFNast settings;
  std::unique_ptr<TFZprava> box;
  std::unique_ptr<TForm1> form;

  TWindowPlanning() {
    folder = std::filesystem::temp_directory_path() / ("window_plan_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "maps");
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    const AnsiString maps = (folder / "maps").string() + "/";
    std::unique_ptr<TOblast> region = GenerateSyntheticRegion(kPlaces, 7, "900");
    if (!SaveGeneratedRegion(*region, maps)) std::abort();
    region.reset();

    for (size_t i = 0; i < DefaultTrasaTyp.size(); ++i) settings.TrasaTyp[i] = DefaultTrasaTyp[i] == '1';
    for (size_t i = 0; i < DefaultTrasaZnaceni.size(); ++i) settings.TrasaZnaceni[i] = DefaultTrasaZnaceni[i] == '1';
    for (size_t i = 0; i < DefaultItinerarSloupec.size(); ++i)
      settings.ItinerarSloupec[i] = DefaultItinerarSloupec[i] == '1';
    settings.TrasaPouzeZnaceneCesty = false;
    settings.ProstrediSlozkaMap = maps;
    FNast = &settings;
    box = std::make_unique<TFZprava>();
    FZprava = box.get();

    form = std::make_unique<TForm1>();
    form->resize(1280, 800);
    form->show();
    QApplication::processEvents();
    form->Catalogue->ScanMapFolder(maps);
    form->Catalogue->OpenHeaders->Clear();
    form->Catalogue->OpenHeaders->Add(form->Catalogue->Headers->FindById(900));
    form->BuildWorkingMap(true);
    TListView& via = form->LVPruchoziMista->List();
    int n = 0;
    TOblast& map = *form->WorkingMap;
    for (TUzel* stop : TourStops(map, (map.East + map.West) / 2, (map.North + map.South) / 2, kStops, 17))
      InsertPlaceRow(via, via.Count(), *stop, "Zastavka " + std::to_string(++n));
    Plan(false);  // makes the search graph and shows the route panel
  }
  ~TWindowPlanning() {
    form.reset();
    FZprava = nullptr;
    box.reset();
    FNast = nullptr;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  void Plan(bool fit) {
    form->WorkingMap->LegCache->DeleteAll();
    form->SearchRoute(false, fit);
  }
};

TWindowPlanning& Planning() {
  static TWindowPlanning planning;
  return planning;
}

void BM_PlanInTheMainWindow(benchmark::State& state) {
  TWindowPlanning& planning = Planning();
  const bool fit = state.range(0) != 0;
  for (auto _ : state) planning.Plan(fit);
  TForm1& form = *planning.form;
  state.counters["route_km"] = form.Route != nullptr ? form.Route->Length : 0;
  state.counters["places"] = form.Route != nullptr ? form.Route->Places->Count() : 0;
  state.counters["itinerary_rows"] = form.LVItinerar->List().Count();
  state.counters["profile_columns"] = form.Profile != nullptr ? form.Profile->PixelWidth() : 0;
}

BENCHMARK(BM_PlanInTheMainWindow)->ArgName("fit")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
