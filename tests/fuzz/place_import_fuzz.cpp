// Arbitrary bytes read as each waypoint file the place imports take: the readers must neither
// crash nor leak, and a number that does not convert may only raise the import error.

#include <cstddef>
#include <cstdint>
#include <string>

#include "gps/import_error.h"
#include "gps/place_import.h"
#include "model/name_tables.h"
#include "platform/files/atomic_file.h"
#include "platform/files/folders.h"
#include "platform/ui/list_view.h"

namespace {

using TPlaceReader = void (*)(TUkazateleNaUzly&, const AnsiString&, TListView*, int, const AnsiString&,
                              const AnsiString&, const AnsiString&, TStringList*, const TNazvyKonstant&);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const AnsiString path = PrivateTempFolder() + "fuzz_places";
  static const TNazvyKonstant names = [] {
    TNazvyKonstant n;
    n.FillFromFile(AnsiString());
    return n;
  }();
  if (!WriteFileAtomic(path, std::string(reinterpret_cast<const char*>(data), size))) return 0;
  for (TPlaceReader read : {ImportPlacesFromWpt, ImportPlacesFromKml, ImportPlacesFromGpx}) {
    TUkazateleNaUzly places;
    TListView rows;
    TStringList journal;
    try {
      read(places, path, &rows, 3, "n", "p", "", &journal, names);
    } catch (const EImportError&) {
    }
    places.DeleteAll();
  }
  return 0;
}
