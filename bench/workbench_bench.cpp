// What the user waits for in the map-editing workbench on a synthetic map of 100,000 places:
// opening it with its four lists filled and sorted (target: under 1.5 s), and one keystroke
// in the place filter with full lists on (target: under 150 ms), both where the filter lists
// a tenth of the places, as a first letter does on a real map, and where it lists them all.

#include <benchmark/benchmark.h>

#include <QDialog>
#include <algorithm>
#include <QLineEdit>
#include <QPushButton>

#include "editing/ui/workbench_window.h"
#include "model/name_tables.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_list_view.h"
#include "preferences/preference_values.h"
#include "tests/support/region_builder.h"

namespace {

constexpr int32_t kPlaces = 100000;

// The workbench over the large map, with the program's default preferences (full lists on).
struct TLargeWorkbench {
  std::unique_ptr<TOblast> map = [] {
    TSyntheticRegionSize size;
    size.Places = kPlaces;
    return BuildSyntheticRegion(size);
  }();
  TNazvyKonstant names = [] {
    TNazvyKonstant czech;
    czech.FillFromFile("");
    return czech;
  }();
  TNastaveni settings;
  TFAdmin admin;
  TLargeWorkbench() { admin.Settings = &settings; }
};

void BM_WorkbenchOpensWithItsFourListsSorted(benchmark::State& state) {
  TLargeWorkbench bench;
  TFAdmin& admin = bench.admin;
  int listed = 0;
  TModalHookScope hook([&](QDialog&) {
    listed = admin.LVUzly->List().Count();
    admin.BZavrit->click();
  });
  for (auto _ : state) {
    admin.Open(nullptr, bench.map.get(), nullptr, &bench.names);
    benchmark::DoNotOptimize(listed);
  }
  if (listed != kPlaces) state.SkipWithError("not every place was listed");
}
BENCHMARK(BM_WorkbenchOpensWithItsFourListsSorted)->Unit(benchmark::kMillisecond);

// Arg 0: a filter changed between two that list a tenth of the places each; arg 1: between the
// first letter and the empty filter, both listing every place.
void BM_PlaceFilterKeystrokeWithFullLists(benchmark::State& state) {
  TLargeWorkbench bench;
  TFAdmin& admin = bench.admin;
  const bool everyPlace = state.range(0) == 1;
  const QString first = everyPlace ? QString("m") : QString::fromUtf8("místo 001");
  const QString other = everyPlace ? QString() : QString::fromUtf8("místo 002");
  int listed = 0;
  // The keys are typed while the workbench is open, as the user types them.
  TModalHookScope hook([&](QDialog&) {
    admin.EUzel->setText(other);
    bool typed = false;
    for (auto _ : state) {
      typed = !typed;
      admin.EUzel->setText(typed ? first : other);
      listed = std::max(listed, admin.LVUzly->List().Count());
    }
    admin.BZavrit->click();
  });
  admin.Open(nullptr, bench.map.get(), nullptr, &bench.names);
  const int expected = everyPlace ? kPlaces : kPlaces / 10;
  if (listed != expected) state.SkipWithError("the filter listed the wrong places");
}
BENCHMARK(BM_PlaceFilterKeystrokeWithFullLists)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
