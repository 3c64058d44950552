// What the user waits for in the way editor on a way of the generator's region of 100,000
// places: the editor opened with both end-place boxes filled (every place but stamps and
// caches) and the preview map drawn; opened again, when the boxes are refreshed in place; and
// one key of the type-ahead in an end-place box, which chooses the place and draws the new
// preview. Targets: opening under 300 ms, reopening under 50 ms, a key under 20 ms.

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QDialog>
#include <memory>

#include "bench/bench_pictograms.h"
#include "bench/generated_region.h"
#include "editing/preview_map.h"
#include "editing/ui/way_dialog.h"
#include "mapview/map_view.h"
#include "mapview/pictograms.h"
#include "model/way.h"
#include "platform/graphics/image_list.h"
#include "platform/ui/modal.h"
#include "regions/region.h"
#include "regions/region_boxes.h"

namespace {

constexpr int32_t kPlaces = 100000;

TOblast& Region() {
  static const std::unique_ptr<TOblast> region = [] {
    const TScratchFolder folder("bench-way-editor");
    SaveSyntheticRegion(folder.Path(), kPlaces, "901");
    return LoadSavedRegion(folder.Path(), "901");
  }();
  return *region;
}

TImageList& Icons() { return BenchPictograms(); }

// A way in the middle of the region's way list.
THrana* EditedWay() {
  TOblast& region = Region();
  THrana* way = region.Ways->First();
  for (int32_t i = 0; i < region.Ways->Count() / 2; ++i) way = region.Ways->Next();
  return way;
}

// The editor as the program makes it, at its usual size.
std::unique_ptr<TFCesta> NewEditor() {
  auto editor = std::make_unique<TFCesta>();
  editor->PlaceIcons = &Icons();
  editor->resize(900, 600);
  return editor;
}

void BM_OpenWayEditor(benchmark::State& state) {
  THrana* way = EditedWay();
  bool drawn = true;
  TModalHookScope hook([&](QDialog& d) {
    const auto& editor = static_cast<const TFCesta&>(d);
    drawn = drawn && editor.PreviewMap() != nullptr && editor.CUzel1->count() > kPlaces / 2;
  });
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<TFCesta> editor = NewEditor();
    state.ResumeTiming();
    editor->Execute(1, &Region(), nullptr, way, nullptr);
    state.PauseTiming();
    editor.reset();
    state.ResumeTiming();
  }
  if (!drawn) state.SkipWithError("the boxes were not filled or the preview not drawn");
}
BENCHMARK(BM_OpenWayEditor)->Unit(benchmark::kMillisecond);

void BM_ReopenWayEditor(benchmark::State& state) {
  THrana* way = EditedWay();
  std::unique_ptr<TFCesta> editor = NewEditor();
  {
    TModalHookScope first([](QDialog&) {});
    editor->Execute(1, &Region(), nullptr, way, nullptr);
  }
  TModalHookScope hook([](QDialog&) {});
  for (auto _ : state) editor->Execute(1, &Region(), nullptr, way, nullptr);
}
BENCHMARK(BM_ReopenWayEditor)->Unit(benchmark::kMillisecond);

// Secondary: reopened after an edit was journalled, so that nothing measured of the region
// before may be taken over; the main window's map, drawn again after the edit, has made the
// map's element boxes afresh by then.
void BM_ReopenWayEditorAfterAnEdit(benchmark::State& state) {
  THrana* way = EditedWay();
  std::unique_ptr<TFCesta> editor = NewEditor();
  TModalHookScope hook([](QDialog&) {});
  editor->Execute(1, &Region(), nullptr, way, nullptr);
  const AnsiString name = way->Name;
  int edits = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const AnsiString before = way->ToText();
    way->Name = name + (++edits % 2 == 0 ? "" : " 2");
    Region().AddJournalEntry("UPRAVA " + before + "@@@" + way->ToText());
    TRegionBoxes::Current(Region());
    state.ResumeTiming();
    editor->Execute(1, &Region(), nullptr, way, nullptr);
  }
  way->Name = name;
}
BENCHMARK(BM_ReopenWayEditorAfterAnEdit)->Unit(benchmark::kMillisecond);

void BM_TypeAheadKeyInAnEndPlaceBox(benchmark::State& state) {
  THrana* way = EditedWay();
  std::unique_ptr<TFCesta> editor = NewEditor();
  TModalHookScope hook([&](QDialog& d) {
    auto& shown = static_cast<TFCesta&>(d);
    for (auto _ : state) {
      shown.THledaniTimer();  // the pause that ends a search
      shown.CTypKeyPress(*shown.CUzel2, U'k');
    }
    if (shown.CUzel2->currentIndex() < 0) state.SkipWithError("no place begins with the key");
  });
  editor->Execute(1, &Region(), nullptr, way, nullptr);
}
BENCHMARK(BM_TypeAheadKeyInAnEndPlaceBox)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// Secondary: the preview map of the key's recompute alone, made and fitted to the way, and drawn.
void BM_PreviewMapMadeAndFitted(benchmark::State& state) {
  THrana* way = EditedWay();
  TPreviewMap preview;
  preview.Image.SetSize(500, 430);
  preview.Icons = &Icons();
  for (auto _ : state) {
    TMapa& map = preview.Create(&Region(), nullptr);
    map.ZoomToWay(way);
  }
}
BENCHMARK(BM_PreviewMapMadeAndFitted)->Unit(benchmark::kMillisecond);

void BM_PreviewMapDrawn(benchmark::State& state) {
  THrana* way = EditedWay();
  TPreviewMap preview;
  preview.Image.SetSize(500, 430);
  preview.Icons = &Icons();
  preview.Create(&Region(), nullptr).ZoomToWay(way);
  for (auto _ : state) preview.Redraw();
}
BENCHMARK(BM_PreviewMapDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
