#pragma once
// A navigation file read by the reader its extension names, and the route it shows: the
// first track, else the first GPS route.

#include <memory>

#include "gps/elevation_lookup.h"
#include "platform/text/ansi_string.h"

class TGpx;
class TTrasa;

// extension is ".gpx", ".kml", ".kmz" or ".plt" in any case; false for another one or when
// the file cannot be opened. Missing heights are asked of the program's lookup.
bool LoadNavigationFile(const AnsiString& path, const AnsiString& extension, TGpx& gpx);
// The same with the heights asked of lookup (none when it is null).
bool ReadNavigationFile(const AnsiString& path, const AnsiString& extension, TGpx& gpx, TElevationLookup* lookup);

// The elevation route of the first track, else of the first GPS route; an empty route when
// the file holds neither.
std::unique_ptr<TTrasa> FirstTrackRoute(const TGpx& gpx);
