// Planning a route of 10 stops on the synthetic map of 100,000 places with an empty leg cache,
// through the route driver as the main window plans it, with the redisplay that needs no
// widgets: the itinerary and statistics filled, the profile set up from the default
// preferences, computed and drawn into a bitmap (the map view's drawing is measured on its
// own). Two routes: a tour of stops a few kilometres apart, and stops spread across the whole
// map. The map's search graph is made beforehand, as any planning after the first finds it;
// the first planning after loading, which makes it, is measured on its own. Target: under
// 200 ms a planning.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/route_search_region.h"
#include "bench/tour_stops.h"
#include "model/name_tables.h"
#include "platform/graphics/bitmap.h"
#include "platform/ui/list_view.h"
#include "platform/ui/progress_bar.h"
#include "preferences/preference_values.h"
#include "routing/itinerary_columns.h"
#include "routing/place_rows.h"
#include "routing/route_driver.h"
#include "routing/route_list.h"
#include "routing/route_profile_setup.h"
#include "routing/route_window.h"

namespace {

constexpr int kPlaces = 100000;
constexpr int kStops = 10;

// The main window's route panel without widgets: the lists and the profile's two images.
class TBenchWindow : public TRouteWindow {
 public:
  TBenchWindow(TNastaveni& settings, std::unique_ptr<TTrasa>& route) : settings_(settings), route_(route) {
    AddItineraryColumns(itinerary_, true);
    statistics_.AddColumn("", 100);
    statistics_.AddColumn("", 100);
    font_ = CanvasFontOf(settings.ProfilFont);
  }

  int ShowMessage(const AnsiString&, int, int) override { return 0; }
  THrana* ChooseDirectWay(TOblast&, TUkazateleNaHrany& ways) override { return ways.First(); }
  void RefreshRoute(bool refill, bool, bool, TProgressBar* bar, int share) override {
    const auto begin = std::chrono::steady_clock::now();
    const int part = share / (refill ? 2 : 1);
    if (refill) {
      route_->FillItinerary(&itinerary_, names_, &settings_.Rychlost, statistics_, settings_.ItinerarNepojmenovane,
                            settings_.ItinerarAutoNazev, settings_.ProstrediZapisPolohy, bar, part);
    }
    profile_ = std::make_unique<TProfil>();
    SetUpRouteProfile(*profile_, settings_, &font_, false, &curve_.Canvas(), &scale_.Canvas(), {}, 1.0, bar);
    const TProfileImageSize size = ComputeRouteProfile(*profile_, settings_, route_.get(), kPanel, 1.0);
    curve_.SetSize(size.Width, size.Height);
    scale_.SetSize(kScaleWidth, size.Height);
    profile_->Draw(nullptr, size.Width, size.Height, kScaleWidth, part);
    columns_ = profile_->PixelWidth();
    redisplaySeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    ++redisplays_;
  }
  void RoutePlanned() override {}
  void RouteReversed() override {}
  void RouteDropped(bool) override {}
  void ViaListChanged(int) override {}
  void AvoidListChanged() override {}
  void ShowNewRouteCommands(bool) override {}
  void HideNewRouteCommands() override {}

  int Rows() const { return itinerary_.Count(); }
  int Columns() const { return columns_; }
  // The mean time of the redisplays so far, and none counted from here on.
  double RedisplayMs() const { return redisplays_ > 0 ? redisplaySeconds_ * 1000 / redisplays_ : 0; }
  void ResetRedisplayTime() {
    redisplaySeconds_ = 0;
    redisplays_ = 0;
  }

 private:
  static constexpr TProfileViewport kPanel{1600, 260, 17, 17};
  static constexpr int kScaleWidth = 30;

  TNastaveni& settings_;
  std::unique_ptr<TTrasa>& route_;
  TNazvyKonstant names_;
  TListView itinerary_;
  TListView statistics_;
  TFont font_;
  TBitmap curve_;
  TBitmap scale_;
  std::unique_ptr<TProfil> profile_;
  int columns_ = 0;
  double redisplaySeconds_ = 0;
  int redisplays_ = 0;
};

// A tour: from the middle of the map, each stop 2 to 6 km on from the one before.
std::vector<TUzel*> TourStops(TOblast& map) { return TourStops(map, 16.0 + 0.003 * 158, 49.0 + 0.002 * 158, kStops, 17); }

// Stops anywhere on the map, visited from west to east.
std::vector<TUzel*> SpreadStops(TOblast& map) {
  std::vector<TUzel*> all;
  for (TUzel* place = map.Places->First(); place != nullptr; place = map.Places->Next()) all.push_back(place);
  std::mt19937 random(29);
  std::vector<TUzel*> stops;
  while (static_cast<int>(stops.size()) < kStops) stops.push_back(all[random() % all.size()]);
  std::sort(stops.begin(), stops.end(), [](const TUzel* a, const TUzel* b) { return a->Longitude < b->Longitude; });
  return stops;
}

// Everything one planning works with.
struct TPlanning {
  std::unique_ptr<TOblast> map = BuildRouteSearchRegion(kPlaces);
  TNastaveni settings;
  std::unique_ptr<TTrasa> route;
  TListView via;
  TListView avoid;
  bool ignoreSelection = false;
  TProgressBar bar;
  TBenchWindow window{settings, route};
  TRouteDriver driver{window, via, avoid, map, nullptr, settings, route, ignoreSelection, &bar};

  TPlanning() {
    for (size_t i = 0; i < DefaultTrasaTyp.size(); ++i) settings.TrasaTyp[i] = DefaultTrasaTyp[i] == '1';
    for (size_t i = 0; i < DefaultTrasaZnaceni.size(); ++i) settings.TrasaZnaceni[i] = DefaultTrasaZnaceni[i] == '1';
    for (size_t i = 0; i < DefaultItinerarSloupec.size(); ++i) {
      settings.ItinerarSloupec[i] = DefaultItinerarSloupec[i] == '1';
    }
    // The synthetic map's few ski trails would leave almost nothing to the only-marked flag.
    settings.TrasaPouzeZnaceneCesty = false;
  }

  void SetStops(const std::vector<TUzel*>& stops) {
    via.Clear();
    int n = 0;
    for (TUzel* stop : stops) {
      stop->Name = "Zastavka " + std::to_string(++n);
      InsertPlaceRow(via, via.Count(), *stop, stop->Name);
    }
  }
  void Plan() {
    map->LegCache->DeleteAll();
    route.reset();
    driver.SearchRoute(false, false);
  }
};

TPlanning& Planning() {
  static TPlanning planning;
  return planning;
}

void Report(benchmark::State& state, const TPlanning& planning) {
  state.counters["redisplay_ms"] = planning.window.RedisplayMs();
  state.counters["route_km"] = planning.route != nullptr ? planning.route->Length : 0;
  state.counters["places"] = planning.route != nullptr ? planning.route->Places->Count() : 0;
  state.counters["itinerary_rows"] = planning.window.Rows();
  state.counters["profile_columns"] = planning.window.Columns();
}

void BM_PlanRoute(benchmark::State& state) {
  TPlanning& planning = Planning();
  planning.SetStops(state.range(0) == 0 ? TourStops(*planning.map) : SpreadStops(*planning.map));
  planning.Plan();  // makes the search graph
  planning.window.ResetRedisplayTime();
  for (auto _ : state) planning.Plan();
  Report(state, planning);
}

void BM_FirstPlanAfterLoading(benchmark::State& state) {
  TPlanning& planning = Planning();
  planning.SetStops(TourStops(*planning.map));
  planning.window.ResetRedisplayTime();
  for (auto _ : state) {
    planning.map->ForgetSearchGraph();
    planning.Plan();
  }
  Report(state, planning);
}

BENCHMARK(BM_PlanRoute)->ArgName("spread")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstPlanAfterLoading)->Unit(benchmark::kMillisecond);

}  // namespace
