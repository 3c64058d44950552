// The batch place import: waypoints as new places of the region, journalled at the end.

#include "gps/batch_import_support.h"
#include "gps/place_import.h"

bool ImportPlaceFiles(TOblast& region, const TStringList& files, const TPlaceImportDefaults& defaults,
                      TListView* placeList, const TNazvyKonstant& names, std::optional<TImportFault>& fault) {
  fault.reset();
  TStringList lines;
  for (int i = 0; i < files.Count(); ++i) {
    const AnsiString& path = files[i];
    const AnsiString ext = ImportExtension(path);
    auto reader = ext == ".wpt"   ? ImportPlacesFromWpt
                  : ext == ".gpx" ? ImportPlacesFromGpx
                  : ext == ".kml" ? ImportPlacesFromKml
                  : ext == ".kmz" ? ImportPlacesFromKmz
                                  : nullptr;
    if (reader == nullptr) continue;
    const bool read = ReadImportFile(path, fault, [&] {
      reader(*region.Places, path, placeList, defaults.Kind, defaults.Name, defaults.Note, defaults.Altitude, &lines,
             names);
    });
    if (!read) break;
  }
  // Also after a fault: the places made stay in the map, so their lines belong in the journal.
  if (lines.Count() == 1) region.AddJournalEntry(lines[0]);
  if (lines.Count() > 1) {
    TJournalGroup group(region);
    for (int i = 0; i < lines.Count(); ++i) group.Add(lines[i]);
    group.Close();
  }
  return lines.Count() > 0;
}
