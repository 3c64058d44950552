// What the user waits for in "Kontrola oblasti" on a synthetic map of 100,000 places: one run of
// the four checks from the button, with the findings listed. Arg 0: the map as generated, whose
// random heights make a finding of nearly every way and place; arg 1: the map levelled to one
// height, as a well-kept map, with few findings.

#include <benchmark/benchmark.h>

#include <QDialog>
#include <QPushButton>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "editing/ui/region_checker_window.h"
#include "model/name_tables.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_list_view.h"
#include "model/place.h"
#include "model/way.h"
#include "regions/region.h"
#include "tests/support/region_builder.h"

namespace {

constexpr int32_t kPlaces = 100000;

void BM_RegionCheckerRun(benchmark::State& state) {
  TSyntheticRegionSize size;
  size.Places = kPlaces;
  const std::unique_ptr<TOblast> map = BuildSyntheticRegion(size);
  if (state.range(0) == 1) {
    for (TUzel* place : *map->Places) place->Altitude = 500;
    for (THrana* way : *map->Ways) {
      for (int32_t i = 0; i < way->Profile->Count(); ++i) way->Profile->Item(i)->y = 500;
    }
  }
  TNazvyKonstant names;
  names.FillFromFile("");
  // The saved-route list is looked for in a folder of the run's own, empty, removed after.
  std::string folder = (std::filesystem::temp_directory_path() / "bench-checker-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("no scratch folder");
    return;
  }
  TFKontrolor checker;
  checker.MapsFolder = folder + "/";
  int findings = -1;
  TModalHookScope hook([&](QDialog&) {
    for (auto _ : state) {
      checker.BKontrola->click();
      findings = checker.LVChyby->List().Count();
    }
    checker.BZavrit->click();
  });
  checker.Execute(map.get(), nullptr, &names);
  std::filesystem::remove_all(folder);
  if (findings < 0) state.SkipWithError("the checks did not run");
  state.counters["findings"] = findings;
}
BENCHMARK(BM_RegionCheckerRun)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
