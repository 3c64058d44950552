// The workbench's whole-map tools: the height and profile lookups as review rows (failed
// lookups giving no proposal), and the maintenance row: crop, removing all objects and media,
// route numbers from notes, the coordinate shift, slope lengths and writing the media out.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "editing/height_lookups.h"
#include "editing/map_maintenance.h"
#include "gps/elevation_lookup.h"
#include "model/coordinates.h"
#include "model/map_object.h"
#include "model/media_item.h"
#include "model/place.h"
#include "model/point_list.h"
#include "model/way.h"
#include "platform/files/file_system.h"
#include "platform/ui/list_view.h"
#include "tests/regions/journal_test_support.h"
#include "tests/support/region_builder.h"

namespace {

// Heights of 100 m per degree of latitude; the points at the given indices fail.
class TFakeLookup : public TElevationLookup {
 public:
  std::set<int> Failing;
  int Calls = 0;
  void QueryElevations(TVyskySrtm& points, TProgressBar*) override {
    ++Calls;
    for (int i = 0; i < points.Count(); ++i) {
      if (Failing.contains(i)) continue;
      *points.Item(i).Height = std::round(*points.Item(i).Latitude * 100);
      points.Item(i).Received = true;
    }
  }
};

std::vector<std::string> Row(const TListView& rows, int i) {
  std::vector<std::string> texts{rows.Item(i)->Caption};
  for (int s = 0; s < rows.Item(i)->SubItems.Count(); ++s) texts.push_back(rows.Item(i)->SubItems[s]);
  return texts;
}

TEST(HeightLookupsTest, PlacesButStampsGetRowsAndAFailedLookupProposesNothing) {
  TOblast map;
  AddTestPlace(map, 1, "Kopec", 16.0, 49.0)->Altitude = 4950;
  AddTestPlace(map, 2, "Razitko", 16.1, 49.1)->PlaceType = TouristStampPlaceType;
  AddTestPlace(map, 3, "Louka", 16.2, 49.5)->Altitude = 5000;
  TFakeLookup lookup;
  lookup.Failing = {1};
  TListView rows;
  FillPlaceHeightRows(map, rows, &lookup, nullptr);
  ASSERT_EQ(rows.Count(), 2);
  EXPECT_EQ(Row(rows, 0), (std::vector<std::string>{"Kopec", "1", "4950", "4900", "50"}));
  EXPECT_EQ(Row(rows, 1), (std::vector<std::string>{"Louka", "3", "5000", "", ""}));
  EXPECT_EQ(rows.Item(0)->Data, map.Places->FindById(1));
  EXPECT_TRUE(HasProposal(rows, 0));
  EXPECT_FALSE(HasProposal(rows, 1));
  // Without a service every row is without a proposal; stamps only give no rows at all.
  FillPlaceHeightRows(map, rows, nullptr, nullptr);
  EXPECT_FALSE(HasProposal(rows, 0));
  TOblast stamps;
  AddTestPlace(stamps, 1, "Razitko", 16.1, 49.1)->PlaceType = TouristStampPlaceType;
  FillPlaceHeightRows(stamps, rows, &lookup, nullptr);
  EXPECT_EQ(rows.Count(), 0);
}

TEST(HeightLookupsTest, AWayOfTwoKilometresWithFivePercentIsTwoPointOneWithItsPointAtOnePointZeroFive) {
  TOblast map;
  // One kilometre of latitude along a meridian.
  const double step = 1 / DistanceKm(16.0, 49.0, 16.0, 50.0);
  AddTestPlace(map, 1, "Jih", 16.0, 49.0);
  AddTestPlace(map, 2, "Sever", 16.0, 49.0 + 2 * step);
  THrana* way = AddTestWay(map, 1, 1, 2);
  way->Shape->Add(16.0, 49.0 + step);
  way->Profile->Add(0.5, 300);
  AddTestWay(map, 2, 2, 1);
  map.LinkReferences(nullptr, 0);
  TFakeLookup lookup;
  TListView rows;
  FillWayProfileRows(map, rows, 5, &lookup, nullptr);
  ASSERT_EQ(rows.Count(), 2);
  const std::vector<std::string> first = Row(rows, 0);
  EXPECT_EQ(first[0], "1");
  EXPECT_EQ(first[1], "Jih");
  EXPECT_EQ(first[2], "Sever");
  EXPECT_EQ(first[4], "2.1");
  TBody expected;
  expected.Add(1.05, std::round((49.0 + step) * 100));
  EXPECT_EQ(first[6], expected.ToText());
  EXPECT_EQ(first[5], way->Profile->ToText()) << "the current profile as it is";
  // A way without shape points: the straight line times k and an empty profile.
  EXPECT_EQ(Row(rows, 1)[4], "2.1");
  EXPECT_EQ(Row(rows, 1)[6], TBody().ToText());
  EXPECT_TRUE(HasProposal(rows, 1));
  // One failed point of a way fails its row; the other ways keep theirs.
  lookup.Failing = {0};
  FillWayProfileRows(map, rows, 5, &lookup, nullptr);
  EXPECT_FALSE(HasProposal(rows, 0));
  EXPECT_TRUE(HasProposal(rows, 1));
  EXPECT_EQ(way->Length, 1.0) << "the map is only read";
}

TEST(MapMaintenanceTest, CropKeepsTheEastWithFreeNumbersAndEndIdsFromTheEndPlaces) {
  TOblast map;
  AddTestPlace(map, 1, "Zapad", 21.0, 49.0);
  AddTestPlace(map, 0, "Vychod", 22.0, 49.0);
  AddTestPlace(map, 100000, "Velky", 22.1, 49.0);
  AddTestPlace(map, 100001, "Vetsi", 22.2, 49.0);
  AddTestWay(map, 100000, 100000, 100001);
  AddTestWay(map, 2, 1, 0);
  AddTestWay(map, 0, 0, 100000);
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
  way->Profile->Add(0.4, 300);
  THrana* farWay = AddTestWay(map, 401, 1, 2);
  farWay->Length = 0.8;
  map.LinkReferences(nullptr, 0);
  SlopeLengths(map);
  EXPECT_EQ(way->Profile->Item(0)->x, 0.5);  // 0.3 up over 0.4 along
  EXPECT_EQ(way->Length, 0.9);               // then 0.4 flat
  EXPECT_EQ(farWay->Length, 0.8) << "ways above 400 stay";

  ShiftCoordinates(map);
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
  const std::vector<AnsiString> failed = WriteMediaFiles(map, target);
  EXPECT_EQ(failed, (std::vector<AnsiString>{"../ven.jpg", "a/b.txt"}));
  EXPECT_EQ(ReadNative(target + "hrad.jpg"), "JPEG");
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
  SetMapMakerContact(map);
  EXPECT_EQ(map.AdminEmail, MapMakerEmail);
}

}  // namespace
