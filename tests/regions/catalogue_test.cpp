// The catalogue of installed maps: scanning the maps folder, the box of all maps, the world
// outline, the map list of route files and the installed-maps check.

#include <gtest/gtest.h>

#include <cfloat>
#include <filesystem>
#include <string>
#include <vector>

#include "model/point_list.h"
#include "regions/catalogue.h"
#include "routing/route_files.h"
#include "tests/platform/files/scratch_folder.h"
#include "tests/support/region_builder.h"

namespace {

// The bytes of a literal, NULs included.
template <size_t N>
std::string Bytes(const char (&literal)[N]) {
  return std::string(literal, N - 1);
}

// A map of two places at the given corners, saved under its ID as stem.
void SaveMap(const AnsiString& folder, int32_t id, const AnsiString& name, double west, double south, double east,
             double north) {
  TOblast map;
  map.ID = id;
  map.Name = name;
  map.SetFileName(std::to_string(id));
  map.BackupMap = false;
  AddTestPlace(map, 1, "A", west, south);
  AddTestPlace(map, 2, "B", east, north);
  ASSERT_TRUE(map.Save(folder));
}

std::vector<AnsiString> StemsOf(const THlavicky& headers) {
  std::vector<AnsiString> stems;
  for (int32_t i = 0; i < headers.Count(); ++i) stems.push_back(headers.Item(i)->FileStem);
  return stems;
}

TEST(CatalogueScan, ListsTheSoundMapsAndSkipsTheRest) {
  TScratchFolder folder;
  SaveMap(folder.Path(), 5, "Pet", 16, 49, 16.5, 49.5);
  SaveMap(folder.Path(), 6, "Sest", 16.5, 49, 17, 49.5);
  std::filesystem::remove(folder / "6.dat");  // a map without media has no media file
  std::filesystem::copy_file(folder / "5.obl", folder / "9.obl");  // map 5 once more
  WriteNative(folder / "readme.txt", "not a map");
  WriteNative(folder / "junk.obl", Bytes("\x00\x01\x02\x03 garbage \xFF\xFE"));
  WriteNative(folder / "empty.obl", "");
  WriteNative(folder / "damaged.obl", Bytes("\x00\x00x5\x02\x02Name\x00"));  // an ID that is no number
  std::filesystem::create_directory(folder / "folder.obl");
  WriteNative(folder / "locked.obl", ReadNative(folder / "5.obl"));
  // Unreadable, or, for root, one more copy of map 5: left out either way.
  std::filesystem::permissions(folder / "locked.obl", std::filesystem::perms::none);

  TStat catalogue;
  catalogue.ScanMapFolder(folder.Path());
  // Byte order of the names; a second file of map 5 gives no second map 5.
  EXPECT_EQ(StemsOf(*catalogue.Headers), (std::vector<AnsiString>{"5", "6"}));
  EXPECT_EQ(catalogue.Headers->FindById(6)->Name, "Sest");
}

TEST(CatalogueScan, AMissingOrEmptyFolderGivesAnEmptyCatalogueWithTheStartingBox) {
  TScratchFolder folder;
  TStat catalogue;
  catalogue.ScanMapFolder(folder / "none/");
  EXPECT_EQ(catalogue.Headers->Count(), 0);
  catalogue.ScanMapFolder(folder.Path());
  EXPECT_EQ(catalogue.Headers->Count(), 0);
  EXPECT_EQ(catalogue.West, FLT_MAX);
  EXPECT_EQ(catalogue.South, FLT_MAX);
  EXPECT_EQ(catalogue.East, FLT_MIN);
  EXPECT_EQ(catalogue.North, FLT_MIN);
}

TEST(CatalogueScan, TheBoxSpansAllMapsAlsoWestOfGreenwichAndSouthOfTheEquator) {
  TScratchFolder folder;
  SaveMap(folder.Path(), 1, "Zapad", -9, -40, -8, -39);
  SaveMap(folder.Path(), 2, "Dal", -7, -41, -6.5, -39.5);
  TStat catalogue;
  catalogue.ScanMapFolder(folder.Path());
  ASSERT_EQ(catalogue.Headers->Count(), 2);
  EXPECT_DOUBLE_EQ(catalogue.West, -9);
  EXPECT_DOUBLE_EQ(catalogue.East, -6.5);
  EXPECT_DOUBLE_EQ(catalogue.South, -41);
  EXPECT_DOUBLE_EQ(catalogue.North, -39);
}

TEST(CatalogueScan, ARescanKeepsTheOpenMapsThatAreStillInstalled) {
  TScratchFolder folder;
  SaveMap(folder.Path(), 5, "Pet", 16, 49, 16.5, 49.5);
  SaveMap(folder.Path(), 6, "Sest", 16.5, 49, 17, 49.5);
  SaveMap(folder.Path(), 7, "Sedm", 17, 49, 17.5, 49.5);
  TStat catalogue;
  catalogue.ScanMapFolder(folder.Path());
  catalogue.OpenHeaders->Add(catalogue.Headers->FindById(7));
  catalogue.OpenHeaders->Add(catalogue.Headers->FindById(6));
  catalogue.OpenHeaders->Add(catalogue.Headers->FindById(5));
  std::filesystem::remove(folder / "6.obl");

  catalogue.ScanMapFolder(folder.Path());
  // Every entry points at a header of the new catalogue, in the order the maps were chosen.
  ASSERT_EQ(catalogue.OpenHeaders->Count(), 2);
  EXPECT_EQ(catalogue.OpenHeaders->Item(0), catalogue.Headers->FindById(7));
  EXPECT_EQ(catalogue.OpenHeaders->Item(1), catalogue.Headers->FindById(5));
  EXPECT_EQ(catalogue.OpenHeaders->Item(0)->Name, "Sedm");
}

TEST(CatalogueOpenMaps, AllOpenMapsIn171To199) {
  TStat catalogue;
  for (const int32_t id : {170, 171, 199, 200}) {
    auto header = std::make_unique<THlavickaOblasti>();
    header->ID = id;
    catalogue.Headers->Add(std::move(header));
  }
  const struct {
    std::vector<int32_t> open;
    bool expected;
  } cases[] = {{{}, true}, {{171, 199}, true}, {{171, 170}, false}, {{200}, false}};
  for (const auto& c : cases) {
    catalogue.OpenHeaders->Clear();
    for (const int32_t id : c.open) catalogue.OpenHeaders->Add(catalogue.Headers->FindById(id));
    EXPECT_EQ(catalogue.AllOpenMapsIn171To199(), c.expected) << c.open.size();
  }
}

TEST(CatalogueWorldOutline, NumbersAlternateLongitudeAndLatitude) {
  const struct {
    std::string bytes;
    std::vector<TBod> points;
  } cases[] = {
      {Bytes("12,5\x03" "50.1\x03"), {{12.5, 50.1, 0}}},
      // Bytes 0 and 1 are passed over; an odd count leaves the last latitude unread.
      {Bytes("1\x00" "2\x01,5\x03" "50\x03" "13\x03"), {{12.5, 50, 0}, {13, NotYetReadMark, 0}}},
      // A number that does not convert ends the reading.
      {Bytes("1\x03x\x03" "3\x03"), {{1, NotYetReadMark, 0}}},
      {"", {}},
  };
  for (const auto& c : cases) {
    TScratchFolder folder;
    WriteNative(folder / WorldOutlineFileName, c.bytes);
    TStat catalogue;
    catalogue.LoadWorldOutline(folder.Path());
    ASSERT_EQ(catalogue.WorldOutline->Count(), static_cast<int32_t>(c.points.size())) << c.bytes;
    for (size_t i = 0; i < c.points.size(); ++i) {
      EXPECT_DOUBLE_EQ(catalogue.WorldOutline->Item(static_cast<int32_t>(i))->x, c.points[i].x);
      EXPECT_DOUBLE_EQ(catalogue.WorldOutline->Item(static_cast<int32_t>(i))->y, c.points[i].y);
    }
  }
}

TEST(CatalogueWorldOutline, AMissingFileLeavesTheOutlineAndASecondReadAppends) {
  TScratchFolder folder;
  TStat catalogue;
  catalogue.LoadWorldOutline(folder.Path());
  EXPECT_EQ(catalogue.WorldOutline->Count(), 0);
  WriteNative(folder / WorldOutlineFileName, "1\x03" "2\x03");
  catalogue.LoadWorldOutline(folder.Path());
  catalogue.LoadWorldOutline(folder.Path());
  EXPECT_EQ(catalogue.WorldOutline->Count(), 2);
}

TEST(CatalogueRouteFiles, FirstMissingMap) {
  TScratchFolder folder;
  SaveMap(folder.Path(), 5, "Pet", 16, 49, 16.5, 49.5);
  SaveMap(folder.Path(), 6, "Sest", 16.5, 49, 17, 49.5);
  EXPECT_EQ(TStat::FirstMissingMap(folder.Path(), "5"), "");
  EXPECT_EQ(TStat::FirstMissingMap(folder.Path(), "5;6"), "");
  EXPECT_EQ(TStat::FirstMissingMap(folder.Path(), "5;104;6;7"), "104");
  EXPECT_EQ(TStat::FirstMissingMap(folder.Path(), "7;104"), "7");
}

TEST(CatalogueRouteFiles, SplitMapList) {
  EXPECT_EQ(SplitMapList("5;6"), (std::vector<AnsiString>{"5", "6"}));
  EXPECT_EQ(SplitMapList("104"), (std::vector<AnsiString>{"104"}));
  EXPECT_EQ(SplitMapList("5;"), (std::vector<AnsiString>{"5", ""}));
  EXPECT_EQ(SplitMapList(""), (std::vector<AnsiString>{""}));
}

TEST(CatalogueRouteFiles, TheMapListOfAWrittenRouteFile) {
  TScratchFolder folder;
  TOblast map;
  AddTestPlace(map, 1, "A", 16, 49);
  TTrasa route;
  route.Start(map.Places->First());
  ASSERT_TRUE(WriteRouteFile(folder / "trasa.t", "5;6;7", route));
  EXPECT_EQ(TStat::ReadRouteFileMapList(folder / "trasa.t"), "5;6;7");
  EXPECT_EQ(TStat::ReadRouteFileMapList(folder / "none.t"), "");
}

TEST(CatalogueRouteFiles, TheMapListReaderFollowsTheFileBytes) {
  const struct {
    std::string bytes;
    AnsiString expected;
  } cases[] = {
      {Bytes("\x00\x00" "104\x00\x01\x01" "x\x00"), "104"},
      // The text runs on across fields: what came before tag 0's value stays in front of it.
      {Bytes("\x00\x05" "a\x01\x00" "5\x00"), "a5"},
      {Bytes("\x00\x00" "5\x03" "6\x02" "7\x00"), "5\x03" "6\x02" "7"},
      // Another first section, a 0xFF byte and a value cut off by the end give nothing.
      {Bytes("\x01\x00" "5\x00"), ""},
      {Bytes("\x00\x00" "5\xFF\x00"), ""},
      {Bytes("\x00\x00" "5"), ""},
  };
  for (const auto& c : cases) {
    TScratchFolder folder;
    WriteNative(folder / "r.t", c.bytes);
    EXPECT_EQ(TStat::ReadRouteFileMapList(folder / "r.t"), c.expected);
  }
}

}  // namespace
