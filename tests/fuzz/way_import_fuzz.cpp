// Arbitrary bytes read as each track file the way imports take: the readers must neither
// crash nor leak, and a number that does not convert may only raise the import error.

#include <cstddef>
#include <cstdint>
#include <string>

#include "gps/import_error.h"
#include "gps/way_import.h"
#include "model/way_list.h"
#include "platform/files/atomic_file.h"
#include "platform/files/folders.h"

namespace {

// Answers every other point, so that both kept and removed profile points are met.
class THalfHeights : public TElevationLookup {
 public:
  void QueryElevations(TVyskySrtm& points, TProgressBar*) override {
    for (int i = 0; i < points.Count(); ++i) {
      *points.Item(i).Height = i;
      points.Item(i).Received = i % 2 == 0;
    }
  }
};

using TWayReader = void (*)(TUkazateleNaHrany&, const AnsiString&, double, int, bool);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const AnsiString path = PrivateTempFolder() + "fuzz_ways";
  if (!WriteFileAtomic(path, std::string(reinterpret_cast<const char*>(data), size))) return 0;
  THalfHeights lookup;
  for (bool interior : {false, true}) {
    for (TWayReader read : {ImportWaysFromPlt, ImportWaysFromTxt, ImportWaysFromKml}) {
      TUkazateleNaHrany ways;
      try {
        read(ways, path, 1.05, 1, interior);
      } catch (const EImportError&) {
      }
      ways.DeleteAll();
    }
    TUkazateleNaHrany ways;
    try {
      ImportWaysFromGpx(ways, path, 1, 1, interior, &lookup);
    } catch (const EImportError&) {
    }
    ways.DeleteAll();
  }
  return 0;
}
