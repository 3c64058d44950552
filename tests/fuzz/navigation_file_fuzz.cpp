// Arbitrary bytes read as each navigation file: the readers must neither crash nor leak,
// whatever the file holds.

#include <cstddef>
#include <cstdint>
#include <string>

#include "gps/geocache_files.h"
#include "gps/gps_data.h"
#include "platform/files/atomic_file.h"
#include "platform/files/folders.h"

namespace {

// Answers every point, so that the heights are written through the records.
class TAnyHeight : public TElevationLookup {
 public:
  void QueryElevations(TVyskySrtm& points, TProgressBar*) override {
    for (int i = 0; i < points.Count(); ++i) {
      *points.Item(i).Height = i;
      points.Item(i).Received = i % 2 == 0;
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const AnsiString folder = PrivateTempFolder();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  TAnyHeight lookup;
  TGpx gpx;
  gpx.ReadKml(bytes, &lookup);
  for (const char* name : {"fuzz.gpx", "fuzz.plt", "fuzz.loc"}) {
    const AnsiString path = folder + name;
    if (!WriteFileAtomic(path, bytes)) return 0;
    TGpx file;
    if (name[5] == 'g') file.LoadGpx(path, &lookup);
    if (name[5] == 'p') file.LoadPlt(path, &lookup);
    TWpts caches;
    TCacheFileReader reader(DefaultGeocachingAddress);
    reader.Load(path, caches);
  }
  return 0;
}
