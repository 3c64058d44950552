// What the user waits for when a place of a 100,000-place map is opened in the place dialog:
// the dialog filled (the kinds, the seams, the notations) and its preview map drawn at
// 600 x 400 zoomed to the place. Target: under 150 ms.

#include <benchmark/benchmark.h>

#include <QPushButton>

#include "bench/generated_region.h"
#include "editing/ui/place_dialog.h"
#include "editing/ui/preview_map_view.h"
#include "model/place.h"
#include "model/place_list.h"
#include "platform/ui/modal.h"
#include "regions/region.h"

namespace {

constexpr int kPlaces = 100000;
constexpr int kWidth = 600;
constexpr int kHeight = 400;

void BM_OpenPlaceDialogWithPreview(benchmark::State& state) {
  TScratchFolder folder("bench-place");
  SaveSyntheticRegion(folder.Path(), kPlaces, "900");
  std::unique_ptr<TOblast> region = LoadSavedRegion(folder.Path(), "900");
  // A place in the middle of the map with its ways, as a click finds one.
  const double lon = (region->West + region->East) / 2, lat = (region->North + region->South) / 2;
  TUzel* place = nullptr;
  double best = 1e9;
  for (TUzel* p : *region->Places) {
    const double d = (p->Longitude - lon) * (p->Longitude - lon) + (p->Latitude - lat) * (p->Latitude - lat);
    if (d < best && p->WayCount() > 0 && p->Media->Count() == 0) best = d, place = p;
  }
  TFMisto dialog;
  dialog.IMapa->PBMapa->setFixedSize(kWidth, kHeight);
  int drawnWidth = 0;
  int drawnHeight = 0;
  TModalHookScope hook([&](QDialog&) {
    drawnWidth = dialog.Preview.Image.Width();
    drawnHeight = dialog.Preview.Image.Height();
    dialog.BOK->click();
  });
  for (auto _ : state) {
    dialog.Execute(2, region.get(), place, nullptr, nullptr);
    benchmark::DoNotOptimize(drawnWidth);
  }
  if (drawnWidth != kWidth || drawnHeight != kHeight) state.SkipWithError("the preview was not drawn at 600 x 400");
  state.counters["preview_px"] = drawnWidth * drawnHeight;
}
BENCHMARK(BM_OpenPlaceDialogWithPreview)->Unit(benchmark::kMillisecond);

}  // namespace
