// Arbitrary bytes as the maker's list of published maps: no crash, and every record read has a
// name and its number's digits.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "regions/map_update_list.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<TMapUpdateRecord> records = ParseMapUpdateList(InputBytes(data, size));
  for (const TMapUpdateRecord& record : records) {
    if (record.Name.empty() || record.NumberText.empty()) PropertyFailed();
    for (const char c : record.NumberText)
      if (c < '0' || c > '9') PropertyFailed();
    MapPackageUrl("https://example.invalid/mapy", record.NumberText);
  }
  return 0;
}
