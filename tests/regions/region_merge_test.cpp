// Merging another map's file into a map.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "regions/list_walk.h"
#include "regions/region.h"
#include "tests/regions/region_test_files.h"
#include "tests/support/region_builder.h"

namespace {

// A map "9" of two places, a way between them, a photo at the start of its media file that
// place 2 shows, and an object without a name display mode.
void SaveOtherMap(const AnsiString& folder) {
  TOblast other;
  other.SetFileName("9");
  AddTestPlace(other, 1, "Other 1", 17, 50);
  AddTestPlace(other, 2, "Other 2", 17.1, 50.1)->MediaIds = {1};
  AddTestWay(other, 1, 1, 2);
  AddTestMedia(other, 1, "other.jpg", mkWinterPhoto, "other photo");
  auto object = std::make_unique<TEntita>();
  object->ID = 1;
  other.Objects->Add(object.release());
  other.LinkReferences(nullptr, 0);  // a place writes the media it is linked to
  ASSERT_TRUE(other.Save(folder));
}

// A map with a high place ID and media of its own.
std::unique_ptr<TOblast> OwnMap() {
  auto map = std::make_unique<TOblast>();
  map->SetFileName("8");
  AddTestPlace(*map, 1, "Own 1", 16, 49)->MediaIds = {1};
  AddTestPlace(*map, 3000, "Own 3000", 16.1, 49.1);
  AddTestWay(*map, 4, 1, 3000);
  AddTestMedia(*map, 1, "own.jpg", mkWinterPhoto, "own photo");
  map->LinkReferences(nullptr, 0);
  return map;
}

template <class List>
void ExpectUniqueIds(List& list) {
  std::set<int32_t> ids;
  for (auto* element : ElementsOf(list)) EXPECT_TRUE(ids.insert(element->ID).second) << element->ID;
}

TEST(MergeRegionFile, AddsTheElementsAboveTheMapsIdsWithTheirMedia) {
  TScratchFolder folder;
  SaveOtherMap(folder.Path());
  std::unique_ptr<TOblast> map = OwnMap();
  map->MergeRegionFile(nullptr, 60, folder.Path(), "9");

  ASSERT_EQ(map->Places->Count(), 4);
  // Each kind of ID is raised by the map's highest ID of that kind plus one.
  TUzel* merged1 = map->Places->FindById(3002);
  TUzel* merged2 = map->Places->FindById(3003);
  ASSERT_NE(merged1, nullptr);
  ASSERT_NE(merged2, nullptr);
  THrana* way = map->Ways->FindById(6);
  ASSERT_NE(way, nullptr);
  EXPECT_EQ(way->Place1, merged1);
  EXPECT_EQ(way->Place2, merged2);
  // Linked afresh: no way stands twice at a place.
  EXPECT_EQ(map->Places->FindById(1)->WayCount(), 1);
  EXPECT_EQ(merged1->WayCount(), 1);

  // The merged photo's bytes now lie in this map's media stream.
  ASSERT_EQ(map->Media->Count(), 2);
  const TData* photo = map->Media->Item(1);
  EXPECT_EQ(photo->ID, 3);
  EXPECT_EQ(photo->Offset, 9);
  ASSERT_EQ(merged2->Media->Count(), 1);
  EXPECT_EQ(merged2->Media->Item(0), photo);
  EXPECT_EQ(map->Places->FindById(1)->Media->Item(0)->FileName, "own.jpg");
  ASSERT_TRUE(photo->SaveToFile(folder / "out.jpg", map->MediaStream.get()));
  EXPECT_EQ(ReadNative(folder / "out.jpg"), "other photo");

  // The object keeps the mode it had; the full reader would have filled it in.
  ASSERT_EQ(map->Objects->Count(), 1);
  EXPECT_EQ(map->Objects->First()->ID, 1);  // the map had none
  EXPECT_EQ(map->Objects->First()->NameDisplayMode, ndmUnset);
  EXPECT_EQ(map->Journal.Count(), 0);
}

TEST(MergeRegionFile, MergingTwiceGivesEveryElementItsOwnId) {
  TScratchFolder folder;
  SaveOtherMap(folder.Path());
  std::unique_ptr<TOblast> map = OwnMap();
  map->MergeRegionFile(nullptr, 0, folder.Path(), "9");
  map->MergeRegionFile(nullptr, 0, folder.Path(), "9");
  EXPECT_EQ(map->Places->Count(), 6);
  EXPECT_EQ(map->Ways->Count(), 3);
  EXPECT_EQ(map->Objects->Count(), 2);
  ExpectUniqueIds(*map->Places);
  ExpectUniqueIds(*map->Ways);
  ExpectUniqueIds(*map->Objects);
  EXPECT_EQ(map->Media->Item(2)->ID, 5);
  EXPECT_EQ(map->MediaStream->Size(), 9 + 2 * 11);
}

TEST(MergeRegionFile, MediaWhoseBytesAreMissingAreDroppedAndAMissingFileChangesNothing) {
  TScratchFolder folder;
  SaveOtherMap(folder.Path());
  std::filesystem::remove(folder / "9.dat");
  std::unique_ptr<TOblast> map = OwnMap();
  map->MergeRegionFile(nullptr, 0, folder.Path(), "9");
  EXPECT_EQ(map->Places->Count(), 4);
  EXPECT_EQ(map->Media->Count(), 1);
  EXPECT_EQ(map->Places->FindById(3003)->Media->Count(), 0);

  map->MergeRegionFile(nullptr, 0, folder.Path(), "404");
  EXPECT_EQ(map->Places->Count(), 4);
}

}  // namespace
