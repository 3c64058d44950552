// Arbitrary bytes opened as a diary archive (".dnz"), then every trip's route member extracted:
// the ZIP container, the list inside and the member names must neither crash nor leak, and an
// extracted route lands only in the run's private temporary folder.

#include <cstddef>
#include <cstdint>

#include "diary/diary.h"
#include "diary/trip.h"
#include "diary/trip_route_files.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

// Loads nothing; checks where each extracted file was put.
class TCheckedRouteFiles : public TTripRouteFiles {
 public:
  bool WriteMapRoute(int32_t, int32_t, const AnsiString&) override { return false; }
  bool LoadRoute(const AnsiString& path, const AnsiString&) override {
    const AnsiString folder = PrivateTempFolder();
    if (path.compare(0, folder.size(), folder) != 0 || path.find("..") != AnsiString::npos ||
        path.find('/', folder.size()) != AnsiString::npos)
      PropertyFailed();
    return true;
  }
  void DropRoute() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const AnsiString path = InputFile(data, size, "fuzz.dnz");
  if (path.empty()) return 0;
  TDenik diary(PrivateTempFolder() + "working.dnz");
  if (!diary.OpenArchive(path)) return 0;
  TCheckedRouteFiles files;
  for (int i = 0; i < diary.Count() && i < 50; ++i) diary.ExtractTripRoute(*diary.Item(i), files);
  return 0;
}
