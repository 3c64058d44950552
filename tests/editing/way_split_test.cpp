// Splitting a way: the proposed distance and times, the checks of the typed distance, and the
// workbench's split as one journal group that one undo takes back.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editing/way_split_action.h"
#include "editing/way_split_values.h"
#include "model/coordinates.h"
#include "model/place.h"
#include "model/way.h"
#include "tests/editing/new_element_editor.h"
#include "tests/regions/journal_fixture.h"
#include "tests/regions/journal_test_support.h"

namespace {

// A way of 4 km, 60 minutes there and 80 back, between two places 0.1 degree of longitude
// apart, with no shape.
struct TStraightWay {
  TOblast map;
  TUzel* a = AddTestPlace(map, 1, "A", 16.0, 49.0);
  TUzel* b = AddTestPlace(map, 2, "B", 16.1, 49.0);
  THrana* way = AddTestWay(map, 1, 1, 2);
  TStraightWay() {
    way->Length = 4;
    way->TimeThere = 60;
    way->TimeBack = 80;
    map.LinkReferences(nullptr, 0);
  }
};

TEST(WaySplitProposal, TheDistanceAlongTheLineIsScaledToTheWaysLength) {
  TStraightWay s;
  // A quarter of the way from A, a little off the line.
  TUzel quarter;
  quarter.Longitude = 16.025;
  quarter.Latitude = 49.0001;
  const TWaySplitValues values = ProposedSplit(*s.way, &quarter);
  EXPECT_NEAR(values.Distance, 1.0, 0.001);
  EXPECT_EQ(values.TimeThere, 15);
  EXPECT_EQ(values.TimeBack, 20);
  // Beyond end place 2 the proposal is the whole length.
  TUzel beyond;
  beyond.Longitude = 16.2;
  beyond.Latitude = 49.0;
  EXPECT_DOUBLE_EQ(ProposedSplitDistance(*s.way, &beyond), 4.0);
}

TEST(WaySplitProposal, ShapePointsBeforeThePlaceCountWithTheirSegments) {
  TStraightWay s;
  // A detour north: A, (16.0, 49.05), (16.1, 49.05), B.
  s.way->Shape->Add(16.0, 49.05);
  s.way->Shape->Add(16.1, 49.05);
  TUzel onSecondSegment;
  onSecondSegment.Longitude = 16.05;
  onSecondSegment.Latitude = 49.05;
  const double first = DistanceKm(16.0, 49.0, 16.0, 49.05);
  const double second = DistanceKm(16.0, 49.05, 16.1, 49.05);
  const double total = 2 * first + second;
  EXPECT_NEAR(ProposedSplitDistance(*s.way, &onSecondSegment), (first + second / 2) * 4 / total, 1e-9);
}

TEST(WaySplitProposal, WithoutAPlaceOrALineItIsHalfTheWay) {
  TStraightWay s;
  EXPECT_DOUBLE_EQ(ProposedSplitDistance(*s.way, nullptr), 2.0);
  const TWaySplitValues values = ProposedSplit(*s.way, nullptr);
  EXPECT_EQ(values.TimeThere, 30);
  EXPECT_EQ(values.TimeBack, 40);
  // Both ends on one spot: nothing to measure along.
  s.b->Longitude = s.a->Longitude;
  TUzel anywhere;
  anywhere.Longitude = 17;
  EXPECT_DOUBLE_EQ(ProposedSplitDistance(*s.way, &anywhere), 2.0);
  // A way without length has no time to share.
  s.way->Length = 0;
  EXPECT_EQ(ProposedSplit(*s.way, nullptr).TimeThere, 0);
}

TEST(WaySplitCheck, TheTypedDistanceGivesTheFirstPartsLengthAndTimes) {
  TStraightWay s;
  struct TCase {
    const char* typed;
    bool fromSecondEnd;
    std::string_view message;
    TWaySplitValues expected;
  };
  const TCase cases[] = {
      {"1", false, "", {1, 15, 20}},
      {"1", true, "", {3, 45, 60}},
      // The times follow what is typed, fractions of a minute dropped.
      {"1.5", false, "", {1.5, 22, 30}},
      {"1.5", true, "", {2.5, 38, 50}},
      {"1,5", false, "", {1.5, 22, 30}},
      {"0", false, "", {0, 0, 0}},
      {"0", true, "", {4, 60, 80}},
      // The minute dropped from the stretch's time stays with the first part.
      {"3.9999", true, "", {0, 1, 1}},
      {"", false, "NezadanaDelka", {}},
      {"abc", false, "NezadanaDelka", {}},
      {"-1", false, "NezadanaDelka", {}},
      {"nan", false, "NezadanaDelka", {}},
      {"4", false, "DelkaCesty", {}},
      {"4", true, "DelkaCesty", {}},
      {"12", false, "DelkaCesty", {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.fromSecondEnd ? " from end 2" : " from end 1"));
    TWaySplitValues values{-7, -7, -7};
    const TWaySplitCheck check = CheckWaySplit(*s.way, c.typed, c.fromSecondEnd, values);
    EXPECT_EQ(check.MessageKey, c.message);
    EXPECT_EQ(check.Focus, TWaySplitField::Distance);
    if (!c.message.empty()) {
      EXPECT_EQ(values.Distance, -7);
      continue;
    }
    EXPECT_NEAR(values.Distance, c.expected.Distance, 1e-9);
    EXPECT_EQ(values.TimeThere, c.expected.TimeThere);
    EXPECT_EQ(values.TimeBack, c.expected.TimeBack);
  }
}

class WorkbenchSplitTest : public testing::Test {
 protected:
  TScratchFolder folder;
  std::unique_ptr<TOblast> map = JournalFixture(folder);
  THrana& way = *map->Ways->FindById(1);  // Alpha 16.1/49.1 to Beta 16.2/49.1 through 16.15/49.09
  TNewElementEditor<TUzel> placeEditor;

  TWaySplit Split(const TWaySplitValues& values) {
    return SplitWayAtNewPlace(*map, way, values, placeEditor.In(*map, *map->Places));
  }
};

TEST_F(WorkbenchSplitTest, TheNewPlaceDividesTheWayInOneGroupThatOneUndoTakesBack) {
  way.Length = 4;
  way.TimeThere = 60;
  way.TimeBack = 80;
  const std::string saved = SavedFiles(*map);
  const std::string references = References(*map);
  const AnsiString before = way.ToText();
  placeEditor.Change = [](TUzel& place) {
    place.Name = "Rozcesti";
    place.Longitude = 16.17;
    place.Latitude = 49.095;
  };
  const TWaySplit split = Split({1, 15, 20});
  ASSERT_NE(split.Place, nullptr);
  ASSERT_NE(split.NewWay, nullptr);
  // The editor saw a new place that was in the list while it was open.
  EXPECT_EQ(placeEditor.ShownIds, std::vector<int32_t>{-1});
  EXPECT_EQ(split.Place->ID, 6);
  std::vector<AnsiString> names;
  for (TUzel* p = map->Places->First(); p != nullptr; p = map->Places->Next()) names.push_back(p->Name);
  EXPECT_EQ(names, (std::vector<AnsiString>{"Alpha", "Beta", "Delta", "Gama", "Rozcesti", "Samota"}));
  EXPECT_EQ(way.Place2, split.Place);
  EXPECT_EQ(way.Length, 1);
  EXPECT_EQ(way.TimeThere, 15);
  EXPECT_EQ(way.TimeBack, 20);
  EXPECT_EQ(split.NewWay->Place1, split.Place);
  EXPECT_EQ(split.NewWay->Place2, map->Places->FindById(2));
  EXPECT_EQ(split.NewWay->Length, 3);
  EXPECT_EQ(split.NewWay->TimeThere, 45);
  EXPECT_EQ(split.NewWay->TimeBack, 60);
  // The shape point before the place stays with the first part.
  EXPECT_EQ(way.Shape->Count(), 1);
  EXPECT_EQ(split.NewWay->Shape->Count(), 0);

  ASSERT_EQ(map->Journal.Count(), 5);
  EXPECT_EQ(map->Journal[0], "ZACATEK");
  EXPECT_EQ(map->Journal[1], "VYTVORENI " + split.Place->ToText());
  EXPECT_EQ(map->Journal[2], "UPRAVA " + before + "@@@" + way.ToText());
  EXPECT_EQ(map->Journal[3], "VYTVORENI " + split.NewWay->ToText());
  EXPECT_EQ(map->Journal[4], "KONEC");

  int32_t kind = 0;
  map->Undo(nullptr, kind);
  EXPECT_EQ(map->JournalPosition, -1);
  EXPECT_EQ(SavedFiles(*map), saved);
  EXPECT_EQ(References(*map), references);
}

TEST_F(WorkbenchSplitTest, CancellingThePlaceEditorLeavesTheMapAndTheJournalAsTheyWere) {
  map->AddJournalEntry("VYTVORENI " + map->Places->FindById(5)->ToText());
  const std::string saved = SavedFiles(*map);
  const std::string references = References(*map);
  placeEditor.Ok = false;
  const TWaySplit split = Split({0.5, 1, 1});
  EXPECT_EQ(split.Place, nullptr);
  EXPECT_EQ(split.NewWay, nullptr);
  EXPECT_EQ(placeEditor.Shown.size(), 1u);
  EXPECT_EQ(SavedFiles(*map), saved);
  EXPECT_EQ(References(*map), references);
  ASSERT_EQ(map->Journal.Count(), 1);
  EXPECT_EQ(map->JournalPosition, 0);
}

}  // namespace
