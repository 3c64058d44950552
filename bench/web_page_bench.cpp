// The web-page exports as a user waits for them, on the sample region: the page of a route of
// 100 stops with its 750 x 250 profile, 750 x 500 map and the four navigation files (target:
// under 400 ms); the itinerary table of 10,000 rows (target: under 100 ms); and the diary
// site of 1,000 trips, 300 of them with saved routes of the sample region (target: under
// 60 s), with the time per trip page. Everything is written into a scratch folder that goes
// afterwards.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "bench/generated_region.h"
#include "diary/diary.h"
#include "model/name_tables.h"
#include "model/place.h"
#include "model/program_folders.h"
#include "model/way.h"
#include "output/diary_pages.h"
#include "output/html_table.h"
#include "output/route_page.h"
#include "platform/graphics/image_list.h"
#include "platform/text/encoding.h"
#include "platform/text/numbers.h"
#include "platform/ui/list_view.h"
#include "preferences/preference_values.h"
#include "regions/catalogue.h"
#include "routing/itinerary_columns.h"
#include "routing/route.h"
#include "routing/route_list.h"
#include "tests/output/test_diary_source.h"
#include "tests/output/test_icons.h"
#include "tools/region_generator.h"

namespace {

// A walk over the map's ways from its first place with ways, never straight back, until the
// route has stops places.
std::unique_ptr<TTrasa> Walk(TOblast& map, int stops, uint32_t seed) {
  std::mt19937 random(seed);
  // The start needs at least two ways, so a dead end is passed over.
  TUzel* place = map.Places->First();
  while (place != nullptr && place->WayCount() < 2) place = map.Places->Next();
  auto route = std::make_unique<TTrasa>();
  route->Start(place);
  THrana* last = nullptr;
  while (route->Places->Count() < stops) {
    // Way numbers start at 1: with 3 ways, a draw of 7 gives 7 % 3 + 1 = 2.
    THrana* way = place->Way(1 + static_cast<int32_t>(random() % static_cast<uint32_t>(place->WayCount())));
    // Another draw is made when the way just walked comes up. At a dead end that way is the sole
    // choice and must be accepted, or the loop would never finish.
    if (way == last && place->WayCount() > 1) continue;
    TUzel* next = way->Place1 == place ? way->Place2 : way->Place1;
    route->AppendLeg(way, next);
    last = way;
    place = next;
  }
  return route;
}

// The sample region installed in a scratch maps folder, with ten more saved routes.
struct TSampleMaps {
  // Declared first and so destroyed last: the folder outlives the catalogue and the map that were
  // read from it.
  TScratchFolder maps{"web_page_bench_maps"};
  TStat catalogue;
  std::unique_ptr<TOblast> map;

  TSampleMaps() {
    std::unique_ptr<TOblast> sample = GenerateSampleRegion(SampleRegionSeed);
    // The diary benchmark refers to these IDs through 1 + i % 11, so the two ranges must change
    // together. The lengths differ too: route 2 has 22 places, route 11 has 31.
    for (int32_t id = 2; id <= 11; ++id) {
      std::unique_ptr<TTrasa> route = Walk(*sample, 20 + id, static_cast<uint32_t>(id));
      route->ID = id;
      route->Name = "Trasa " + IntToStr(id);
      // release() keeps the unique_ptr from deleting a route that the list now holds.
      sample->SavedRoutes->Add(route.release());
    }
    // Saving has to come first, since both the map and the catalogue are then read from this
    // folder. The benchmarks work on the loaded map, not on the generated one.
    SaveGeneratedRegion(*sample, maps.Path());
    map = LoadSavedRegion(maps.Path(), IntToStr(SampleRegionNumber));
    catalogue.ScanMapFolder(maps.Path());
  }
};

TSampleMaps& Sample() {
  // Built at the first call and shared by the benchmarks that ask for it. They call it ahead of
  // their timed loops, so the set-up is not measured.
  static TSampleMaps sample;
  return sample;
}

// Everything a page writer is given, wired together once. The context holds pointers to the
// sibling members, so an object of this type must stay where it was built: a copy's context would
// still point into the original.
struct TPageInputs {
  TNazvyKonstant names;
  TNastaveni settings;
  TImageList icons{16, 16};
  TListView itinerary;
  TListView statistics;
  TRoutePageContext context;
  TRoutePageOptions options;
  THtmlAppearance look;
  TRoutePageTexts texts;
  TPageGpxOptions gpx;

  TPageInputs() {
    FillTestIcons(icons, 150);
    statistics.AddColumn("", 100);
    statistics.AddColumn("", 100);
    options.ItineraryColumns.assign(ItineraryColumnCount, true);
    context.ItineraryIcons = &icons;
    context.StatisticsIcons = &icons;
    context.ItineraryView = &itinerary;
    context.StatisticsView = &statistics;
    context.Names = &names;
    context.Settings = &settings;
  }
};

// Times the writing of the page alone. The walk, the itinerary and the writer are made once before
// the loop, and each iteration writes to the same path.
void BM_RoutePageOf100Stops(benchmark::State& state) {
  TSampleMaps& sample = Sample();
  TPageInputs inputs;
  std::unique_ptr<TTrasa> route = Walk(*sample.map, 100, 3);
  // The columns go in before FillItinerary is handed the list. The context already points to this
  // list and to the statistics, so what is filled here is what the writer is given.
  AddItineraryColumns(inputs.itinerary, true);
  route->FillItinerary(&inputs.itinerary, inputs.names, &inputs.settings.Rychlost, inputs.statistics, true, false, 0,
                       nullptr, 0);
  inputs.context.Route = route.get();
  inputs.context.Region = sample.map.get();
  inputs.context.Catalogue = &sample.catalogue;
  TScratchFolder out("web_page_bench_route");
  TRoutePageWriter writer(inputs.context, inputs.options, inputs.look, inputs.texts, inputs.gpx);
  for (auto _ : state) {
    if (!writer.WriteRoutePage(out.Path() + "trasa.htm", "Trasa", "", "", 45000, 0)) state.SkipWithError("not written");
  }
  state.counters["route_km"] = route->Length;
  state.counters["itinerary_rows"] = inputs.itinerary.Count();
}

// Times WriteTable on a list filled beforehand with made-up rows, without any route or map.
void BM_ItineraryTableOf10000Rows(benchmark::State& state) {
  TPageInputs inputs;
  AddItineraryColumns(inputs.itinerary, true);
  inputs.itinerary.BeginUpdate();
  for (int r = 0; r < 10000; ++r) {
    TListItem* row = inputs.itinerary.Add();
    row->Caption = Utf8ToAnsi("Místo ") + IntToStr(r);
    row->ImageIndex = r % 97;
    // The numbers vary by row and column: row 2, column 3 holds 2 * 7 + 3, written "17.5".
    for (int c = 1; c < inputs.itinerary.ColumnCount(); ++c) row->SubItems.Add(IntToStr(r * 7 + c) + ".5");
    // The last three entries cycle through separate index ranges, 134 to 145, 110 to 122 and 123
    // to 133, all below the 150 passed to FillTestIcons.
    row->SubItemImages = {-1, -1, -1, -1, -1, -1, -1, -1, 134 + r % 12, 110 + r % 13, 123 + r % 11};
  }
  inputs.itinerary.EndUpdate();
  TScratchFolder out("web_page_bench_table");
  TTablePictograms pictograms{out.Path(), "Obrazky"};
  std::vector<AnsiString> failures;
  size_t bytes = 0;
  for (auto _ : state) {
    // A new page for each iteration keeps the byte count that of one table rather than a growing
    // sum.
    THtmlPage page;
    WriteTable(page, inputs.itinerary, ItineraryListName, inputs.options.ItineraryColumns, pictograms, &inputs.icons,
               inputs.look, failures);
    bytes = page.Bytes().size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["page_kB"] = static_cast<double>(bytes) / 1024;
}

// Times the whole site in a single run. The diary is built in memory, and its trips reach the
// sample map's saved routes by map and route number.
void BM_DiarySiteOf1000Trips(benchmark::State& state) {
  TSampleMaps& sample = Sample();
  TPageInputs inputs;
  TDenik diary(TempFolder() + "web_page_bench.dnz");
  std::mt19937 random(11);
  for (int i = 0; i < 1000; ++i) {
    auto* trip = new TVylet;
    // Days stop at 28, so every month yields a valid date. Trip 40 falls on 13 May 2015, three
    // tenths into the day.
    trip->Date = EncodeDate(2015 + i % 10, 1 + i % 12, 1 + i % 28) + 0.3;
    trip->Name = Utf8ToAnsi("Výlet ") + IntToStr(i);
    trip->Distance = 10 + i % 40;
    trip->Weather = i % 8;
    trip->Wind = i % 6;
    // Three trips in every ten get a route, 300 in all, which is the divisor of trip_page_ms
    // below. Trip 12, for example, gets route 2.
    if (i % 10 < 3) {
      trip->MapId = SampleRegionNumber;
      trip->RouteId = 1 + i % 11;
    }
    // The diary owns the trip from here and deletes it in its destructor.
    diary.Add(trip);
  }
  TTestDiarySource source(diary, sample.catalogue, sample.maps.Path());
  // The source's own lists replace those set by TPageInputs, before the writer is constructed with
  // the context.
  inputs.context.ItineraryView = &source.Itinerary;
  inputs.context.StatisticsView = &source.Statistics;
  inputs.context.Catalogue = &sample.catalogue;
  inputs.options.ItineraryColumns.assign(ItineraryColumnCount - 1, true);
  TScratchFolder out("web_page_bench_diary");
  TDiaryPagesWriter writer(source, inputs.context, inputs.options, inputs.look, inputs.texts, inputs.gpx, {});
  double seconds = 0;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    if (!writer.WriteDiaryPages(out.Path() + "denik.htm", "")) state.SkipWithError("not written");
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  }
  // The full time of the site is spread over the 300 trips with routes: 30 s in one iteration
  // would give 100 ms.
  state.counters["trip_page_ms"] = seconds * 1000 / static_cast<double>(state.iterations()) / 300;
  state.counters["failed_trips"] = static_cast<double>(writer.FailedTrips.size());
}

BENCHMARK(BM_RoutePageOf100Stops)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ItineraryTableOf10000Rows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DiarySiteOf1000Trips)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
