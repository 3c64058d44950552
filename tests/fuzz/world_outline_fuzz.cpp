// Arbitrary bytes read as the world outline ("svet.map"): no crash, whatever the numbers.

#include <cstddef>
#include <cstdint>

#include "platform/files/file_system.h"
#include "regions/catalogue.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const AnsiString folder = [] {
    const AnsiString path = PrivateTempFolder() + "outline/";
    ForceDirectories(path);
    return path;
  }();
  if (!WriteFileAtomic(folder + WorldOutlineFileName, std::string(InputBytes(data, size)))) return 0;
  TStat catalogue;
  catalogue.LoadWorldOutline(folder);
  return 0;
}
