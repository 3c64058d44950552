// The region file and the media file: bytes, round trips, the reader's rules, damaged files
// and failing saves.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "model/bulk_slabs.h"
#include "model/later_free.h"
#include "model/number_functions.h"
#include "model/tagged_field.h"
#include "platform/text/numbers.h"
#include "platform/ui/progress_bar.h"
#include "regions/list_walk.h"
#include "regions/region.h"
#include "tests/model/element_records.h"
#include "tests/regions/region_test_files.h"
#include "tests/support/region_builder.h"

namespace {

using namespace std::string_literals;

// A header record of a map without elements, ID 3, country 1 (whose default box it takes).
const std::string kEmptyCzechHeader =
    "\x00"
    "\x00" "3\x02" "\x01" "1\x02" "\x02" "Brno\x02"
    "\x06" "0\x02" "\x07" "0\x02" "\x08" "0\x02" "\x10" "0\x02" "\x09" "0\x02" "\x0F" "0\x02"
    "\x0A" "12.2\x02" "\x0B" "51.053763442\x02" "\x0C" "18.8\x02" "\x0D" "48.56223118\x02"
    "\x11\x00"s;

// Two places, a way, two media items and an object, linked.
std::unique_ptr<TOblast> SmallMap() {
  auto map = std::make_unique<TOblast>();
  map->SetFileName("5");
  map->ID = 5;
  map->CountryCode = 2;
  // Alpha names item 1 only, while Beta names 2 before 1, so tests can tell the order in which a
  // place names its media from the order in the media list.
  AddTestPlace(*map, 1, "Alpha", 16.5, 49.25)->MediaIds = {1};
  AddTestPlace(*map, 2, "Beta", 16.75, 49.5)->MediaIds = {2, 1};
  // This shape point lies east and south of both places, so the map's box depends on whether
  // shapes are counted.
  AddTestWay(*map, 1, 1, 2)->Shape->Add(16.9, 49.1);
  // The items take 11 and 6 bytes and stand one behind the other in the media stream, at offsets 0
  // and 11.
  AddTestMedia(*map, 1, "a.jpg", mkWinterPhoto, "first bytes");
  AddTestMedia(*map, 2, "b.txt", mkPlainText, "second");
  auto object = std::make_unique<TEntita>();
  object->ID = 1;
  object->Kind = okLine;
  object->NameDisplayMode = ndmMiddle;
  object->Vertices->Add(16.6, 49.3);
  map->Objects->Add(object.release());
  // Linking comes last, when everything that the IDs refer to has been added.
  map->LinkReferences(nullptr, 0);
  return map;
}

TEST(RegionFile, AMapWithoutElementsIsTheHeaderSectionOnly) {
  TScratchFolder folder;
  TOblast map;
  map.SetFileName("3");
  map.ID = 3;
  map.CountryCode = 1;
  map.Name = "Brno";
  ASSERT_TRUE(map.Save(folder.Path()));
  // The whole file is compared. The element counts are written even when they are 0, and no
  // section byte follows the header.
  EXPECT_EQ(ReadNative(folder / "3.obl"), kEmptyCzechHeader);
  EXPECT_FALSE(std::filesystem::exists(folder / "3.dat"));  // no media stream, no media file
}

// The section byte and the element writers' records, the last ending the section.
template <class List>
std::string SectionBytes(List& list, uint8_t section) {
  const auto elements = ElementsOf(list);
  return RecordBytes([&](FILE* f) {
    std::fputc(section, f);
    // The flag tells the reader what follows a record: 1 for another record, 0 for the end of the
    // section. An empty list would give the section byte alone.
    for (size_t i = 0; i < elements.size(); ++i) elements[i]->WriteRecord(f, i + 1 < elements.size() ? 1 : 0);
  });
}

// The expected records come from the same element writers that saving uses, so this test pins down
// the header, the order of the sections and how records are joined, not the fields inside a
// record.
TEST(RegionFile, SectionsFollowTheHeaderWithTheirRecords) {
  TScratchFolder folder;
  std::unique_ptr<TOblast> map = SmallMap();
  map->PlaceCount = 99;  // what was read; saving writes what there is and leaves this
  ASSERT_TRUE(map->Save(folder.Path()));
  EXPECT_EQ(map->PlaceCount, 99);
  // Saving works out the box anew. West and north come from the places (16.5 and 49.5), east and
  // south from the way's shape point (16.9 and 49.1), and the object's vertex lies inside.
  EXPECT_DOUBLE_EQ(map->West, 16.5);  // the box takes the way's shape point too
  EXPECT_DOUBLE_EQ(map->East, 16.9);
  EXPECT_DOUBLE_EQ(map->South, 49.1);

  std::string expected =
      "\x00"
      "\x00" "5\x02" "\x01" "2\x02"
      "\x06" "2\x02" "\x07" "1\x02" "\x08" "0\x02" "\x10" "1\x02" "\x09" "1\x02" "\x0F" "1\x02"
      "\x0A" "16.5\x02" "\x0B" "49.5\x02" "\x0C" "16.9\x02" "\x0D" "49.1\x02"
      "\x11\x00"s;
  expected += SectionBytes(*map->Places, 1) + SectionBytes(*map->Ways, 2);
  expected += RecordBytes([&](FILE* f) {
    std::fputc(3, f);
    map->Media->Item(0)->WriteRecord(f, ftNextRecord);
    map->Media->Item(1)->WriteRecord(f, ftEndOfSection);
  });
  expected += SectionBytes(*map->Objects, 4);
  EXPECT_EQ(ReadNative(folder / "5.obl"), expected);
  // The media file has no separators or lengths. Items can be told apart only by what their
  // records in the region file say.
  EXPECT_EQ(ReadNative(folder / "5.dat"), "first bytessecond");
}

TEST(RegionFile, ASavedMapLoadsAndSavesToTheSameBytes) {
  TScratchFolder first, second;
  // Large enough that its sections are read and written in several parts.
  std::unique_ptr<TOblast> built = BuildSyntheticRegion({.Places = 6000});
  ASSERT_TRUE(built->Save(first.Path()));
  std::unique_ptr<TOblast> loaded = LoadedMap(first.Path(), "7");
  EXPECT_EQ(loaded->Places->Count(), 6000);
  EXPECT_EQ(loaded->Ways->Count(), built->Ways->Count());
  EXPECT_EQ(loaded->Media->Count(), built->Media->Count());
  EXPECT_EQ(loaded->Objects->Count(), built->Objects->Count());
  EXPECT_EQ(loaded->PlaceCount, 6000);
  // Writing goes to a second folder so that both results can be compared byte for byte. Anything
  // lost, reordered or reformatted by loading would show as a difference.
  ASSERT_TRUE(loaded->Save(second.Path()));
  EXPECT_EQ(ReadNative(second / "7.obl"), ReadNative(first / "7.obl"));
  EXPECT_EQ(ReadNative(second / "7.dat"), ReadNative(first / "7.dat"));
}

TEST(RegionFile, AReadMapsSlabsGoWithItsLastElement) {
  TScratchFolder folder;
  std::unique_ptr<TOblast> built = BuildSyntheticRegion({.Places = 6000});
  ASSERT_TRUE(built->Save(folder.Path()));
  // The baseline is taken while the built map is still alive, so later differences come from the
  // loaded map alone.
  const int64_t before = BulkSlabCount();
  std::unique_ptr<TOblast> loaded = LoadedMap(folder.Path(), "7");
  EXPECT_GT(BulkSlabCount(), before);
  // An element may outlive its map, as one moved into a joined map does.
  std::unique_ptr<THrana> moved(loaded->Ways->First());
  // The way must leave the list before the map goes, or the map would delete it too. Letting go of
  // both its places keeps it from pointing at places that are about to be freed.
  loaded->Ways->Remove(moved.get());
  moved->SetPlace(1, nullptr);
  moved->SetPlace(2, nullptr);
  loaded.reset();
  // Memory of the map may be freed after the reset has returned, so the count means something only
  // after this wait.
  WaitForLaterFrees();
  EXPECT_GT(BulkSlabCount(), before);  // the moved way's slab
  // Reading the way's points after its map is gone shows that the slab behind them is still held.
  // Freeing this last element then brings the count back to the baseline.
  EXPECT_GT(moved->Shape->Count() + moved->Profile->Count(), 0);
  moved.reset();
  EXPECT_EQ(BulkSlabCount(), before);
}

TEST(RegionFile, LoadingAdvancesTheBarWithinItsShare) {
  TScratchFolder folder;
  ASSERT_TRUE(BuildSyntheticRegion({.Places = 500})->Save(folder.Path()));
  TProgressBar bar;
  // The start value is set before the handler is attached, so only changes made by loading are
  // recorded.
  bar.SetPosition(10);
  std::vector<int> positions;
  bar.OnChange = [&](const TProgressBar& changed) { positions.push_back(changed.Position()); };
  TOblast map;
  map.SetFileName("7");
  map.Load(folder.Path(), true, true, "", &bar, 60);
  ASSERT_GT(positions.size(), 2u);
  EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
  // Half of the share to reading (updated every 10000 bytes), half to linking.
  EXPECT_LE(positions.back(), 70);
  // The bar starts at 10 and the share is 60, so loading may not pass 70. It must get to at least
  // 65, well beyond the 40 at which the reading half ends.
  EXPECT_GE(positions.back(), 65);
}

TEST(RegionFile, AMediaItemAtOffsetZeroIsKept) {
  TScratchFolder folder;
  ASSERT_TRUE(SmallMap()->Save(folder.Path()));
  std::unique_ptr<TOblast> map = LoadedMap(folder.Path(), "5");
  ASSERT_EQ(map->Media->Count(), 2);
  const TData* first = map->Media->Item(0);
  // Offset 0 is a valid position, that of the first item, and must not be taken for an item
  // without data.
  EXPECT_EQ(first->Offset, 0);
  EXPECT_EQ(first->FileName, "a.jpg");
  // Linked to the places that name it, in the order they name them.
  TUzel* beta = map->Places->FindById(2);
  ASSERT_EQ(beta->Media->Count(), 2);
  // Beta names its media as 2, 1, so item 1 comes second here although it is first in the map's
  // list.
  EXPECT_EQ(beta->Media->Item(1), first);
  ASSERT_TRUE(first->SaveToFile(folder / "out.jpg", map->MediaStream.get()));
  EXPECT_EQ(ReadNative(folder / "out.jpg"), "first bytes");
}

TEST(RegionFile, MediaBytesBehindEveryItemAreNotCarriedOn) {
  TScratchFolder folder;
  std::unique_ptr<TOblast> map = SmallMap();
  map->BackupMap = false;
  ASSERT_TRUE(map->Save(folder.Path()));
  // Taken once from the full map: 11 + 6 = 17 bytes, of which the first 11 belong to the item at
  // offset 0.
  const std::string media = ReadNative(folder / "5.dat");
  // Bytes that a save cut short once left behind the items: the item at offset 0 counts too.
  struct TCase {
    const char* Items;
    int32_t RemovedId;
    int64_t Size;
  } const cases[] = {{"both items", 0, 17}, {"only the one at offset 0", 2, 11}};
  for (const TCase& c : cases) {
    std::unique_ptr<TOblast> edited = SmallMap();
    edited->BackupMap = false;
    if (c.RemovedId != 0) {
      const std::unique_ptr<TData> removed(edited->Media->Item(c.RemovedId - 1));
      // The places let go of the item before it leaves the media list, because this block owns it
      // and frees it at its end.
      edited->DetachMediaFromPlaces(removed.get(), false);
      edited->Media->Remove(removed.get());
    }
    ASSERT_TRUE(edited->Save(folder.Path()));
    // The media file gets both items and some extra bytes whatever the region file names. With
    // item 2 removed, its 6 bytes are surplus as well, and only 11 may remain.
    WriteNative(folder / "5.dat", media + "left over");
    std::unique_ptr<TOblast> loaded = LoadedMap(folder.Path(), "5");
    ASSERT_TRUE(loaded->MediaStream) << c.Items;
    // The surplus is already cut off when the map is loaded, at the end of the last item named,
    // and the next save writes the shortened stream.
    EXPECT_EQ(loaded->MediaStream->Size(), c.Size) << c.Items;
    ASSERT_TRUE(loaded->Save(folder.Path()));
    EXPECT_EQ(ReadNative(folder / "5.dat"), media.substr(0, static_cast<size_t>(c.Size))) << c.Items;
  }
}

TEST(RegionFile, PlacesLoadInNameOrderAndObjectsGetTheirDefaultNameMode) {
  TScratchFolder folder;
  TOblast map;
  map.SetFileName("6");
  // The places are added out of name order, so the order found after loading must come from the
  // reader.
  for (const auto& [id, name] : {std::pair{1, "Zl\xEDn"}, {2, "Brno"}, {3, "Cheb"}}) AddTestPlace(map, id, name, 16, 49);
  for (const int32_t kind : {okArea, okLine, okLabel}) {
    auto object = std::make_unique<TEntita>();
    object->ID = kind;
    object->Kind = kind;
    object->Type = 3;  // area type 3 shows its name in the middle; lines run it along
    map.Objects->Add(object.release());
  }
  ASSERT_TRUE(map.Save(folder.Path()));
  std::unique_ptr<TOblast> loaded = LoadedMap(folder.Path(), "6");
  std::string names;
  for (TUzel* place = loaded->Places->First(); place != nullptr; place = loaded->Places->Next()) names += place->Name + " ";
  EXPECT_EQ(names, "Brno Cheb Zl\xEDn ");
  std::string modes;
  for (TEntita* object = loaded->Objects->First(); object != nullptr; object = loaded->Objects->Next()) {
    modes += std::to_string(object->NameDisplayMode);
  }
  // One digit for each object in the order added: the area has 2, the line and the label have 3.
  // No mode was set before saving.
  EXPECT_EQ(modes, "233");
}

// A region file of one place, named by the text given.
std::string OnePlaceFile(const std::string& name) {
  // \x02 ends a field when another follows, and \x00 ends the last field along with its section.
  // The s suffix keeps the zero bytes, at which a plain C string would stop. Literals are split so
  // that a digit of the text is not read as part of the hex escape before it.
  return "\x00\x00" "1\x02\x11\x00"
         "\x01\x00" "4\x02\x01"s + name + "\x02\x04" "16\x02\x05" "49\x02\x07" "5\x00"s;
}

// A region file of places only, one record per (name, longitude text) given, IDs from 1.
std::string PlacesFile(const std::vector<std::pair<std::string, std::string>>& places) {
  std::string file = "\x00\x00" "1\x02\x11\x00" "\x01"s;
  for (size_t i = 0; i < places.size(); ++i) {
    // A record ends with \x01 when another follows and with \x00 when it is the last, so a list of
    // two gives one of each.
    file += "\x00"s + std::to_string(i + 1) + "\x02\x01"s + places[i].first + "\x02\x04"s + places[i].second +
            "\x02\x05" "49\x02\x07" "5"s + (i + 1 < places.size() ? "\x01"s : "\x00"s);
  }
  return file;
}

// The texts cover signs, long fractions, more digits than a double can hold, 2^53 + 1, which a
// double cannot represent, an exponent, a decimal comma and leading zeros. Each must give the same
// double as the general conversion.
TEST(RegionFile, PlainNumbersReadAsTheGeneralConversionReadsThem) {
  const std::vector<std::string> texts = {
      "16", "-16.25", "0.1", "16.123456789012345", "-0", "49.999999999999999", "0.000123456789012345",
      "9007199254740993", "123456789012345678901234", "0.00000000000000000000001", "1E-5", "16,5", "007.50"};
  std::vector<std::pair<std::string, std::string>> places;
  // The names run from P100 upwards with equal length, so name order is input order and the loop
  // below can match places to texts by position.
  for (size_t i = 0; i < texts.size(); ++i) places.emplace_back("P" + std::to_string(100 + i), texts[i]);
  TScratchFolder folder;
  WriteNative(folder / "1.obl", PlacesFile(places));
  std::unique_ptr<TOblast> map = LoadedMap(folder.Path(), "1");
  ASSERT_EQ(map->Places->Count(), static_cast<int32_t>(texts.size()));
  size_t i = 0;
  for (TUzel* place = map->Places->First(); place != nullptr; place = map->Places->Next(), ++i) {
    const double expected = StrToFloatDecimalComma(texts[i]);
    // The bytes are compared because == treats -0 and 0 as equal and would miss a lost sign.
    EXPECT_EQ(std::memcmp(&place->Longitude, &expected, sizeof expected), 0) << texts[i];
  }
}

TEST(RegionFile, ANumberThatDoesNotConvertEndsALargeSectionWhereItStands) {
  std::vector<std::pair<std::string, std::string>> places;
  // Record 6543 carries the number that does not convert. Thousands of sound records follow it, so
  // parts of the section behind the damage may already have been read.
  for (int i = 1; i <= 9000; ++i) places.emplace_back("Place " + std::to_string(100000 + i), i == 6543 ? "16x" : "16");
  TScratchFolder folder;
  WriteNative(folder / "1.obl", PlacesFile(places) + "\x04\x00" "1\x02\x05\x00"s);
  TOblast map;
  map.SetFileName("1");
  EXPECT_THROW(map.Load(folder.Path(), true, true, "", nullptr, 100), EConvertError);
  // Exactly the 6542 records before the damage are taken, in order. Neither the later places nor
  // the object section may show up, as if the file had been read from front to back.
  ASSERT_EQ(map.Places->Count(), 6542);
  EXPECT_EQ(map.Places->First()->ID, 1);
  EXPECT_EQ(map.Objects->Count(), 0);
}

TEST(RegionFile, ALargeFileReadInPartsThatGiveBackTheirPagesKeepsEveryRecord) {
  // Enough records and bytes that parts give back pages as they go and the first spans go
  // while later parts are still being read; nothing read must have come from a page given back.
  std::vector<std::pair<std::string, std::string>> places;
  for (int i = 0; i < 24000; ++i) {
    // Each name has 593 characters, so the names alone come to about 14 MB. The filler letter
    // changes from record to record, which makes text taken from the wrong record visible.
    places.emplace_back("Place " + std::to_string(100000 + i) + " " + std::string(580, static_cast<char>('a' + i % 26)),
                        std::to_string(16 + i % 3));
  }
  TScratchFolder folder;
  WriteNative(folder / "1.obl", PlacesFile(places));
  std::unique_ptr<TOblast> map = LoadedMap(folder.Path(), "1");
  ASSERT_EQ(map->Places->Count(), static_cast<int32_t>(places.size()));
  for (const TUzel* place : *map->Places) {
    // The ID, not the list position, leads back to the source record: IDs start at 1 and the
    // vector at 0.
    const auto& [name, longitude] = places[static_cast<size_t>(place->ID - 1)];
    ASSERT_EQ(place->Name, name) << place->ID;
    ASSERT_EQ(place->Longitude, std::stod(longitude)) << place->ID;
  }
}

TEST(RegionFile, PlacesOfALargeFileStandAsSortedInsertsWouldPutThem) {
  // Mostly in name order, as saved maps are, with names out of order and names equal to the
  // one before, so that every path of the ordered insert is taken in every part.
  std::vector<std::pair<std::string, std::string>> places;
  std::string previous;
  for (int i = 0; i < 4500; ++i) {
    std::string name = "Place " + std::to_string(10000 + i);
    // These names sort before every "Place" name and so go to the front, away from the end where
    // most inserts happen.
    if (i % 50 == 49) name = "Name " + std::to_string(i % 7);
    // For i = 50 this gives "Place 10047", the name already used at i = 47, so the place goes
    // inside the list behind its equal.
    if (i % 50 == 0 && i > 0) name = "Place " + std::to_string(10000 + i - 3);  // after one that went inside
    // Repeats the last "Place" name. The first time is at i = 36, which takes "Place 10035" from
    // the record before.
    if (i % 37 == 36) name = previous;
    places.emplace_back(name, "16");
    if (name.starts_with("Place")) previous = name;
  }
  TScratchFolder folder;
  WriteNative(folder / "1.obl", PlacesFile(places));
  std::unique_ptr<TOblast> map = LoadedMap(folder.Path(), "1");

  // The reference is built by inserting the same names one at a time in file order. Comparing IDs
  // also settles the order among equal names, which the names alone could not show.
  TUkazateleNaUzly expected;
  std::vector<std::unique_ptr<TUzel>> owned;
  for (size_t i = 0; i < places.size(); ++i) {
    owned.push_back(std::make_unique<TUzel>());
    owned.back()->ID = static_cast<int32_t>(i + 1);
    owned.back()->Name = places[i].first;
    expected.InsertSortedByName(owned.back().get());
  }
  std::vector<int32_t> expectedIds, loadedIds;
  for (TUzel* place = expected.First(); place != nullptr; place = expected.Next()) expectedIds.push_back(place->ID);
  for (TUzel* place = map->Places->First(); place != nullptr; place = map->Places->Next()) loadedIds.push_back(place->ID);
  EXPECT_EQ(loadedIds, expectedIds);
}

// The IDs in list order after inserting the places one by one, by name, into a list holding
// the given places first.
std::vector<int32_t> IdsAfterSortedInserts(const TUkazateleNaUzly& own,
                                           const std::vector<std::pair<std::string, std::string>>& places,
                                           int32_t firstId) {
  TUkazateleNaUzly expected;
  std::vector<std::unique_ptr<TUzel>> owned;
  for (const TUzel* place : own) {
    owned.push_back(std::make_unique<TUzel>());
    owned.back()->ID = place->ID;
    owned.back()->Name = place->Name;
    // The places already there are added in the order given and not sorted again. Only the new
    // ones go through the sorted insert, as in a merge.
    expected.Add(owned.back().get());
  }
  for (size_t i = 0; i < places.size(); ++i) {
    owned.push_back(std::make_unique<TUzel>());
    // The ID matters for the order as well as for the result, because a place without a name is
    // sorted by the form its ID gives.
    owned.back()->ID = firstId + static_cast<int32_t>(i);
    owned.back()->Name = places[i].first;
    expected.InsertSortedByName(owned.back().get());
  }
  std::vector<int32_t> ids;
  for (const TUzel* place : expected) ids.push_back(place->ID);
  return ids;
}

std::vector<int32_t> IdsOf(const TUkazateleNaUzly& places) {
  std::vector<int32_t> ids;
  for (const TUzel* place : places) ids.push_back(place->ID);
  return ids;
}

TEST(RegionFile, PlacesInReverseOrderLoadAndMergeAsSortedInsertsWouldPutThem) {
  // Reverse name order, names three times over, and names that differ only in case, in an
  // accent or by an unnamed place's ID form.
  const char* const forms[] = {"Place ", "place ", "Pl\xE1""ce ", "PLACE "};
  std::vector<std::pair<std::string, std::string>> places;
  for (int i = 1000; i > 0; --i) {
    // Twelve neighbouring values of i share one number and go through the four forms three at a
    // time: 24 to 26 give "Place 1002", 27 to 29 "place 1002", and so on up to 35. Every 97th
    // place has no name.
    const std::string name = i % 97 == 0 ? "" : forms[i / 3 % 4] + std::to_string(1000 + i / 12);
    places.emplace_back(name, "16");
  }
  // Place i has ID 1001 - i, so ID 31 belongs to i = 970 = 10 * 97, one of the unnamed places.
  // This name is therefore equal to the text that place is sorted by.
  places.emplace_back("(31)", "16");  // as the unnamed place 31 shows
  TScratchFolder folder;
  WriteNative(folder / "1.obl", PlacesFile(places));
  std::unique_ptr<TOblast> map = LoadedMap(folder.Path(), "1");
  TUkazateleNaUzly none;
  EXPECT_EQ(IdsOf(*map->Places), IdsAfterSortedInserts(none, places, 1));

  // The expected order is worked out before the merge changes the map. The file's IDs start at 1
  // and are moved up by MaxId + 1: with 1001 places loaded, the first one merged gets 1003.
  const std::vector<int32_t> merged = IdsAfterSortedInserts(*map->Places, places, map->Places->MaxId() + 2);
  // The file is merged into a map loaded from it, so every incoming name meets an equal one
  // already in the list.
  map->MergeRegionFile(nullptr, 60, folder.Path(), "1");
  EXPECT_EQ(IdsOf(*map->Places), merged);
}

// The misread text becomes "30" and everything read before it in the field is dropped. In
// "a18.$92822b18.$92822c" the first occurrence drops "a", the second drops "30b", and the final
// "c" is kept, giving "30c". A text one digit short stays as it is.
TEST(RegionFile, TheOldMisreadTextReadsAsThirty) {
  const std::pair<std::string, std::string> cases[] = {
      {"18.$92822", "30"},
      {"Vrch 18.$92822", "30"},           // what stood before it goes
      {"18.$92822 m", "30 m"},            // what follows it is kept
      {"a18.$92822b18.$92822c", "30c"},   // each occurrence starts afresh
      {"18.$9282", "18.$9282"},
  };
  for (const auto& [stored, read] : cases) {
    TScratchFolder folder;
    WriteNative(folder / "1.obl", OnePlaceFile(stored));
    std::unique_ptr<TOblast> map = LoadedMap(folder.Path(), "1");
    ASSERT_EQ(map->Places->Count(), 1);
    EXPECT_EQ(map->Places->First()->Name, read) << stored;
  }
}

TEST(RegionFile, ARouteFileKeepsTheMapsHeaderAndMaySkipPlacesAndWays) {
  TScratchFolder folder;
  // Header with ID 77, two places, a way between them, an object, and a section 5 whose content is
  // not a route.
  const std::string file = "\x00\x00" "77\x02\x11\x00"
                           "\x01\x00" "1\x02\x01" "A\x02\x07" "5\x01\x00" "2\x02\x01" "B\x02\x07" "5\x00"
                           "\x02\x00" "1\x02\x01" "1\x02\x02" "2\x02\x07\x00"
                           "\x04\x00" "1\x02\x05\x00"
                           "\x05\x00" "not a map record\x01"s;
  WriteNative(folder / "trasa.t", file);
  WriteNative(folder / ".dat", "media");  // the media file of a map without a stem
  for (const bool placesAndWays : {true, false}) {
    TOblast map;
    // The ID must still be -1 after loading: the 77 in the route file's header does not replace
    // the map's own.
    map.ID = -1;
    // The route record is no route's: what was read of it comes back, and the state says so.
    TRegionFileState state{};
    const std::unique_ptr<TTrasa> route =
        map.Load(folder.Path(), true, placesAndWays, folder / "trasa.t", nullptr, 100, &state);
    ASSERT_NE(route, nullptr);
    EXPECT_EQ(route->Places->Count(), 0);
    EXPECT_EQ(state, TRegionFileState::Damaged);
    EXPECT_EQ(map.ID, -1);
    // With placesAndWays false both sections are passed over without being kept, yet reading goes
    // on to the object behind them.
    EXPECT_EQ(map.Places->Count(), placesAndWays ? 2 : 0);
    EXPECT_EQ(map.Ways->Count(), placesAndWays ? 1 : 0);
    EXPECT_EQ(map.Objects->Count(), 1);
    EXPECT_FALSE(map.MediaStream);  // the route section ends the read before the media file
    if (placesAndWays) {
      EXPECT_EQ(map.Ways->First()->Place2, map.Places->FindById(2));
    }
  }
}

TEST(RegionFile, AFileThatCannotBeReadLeavesTheMapAsItWas) {
  TScratchFolder folder;
  std::unique_ptr<TOblast> map = SmallMap();
  const TMediaStream* stream = map->MediaStream.get();
  // The folder holds no region file. Loading must find this out before it clears anything, so the
  // places and even the same media stream object are still there afterwards.
  EXPECT_EQ(map->Load(folder.Path(), true, true, "", nullptr, 100), nullptr);
  EXPECT_EQ(map->Places->Count(), 2);
  EXPECT_EQ(map->MediaStream.get(), stream);
}

TEST(RegionFile, EveryCutOfAFileLoadsWhatIsWholeAndWritesNothing) {
  TScratchFolder source;
  std::unique_ptr<TOblast> small = SmallMap();
  small->Name = "Cut";
  // Gives the last header field some content, so that cuts also fall inside it.
  small->Joins->Parse("4S1;");
  ASSERT_TRUE(small->Save(source.Path()));
  const std::string whole = ReadNative(source / "5.obl");
  TScratchFolder folder;
  WriteNative(folder / "5.dat", ReadNative(source / "5.dat"));
  // Goes through every length from an empty file to the whole one. Only the last round has to
  // yield everything, so the object and the joins are checked there alone.
  for (size_t length = 0; length <= whole.size(); ++length) {
    WriteNative(folder / "5.obl", whole.substr(0, length));
    // The snapshot covers the whole folder: loading a cut file must neither repair it nor leave
    // anything beside it.
    const auto before = FolderSnapshot(folder.Path());
    std::unique_ptr<TOblast> map;
    // A cut is not an error to the caller. Loading just ends at the last whole piece, unlike a
    // number that does not convert, which raises.
    ASSERT_NO_THROW(map = LoadedMap(folder.Path(), "5")) << length;
    EXPECT_EQ(FolderSnapshot(folder.Path()), before);
    EXPECT_LE(map->Places->Count(), 2);
    // A way is kept only with both its end places.
    for (THrana* way = map->Ways->First(); way != nullptr; way = map->Ways->Next()) {
      EXPECT_NE(way->Place1, nullptr);
      EXPECT_NE(way->Place2, nullptr);
    }
    if (length == whole.size()) {
      EXPECT_EQ(map->Objects->Count(), 1);
      EXPECT_EQ(map->Joins->ToText(), "4S1;");
    }
  }
}

TEST(RegionFile, TheStateTellsWhetherTheFileWasReadWholeCutShortDamagedOrNotAtAll) {
  TScratchFolder source;
  ASSERT_TRUE(SmallMap()->Save(source.Path()));
  const std::string whole = ReadNative(source / "5.obl");
  const std::string damaged = "\x00\x00" "1\x02\x11\x00" "\x01\x00" "1\x02\x01" "A\x02\x04" "16,x\x02\x07" "5\x00"s;
  const struct {
    const char* Name;
    std::optional<std::string> Bytes;
    TRegionFileState State;
  } cases[] = {{"whole", whole, TRegionFileState::Whole},
               {"cut inside a record", whole.substr(0, whole.size() - 2), TRegionFileState::CutShort},
               {"a number that does not convert", damaged, TRegionFileState::Damaged},
               {"missing", std::nullopt, TRegionFileState::Unreadable}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TScratchFolder folder;
    if (c.Bytes) WriteNative(folder / "5.obl", *c.Bytes);
    TOblast map;
    map.SetFileName("5");
    TRegionFileState state{};
    try {
      map.Load(folder.Path(), true, true, "", nullptr, 100, &state);
    } catch (const EConvertError&) {
      // Only the damaged file may raise. The state is checked after the catch, so it has to be set
      // before the exception leaves Load.
      EXPECT_EQ(c.State, TRegionFileState::Damaged);
    }
    EXPECT_EQ(state, c.State);
  }
}

// Every header member, for comparing headers whole.
std::string HeaderFields(const THlavickaOblasti& header) {
  std::ostringstream out;
  // 17 digits are enough to tell any two different doubles apart, so equal text means equal
  // coordinates.
  out.precision(17);
  out << header.ID << '|' << header.CountryCode << '|' << header.Name << '|' << header.AdminName << '|'
      << header.AdminEmail << '|' << header.Note << '|' << header.PlaceCount << '|' << header.WayCount << '|'
      << header.SummerPhotoCount << '|' << header.WinterPhotoCount << '|' << header.TextCount << '|'
      << header.ObjectCount << '|' << header.West << '|' << header.North << '|' << header.East << '|' << header.South
      << '|' << header.KeywordText << '|' << header.Joins->ToText();
  return out.str();
}

TEST(RegionFile, BothReadersKeepTheHeaderFieldsCompletedBeforeACut) {
  const std::pair<int, std::string> fields[] = {
      {0, "5"}, {1, "2"}, {2, "Jesen\xEDky"}, {3, "Spr\xE1vce"}, {4, "a@b.cz"}, {5, "Pozn\xE1mka"}, {6, "2"},
      {7, "1"}, {8, "0"}, {16, "1"}, {9, "1"}, {15, "1"}, {10, "16.5"}, {11, "49.5"}, {12, "16.9"}, {13, "49.1"},
      {14, "kl\xED\xE8"}, {17, "4S1;"}};
  // Starts with the section byte, so the first field, a tag, "5" and its terminator, is complete
  // at length 4 and the second at 7.
  std::string header = "\x00"s;
  std::vector<size_t> completedAt;  // the length at which each field has its terminator
  for (const auto& [tag, value] : fields) {
    header += static_cast<char>(tag) + value + (tag == 17 ? "\x00"s : "\x02"s);
    completedAt.push_back(header.size());
  }
  const std::string places = "\x01\x00" "1\x02\x01" "A\x02\x07" "5\x00"s;
  TScratchFolder folder;
  for (size_t length = 1; length <= header.size(); ++length) {
    WriteNative(folder / "5.obl", header.substr(0, length) + (length == header.size() ? places : ""));
    THlavickaOblasti expected;
    // Adds up the fields whose terminator lies within the cut. A cut at 6 keeps the ID but not the
    // country, although the country's digit is already in the file.
    for (size_t i = 0; i < std::size(fields) && completedAt[i] <= length; ++i) {
      expected.ReadHeaderField(fields[i].first, fields[i].second);
    }
    std::unique_ptr<TOblast> full = LoadedMap(folder.Path(), "5");
    // The header-only reader goes through the same cuts, since both readers must agree on what
    // counts as a completed field.
    THlavickaOblasti headerOnly;
    headerOnly.ReadHeader(folder.Path(), "5");
    EXPECT_EQ(HeaderFields(*full), HeaderFields(expected)) << "cut at " << length;
    EXPECT_EQ(HeaderFields(headerOnly), HeaderFields(expected)) << "cut at " << length;
  }
}

TEST(RegionFile, ANumberThatDoesNotConvertRaisesAfterTheWholeRecordsAreTaken) {
  TScratchFolder folder;
  // Places A and B are whole and the third has "16,x" as a number. The way section behind it is
  // sound but is never reached.
  const std::string file = "\x00\x00" "1\x02\x11\x00"
                           "\x01\x00" "1\x02\x01" "A\x02\x07" "5\x01\x00" "2\x02\x01" "B\x02\x07" "5\x01"
                           "\x00" "3\x02\x04" "16,x\x02\x07" "5\x00"
                           "\x02\x00" "1\x02\x01" "1\x02\x02" "2\x02\x07\x00"s;
  WriteNative(folder / "1.obl", file);
  WriteNative(folder / "1.dat", "bytes");
  TOblast map;
  map.SetFileName("1");
  EXPECT_THROW(map.Load(folder.Path(), true, true, "", nullptr, 100), EConvertError);
  EXPECT_EQ(map.Places->Count(), 2);
  EXPECT_EQ(map.Ways->Count(), 0);  // its section came after the damage
  ASSERT_TRUE(map.MediaStream);
  // The media file is still opened after the damage, and its 5 bytes are kept although no item
  // names them, unlike after a whole read, which cuts such bytes off.
  EXPECT_EQ(map.MediaStream->Size(), 5);
}

TEST(RegionFile, BackupsAreCopiesOfWhatWasSaved) {
  TScratchFolder folder;
  std::unique_ptr<TOblast> map = SmallMap();
  ASSERT_TRUE(map->Save(folder.Path()));
  map->Places->First()->Name = "Changed";
  ASSERT_TRUE(map->Save(folder.Path()));
  // After the second save the backup holds the changed map, so it is a copy of the latest save and
  // not of the one before.
  EXPECT_EQ(ReadNative(folder / "Zaloha/5.obl"), ReadNative(folder / "5.obl"));
  EXPECT_EQ(ReadNative(folder / "Zaloha/5.dat"), ReadNative(folder / "5.dat"));

  TScratchFolder plain;
  map->BackupMap = false;
  ASSERT_TRUE(map->Save(plain.Path()));
  EXPECT_FALSE(std::filesystem::exists(plain / "Zaloha"));
}

TEST(RegionFile, SavingAppendsTheJournalAndTellsWhenItCannot) {
  TScratchFolder folder;
  std::unique_ptr<TOblast> map = SmallMap();
  map->AddJournalEntry("ODSTRANENI " + map->Places->First()->ToText());
  ASSERT_TRUE(map->Save(folder.Path()));
  EXPECT_EQ(ReadNative(folder / "5.txt"), "ODSTRANENI " + map->Places->First()->ToText() + "\r\n");
  EXPECT_EQ(map->Journal.Count(), 0);

  std::filesystem::remove(folder / "5.txt");
  // A directory in the place of the journal file makes appending to it fail, while the region file
  // can still be written.
  std::filesystem::create_directory(folder / "5.txt");
  map->AddJournalEntry("ODSTRANENI " + map->Places->First()->ToText());
  map->Name = "Saved all the same";
  // The result is false because of the journal alone: the region file already has the new name, so
  // a caller cannot take false to mean that nothing was saved.
  EXPECT_FALSE(map->Save(folder.Path()));
  EXPECT_EQ(map->Journal.Count(), 1);  // kept for the next save
  EXPECT_NE(ReadNative(folder / "5.obl").find("Saved all the same"), std::string::npos);
}

TEST(RegionFile, AFailedSaveLeavesTheOldFiles) {
  TScratchFolder folder;
  std::unique_ptr<TOblast> map = SmallMap();
  // Saving does not create the missing folder, and nothing may appear in its parent.
  EXPECT_FALSE(map->Save(folder / "missing/"));
  EXPECT_TRUE(FolderSnapshot(folder.Path()).empty());

  // The media file cannot replace what stands in its place: neither file is replaced.
  map->BackupMap = false;
  ASSERT_TRUE(map->Save(folder.Path()));
  std::filesystem::remove(folder / "5.dat");
  // A directory under the media file's name cannot be replaced by a file. The region file must
  // then stay old too, since its records and the media bytes have to match.
  std::filesystem::create_directory(folder / "5.dat");
  const auto before = FolderSnapshot(folder.Path());
  map->Places->First()->Name = "Changed";
  EXPECT_FALSE(map->Save(folder.Path()));
  EXPECT_EQ(FolderSnapshot(folder.Path()), before);
}

// A read-only region or media file is not replaced through its writable folder.
TEST(RegionFile, ASaveOverAReadOnlyFileRefusesAndChangesNothing) {
  for (const char* file : {"5.obl", "5.dat"}) {
    TScratchFolder folder;
    std::unique_ptr<TOblast> map = SmallMap();
    ASSERT_TRUE(map->Save(folder.Path()));
    // Only the file is made read-only. Its folder still allows replacing it by a rename, so the
    // save has to look at the file's own permissions.
    std::filesystem::permissions(folder / file, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    const auto before = FolderSnapshot(folder.Path());
    map->Places->First()->Name = "Changed";
    EXPECT_FALSE(map->Save(folder.Path())) << file;
    EXPECT_EQ(FolderSnapshot(folder.Path()), before) << file;
    // Gives write access back so that the scratch folder can be cleared away.
    std::filesystem::permissions(folder / file, std::filesystem::perms::owner_all);
  }
}

}  // namespace
