// The working map: one open map as it is, or several trimmed, stitched and merged under
// joined IDs; rebuilding it as the open maps change.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "model/coordinates.h"
#include "regions/catalogue.h"
#include "regions/list_walk.h"
#include "routing/route_files.h"
#include "routing/route_list.h"
#include "tests/platform/files/scratch_folder.h"
#include "tests/support/region_builder.h"
#include "tests/support/seam_regions.h"

namespace {

class JoinedMap : public testing::Test {
 protected:
  void SetUp() override { Install(TSeamRegionsLayout{}); }

  void Install(const TSeamRegionsLayout& layout) {
    layout_ = layout;
    ASSERT_TRUE(WriteSeamRegions(folder_.Path(), layout_, 3));
    catalogue_.ScanMapFolder(folder_.Path());
  }

  // Opens the maps in this order, handing over the working map.
  void Open(std::initializer_list<int32_t> ids) {
    catalogue_.OpenHeaders->Clear();
    for (const int32_t id : ids) catalogue_.OpenHeaders->Add(catalogue_.Headers->FindById(id));
    map_ = catalogue_.BuildJoinedMap(folder_.Path(), std::move(map_), nullptr);
  }

  int32_t Grid(int index, int32_t column, int32_t row) const {
    return layout_.Ids[static_cast<size_t>(index)] * 100000 + SeamGridPlaceId(layout_, column, row);
  }
  int32_t LastColumn() const { return layout_.Columns - 1; }
  int32_t LastRow() const { return layout_.Rows - 1; }
  TUzel* Place(int32_t id) const { return map_->Places->FindById(id); }

  // How many places of map index have joined IDs in the working map.
  int32_t PlacesOf(int index, bool overhanging) const {
    int32_t count = 0;
    const int32_t mapId = layout_.Ids[static_cast<size_t>(index)];
    for (const TUzel* place : ElementsOf(*map_->Places)) {
      if (place->ID / 100000 == mapId && IsOverhangPlaceId(layout_, place->ID % 100000) == overhanging) ++count;
    }
    return count;
  }

  // Every way joins two places of the map, and every place shows the media items it names.
  void ExpectWhole() const {
    for (const THrana* way : ElementsOf(*map_->Ways)) {
      ASSERT_NE(way->Place1, nullptr);
      ASSERT_NE(way->Place2, nullptr);
      EXPECT_EQ(way->Place1->ID, way->Place1Id);
      EXPECT_EQ(way->Place2->ID, way->Place2Id);
    }
    for (const TUzel* place : ElementsOf(*map_->Places)) {
      EXPECT_EQ(place->Media->Count(), static_cast<int32_t>(place->MediaIds.size())) << place->ID;
    }
  }

  TScratchFolder folder_;
  TSeamRegionsLayout layout_;
  TStat catalogue_;
  std::unique_ptr<TOblast> map_;
};

TEST_F(JoinedMap, OneOpenMapIsThatMapWithItsOwnIds) {
  Open({5});
  EXPECT_EQ(map_->ID, 5);
  EXPECT_EQ(map_->FileStem, "5");
  EXPECT_EQ(map_->Name, "Mapa 0");
  EXPECT_EQ(map_->Joins->ToText(), "6V0;7J0;");
  const TUzel* corner = map_->Places->FindById(SeamGridPlaceId(layout_, LastColumn(), 0));
  ASSERT_NE(corner, nullptr);
  EXPECT_EQ(corner->Seams->Count(), 2);  // no trimming, no stitching
  EXPECT_EQ(map_->Places->Count(), layout_.Columns * layout_.Rows + (layout_.Rows - 2) + (layout_.Columns - 2));
  ExpectWhole();
}

TEST_F(JoinedMap, TwoMapsMeetInTheSeamPlacesOfTheFirst) {
  Open({5, 6});
  EXPECT_EQ(map_->ID, -1);
  EXPECT_EQ(map_->FileStem, "5;6");
  EXPECT_EQ(map_->Name, "");
  // Map 7 is not open: the joined map can still be joined to it, and only to it.
  EXPECT_EQ(map_->Joins->ToText(), "7S0;");

  const int32_t grid = layout_.Columns * layout_.Rows;
  EXPECT_EQ(PlacesOf(0, false), grid);
  EXPECT_EQ(PlacesOf(0, true), layout_.Columns - 2);  // only the south ones, facing map 7
  EXPECT_EQ(PlacesOf(1, false), grid - layout_.Rows);
  EXPECT_EQ(PlacesOf(1, true), 0);
  for (int32_t row = 0; row < layout_.Rows; ++row) {
    EXPECT_EQ(Place(Grid(1, 0, row)), nullptr);
    // Map 6's way along the row now starts at map 5's seam place.
    const TUzel* seamPlace = Place(Grid(0, LastColumn(), row));
    ASSERT_NE(seamPlace, nullptr);
    std::set<int32_t> neighbours;
    for (const THrana* way : seamPlace->Ways) neighbours.insert(way->Place1Id == seamPlace->ID ? way->Place2Id : way->Place1Id);
    EXPECT_TRUE(neighbours.contains(Grid(1, 1, row))) << row;
    EXPECT_TRUE(neighbours.contains(Grid(0, LastColumn() - 1, row))) << row;
  }
  // The areas beyond the border are gone; those inside stay.
  EXPECT_NE(map_->Objects->FindById(500001), nullptr);
  EXPECT_NE(map_->Objects->FindById(600001), nullptr);
  EXPECT_EQ(map_->Objects->Count(), 2);
  ExpectWhole();
}

TEST_F(JoinedMap, MediaComeAlongWithTheirBytes) {
  Open({5, 6});
  int32_t photos = 0;
  for (const TUzel* place : ElementsOf(*map_->Places)) {
    if (place->Media->Count() == 0) continue;
    ++photos;
    const TData* item = place->Media->Item(0);
    EXPECT_EQ(item->ID / 100000, place->ID / 100000);
    std::string bytes;
    ASSERT_TRUE(map_->MediaStream->ReadRange(item->Offset, item->Size, bytes));
    EXPECT_EQ(bytes, "Mapa " + std::to_string(place->ID / 100000 - 5) + " " + item->FileName);
  }
  EXPECT_GT(photos, 0);
  EXPECT_EQ(map_->Media->Count(), 2 * (layout_.Columns * layout_.Rows / layout_.PlacesPerMedia));
}

TEST_F(JoinedMap, ASourceWithoutItsMediaFileBringsNoMediaAndNoMediaIds) {
  std::filesystem::remove(folder_ / "6.dat");
  Open({5, 6});
  for (const TUzel* place : ElementsOf(*map_->Places)) {
    if (place->ID / 100000 == 6) {
      EXPECT_TRUE(place->MediaIds.empty()) << place->ID;
    }
  }
  for (int32_t i = 0; i < map_->Media->Count(); ++i) EXPECT_EQ(map_->Media->Item(i)->ID / 100000, 5);
  EXPECT_GT(map_->Media->Count(), 0);
  ExpectWhole();
}

TEST_F(JoinedMap, ThreeMapsAreTrimmedOnBothSidesOfTheFirst) {
  Open({5, 6, 7});
  EXPECT_EQ(map_->FileStem, "5;6;7");
  EXPECT_EQ(map_->Joins->Count(), 0);
  const int32_t grid = layout_.Columns * layout_.Rows;
  EXPECT_EQ(PlacesOf(0, false), grid);
  EXPECT_EQ(PlacesOf(0, true), 0);
  EXPECT_EQ(PlacesOf(1, false), grid - layout_.Rows);
  EXPECT_EQ(PlacesOf(2, false), grid - layout_.Columns);
  EXPECT_EQ(PlacesOf(2, true), 0);
  // Map 7's way up a column ends at map 5's south row.
  const TUzel* seamPlace = Place(Grid(0, 1, 0));
  ASSERT_NE(seamPlace, nullptr);
  bool reachesSouth = false;
  for (const THrana* way : seamPlace->Ways) reachesSouth |= way->Place1Id == Grid(2, 1, LastRow() - 1);
  EXPECT_TRUE(reachesSouth);
  ExpectWhole();
}

TEST_F(JoinedMap, TheMapWhoseJoinIsHandledFirstKeepsItsSeamPlaces) {
  Open({6, 5});
  EXPECT_EQ(map_->FileStem, "6;5");
  for (int32_t row = 0; row < layout_.Rows; ++row) {
    EXPECT_NE(Place(Grid(1, 0, row)), nullptr);
    EXPECT_EQ(Place(Grid(0, LastColumn(), row)), nullptr);
  }
  EXPECT_EQ(map_->Joins->ToText(), "7S0;");
  ExpectWhole();
}

TEST_F(JoinedMap, AMapWithIdZeroCountsAsOneAndIsStillStitched) {
  for (const char* file : {"5.obl", "5.dat"}) std::filesystem::remove(folder_ / file);
  TSeamRegionsLayout layout;
  layout.Ids = {0, 6, 7};
  Install(layout);
  const auto zero = [&](int32_t column, int32_t row) { return Place(100000 + SeamGridPlaceId(layout_, column, row)); };
  Open({0, 6});
  EXPECT_EQ(map_->FileStem, "0;6");
  for (int32_t row = 0; row < layout_.Rows; ++row) {
    EXPECT_NE(zero(LastColumn(), row), nullptr);
    EXPECT_EQ(Place(Grid(1, 0, row)), nullptr);
  }
  // Map 6's join and seams name map 0 by the ID in its file.
  Open({6, 0});
  for (int32_t row = 0; row < layout_.Rows; ++row) {
    EXPECT_EQ(zero(LastColumn(), row), nullptr);
    EXPECT_NE(Place(Grid(1, 0, row)), nullptr);
  }
  EXPECT_NE(zero(0, 0), nullptr);
  ExpectWhole();
}

TEST_F(JoinedMap, ThePreviousSingleMapIsReusedWhenJoinedAndReadAgainWhenOpenedAlone) {
  Open({5});
  map_->Places->FindById(1)->Name = "Changed";
  Open({5, 6});
  EXPECT_EQ(Place(Grid(0, 0, 0))->Name, "Changed");

  Open({6});
  map_->Places->FindById(SeamGridPlaceId(layout_, 1, 1))->Name = "Changed";
  Open({6});
  EXPECT_EQ(map_->Places->FindById(SeamGridPlaceId(layout_, 1, 1))->Name, "Mapa 1 0000007");
}

TEST_F(JoinedMap, RebuildingAsTheOpenMapsChangeConsumesEachWorkingMap) {
  // Run under the sanitizers: no working map may leak or be used once handed over.
  for (const auto& ids : {std::initializer_list<int32_t>{5}, {5, 6}, {5, 6, 7}, {7, 5}, {6}, {}, {5, 5}, {6, 6, 5}}) {
    Open(ids);
    ASSERT_NE(map_, nullptr);
    ExpectWhole();
  }
  EXPECT_EQ(map_->FileStem, "6;6;5");
  Open({});
  EXPECT_EQ(map_->FileStem, "");
  EXPECT_EQ(map_->Places->Count(), 0);
  EXPECT_EQ(map_->ID, -1);
}

TEST_F(JoinedMap, AMapNamedByItselfOrMissingFilesDoNotStopTheJoin) {
  // A join of map 6 to itself, and map 7's files gone after the scan.
  std::unique_ptr<TOblast> six = BuildSeamRegion(layout_, 1);
  auto self = std::make_unique<TSpojOblast>();
  self->MapId = 6;
  self->Side = jsEast;
  six->Joins->Add(std::move(self));
  ASSERT_TRUE(six->Save(folder_.Path()));
  std::filesystem::remove(folder_ / "7.obl");
  Open({5, 6, 7});
  EXPECT_EQ(PlacesOf(1, false), layout_.Columns * layout_.Rows - layout_.Rows);
  EXPECT_EQ(PlacesOf(2, false), 0);
  ExpectWhole();
}

// Two hand-made maps for the border's ends: map 1's seam column at longitude 16.1 from
// latitude 49.1 up, its south edge set by a place further south, and a probe just south-east
// of the first seam place, which the border reaches only when it runs on to the edge.
void SaveBorderMaps(const AnsiString& folder, double edgeKm) {
  // A latitude of nine decimals comes back from the file as it was written.
  const double degreesPerKm = 1 / DistanceKm(16.1, 0, 16.1, 1);
  double southEdge = std::round((49.1 - edgeKm * degreesPerKm) * 1e9) / 1e9;
  while (DistanceKm(16.1, 49.1, 16.1, southEdge) < edgeKm) southEdge = std::round(southEdge * 1e9 - 1) / 1e9;
  TOblast first;
  first.ID = 1;
  first.Name = "West";
  first.SetFileName("1");
  first.BackupMap = false;
  for (int32_t i = 0; i < 3; ++i) AddTestPlace(first, i + 1, "Seam", 16.1, 49.1 + 0.01 * i)->Seams->Add(2, i + 1);
  AddTestPlace(first, 4, "Edge", 16.0, southEdge);
  AddTestPlace(first, 5, "Probe", 16.102, 49.0998);
  AddTestPlace(first, 6, "Beyond", 16.15, 49.105);
  auto join = std::make_unique<TSpojOblast>();
  join->MapId = 2;
  join->Side = jsEast;
  first.Joins->Add(std::move(join));
  ASSERT_TRUE(first.Save(folder));
  TOblast second;
  second.ID = 2;
  second.Name = "East";
  second.SetFileName("2");
  second.BackupMap = false;
  for (int32_t i = 0; i < 3; ++i) AddTestPlace(second, i + 1, "Twin", 16.1, 49.1 + 0.01 * i);
  ASSERT_TRUE(second.Save(folder));
}

TEST(JoinedMapBorder, ASeamPlaceNearerThanFiveKmToTheEdgeCarriesTheBorderToIt) {
  for (const double km : {4.9, 5.0}) {
    TScratchFolder folder;
    SaveBorderMaps(folder.Path(), km);
    TStat catalogue;
    catalogue.ScanMapFolder(folder.Path());
    catalogue.OpenHeaders->Add(catalogue.Headers->FindById(1));
    catalogue.OpenHeaders->Add(catalogue.Headers->FindById(2));
    const std::unique_ptr<TOblast> map = catalogue.BuildJoinedMap(folder.Path(), nullptr, nullptr);
    EXPECT_EQ(map->Places->FindById(100006), nullptr) << km;
    EXPECT_NE(map->Places->FindById(100004), nullptr) << km;
    EXPECT_EQ(map->Places->FindById(100005) == nullptr, km < 5) << km;
    EXPECT_EQ(map->Places->Count(), km < 5 ? 4 : 5) << km;
  }
}

// Maps with three-digit numbers, as older route files name them.
class RouteFileOpening : public JoinedMap {
 protected:
  void SetUp() override {
    TSeamRegionsLayout layout;
    layout.Ids = {105, 106, 107};
    Install(layout);
  }

  // A route from map 105 across the seam into map 106 along row 1.
  std::unique_ptr<TTrasa> RouteAcrossTheSeam() {
    auto route = std::make_unique<TTrasa>();
    route->Start(Place(Grid(0, LastColumn() - 1, 1)));
    for (const int32_t id : {Grid(0, LastColumn(), 1), Grid(1, 1, 1)}) {
      TUzel* from = route->Places->Last();
      for (THrana* way : from->Ways) {
        if (way->Place1Id == id || way->Place2Id == id) {
          route->AppendLeg(way, Place(id));
          break;
        }
      }
    }
    return route;
  }

  std::vector<int32_t> PlaceIds(TTrasa& route) {
    std::vector<int32_t> ids;
    for (const TUzel* place : ElementsOf(*route.Places)) ids.push_back(place != nullptr ? place->ID : -1);
    return ids;
  }
};

TEST_F(RouteFileOpening, ARouteFileOpensTheMapsItBelongsTo) {
  Open({105, 106});
  std::unique_ptr<TTrasa> saved = RouteAcrossTheSeam();
  ASSERT_EQ(saved->Places->Count(), 3);
  ASSERT_TRUE(saved->Complete);
  ASSERT_TRUE(WriteRouteFile(folder_ / "cesta.T", map_->FileStem, *saved));
  const std::vector<int32_t> ids = PlaceIds(*saved);
  saved.reset();

  map_.reset();
  catalogue_.OpenHeaders->Clear();
  std::unique_ptr<TTrasa> route = catalogue_.OpenRouteFile(folder_.Path(), folder_ / "cesta.T", map_, nullptr);
  ASSERT_NE(route, nullptr);
  EXPECT_EQ(map_->FileStem, "105;106");
  ASSERT_EQ(catalogue_.OpenHeaders->Count(), 2);
  EXPECT_EQ(catalogue_.OpenHeaders->Item(1), catalogue_.Headers->FindById(106));
  EXPECT_TRUE(route->Complete);
  EXPECT_EQ(PlaceIds(*route), ids);
  EXPECT_EQ(route->Places->Last(), Place(Grid(1, 1, 1)));

  // The right maps are open: the working map stays.
  const TOblast* before = map_.get();
  route = catalogue_.OpenRouteFile(folder_.Path(), folder_ / "cesta.T", map_, nullptr);
  ASSERT_NE(route, nullptr);
  EXPECT_EQ(map_.get(), before);
}

TEST_F(RouteFileOpening, AnOlderRouteFileNamesItsMapInItsLastThreeCharacters) {
  Open({105});
  TUkazateleNaTrasy routes;
  auto route = std::make_unique<TTrasa>();
  route->Start(map_->Places->FindById(SeamGridPlaceId(layout_, 0, 0)));
  THrana* way = route->Places->First()->Ways.front();
  route->AppendLeg(way, way->Place2);
  const std::vector<int32_t> ids = PlaceIds(*route);
  routes.Add(route.release());
  ASSERT_TRUE(WriteRouteList(folder_ / "cesta.t105", routes));
  routes.DeleteAll();

  Open({105, 106});
  std::unique_ptr<TTrasa> opened = catalogue_.OpenRouteFile(folder_.Path(), folder_ / "cesta.t105", map_, nullptr);
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(map_->FileStem, "105");
  EXPECT_EQ(map_->ID, 105);
  EXPECT_TRUE(opened->Complete);
  EXPECT_EQ(PlaceIds(*opened), ids);
}

TEST_F(RouteFileOpening, AMissingMapOrAnUnreadableFileChangesNothing) {
  Open({105});
  TTrasa saved;
  saved.Start(map_->Places->First());
  ASSERT_TRUE(WriteRouteFile(folder_ / "jinde.t", "105;108", saved));
  const TOblast* before = map_.get();
  for (const AnsiString& file : {folder_ / "jinde.t", folder_ / "none.t", folder_ / "stara.t108", folder_ / "nic.t106"}) {
    EXPECT_EQ(catalogue_.OpenRouteFile(folder_.Path(), file, map_, nullptr), nullptr) << file;
    EXPECT_EQ(map_.get(), before);
    ASSERT_EQ(catalogue_.OpenHeaders->Count(), 1);
    EXPECT_EQ(catalogue_.OpenHeaders->Item(0)->ID, 105);
  }
}

}  // namespace
