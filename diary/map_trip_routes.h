#pragma once
// The maps' side of the diary's route files: a trip's saved map route written out of the held
// map (loaded once for consecutive trips of one map), and a route file shown against the
// installed maps or on its own. GPS files are read through LoadGpsFile, which starts as the
// GPS readers.

#include <functional>
#include <memory>

#include "diary/trip_route_files.h"
#include "platform/text/ansi_string.h"

class TOblast;
class TProgressBar;
class TStat;
class TTrasa;

class TMapTripRoutes : public TTripRouteFiles {
 public:
  // progress may be null.
  TMapTripRoutes(TStat& catalogue, const AnsiString& mapsFolder, TProgressBar* progress);
  ~TMapTripRoutes() override;

  // A ".t" file is opened against the installed maps (TStat::OpenRouteFile) rather than
  // read on its own into the held map.
  bool ThroughCatalogue = false;
  // Reads a GPS file (".gpx", ".kml", ".kmz", ".plt") and keeps its route in Route; true when
  // it could be read. It starts as the GPS readers; cleared, a GPS file gives no route.
  std::function<bool(const AnsiString& path, const AnsiString& extension)> LoadGpsFile;

  // The last map loaded, and the route of the last ".t" file shown; the caller may take them.
  std::unique_ptr<TOblast> HeldMap;
  std::unique_ptr<TTrasa> Route;

  bool WriteMapRoute(int32_t mapId, int32_t routeId, const AnsiString& path) override;
  bool LoadRoute(const AnsiString& path, const AnsiString& extension) override;
  void DropRoute() override;

 private:
  TStat& catalogue_;
  AnsiString mapsFolder_;
  TProgressBar* progress_;
};
