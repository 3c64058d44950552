// Arbitrary bytes read as a ".gps" shape file: the scanner must neither crash nor leak.

#include <cstddef>
#include <cstdint>
#include <string>

#include "gps/gps_shape.h"
#include "platform/files/atomic_file.h"
#include "platform/files/folders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const AnsiString path = PrivateTempFolder() + "fuzz_shape.gps";
  if (!WriteFileAtomic(path, std::string(reinterpret_cast<const char*>(data), size))) return 0;
  for (bool keepEnds : {false, true}) {
    TBody points;
    points.Add(1, 2);
    ImportShapeFromGps(points, path, keepEnds);
    if (points.Count() < 1 || points.Item(0)->x != 1) __builtin_trap();  // the caller's points stay
  }
  return 0;
}
