/*
 * Saves routes through a small map and reads them back, both as the map's list of saved routes and
 * as a stand-alone route file. The tests build the same three-place map afresh, so a file written
 * through one map can be read into another with equal IDs. Results are checked by file bytes, or
 * by pointers where a route must run through the map's own elements. LoadRoutes with an empty file
 * name fills SavedRoutes and returns null; with a name it returns the route itself.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "model/media_stream.h"
#include "platform/files/atomic_file.h"
#include "platform/files/file_io.h"
#include "platform/files/file_system.h"
#include "regions/region.h"
#include "routing/route_list.h"
#include "tests/regions/region_test_files.h"
#include "tests/support/region_builder.h"

namespace {

// Places 1-2-3 in a row joined by ways 10 and 11, linked.
std::unique_ptr<TOblast> ThreePlaceMap() {
  auto map = std::make_unique<TOblast>();
  map->SetFileName("123");
  AddTestPlace(*map, 1, "Horní Lhota", 16.0, 49.0);
  AddTestPlace(*map, 2, "U Buku", 16.01, 49.0);
  AddTestPlace(*map, 3, "Skalka", 16.02, 49.01);
  AddTestWay(*map, 10, 1, 2);
  AddTestWay(*map, 11, 2, 3);
  // The ways were given only the IDs of their ends, so linking comes after all places and ways are
  // in the map.
  map->LinkReferences(nullptr, 0);
  return map;
}

// The caller owns the result: the tests add it to SavedRoutes or wrap it in a unique_ptr. Start
// sets the first place and each leg adds one way and the place it leads to, giving three places
// and two ways. The route points at elements of the map, which must stay alive while it is used.
TTrasa* WalkAll(TOblast& map, const char* name) {
  auto* route = new TTrasa;
  route->Name = name;
  route->Start(map.Places->FindById(1));
  route->AppendLeg(map.Ways->FindById(10), map.Places->FindById(2));
  route->AppendLeg(map.Ways->FindById(11), map.Places->FindById(3));
  return route;
}

TEST(RegionRoutes, RouteListRoundTripsWithItsBackup) {
  TScratchFolder folder;
  auto map = ThreePlaceMap();
  map->SavedRoutes = std::make_unique<TUkazateleNaTrasy>();
  map->SavedRoutes->Add(WalkAll(*map, "first"));
  map->SavedRoutes->Add(WalkAll(*map, "second"));
  ASSERT_TRUE(map->SaveRoutes(folder.Path(), nullptr, 0));
  const auto saved = ReadFileBytes(folder / "123.snt");
  ASSERT_TRUE(saved);
  EXPECT_EQ(ReadFileBytes(folder / "Zaloha/123.snt"), saved);

  // A second map with the same IDs, so the routes read can find their places and ways without
  // sharing pointers with the first map.
  auto reread = ThreePlaceMap();
  EXPECT_EQ(reread->LoadRoutes("", folder.Path(), nullptr, 0), nullptr);
  ASSERT_EQ(reread->SavedRoutes->Count(), 2);
  EXPECT_EQ(reread->SavedRoutes->First()->Name, "first");
  EXPECT_EQ(reread->SavedRoutes->Next()->Places->Count(), 3);
  // Saving into another folder keeps the first file out of the comparison; equal bytes show that
  // reading lost nothing that is written.
  TScratchFolder again;
  ASSERT_TRUE(reread->SaveRoutes(again.Path(), nullptr, 0));
  EXPECT_EQ(ReadFileBytes(again / "123.snt"), saved);
}

TEST(RegionRoutes, WithoutSavedRoutesNothingIsWritten) {
  TScratchFolder folder;
  auto map = ThreePlaceMap();
  // SavedRoutes was not set here, and SaveRoutes reports that as false.
  EXPECT_FALSE(map->SaveRoutes(folder.Path(), nullptr, 0));
  EXPECT_FALSE(FileExists(folder / "123.snt"));
}

TEST(RegionRoutes, StandAloneRouteFileOpensIntoAnEmptyMapAndIntoTheWholeMap) {
  TScratchFolder folder;
  auto map = ThreePlaceMap();
  std::unique_ptr<TTrasa> route(WalkAll(*map, "trip"));
  ASSERT_TRUE(map->SaveRouteFile(folder / "trip.t", *route));

  // Read alone, the file is a small map of the route's places and ways and the route.
  TOblast alone;
  std::unique_ptr<TTrasa> opened = alone.Load(folder.Path(), true, true, folder / "trip.t", nullptr, 100);
  ASSERT_TRUE(opened);
  EXPECT_EQ(alone.Places->Count(), 3);
  EXPECT_EQ(alone.Ways->Count(), 2);
  EXPECT_EQ(opened->Name, "trip");
  EXPECT_TRUE(opened->Complete);
  EXPECT_EQ(opened->Places->Last(), alone.Places->FindById(3));

  // Read over the map it belongs to, it gives the route through that map's own elements.
  auto whole = ThreePlaceMap();
  std::unique_ptr<TTrasa> over = whole->Load(folder.Path(), false, false, folder / "trip.t", nullptr, 100);
  ASSERT_TRUE(over);
  // Still three: the file's places are matched to those present and not added a second time.
  EXPECT_EQ(whole->Places->Count(), 3);
  EXPECT_EQ(over->Ways->First(), whole->Ways->FindById(10));
}

// A route file damaged before its route record is no region file: the working map keeps its
// media bytes, edited ones included, instead of taking the saved media file's.
TEST(RegionRoutes, ADamagedRouteFileLeavesTheMapsMediaAlone) {
  TScratchFolder folder;
  auto map = ThreePlaceMap();
  std::unique_ptr<TTrasa> route(WalkAll(*map, "trip"));
  ASSERT_TRUE(map->SaveRouteFile(folder / "trip.t", *route));
  const auto bytes = ReadFileBytes(folder / "trip.t");
  ASSERT_TRUE(bytes);
  ASSERT_TRUE(WriteFileAtomic(folder / "cut.t", std::string_view(*bytes).substr(0, bytes->size() / 3)));
  ASSERT_TRUE(WriteFileAtomic(folder / "123.dat", "saved media"));

  map->MediaStream = TMediaStream::Create();
  ASSERT_TRUE(map->MediaStream);
  const TMediaStream* edited = map->MediaStream.get();
  EXPECT_EQ(map->Load(folder.Path(), false, false, folder / "cut.t", nullptr, 100), nullptr);
  EXPECT_EQ(map->MediaStream.get(), edited);
}

TEST(RegionRoutes, OlderRouteFileOfRecordsOnlyOpensInFileMode) {
  TScratchFolder folder;
  auto map = ThreePlaceMap();
  map->SavedRoutes = std::make_unique<TUkazateleNaTrasy>();
  map->SavedRoutes->Add(WalkAll(*map, "old"));
  ASSERT_TRUE(map->SaveRoutes(folder.Path(), nullptr, 0));
  // The list file under another name, now passed explicitly, so its route is returned.
  ASSERT_TRUE(RenameFile(folder / "123.snt", folder / "trasa123"));
  std::unique_ptr<TTrasa> route = map->LoadRoutes(folder / "trasa123", folder.Path(), nullptr, 0);
  ASSERT_TRUE(route);
  EXPECT_EQ(route->Name, "old");
  EXPECT_EQ(map->LoadRoutes(folder / "missing", folder.Path(), nullptr, 0), nullptr);
}

}  // namespace
