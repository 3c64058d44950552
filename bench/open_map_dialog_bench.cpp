// What the user waits for when opening maps: the open-map dialog shown over a catalogue of
// 500 maps, its lists filled and sorted, the first map's data and boxes shown. Target: under
// 100 ms.

#include <benchmark/benchmark.h>

#include <QDialog>
#include <QListWidget>

#include "platform/ui/modal.h"
#include "regions/ui/open_map_dialog.h"
#include "tests/regions/ui/test_catalogue.h"

namespace {

void BM_OpenMapDialogWith500Maps(benchmark::State& state) {
  THlavicky headers;
  AddGridHeaders(headers, 500);
  TFOblast dialog;
  dialog.MapsFolder = "/nonexistent-maps-folder/";
  int listed = 0;
  TModalHookScope hook([&](QDialog&) { listed = dialog.LVOblasti[0]->count(); });
  for (auto _ : state) {
    dialog.Execute(true, &headers);
    benchmark::DoNotOptimize(listed);
  }
  if (listed != 500) state.SkipWithError("not every map was listed");
}
BENCHMARK(BM_OpenMapDialogWith500Maps)->Unit(benchmark::kMillisecond);

}  // namespace
