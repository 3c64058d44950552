// Arbitrary bytes imported as tourist-stamp lists (CSV and XML) into a small synthetic map: no
// crash, the map's links hold, and the journal group the import adds is undone as one step.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "editing/stamp_import.h"
#include "regions/list_walk.h"
#include "regions/region.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/support/region_builder.h"

namespace {

void CheckLinks(TOblast& map) {
  for (THrana* way : ElementsOf(*map.Ways))
    if ((way->Place1 != nullptr && way->Place1->Ways.empty()) || (way->Place2 != nullptr && way->Place2->Ways.empty()))
      PropertyFailed();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const AnsiString path = InputFile(data, size, "fuzz_stamps");
  if (path.empty()) return 0;
  TSyntheticRegionSize sizes;
  sizes.Places = 16;
  sizes.ShapePoints = 1;
  sizes.ProfilePoints = 1;
  for (auto import : {ImportTouristStampsCsv, ImportTouristStampsXml}) {
    std::unique_ptr<TOblast> map = BuildSyntheticRegion(sizes);
    const int32_t places = map->Places->Count();
    const std::optional<TStampImportCount> count = import(*map, path, nullptr);
    if (!count) continue;
    StampImportMessage(*count);
    CheckLinks(*map);
    if (map->Places->Count() != places + count->Added) PropertyFailed();
    int32_t kind = 0;
    if (count->Added + count->Updated > 0) map->Undo(nullptr, kind);
    if (map->Places->Count() != places) PropertyFailed();
  }
  return 0;
}
