/*
 * Checks the object that writes a map's saved route to a file and loads route files for showing.
 * WriteMapRoute keeps the map it loaded in HeldMap for the next call, and LoadRoute leaves its
 * result in Route. The later tests pass the same object to a diary: ConvertToArchive stores each
 * trip's route as an archive member, and ExtractTripRoute writes one to the temporary folder and
 * loads it.
 */
#include "diary/map_trip_routes.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "diary/diary.h"
#include "model/program_folders.h"
#include "platform/files/file_system.h"
#include "platform/text/numbers.h"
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
  // The map has to be on disk before the scan, or the catalogue would not list it. A failed
  // assertion here keeps the test body from running.
  void SetUp() override {
    ASSERT_TRUE(InstallTestMap(maps_.Path(), "trasa 1", "trasa 2"));
    catalogue_.ScanMapFolder(maps_.Path());
  }

  TScratchFolder maps_;
  TStat catalogue_;
  // Declared after the catalogue and the folder, since members are constructed in this order and
  // this one takes both.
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
  // A missing route is no reason to drop the map: map 7 is still the one held.
  EXPECT_EQ(routes_.HeldMap->Note, "held");
  EXPECT_FALSE(routes_.WriteMapRoute(8, 1, temp_ + "c.t"));  // no such map
  // Asking for another map lets go of map 7 even though map 8 cannot be loaded.
  EXPECT_EQ(routes_.HeldMap, nullptr);
  EXPECT_FALSE(FileExists(temp_ + "c.t"));

  ASSERT_TRUE(routes_.LoadRoute(temp_ + "b.t", ".t"));
  ASSERT_NE(routes_.Route, nullptr);
  // b.t came from route 2, whose two legs join three places; a.t below has one leg and so two
  // places.
  EXPECT_EQ(routes_.Route->Places->Count(), 3);
  // The flag is switched between the loads so that both settings are seen to give a route.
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
  // The extension passed in decides how a file is read, not the file's own name: x.t is tried as
  // ".t", ".gpx" and ".kmz" in turn.
  EXPECT_FALSE(routes_.LoadRoute(temp_ + "x.t", ".t"));
  EXPECT_EQ(routes_.Route, nullptr);
  routes_.LoadGpsFile = nullptr;
  EXPECT_FALSE(routes_.LoadRoute(temp_ + "x.t", ".gpx"));
  AnsiString asked;
  // The reader gets the extension with its dot, and its answer becomes the result of LoadRoute.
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
  // Routes go in as 2, 1 with trip numbers 12 and 11, so a member named after the route or the
  // position instead of the trip would be noticed.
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
  // The file's name is built from the working copy's, "temp" plus "_prohlizet", with the member's
  // extension. Three places and "trasa 2" then prove that member 12.t was taken.
  EXPECT_EQ(diary.ExtractTripRoute(*diary.Item(0), routes_), temp_ + "temp_prohlizet.t");
  ASSERT_NE(routes_.Route, nullptr);
  EXPECT_EQ(routes_.Route->Places->Count(), 3);
  EXPECT_EQ(routes_.Route->Name, "trasa 2");
  DeleteFile(temp_ + "temp_prohlizet.t");
}

struct TGpsMemberCase {
  const char* name;
  const char* file;  // the trip's external file, in the maps folder
  const char* body;  // inside <gpx>
  int places;        // of the route shown
  const char* routeName;
};

AnsiString GpxText(const char* body) {
  return AnsiString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"1.1\" creator=\"t\">") +
         body + "</gpx>\n";
}

TEST_F(MapTripRoutes, GpsMemberShowsItsFirstTrackElseItsFirstRoute) {
  const char* const track =
      "<trk><name>stopa</name><trkseg><trkpt lat=\"49\" lon=\"16\"><ele>200</ele></trkpt>"
      "<trkpt lat=\"49.01\" lon=\"16\"><ele>250</ele></trkpt>"
      "<trkpt lat=\"49.02\" lon=\"16\"><ele>230</ele></trkpt></trkseg></trk>";
  const char* const route =
      "<rte><name>plan</name><rtept lat=\"49\" lon=\"16\"><ele>200</ele></rtept>"
      "<rtept lat=\"49.01\" lon=\"16\"><ele>210</ele></rtept></rte>";
  // The route stands first in this file, so showing "stopa" means that tracks are preferred
  // whatever their position.
  const std::string both = std::string(route) + track;
  const TGpsMemberCase cases[] = {
      {"track", "a.gpx", track, 3, "stopa"},
      {"route only, extension in capitals", "b.GPX", route, 2, "plan"},
      {"track before an earlier route", "c.gpx", both.c_str(), 3, "stopa"},
      {"neither: an empty route", "d.gpx", "<wpt lat=\"49\" lon=\"16\"/>", 0, ""},
  };
  const AnsiString working = temp_ + "temp.dnz";
  TDenik diary(working);
  int32_t id = 20;
  // Trips are added in table order, so case i is diary item i with number 20 + i. The second loop
  // relies on this.
  for (const TGpsMemberCase& c : cases) {
    WriteNative(maps_.Path() + c.file, GpxText(c.body));
    auto* trip = new TVylet;
    trip->ID = id++;
    trip->RouteFilePath = maps_.Path() + c.file;
    diary.Add(trip);
  }
  ASSERT_TRUE(diary.ConvertToArchive(routes_, working, nullptr));
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    SCOPED_TRACE(cases[i].name);
    // The member's extension is in small letters: b.GPX is stored as 21.gpx.
    EXPECT_EQ(diary.Item(i)->ArchiveMember, IntToStr(20 + i) + ".gpx");
    EXPECT_EQ(diary.ExtractTripRoute(*diary.Item(i), routes_), temp_ + "temp_prohlizet.gpx");
    // A file with only a waypoint still gives a route object, one with no places and no name.
    ASSERT_NE(routes_.Route, nullptr);
    EXPECT_EQ(routes_.Route->Places->Count(), cases[i].places);
    EXPECT_EQ(routes_.Route->Name, cases[i].routeName);
    // A trip with its own file needs no map, so none may have been loaded.
    EXPECT_EQ(routes_.HeldMap, nullptr);
  }
  DeleteFile(temp_ + "temp_prohlizet.gpx");
}

}  // namespace
