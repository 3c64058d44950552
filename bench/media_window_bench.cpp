// What the user waits for in the media window: the window shown on a map of 10,000 media
// items, both lists filled and sorted by name (target: under 100 ms), and one item removed
// from a 300 MB media stream with its journal lines (target: under 0.5 s).

#include <benchmark/benchmark.h>

#include <QDialog>
#include <random>
#include <string>

#include "editing/media_edits.h"
#include "editing/ui/media_window.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_list_view.h"
#include "tests/support/region_builder.h"

namespace {

constexpr int kItems = 10000;
constexpr int kTexts = 2500;
constexpr int kStreamMegabytes = 300;
constexpr size_t kMegabyte = 1 << 20;

// Names in no order, some with Czech letters, so that the sort has work to do.
AnsiString RandomName(std::mt19937& random, const char* extension) {
  static const char* const stems[] = {"chata", "Chata", "\xE8" "erven\xE1 skala", "hrad", "rozhledna", "\x9Akola"};
  return AnsiString(stems[random() % std::size(stems)]) + " " + std::to_string(random() % 1000000) + extension;
}

void BM_MediaWindowShowsTenThousandItems(benchmark::State& state) {
  TOblast map;
  std::mt19937 random(11);
  for (int id = 1; id <= kItems; ++id) {
    const bool text = id <= kTexts;
    AddTestMedia(map, id, RandomName(random, text ? ".txt" : ".jpg"), text ? mkPlainText : mkWinterPhoto, "x");
  }
  TFMedia window;
  int listed = 0;
  TModalHookScope hook([&](QDialog&) { listed = window.LVObrazky->List().Count() + window.LVTexty->List().Count(); });
  for (auto _ : state) {
    window.Execute(&map, true, false);
    benchmark::DoNotOptimize(listed);
  }
  if (listed != kItems) state.SkipWithError("not every item was listed");
}
BENCHMARK(BM_MediaWindowShowsTenThousandItems)->Unit(benchmark::kMillisecond);

void BM_RemoveOneItemFrom300MegabyteStream(benchmark::State& state) {
  TOblast map;
  const std::string bytes(kMegabyte, 'm');
  int32_t id = 0;
  for (; id < kStreamMegabytes; ++id) AddTestMedia(map, id + 1, "foto " + std::to_string(id) + ".jpg", mkWinterPhoto, bytes);
  for (auto _ : state) {
    RemoveMediaFromMap(map, map.Media->Item(map.Media->Count() / 2));
    state.PauseTiming();
    // The stream keeps its size for the next round.
    ++id;
    AddTestMedia(map, id, "foto " + std::to_string(id) + ".jpg", mkWinterPhoto, bytes);
    map.Journal.Clear();
    state.ResumeTiming();
  }
  if (map.MediaStream == nullptr || map.MediaStream->Size() != static_cast<int64_t>(kStreamMegabytes * kMegabyte))
    state.SkipWithError("the stream lost bytes");
}
BENCHMARK(BM_RemoveOneItemFrom300MegabyteStream)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
