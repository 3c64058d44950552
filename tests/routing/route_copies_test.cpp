// Routes made from routes: joining, walking backward and copying.

#include <gtest/gtest.h>

#include <vector>

#include "routing/list_entries.h"
#include "routing/route.h"
#include "tests/routing/route_test_map.h"

namespace {

using RouteCopiesTest = ThreePlacesTest;

// The other route is taken over just when its first place is this route's last. The one from C
// does not fit the end at B and is ignored without an error. The one from B joins, B is not
// repeated, and the lengths add up to 2.5 + 1.0.
TEST_F(RouteCopiesTest, AppendRouteContinuesOnlyWhereThisRouteEnds) {
  auto route = NewWalk({a, b}, {w1});
  auto elsewhere = NewWalk({c, b}, {w2});
  route->AppendRoute(*elsewhere);
  EXPECT_EQ(route->Places->Count(), 2);
  EXPECT_DOUBLE_EQ(route->Length, 2.5);

  auto onward = NewWalk({b, c}, {w2});
  route->AppendRoute(*onward);
  EXPECT_EQ(EntriesOf(*route->Places), (std::vector<TUzel*>{a, b, c}));
  EXPECT_EQ(EntriesOf(*route->Ways), (std::vector<THrana*>{w1, w2}));
  EXPECT_DOUBLE_EQ(route->Length, 3.5);
  EXPECT_EQ(onward->Places->Count(), 2);  // the other route is left as it was
}

// An empty route has no end to match, so the start is not compared. The gap comes along as a null
// way and leaves the result incomplete.
TEST_F(RouteCopiesTest, AppendRouteIntoAnEmptyRouteCopiesTheWholeRoute) {
  auto source = NewWalk({a, b, c}, {w1, nullptr});
  TTrasa route;
  route.AppendRoute(*source);
  EXPECT_EQ(EntriesOf(*route.Places), (std::vector<TUzel*>{a, b, c}));
  EXPECT_EQ(EntriesOf(*route.Ways), (std::vector<THrana*>{w1, nullptr}));
  EXPECT_EQ(route.ProfilePoints->Count(), source->ProfilePoints->Count());
  EXPECT_FALSE(route.Complete);
}

// Climb and descent change places, while name and difficulty carry over. Profile distances are
// measured anew from C: after w2's 1 km, the point 1.5 km from A lies 2.5 - 1.5 = 1 km beyond B.
TEST_F(RouteCopiesTest, ReversedWalksTheRouteBackward) {
  auto route = NewWalk({a, b, c}, {w1, w2});
  route->Name = "Tam";
  route->Difficulty = 2;
  auto reversed = route->Reversed();
  ASSERT_NE(reversed, nullptr);
  EXPECT_EQ(EntriesOf(*reversed->Places), (std::vector<TUzel*>{c, b, a}));
  EXPECT_EQ(EntriesOf(*reversed->Ways), (std::vector<THrana*>{w2, w1}));
  EXPECT_DOUBLE_EQ(reversed->Length, 3.5);
  EXPECT_DOUBLE_EQ(reversed->Climb, route->Descent);
  EXPECT_DOUBLE_EQ(reversed->Descent, route->Climb);
  EXPECT_EQ(reversed->Name, "Tam");
  EXPECT_EQ(reversed->Difficulty, 2);
  // w1's last point comes first, measured from B's side.
  EXPECT_DOUBLE_EQ(reversed->ProfilePoints->Item(2)->x, 1.0 + 1.0);
  EXPECT_DOUBLE_EQ(reversed->ProfilePoints->Item(2)->y, 120);
}

// The null entry moves with the order of the ways, so it again stands between C and B. The length
// is w1's alone.
TEST_F(RouteCopiesTest, ReversedKeepsAGapAsAGap) {
  auto route = NewWalk({a, b, c}, {w1, nullptr});
  auto reversed = route->Reversed();
  ASSERT_NE(reversed, nullptr);
  EXPECT_EQ(EntriesOf(*reversed->Ways), (std::vector<THrana*>{nullptr, w1}));
  EXPECT_FALSE(reversed->Complete);
  EXPECT_DOUBLE_EQ(reversed->Length, 2.5);
}

// Reversing gives null rather than a partial route, so callers must check the result. The ban
// depends on the walking direction: w1 may be walked from B to A or reversed into A to B, but not
// turned back from A to B.
TEST_F(RouteCopiesTest, ReversedRefusesToWalkAOneWayWayAgainstItsDirection) {
  w1->HikingCodes->Add(OneWayHikingCode);
  auto along = NewWalk({a, b}, {w1});  // from end place 1 to end place 2
  EXPECT_EQ(along->Reversed(), nullptr);

  auto against = NewWalk({b, a}, {w1});
  auto reversed = against->Reversed();
  ASSERT_NE(reversed, nullptr);
  EXPECT_EQ(EntriesOf(*reversed->Places), (std::vector<TUzel*>{a, b}));
}

TEST_F(RouteCopiesTest, CloneCopiesTheHeaderAndOptionallyTheWalk) {
  auto route = NewWalk({a, b}, {w1});
  route->ID = 7;
  route->Name = "Okruh";
  route->Note = "pozn";
  route->Difficulty = 3;
  route->RouteType = 2;
  route->MediaIds = {4, 5};
  route->WebAddress = "https://example.net/trasa";
  route->LocalCopy = "/tmp/trasa.t";
  // The walk has no gap, so a copy that worked this out again instead of taking the value would
  // differ.
  route->Complete = false;

  for (bool withLists : {false, true}) {
    auto copy = route->Clone(withLists);
    EXPECT_EQ(copy->ID, 7);
    EXPECT_EQ(copy->Name, "Okruh");
    EXPECT_EQ(copy->Note, "pozn");
    EXPECT_EQ(copy->Difficulty, 3);
    EXPECT_EQ(copy->RouteType, 2);
    EXPECT_EQ(copy->MediaIds, (std::vector<int32_t>{4, 5}));
    EXPECT_DOUBLE_EQ(copy->Length, route->Length);
    EXPECT_DOUBLE_EQ(copy->Climb, route->Climb);
    EXPECT_DOUBLE_EQ(copy->Descent, route->Descent);
    EXPECT_FALSE(copy->Complete);
    // The web address and the local copy are left out on purpose of the comparison with the
    // source: both were set above and are empty in the clone.
    EXPECT_EQ(copy->WebAddress, "");
    EXPECT_EQ(copy->LocalCopy, "");
    // Without the lists the totals such as Length are still copied, so they can be above 0 while
    // the route has no places.
    EXPECT_EQ(copy->Places->Count(), withLists ? 2 : 0);
    EXPECT_EQ(copy->Ways->Count(), withLists ? 1 : 0);
    EXPECT_EQ(copy->ProfilePoints->Count(), withLists ? 4 : 0);
  }
  auto copy = route->Clone(true);
  EXPECT_EQ(EntriesOf(*copy->Places), EntriesOf(*route->Places));  // the same places, shared
  // Editing a point of the clone thus leaves the source route's profile unchanged.
  EXPECT_NE(copy->ProfilePoints->Item(0), route->ProfilePoints->Item(0));  // new points
}

}  // namespace
