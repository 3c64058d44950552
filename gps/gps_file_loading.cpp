/*
 * Sorts a list of paths by what reading each one gave. A path with a known extension gets a TGpx
 * of its own, which joins Files whatever the outcome; the three name lists only report on it.
 */
#include "gps/gps_file_loading.h"

#include <exception>

#include "gps/navigation_file.h"
#include "platform/files/path_names.h"

bool IsGpsFileExtension(const AnsiString& extension) {
  const AnsiString lower = LowerCase(extension);
  return lower == ".gpx" || lower == ".kml" || lower == ".kmz" || lower == ".plt";
}

TGpsFilesRead ReadGpsFiles(const std::vector<AnsiString>& paths, TElevationLookup* lookup) {
  TGpsFilesRead read;
  for (const AnsiString& path : paths) {
    const AnsiString extension = ExtractFileExt(path);
    if (!IsGpsFileExtension(extension)) continue;
    auto gpx = std::make_unique<TGpx>();
    gpx->FileName = ExtractFileName(path);
    bool ok = false;
    try {
      ok = ReadNavigationFile(path, extension, *gpx, lookup) && !gpx->Damaged;
    } catch (const std::exception&) {
      // Whatever the reader had appended before it failed is kept, as for a damaged file.
      ok = false;
    }
    // The order of the tests puts a file name in at most one list: a file marked TooLarge is not
    // reported as failed too, and only one read without fault can count as empty.
    if (gpx->TooLarge) {
      read.TooLarge.push_back(gpx->FileName);
    } else if (!ok) {
      read.Failed.push_back(gpx->FileName);
    } else if (gpx->Tracks->Count() + gpx->Routes->Count() + gpx->Waypoints->Count() == 0) {
      read.Empty.push_back(gpx->FileName);
    }
    read.Files.push_back(std::move(gpx));
  }
  return read;
}
