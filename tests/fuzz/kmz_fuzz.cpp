// Arbitrary bytes read as a KMZ archive by the track, place and way readers: the ZIP container,
// its member names and the KML document inside must neither crash nor leak.

#include <cstddef>
#include <cstdint>

#include "gps/gps_data.h"
#include "gps/import_error.h"
#include "gps/kmz_document.h"
#include "gps/place_import.h"
#include "gps/way_import.h"
#include "model/name_tables.h"
#include "model/way_list.h"
#include "platform/ui/list_view.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const TNazvyKonstant names = [] {
    TNazvyKonstant n;
    n.FillFromFile(AnsiString());
    return n;
  }();
  const AnsiString path = InputFile(data, size, "fuzz.kmz");
  if (path.empty()) return 0;
  ReadKmzDocument(path);
  TGpx gpx;
  gpx.LoadKmz(path, nullptr);
  TUkazateleNaUzly places;
  TListView rows;
  TStringList journal;
  try {
    ImportPlacesFromKmz(places, path, &rows, 3, "n", "p", "", &journal, names);
  } catch (const EImportError&) {
  }
  places.DeleteAll();
  TUkazateleNaHrany ways;
  try {
    ImportWaysFromKmz(ways, path, 1.05, 1, false);
  } catch (const EImportError&) {
  }
  ways.DeleteAll();
  return 0;
}
