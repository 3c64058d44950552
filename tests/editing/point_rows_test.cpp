// The way editor's point rows and checks: insertion in distance order, moves, drops, the
// reversed profile, the profile check, the free IDs and the routes that use a way.

#include "editing/point_rows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editing/way_checks.h"
#include "model/point_list.h"
#include "model/way_list.h"
#include "platform/ui/list_view.h"
#include "routing/route.h"
#include "routing/route_list.h"

namespace {

// Point rows are built in a list view, changed by the functions under test and compared as one
// line of text through the Text helper. Later tests turn rows into a way's shape and back, check a
// profile against the way's length, and look up free way IDs and the routes that contain a way.
std::unique_ptr<TListView> Rows(const std::vector<std::pair<const char*, const char*>>& values) {
  auto rows = std::make_unique<TListView>();
  rows->SetMultiSelect(true);
  for (const auto& [a, b] : values) InsertPointRow(*rows, rows->Count(), a, b);
  return rows;
}

// Rows are written as first/second column with a star on selected ones, so a single comparison
// covers order, values and selection.
std::string Text(const TListView& rows) {
  std::string text;
  for (int i = 0; i < rows.Count(); ++i) {
    const TListItem* row = rows.Item(i);
    text += (i > 0 ? " " : "") + row->SubItems[0] + "/" + row->SubItems[1] + (row->Selected() ? "*" : "");
  }
  return text;
}

TEST(PointRows, AProfileSeenFromTheOtherEnd) {
  auto rowsList = Rows({{"1", "300"}, {"4", "500"}});
  TListView& rows = *rowsList;
  // Each distance becomes the length less itself and the row order turns round, so heights stay
  // with their points: 300 at 1 moves to 5 - 1 = 4.
  ReverseProfileRows(rows, 5);
  EXPECT_EQ(Text(rows), "1/500 4/300");
  auto threeList = Rows({{"0.1234", "10"}, {"2", "20"}, {"4.5", "30"}});
  TListView& three = *threeList;
  ReverseProfileRows(three, 5);
  EXPECT_EQ(Text(three), "0.5/30 3/20 4.877/10");  // rounded to 3 decimals
}

// The index is that of the first row whose distance is not below the new one, so 2 goes before the
// row at 2. A distance beyond them all, such as 9, gives the row count, which means adding at the
// end.
TEST(PointRows, AProfilePointGoesBeforeTheFirstRowNotBelowIt) {
  auto rowsList = Rows({{"1", "300"}, {"2", "310"}, {"3", "320"}});
  TListView& rows = *rowsList;
  struct TCase {
    double distance;
    int index;
  };
  for (const TCase c : {TCase{0.5, 0}, TCase{2, 1}, TCase{2.5, 2}, TCase{9, 3}})
    EXPECT_EQ(ProfileInsertIndex(rows, c.distance), c.index) << c.distance;
}

TEST(PointRows, SwapsCarryTheSelectionAndReversalSwapsEnds) {
  auto rowsList = Rows({{"a", "1"}, {"b", "2"}, {"c", "3"}});
  TListView& rows = *rowsList;
  rows.Item(0)->SetSelected(true);
  SwapPointRows(rows, 0, 1);
  EXPECT_EQ(Text(rows), "b/2 a/1* c/3");
  ReverseShapeRows(rows);
  EXPECT_EQ(Text(rows), "c/3 a/1* b/2");
}

// In both directions the dragged row ends at the target's index and stays selected: a dropped on
// row 2 becomes row 2, and d dropped on row 1 becomes row 1.
TEST(PointRows, ADroppedRowMovesToTheRowUnderTheMouse) {
  struct TCase {
    int selected;
    int target;
    const char* result;
  };
  const TCase cases[] = {
      {0, 2, "b/2 c/3 a/1* d/4"},  // from above: after the target
      {3, 1, "a/1 d/4* b/2 c/3"},  // from below: before it
      {1, 1, "a/1 b/2* c/3 d/4"},
      {1, -1, "a/1 b/2* c/3 d/4"},  // below the last row: nothing
  };
  for (const TCase& c : cases) {
    // Dropping reorders the rows, so each case needs a new list.
    auto rowsList = Rows({{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}});
  TListView& rows = *rowsList;
    rows.SetItemIndex(c.selected);
    DropSelectedRow(rows, c.target);
    EXPECT_EQ(Text(rows), c.result) << c.selected << " to " << c.target;
  }
}

TEST(PointRows, TheWaysListsAreRebuiltFromTheRows) {
  auto rowsList = Rows({{"49.5", "16.25"}, {"49.6", "16.3"}});
  TListView& rows = *rowsList;
  TBody shape;
  ShapeFromRows(rows, shape);
  ASSERT_EQ(shape.Count(), 2);
  EXPECT_EQ(shape.Item(0)->x, 16.25);  // longitude from the second column
  EXPECT_EQ(shape.Item(0)->y, 49.5);
  // Rebuilding also points each row's Data at its new shape point, so those pointers hold only as
  // long as the shape keeps its points.
  EXPECT_EQ(rows.Item(1)->Data, shape.Item(1));
  TListView back;
  FillShapeRows(back, shape);
  EXPECT_EQ(Text(back), "49.5/16.25 49.6/16.3");
}

// The way is 5 long in every case. Distances may repeat and may equal the length, but must not
// fall, and an empty profile passes.
TEST(WayChecks, TheProfileRisesAndEndsWithinTheLength) {
  struct TCase {
    std::vector<std::pair<double, double>> points;
    bool passes;
  };
  const TCase cases[] = {
      {{}, true},
      {{{1, 10}, {1, 20}}, true},   // equal distances
      {{{-0.1, 10}}, false},        // below 0
      {{{1, 10}, {5, 20}}, true},   // at the length
      {{{1, 10}, {5.01, 20}}, false},
      {{{2, 10}, {1, 20}}, false},  // falling
  };
  for (const TCase& c : cases) {
    TBody profile;
    for (const auto& [x, y] : c.points) profile.Add(x, y);
    EXPECT_EQ(IsProfileInOrder(profile, 5), c.passes) << profile.ToText();
  }
}

TEST(WayChecks, FreeIdsAndRoutesUsingAWay) {
  THrana a, b, c, edited;
  a.ID = 0;
  b.ID = 1;
  c.ID = 3;
  edited.ID = -1;
  TUkazateleNaHrany ways;
  for (THrana* w : {&a, &b, &c, &edited}) ways.Add(w);
  // The edited way's -1 fills no number, so with 0, 1 and 3 taken the lowest gap is 2 and the next
  // ID is 3 + 1 = 4.
  EXPECT_EQ(LowestFreeWayId(ways), 2);
  EXPECT_EQ(NextWayId(ways, &edited), 4);
  c.ID = 2;
  // Four ways are listed but one has ID -1, so at most three numbers from 0 up are in use; with 0,
  // 1 and 2 taken the answer is 4 - 1 = 3.
  EXPECT_EQ(LowestFreeWayId(ways), 3);  // all below count - 1 taken
  TUkazateleNaHrany alone;
  alone.Add(&edited);
  EXPECT_EQ(LowestFreeWayId(alone), 0);
  EXPECT_EQ(NextWayId(alone, &edited), 0);

  TUkazateleNaTrasy routes;
  TTrasa first, second;
  first.Name = "Okruh";
  second.Name = "Jinam";
  first.Ways->Add(&b);
  routes.Add(&first);
  routes.Add(&second);
  // The way is looked up by its ID, and 1 belongs to b, which only the first route contains. Each
  // name found comes after a line break and a mark, and an empty text means that no route uses the
  // way.
  EXPECT_EQ(RoutesUsingWay(routes, 1), "\n \x95 Okruh");
  EXPECT_EQ(RoutesUsingWay(routes, 7), "");
}

}  // namespace
