/*
 * Builds a small map in memory and writes it through the map's own save calls, so that tests read
 * real map and route files. Build sets up the places, the ways between them and their links, and
 * has to run before Walk, which finds places and ways by number. Both entry points follow that
 * order.
 */
#include "tests/diary/installed_test_map.h"

#include <memory>

#include "regions/region.h"
#include "routing/route.h"
#include "routing/route_list.h"
#include "tests/support/region_builder.h"

namespace {

// The caller owns the route. Any count above 1 gives the second leg, over way 11 to place 3.
TTrasa* Walk(TOblast& map, int32_t id, const AnsiString& name, int legs) {
  auto* route = new TTrasa;
  route->ID = id;
  route->Name = name;
  route->Start(map.Places->FindById(1));
  route->AppendLeg(map.Ways->FindById(10), map.Places->FindById(2));
  if (legs > 1) route->AppendLeg(map.Ways->FindById(11), map.Places->FindById(3));
  return route;
}

void Build(TOblast& map, int32_t id) {
  map.ID = id;
  map.Name = id == 7 ? AnsiString("Sedm") : "Mapa " + std::to_string(id);
  map.SetFileName(std::to_string(id));
  map.BackupMap = map.BackupRoutes = false;
  AddTestPlace(map, 1, "A", 16.0, 49.0);
  AddTestPlace(map, 2, "B", 16.01, 49.0);
  AddTestPlace(map, 3, "C", 16.02, 49.01);
  AddTestWay(map, 10, 1, 2);
  AddTestWay(map, 11, 2, 3);
  map.LinkReferences(nullptr, 0);
}

}  // namespace

bool InstallTestMap(const AnsiString& mapsFolder, const AnsiString& route1Name, const AnsiString& route2Name,
                    int32_t id) {
  TOblast map;
  Build(map, id);
  map.SavedRoutes = std::make_unique<TUkazateleNaTrasy>();
  map.SavedRoutes->Add(Walk(map, 1, route1Name, 1));
  map.SavedRoutes->Add(Walk(map, 2, route2Name, 2));
  // The routes are not attempted when the map itself could not be saved.
  return map.Save(mapsFolder) && map.SaveRoutes(mapsFolder, nullptr, 0);
}

bool WriteTestRouteFile(const AnsiString& fileName, int32_t id) {
  TOblast map;
  Build(map, id);
  // This route is not added to the map's list, so it is freed here.
  const std::unique_ptr<TTrasa> route(Walk(map, 2, "Okruh", 2));
  return map.SaveRouteFile(fileName, *route);
}
