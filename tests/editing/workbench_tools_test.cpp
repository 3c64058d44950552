// The workbench's maintenance row: crop, removing all objects and media, route numbers from
// notes, the coordinate shift, slope lengths and writing the media out.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "editing/map_maintenance.h"
#include "model/map_object.h"
#include "model/media_item.h"
#include "model/place.h"
#include "model/point_list.h"
#include "model/way.h"
#include "platform/files/file_system.h"
#include "tests/regions/journal_test_support.h"
#include "tests/support/region_builder.h"

namespace {

// Runs the maintenance operations on small maps built in memory and checks what they leave behind.
// Removing things takes more than the removal itself: surviving IDs, way ends, the places' links
// to media and the offsets in the media stream have to agree again afterwards. The tests that
// depend on links between elements call LinkReferences before the operation. Crop and the removal
// of all objects and media add no journal lines, so the journal holds nothing to undo them with.
TEST(MapMaintenanceTest, CropKeepsTheEastWithFreeNumbersAndEndIdsFromTheEndPlaces) {
  TOblast map;
  AddTestPlace(map, 1, "Zapad", 21.0, 49.0);
  AddTestPlace(map, 0, "Vychod", 22.0, 49.0);
  AddTestPlace(map, 100000, "Velky", 22.1, 49.0);
  AddTestPlace(map, 100001, "Vetsi", 22.2, 49.0);
  // Ways 100000 and 0 have both ends in the east; way 2 ends at Zapad and goes with it.
  AddTestWay(map, 100000, 100000, 100001);
  AddTestWay(map, 2, 1, 0);
  AddTestWay(map, 0, 0, 100000);
  // The object at 20.0 is cut; 100000 and 1 remain and must end up with the IDs 0 and 1.
  for (auto [id, lon] : {std::pair{100000, 22.5}, std::pair{1, 22.6}, std::pair{5, 20.0}}) {
    auto* object = new TEntita;
    object->ID = id;
    object->Vertices->Add(lon, 49.0);
    map.Objects->Add(object);
  }
  AddTestMedia(map, 1, "zapad.jpg", mkWinterPhoto, "ZAPAD");
  AddTestMedia(map, 2, "vychod.jpg", mkWinterPhoto, "VYCHOD");
  map.Places->FindById(1)->MediaIds.push_back(1);
  map.Places->FindById(0)->MediaIds.push_back(2);
  map.LinkReferences(nullptr, 0);

  CropAtLongitude(map, CropLongitude, nullptr);
  std::set<int32_t> placeIds;
  for (TUzel* place : *map.Places) placeIds.insert(place->ID);
  // Place 0 keeps its ID and cutting Zapad frees 1, so the two large ones share 1 and 2.
  EXPECT_EQ(placeIds, (std::set<int32_t>{0, 1, 2})) << "the large IDs take 1 and 2, not 0 again";
  const TUzel* big = nullptr;
  for (TUzel* place : *map.Places) if (place->Name == "Velky") big = place;
  ASSERT_NE(big, nullptr);
  std::set<int32_t> wayIds;
  for (THrana* way : *map.Ways) {
    wayIds.insert(way->ID);
    ASSERT_NE(way->Place1, nullptr) << "linked again by the new end IDs";
    EXPECT_EQ(way->Place1Id, way->Place1->ID);
    EXPECT_EQ(way->Place2Id, way->Place2->ID);
  }
  EXPECT_EQ(wayIds, (std::set<int32_t>{0, 1}));
  std::set<int32_t> objectIds;
  for (TEntita* object : *map.Objects) objectIds.insert(object->ID);
  EXPECT_EQ(objectIds, (std::set<int32_t>{0, 1}));
  ASSERT_EQ(map.Media->Count(), 1);
  EXPECT_EQ(map.Media->Item(0)->FileName, "vychod.jpg");
  EXPECT_EQ(map.Media->Item(0)->Offset, 0) << "moved down over the cut bytes";
  std::string bytes;
  // The five bytes of ZAPAD are gone; reading from 0 shows that the data moved along with the
  // offset.
  ASSERT_TRUE(map.MediaStream->ReadRange(0, map.Media->Item(0)->Size, bytes));
  EXPECT_EQ(bytes, "VYCHOD");
  EXPECT_EQ(map.Journal.Count(), 0);
}

TEST(MapMaintenanceTest, RemovingAllObjectsAndMediaLeavesNoPlaceLinkedToAFreedItem) {
  TOblast map;
  TUzel* place = AddTestPlace(map, 1, "Hrad", 16.0, 49.0);
  AddTestMedia(map, 1, "hrad.jpg", mkWinterPhoto, "JPEG");
  place->MediaIds.push_back(1);
  auto* object = new TEntita;
  object->ID = 1;
  map.Objects->Add(object);
  map.LinkReferences(nullptr, 0);
  // Makes sure the link existed, or the count of 0 after the removal would prove nothing.
  ASSERT_EQ(place->Media->Count(), 1);
  RemoveAllObjectsAndMedia(map);
  EXPECT_EQ(map.Objects->Count(), 0);
  EXPECT_EQ(map.Media->Count(), 0);
  EXPECT_EQ(place->Media->Count(), 0);
  EXPECT_EQ(map.Journal.Count(), 0);
}

TEST(MapMaintenanceTest, RouteNumbersMoveFromTheNotesBehindTheMask) {
  struct Case {
    const char* Note;
    const char* Numbers;
    const char* NoteAfter;
    const char* NumbersAfter;
  };
  // In the first case the mask's text, the numbers and their separators leave the note, so abc and
  // x close up, and the numbers are joined by a space. Numbers the way already has stay in front,
  // as in 7 3.
  const Case cases[] = {
      {"abc Trasa \xE8. 12, 15; x", "", "abc x", "12 15"},
      {"Trasa \xE8. 3", "7", "", "7 3"},
      {"Trasa \xE8. ;4", "", "", "4"},
      {"bez masky 5", "", "bez masky 5", ""},
  };
  for (const Case& c : cases) {
    TOblast map;
    AddTestPlace(map, 1, "A", 16.0, 49.0);
    AddTestPlace(map, 2, "B", 16.1, 49.0);
    THrana* way = AddTestWay(map, 1, 1, 2);
    way->Note = c.Note;
    way->TrailNumbers = c.Numbers;
    RouteNumbersFromNotes(map, "Trasa \xE8. #");
    EXPECT_EQ(way->Note, c.NoteAfter) << c.Note;
    EXPECT_EQ(way->TrailNumbers, c.NumbersAfter) << c.Note;
  }
}

TEST(MapMaintenanceTest, ShiftAndSlopeLengthsFollowTheirFormulas) {
  TOblast map;
  TUzel* low = AddTestPlace(map, 1, "Dole", 16.0, 49.0);
  low->Altitude = 0;
  TUzel* high = AddTestPlace(map, 2, "Nahore", 16.1, 49.0);
  high->Altitude = 300;
  THrana* way = AddTestWay(map, 1, 1, 2);
  way->Length = 0.8;
  // Lengths are in kilometres and heights in metres, so the 300 enters the sum as 0.3: the root of
  // 0.16 + 0.09 is 0.5.
  way->Profile->Add(0.4, 300);
  THrana* farWay = AddTestWay(map, 401, 1, 2);
  farWay->Length = 0.8;
  map.LinkReferences(nullptr, 0);
  SlopeLengths(map);
  EXPECT_EQ(way->Profile->Item(0)->x, 0.5);  // 0.3 up over 0.4 along
  EXPECT_EQ(way->Length, 0.9);               // then 0.4 flat
  EXPECT_EQ(farWay->Length, 0.8) << "ways above 400 stay";

  ShiftCoordinates(map);
  // Both formulas take the old 16.0 and 49.0 and give 48.999718 and 16.003601 after rounding. With
  // the already shifted longitude the latitude would come out as 48.999719.
  const double y = 49.0 + (0.000255031769 * 16.0 + 0.001029460609 * 49.0 - 0.054806460428);
  const double x = 16.0 - 0.000716824132 * 16.0 - 0.000313106215 * 49.0 + 0.03041201053;
  EXPECT_EQ(low->Latitude, std::round(y * 1e6) / 1e6);
  EXPECT_EQ(low->Longitude, std::round(x * 1e6) / 1e6);
}

TEST(MapMaintenanceTest, MediaFilesAreWrittenOnlyUnderPlainNames) {
  TScratchFolder folder;
  TOblast map;
  TUzel* place = AddTestPlace(map, 1, "Hrad", 16.0, 49.0);
  AddTestMedia(map, 1, "hrad.jpg", mkWinterPhoto, "JPEG");
  AddTestMedia(map, 2, "../ven.jpg", mkWinterPhoto, "VEN");
  AddTestMedia(map, 3, "a/b.txt", mkPlainText, "AB");
  for (int32_t id : {1, 2, 3}) place->MediaIds.push_back(id);
  map.LinkReferences(nullptr, 0);
  const AnsiString target = folder / "media/";
  // A refused name does not stop the rest: hrad.jpg is still written, and the other two come back
  // in the order of the media.
  const std::vector<AnsiString> failed = WriteMediaFiles(map, target);
  EXPECT_EQ(failed, (std::vector<AnsiString>{"../ven.jpg", "a/b.txt"}));
  EXPECT_EQ(ReadNative(target + "hrad.jpg"), "JPEG");
  // Where ../ from the media folder would have put the file.
  EXPECT_FALSE(FileExists(folder / "ven.jpg"));
  EXPECT_EQ(WriteMediaFiles(map, "").size(), 3u) << "no folder: nothing written, all reported";
}

TEST(MapMaintenanceTest, AUserMapHeader) {
  TOblast map;
  map.ID = 12;
  map.CountryCode = 1;
  map.AdminEmail = "x@y";
  MakeUserMap(map);
  EXPECT_EQ(map.ID, 0);
  EXPECT_EQ(map.FileStem, "000");
  EXPECT_EQ(map.Name, "(u\x9Eivatelsk\xE1)");
  EXPECT_EQ(map.CountryCode, 0);
  EXPECT_TRUE(map.AdminEmail.empty());
  // Comes second because MakeUserMap clears the address.
  SetMapMakerContact(map);
  EXPECT_EQ(map.AdminEmail, MapMakerEmail);
}

}  // namespace
