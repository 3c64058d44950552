#pragma once
// What the diary archive needs of the maps and the GPS readers, which other subsystems own:
// a saved route of a map written out as a route file, and a trip's route file loaded for
// display. The caller's implementation keeps the held map and the loaded route.

#include <cstdint>

#include "platform/text/ansi_string.h"

class TTripRouteFiles {
 public:
  virtual ~TTripRouteFiles() = default;
  // Writes saved route routeId of map mapId (from the catalogue, loaded from the maps
  // folder; a map already held is not loaded again) as a stand-alone route file at path.
  // False when the map or the route is not found or the file cannot be written.
  virtual bool WriteMapRoute(int32_t mapId, int32_t routeId, const AnsiString& path) = 0;
  // Loads a trip's route file for display; extension is lower case (".t", ".gpx", ".kml",
  // ".kmz", ".plt"). A GPS file with neither track nor route gives an empty route and true;
  // false when no route could be loaded.
  virtual bool LoadRoute(const AnsiString& path, const AnsiString& extension) = 0;
  // No route is shown.
  virtual void DropRoute() = 0;
};
