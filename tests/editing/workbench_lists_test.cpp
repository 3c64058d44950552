// The workbench's lists: sort toggles, keys by column (Czech collation for texts, values for
// numbers), the join list, and the edits the workbench journals itself.

#include "editing/workbench_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/workbench_edits.h"
#include "model/map_object.h"
#include "model/name_tables.h"
#include "model/place.h"
#include "platform/ui/list_view.h"
#include "regions/region_header_list.h"
#include "regions/region_joins.h"
#include "tests/regions/journal_test_support.h"
#include "tests/support/region_builder.h"

namespace {

// Checks what the workbench's lists show and in which order, and that its edits can be undone.
// Rows are filled from a map, sorted in place and read back by their captions. The caption depends
// on the list: a place's name, a way's ID, or a joined map's name or number. The journal tests
// keep the map's text from before an edit and compare it with the text after one undo.
std::vector<std::string> Captions(const TListView& list) {
  std::vector<std::string> captions;
  for (int i = 0; i < list.Count(); ++i) captions.push_back(list.Item(i)->Caption);
  return captions;
}

// Column 0 ascending is the state a new sort starts in, so the first click on column 0 already
// turns it to descending.
TEST(WorkbenchSortTest, TheSameColumnTogglesAndAnotherStartsAscending) {
  TListSort sort;
  sort.Click(0);
  EXPECT_EQ(sort.Column, 0);
  EXPECT_FALSE(sort.Ascending);
  sort.Click(0);
  EXPECT_TRUE(sort.Ascending);
  sort.Click(0);
  // Column 0 is descending at this point, so the ascending order below is not carried over from
  // it.
  sort.Click(3);
  EXPECT_EQ(sort.Column, 3);
  EXPECT_TRUE(sort.Ascending);
}

class WorkbenchListTest : public testing::Test {
 protected:
  TOblast map;
  TNazvyKonstant names;
  TListView list;

  WorkbenchListTest() {
    names.FillFromFile("");
    // "ch" sorts after "h" in Czech; the IDs sort as numbers, not as texts.
    AddTestPlace(map, 10, "Chrudim", 16.1, 49.9)->Altitude = 250;
    AddTestPlace(map, 2, "Hodon\xEDn", 17.1, 48.8)->Altitude = 1000;
    AddTestPlace(map, 7, "Adamov", 16.6, 49.3)->Altitude = 90.5;
    map.FillPlaceList(list, "", names, true, nullptr, 0);
  }

  std::vector<std::string> SortedBy(TWorkbenchList kind, int column, bool ascending) {
    SortWorkbenchList(list, kind, TListSort{column, ascending});
    return Captions(list);
  }
};

TEST_F(WorkbenchListTest, PlacesSortByTheirColumnsKeys) {
  using V = std::vector<std::string>;
  struct Case {
    int Column;
    bool Ascending;
    V Order;
  };
  // Compared as texts, the IDs would come as 10, 2, 7 and the altitudes as 1000, 250, 90.5.
  const Case cases[] = {
      {0, true, V{"Adamov", "Hodon\xEDn", "Chrudim"}},
      {0, false, V{"Chrudim", "Hodon\xEDn", "Adamov"}},
      {1, true, V{"Hodon\xEDn", "Adamov", "Chrudim"}},     // 2, 7, 10
      {4, true, V{"Adamov", "Chrudim", "Hodon\xEDn"}},     // 90.5, 250, 1000
      {6, false, V{"Hodon\xEDn", "Adamov", "Chrudim"}},    // longitude
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SortedBy(TWorkbenchList::Places, c.Column, c.Ascending), c.Order) << "column " << c.Column;
    EXPECT_EQ(list.SortColumn(), c.Column);
    EXPECT_EQ(list.SortDescending(), !c.Ascending);
  }
}

TEST_F(WorkbenchListTest, WaysSortByLengthAsNumbersAndByEndNamesAsTexts) {
  map.LinkReferences(nullptr, 0);
  THrana* shortWay = AddTestWay(map, 3, 10, 2);
  shortWay->Length = 9.5;
  THrana* longWay = AddTestWay(map, 20, 7, 10);
  longWay->Length = 10.25;
  // The ways came after the first linking; this second one gives them the end places whose names
  // column 1 sorts by.
  map.LinkReferences(nullptr, 0);
  map.FillWayList(list, "", "", true, nullptr, 0);
  // As texts, 10.25 would come before 9.5, and in the next check 3 would come before 20 in
  // descending order.
  EXPECT_EQ(SortedBy(TWorkbenchList::Ways, 3, true), (std::vector<std::string>{"3", "20"}));
  EXPECT_EQ(SortedBy(TWorkbenchList::Ways, 0, false), (std::vector<std::string>{"20", "3"}));
  EXPECT_EQ(SortedBy(TWorkbenchList::Ways, 1, true), (std::vector<std::string>{"20", "3"}));  // Adamov, Chrudim
}

TEST_F(WorkbenchListTest, JoinsListTheirMapNamesOrNumbersAndJournalTheirChanges) {
  THlavicky headers;
  auto known = std::make_unique<THlavickaOblasti>();
  known->ID = 12;
  known->Name = "Brno";
  headers.Add(std::move(known));
  // Must be taken before the joins are added: it is the old half of the journal line, and undo has
  // to lead back to it.
  const AnsiString before = map.Joins->ToText();
  // Only 12 has a header, so 99 has no name to show and its row falls back to the number.
  for (int32_t id : {12, 99}) {
    auto join = std::make_unique<TSpojOblast>();
    join->MapId = id;
    join->Side = jsEast;
    map.Joins->Add(std::move(join));
  }
  FillConnectedMapsList(map, headers, list, names);
  EXPECT_EQ(Captions(list), (std::vector<std::string>{"Brno", "99"}));
  // The row's Data points at the join in the map, not at a copy.
  EXPECT_EQ(list.Item(0)->Data, *map.Joins->begin());
  EXPECT_EQ(SortedBy(TWorkbenchList::Joins, 0, true), (std::vector<std::string>{"99", "Brno"}));
  EXPECT_EQ(SortedBy(TWorkbenchList::Joins, 0, false), (std::vector<std::string>{"Brno", "99"}));
  JournalJoinChange(map, before);
  ASSERT_EQ(map.Journal.Count(), 1);
  EXPECT_EQ(map.Journal[0], "UPRAVA SPOJ|" + before + "@@@" + map.Joins->ToText());
  int32_t kind = 0;
  map.Undo(nullptr, kind);
  EXPECT_EQ(map.Joins->ToText(), before);
}

TEST(WorkbenchEditsTest, ObjectsDeletedTogetherAreOneJournalGroupThatUndoRestores) {
  TOblast map;
  for (int32_t id : {1, 2, 3, 4}) {
    auto* object = new TEntita;
    object->ID = id;
    object->Name = "Les " + std::to_string(id);
    object->Vertices->Add(16.0 + id * 0.01, 49.0);
    map.Objects->Add(object);
  }
  const std::string saved = SavedFiles(map);
  const uint64_t added = map.JournalAppends;
  // Three deletions make five lines: the group's start, one line for each object, and its end.
  RemoveObjectsJournalled(map, {map.Objects->FindById(1), map.Objects->FindById(3), map.Objects->FindById(4)});
  EXPECT_EQ(map.Objects->Count(), 1);
  ASSERT_EQ(map.Journal.Count(), 5);
  EXPECT_EQ(map.Journal[0], "ZACATEK");
  EXPECT_EQ(map.Journal[1].rfind("ODSTRANENI ENTITA|", 0), 0u);
  EXPECT_EQ(map.Journal[4], "KONEC");
  EXPECT_EQ(map.JournalAppends, added + 5);
  int32_t kind = 0;
  map.Undo(nullptr, kind);
  EXPECT_EQ(SavedFiles(map), saved);
  // The length of the journal stays after undo; the count of added lines tells a change.
  EXPECT_EQ(map.Journal.Count(), 5);
  // An empty selection must not leave even an empty group, so the counter stays put.
  RemoveObjectsJournalled(map, {});
  EXPECT_EQ(map.JournalAppends, added + 5);
}

}  // namespace
