// Arbitrary bytes replayed as a map's saved edit journal onto a small synthetic map: no crash,
// the links between places and ways hold afterwards, and one undo takes the replay back.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "regions/list_walk.h"
#include "regions/region.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/journal_map.h"

namespace {

// The map's elements as text, in an order that does not depend on the lists' order.
std::string Snapshot(TOblast& map) {
  std::vector<std::string> lines;
  for (TUzel* place : ElementsOf(*map.Places)) lines.push_back(place->ToText());
  for (THrana* way : ElementsOf(*map.Ways)) lines.push_back(way->ToText());
  for (TEntita* object : ElementsOf(*map.Objects)) lines.push_back(object->ToText());
  std::sort(lines.begin(), lines.end());
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

void CheckLinks(TOblast& map) {
  for (THrana* way : ElementsOf(*map.Ways))
    for (int n : {1, 2}) {
      const TUzel* end = way->Place(n);
      if (end != nullptr && std::find(end->Ways.begin(), end->Ways.end(), way) == end->Ways.end()) PropertyFailed();
    }
  for (TUzel* place : ElementsOf(*map.Places))
    for (const THrana* way : place->Ways)
      if (way->Place1 != place && way->Place2 != place) PropertyFailed();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::unique_ptr<TOblast> map = JournalFuzzMap();
  if (InputFile(data, size, "777.txt").empty()) return 0;
  const std::string original = Snapshot(*map);
  const bool changed = map->ApplyEditJournalFile(PrivateTempFolder(), nullptr, nullptr, 0);
  CheckLinks(*map);
  if (!changed) {
    if (Snapshot(*map) != original) PropertyFailed();
    return 0;
  }
  int32_t kind = 0;
  map->Undo(nullptr, kind);
  CheckLinks(*map);
  if (Snapshot(*map) != original) PropertyFailed();
  return 0;
}
