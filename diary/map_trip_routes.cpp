/*
 * Serves a trip's route in two ways: a saved route written out of its map, and a route file read
 * for display. Both share HeldMap. Writing reuses it while the map ID matches, whereas LoadRoute
 * releases it first, so a later write may have to load its map again. A conversion error raised
 * while loading becomes a false result here.
 */
#include "diary/map_trip_routes.h"

#include "gps/gps_data.h"
#include "gps/navigation_file.h"
#include "platform/text/numbers.h"
#include "regions/catalogue.h"
#include "regions/region.h"
#include "regions/region_header_list.h"
#include "routing/route.h"
#include "routing/route_list.h"

TMapTripRoutes::TMapTripRoutes(TStat& catalogue, const AnsiString& mapsFolder, TProgressBar* progress)
    : catalogue_(catalogue), mapsFolder_(mapsFolder), progress_(progress) {
  LoadGpsFile = [this](const AnsiString& path, const AnsiString& extension) {
    TGpx gpx;
    if (!LoadNavigationFile(path, extension, gpx)) return false;
    Route = FirstTrackRoute(gpx);
    return true;
  };
}

// Defined here because the header merely forward-declares the map and route types, and unique_ptr
// needs them complete to delete them.
TMapTripRoutes::~TMapTripRoutes() = default;

bool TMapTripRoutes::WriteMapRoute(int32_t mapId, int32_t routeId, const AnsiString& path) {
  try {
    if (HeldMap == nullptr || HeldMap->ID != mapId) {
      // The old map goes before the next one is loaded, so the two are not held together, and an
      // unknown ID leaves none held.
      HeldMap.reset();
      const THlavickaOblasti* header = catalogue_.Headers->FindById(mapId);
      if (header == nullptr) return false;
      auto map = std::make_unique<TOblast>();
      map->SetFileName(header->FileStem);
      map->Load(mapsFolder_, true, true, "", progress_, 80);
      map->LoadRoutes("", mapsFolder_, progress_, 10);
      // Held once both loads have succeeded, so an exception cannot leave a half-loaded map under
      // a matching ID.
      HeldMap = std::move(map);
    }
    TTrasa* route = HeldMap->SavedRoutes != nullptr ? HeldMap->SavedRoutes->FindById(routeId) : nullptr;
    return route != nullptr && HeldMap->SaveRouteFile(path, *route);
  } catch (const EConvertError&) {
    HeldMap.reset();  // a damaged map file
    return false;
  }
}

bool TMapTripRoutes::LoadRoute(const AnsiString& path, const AnsiString& extension) {
  Route.reset();
  HeldMap.reset();
  // The match is exact, so the extension must come in lower case with its dot. For a GPS file the
  // result is the reader's own, not a test of Route.
  if (extension != ".t") return LoadGpsFile && LoadGpsFile(path, extension);
  HeldMap = std::make_unique<TOblast>();
  try {
    Route = ThroughCatalogue ? catalogue_.OpenRouteFile(mapsFolder_, path, HeldMap, progress_)
                             : HeldMap->Load(mapsFolder_, true, true, path, progress_, 100);
  } catch (const EConvertError&) {
    Route.reset();
  }
  return Route != nullptr;
}

void TMapTripRoutes::DropRoute() { Route.reset(); }
