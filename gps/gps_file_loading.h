#pragma once
// Reading a list of navigation files, each by the reader its extension names, as the GPS
// records window's loading thread does it: one file's fault ends only that file.

#include <memory>
#include <vector>

#include "gps/elevation_lookup.h"
#include "gps/gps_data.h"
#include "platform/text/ansi_string.h"

struct TGpsFilesRead {
  // One record per path of a known extension, in the order read, each named by its file
  // name without the folder; what was read before a fault stays in it.
  std::vector<std::unique_ptr<TGpx>> Files;
  // The file names of those that could not be opened, were damaged or failed while read.
  std::vector<AnsiString> Failed;
  // Those refused unread as larger than kMaxGpsFileBytes.
  std::vector<AnsiString> TooLarge;
  // Those read whole that held no track, route or waypoint (a KML of other features, an XML
  // file of another kind with a GPS file's name).
  std::vector<AnsiString> Empty;
};

// Whether the GPS records window reads files of this extension (".gpx", ".kml", ".kmz",
// ".plt" in any case).
bool IsGpsFileExtension(const AnsiString& extension);

// Files of other extensions are skipped. Missing heights are asked of lookup.
TGpsFilesRead ReadGpsFiles(const std::vector<AnsiString>& paths, TElevationLookup* lookup);
