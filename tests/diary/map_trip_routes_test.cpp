#include "diary/map_trip_routes.h"

#include <gtest/gtest.h>

#include "diary/diary.h"
#include "model/program_folders.h"
#include "platform/files/file_system.h"
#include "regions/catalogue.h"
#include "regions/region.h"
#include "routing/route.h"
#include "routing/route_list.h"
#include "tests/diary/installed_test_map.h"
#include "tests/platform/files/scratch_folder.h"

namespace {

// Map 7 of places 1-2-3 with saved routes 1 (one leg) and 2 (two legs), installed in the
// maps folder and listed in the catalogue.
class MapTripRoutes : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(InstallTestMap(maps_.Path(), "trasa 1", "trasa 2"));
    catalogue_.ScanMapFolder(maps_.Path());
  }

  TScratchFolder maps_;
  TStat catalogue_;
  TMapTripRoutes routes_{catalogue_, maps_.Path(), nullptr};
  const AnsiString temp_ = TempFolder();
};

TEST_F(MapTripRoutes, ConsecutiveRoutesOfOneMapLoadItOnce) {
  ASSERT_TRUE(routes_.WriteMapRoute(7, 1, temp_ + "a.t"));
  ASSERT_NE(routes_.HeldMap, nullptr);
  routes_.HeldMap->Note = "held";  // a map loaded again would not carry this
  ASSERT_TRUE(routes_.WriteMapRoute(7, 2, temp_ + "b.t"));
  EXPECT_EQ(routes_.HeldMap->Note, "held");
  EXPECT_FALSE(routes_.WriteMapRoute(7, 99, temp_ + "c.t"));  // no such saved route
  EXPECT_EQ(routes_.HeldMap->Note, "held");
  EXPECT_FALSE(routes_.WriteMapRoute(8, 1, temp_ + "c.t"));  // no such map
  EXPECT_EQ(routes_.HeldMap, nullptr);
  EXPECT_FALSE(FileExists(temp_ + "c.t"));

  ASSERT_TRUE(routes_.LoadRoute(temp_ + "b.t", ".t"));
  ASSERT_NE(routes_.Route, nullptr);
  EXPECT_EQ(routes_.Route->Places->Count(), 3);
  routes_.ThroughCatalogue = true;
  ASSERT_TRUE(routes_.LoadRoute(temp_ + "a.t", ".t"));
  EXPECT_EQ(routes_.Route->Places->Count(), 2);
  routes_.DropRoute();
  EXPECT_EQ(routes_.Route, nullptr);
  DeleteFile(temp_ + "a.t");
  DeleteFile(temp_ + "b.t");
}

TEST_F(MapTripRoutes, FileWithoutRouteOrGpsFileWithoutReaderGivesNone) {
  WriteNative(temp_ + "x.t", "not a route file");
  EXPECT_FALSE(routes_.LoadRoute(temp_ + "x.t", ".t"));
  EXPECT_EQ(routes_.Route, nullptr);
  EXPECT_FALSE(routes_.LoadRoute(temp_ + "x.t", ".gpx"));
  AnsiString asked;
  routes_.LoadGpsFile = [&](const AnsiString&, const AnsiString& extension) {
    asked = extension;
    return true;
  };
  EXPECT_TRUE(routes_.LoadRoute(temp_ + "x.t", ".kmz"));
  EXPECT_EQ(asked, ".kmz");
  DeleteFile(temp_ + "x.t");
}

TEST_F(MapTripRoutes, ConvertedDiaryShowsTheMapRouteFromItsMember) {
  const AnsiString working = temp_ + "temp.dnz";
  TDenik diary(working);
  for (int32_t route : {2, 1}) {
    auto* trip = new TVylet;
    trip->ID = route + 10;
    trip->MapId = 7;
    trip->RouteId = route;
    diary.Add(trip);
  }
  ASSERT_TRUE(diary.ConvertToArchive(routes_, working, nullptr));
  EXPECT_EQ(diary.Item(0)->ArchiveMember, "12.t");
  EXPECT_EQ(diary.Item(1)->ArchiveMember, "11.t");
  EXPECT_EQ(diary.ExtractTripRoute(*diary.Item(0), routes_), temp_ + "temp_prohlizet.t");
  ASSERT_NE(routes_.Route, nullptr);
  EXPECT_EQ(routes_.Route->Places->Count(), 3);
  EXPECT_EQ(routes_.Route->Name, "trasa 2");
  DeleteFile(temp_ + "temp_prohlizet.t");
}

}  // namespace
