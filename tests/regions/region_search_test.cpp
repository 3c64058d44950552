// The main window's place search and the filled lists of the workbench and the media dialog.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/name_tables.h"
#include "platform/ui/list_view.h"
#include "platform/ui/progress_bar.h"
#include "regions/region.h"
#include "tests/support/region_builder.h"

namespace {

std::vector<std::string> Captions(const TListView& list) {
  std::vector<std::string> captions;
  for (int i = 0; i < list.Count(); ++i) captions.push_back(list.Item(i)->Caption);
  return captions;
}

// Places along two named ways that cross at "Rozcestí", one place of a suppressed type.
std::unique_ptr<TOblast> SearchMap(TNazvyKonstant& names) {
  names.PlaceTypeNames[3] = "Rozhledna";
  names.PlaceTypeNames[25] = "Vrstevnice";
  auto map = std::make_unique<TOblast>();
  // The literal is split because a hex escape takes in every hex digit that follows: unsplit, the
  // d of "dol" would become part of the escape.
  AddTestPlace(*map, 1, "\xDA" "dol\xED", 16.0, 49.0);                     // Údolí
  AddTestPlace(*map, 2, "Rozcest\xED", 16.1, 49.0);                         // Rozcestí
  AddTestPlace(*map, 3, "Na vrchu", 16.2, 49.0)->PlaceType = 3;
  AddTestPlace(*map, 4, "Rozv\xE1\x9Eka", 16.3, 49.0)->PlaceType = 25;     // Rozvážka, suppressed
  AddTestPlace(*map, 5, "", 16.1, 49.1);
  // Ways 1 and 3 share a name, so place 2 has three ways but only two different way names.
  AddTestWay(*map, 1, 1, 2)->Name = "Lesn\xED cesta";
  AddTestWay(*map, 2, 2, 3)->Name = "Hlavn\xED";
  AddTestWay(*map, 3, 5, 2)->Name = "Lesn\xED cesta";
  map->LinkReferences(nullptr, 0);
  return map;
}

// Matching ignores case and accents: "ud" finds the place whose name starts with an accented
// capital U. One or two letters match only the start of a name, while three also match inside it
// and at a place type's name. So "ol" finds nothing but "dol" does, and "roz" also brings Na
// vrchu, whose type is Rozhledna. Place 4 starts with "Roz" too but stays out because of its type.
// A place without a name is found by its ID in brackets, "(5)".
TEST(FindPlaces, ShortTextsFindNameStartsAndLongerOnesAlsoPartsAndTypes) {
  struct TCase {
    const char* Text;
    std::vector<std::string> Rows;
  };
  const std::vector<TCase> cases = {
      {"ro", {"Rozcest\xED"}},
      {"roz", {"Rozcest\xED", "Na vrchu"}},
      {"ud", {"\xDA" "dol\xED"}},
      {"vr", {}},
      {"vrc", {"Na vrchu"}},
      {"rozh", {"Na vrchu"}},
      {"ol", {}},
      {"dol", {"\xDA" "dol\xED"}},
      {"es", {}},
      {"esn", {"Lesn\xED cesta x Hlavn\xED"}},
      {"lesn", {"Lesn\xED cesta x Hlavn\xED"}},
      {"hl", {"Hlavn\xED x Lesn\xED cesta"}},
      {"(", {"(5)"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    // A fresh map for each text, since a search leaves SearchDone set on places it lists.
    TNazvyKonstant names;
    std::unique_ptr<TOblast> map = SearchMap(names);
    TListView list;
    map->FindPlacesByText(list, c.Text, false, names);
    std::vector<std::string> rows = Captions(list);
    EXPECT_EQ(rows, c.Rows);
  }
}

TEST(FindPlaces, CrossingRowsNameBothWaysAndShowThePlace) {
  TNazvyKonstant names;
  std::unique_ptr<TOblast> map = SearchMap(names);
  TListView list;
  map->FindPlacesByText(list, "hlavn", false, names);
  // Rozcestí: the first other named way; Na vrchu has no other way and gets no row.
  ASSERT_EQ(Captions(list), std::vector<std::string>{"Hlavn\xED x Lesn\xED cesta"});
  EXPECT_EQ(list.Item(0)->Data, map->Places->FindById(2));
  EXPECT_EQ(list.Item(0)->ImageIndex, 0);
  EXPECT_TRUE(map->Places->FindById(2)->SearchDone);
  EXPECT_FALSE(map->Places->FindById(3)->SearchDone);

  // The same text with false gives the row "(5)" in the table above; with true the unnamed place
  // is left out. The count of zero also shows that the row of the previous search was removed.
  map->FindPlacesByText(list, "(", true, names);
  EXPECT_EQ(list.Count(), 0);
}

TEST(WorkbenchLists, FiltersMatchNameStartsAndEmptyFiltersNeedFullLists) {
  TNazvyKonstant names;
  std::unique_ptr<TOblast> map = SearchMap(names);
  auto object = std::make_unique<TEntita>();
  object->ID = 1;
  object->Name = "Rybn\xEDk";
  map->Objects->Add(object.release());
  TListView list;

  map->FillPlaceList(list, "", names, false, nullptr, 0);
  EXPECT_EQ(list.Count(), 0);
  map->FillPlaceList(list, "", names, true, nullptr, 0);
  // All five places, the unnamed one and the one of the suppressed type included.
  EXPECT_EQ(list.Count(), 5);
  // Unlike the search, this list also shows place 4, whose type the search suppresses. Case is
  // ignored here as well.
  map->FillPlaceList(list, "ROZ", names, false, nullptr, 0);
  EXPECT_EQ(Captions(list), (std::vector<std::string>{"Rozcest\xED", "Rozv\xE1\x9Eka"}));
  EXPECT_EQ(list.Item(0)->Data, map->Places->FindById(2));

  map->FillObjectList(list, "", names, false, nullptr, 0);
  EXPECT_EQ(list.Count(), 0);
  map->FillObjectList(list, "ryb", names, false, nullptr, 0);
  EXPECT_EQ(Captions(list), std::vector<std::string>{"Rybn\xEDk"});

  map->FillWayList(list, "", "", false, nullptr, 0);
  EXPECT_EQ(list.Count(), 0);
  map->FillWayList(list, "", "", true, nullptr, 0);
  EXPECT_EQ(list.Count(), 3);
  // Either way round, and one filter alone is enough with full lists off.
  map->FillWayList(list, "na", "roz", false, nullptr, 0);
  // Way 2 runs from Rozcestí to Na vrchu, so the filters "na" and "roz" fit it only with its ends
  // swapped. An unnamed caption would not tell the ways apart: the rows show the way's ID, not its
  // name.
  EXPECT_EQ(Captions(list), std::vector<std::string>{"2"});
  // The lower-case accented u matches the capital in the name of place 1, an end of way 1 alone.
  map->FillWayList(list, "", "\xFA", false, nullptr, 0);
  EXPECT_EQ(Captions(list), std::vector<std::string>{"1"});
}

// A changed filter over rows made from the map: rows go or stay, none is made, and a place
// without a row needs the full fill.
TEST(WorkbenchLists, ANarrowedFilterKeepsOrDropsTheRowsAndAWiderOneRefuses) {
  TNazvyKonstant names;
  std::unique_ptr<TOblast> map = SearchMap(names);
  TListView list;
  map->FillPlaceList(list, "", names, true, nullptr, 0);
  // A caption the map would not produce: if it survives the next call, the row was kept and not
  // filled again.
  list.Item(0)->Caption = "kept as it was";
  const TListItem* first = list.Item(0);
  ASSERT_TRUE(map->NarrowPlaceList(list, "", true));
  EXPECT_EQ(list.Count(), 5);
  EXPECT_EQ(list.Item(0), first) << "the rows stay";
  EXPECT_EQ(list.Item(0)->Caption, "kept as it was");
  ASSERT_TRUE(map->NarrowPlaceList(list, "ROZ", true));
  // Rows are compared by the places they point at, since the captions no longer have to match the
  // map.
  std::vector<const void*> kept;
  for (int i = 0; i < list.Count(); ++i) kept.push_back(list.Item(i)->Data);
  EXPECT_EQ(kept, (std::vector<const void*>{map->Places->FindById(2), map->Places->FindById(4)}));
  // With full lists on, an empty filter asks for five places but only two rows are left, so the
  // call returns false and the caller has to fill the list anew.
  EXPECT_FALSE(map->NarrowPlaceList(list, "", true));
  EXPECT_EQ(list.Count(), 2) << "refused: unchanged";
  // The same empty filter with full lists off matches no place, so no row is missing: the call
  // succeeds by dropping the two that are left.
  ASSERT_TRUE(map->NarrowPlaceList(list, "", false));
  EXPECT_EQ(list.Count(), 0) << "an empty filter lists nothing with full lists off";
}

TEST(WorkbenchLists, TheBarMovesEveryHundredElements) {
  TSyntheticRegionSize size;
  size.Places = 250;
  std::unique_ptr<TOblast> map = BuildSyntheticRegion(size);
  TNazvyKonstant names;
  TListView list;
  TProgressBar bar;
  std::vector<int> positions;
  bar.OnChange = [&](const TProgressBar& b) { positions.push_back(b.Position()); };
  bar.SetPosition(10);
  // Setting the start position may itself be recorded, so the list is emptied to hold only the
  // moves made by the fill.
  positions.clear();
  map->FillPlaceList(list, "", names, true, &bar, 50);
  // 250 places hold two full hundreds, so the bar moves twice, from 10 to 30 and then to 50. The
  // last 50 places cause no move of their own.
  EXPECT_EQ(positions, (std::vector<int>{30, 50}));
  EXPECT_EQ(list.Count(), 250);
}

TEST(MediaLists, WinterPhotosAndTextsGoToTheirListsSummerPhotosToNeither) {
  TOblast map;
  AddTestMedia(map, 1, "leto.jpg", mkSummerPhoto, "s");
  AddTestMedia(map, 2, "zima.jpg", mkWinterPhoto, "w");
  AddTestMedia(map, 3, "popis.txt", mkPlainText, "t");
  AddTestMedia(map, 4, "popis.rtf", mkRtfText, "r");
  TListView photos;
  TListView texts;
  // A row from an earlier fill, which must be gone afterwards.
  photos.Add()->Caption = "old";
  map.FillMediaLists(photos, texts);
  EXPECT_EQ(Captions(photos), std::vector<std::string>{"zima.jpg"});
  EXPECT_EQ(Captions(texts), (std::vector<std::string>{"popis.txt", "popis.rtf"}));
  // Rows keep the order of the media and point at the map's own items: the second text is the
  // fourth medium, at index 3.
  EXPECT_EQ(texts.Item(1)->Data, map.Media->Item(3));
}

}  // namespace
