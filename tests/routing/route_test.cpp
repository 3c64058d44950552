// Building a route leg by leg: profile points, length, climb and descent, gaps, taking legs
// back, heights, difficulty classes and the name shown for a route.

#include <gtest/gtest.h>

#include <cfloat>
#include <vector>

#include "model/program_folders.h"
#include "routing/list_entries.h"
#include "routing/route.h"
#include "tests/routing/route_test_map.h"

namespace {

// One profile point copied by value, so that expected profiles can be written as brace lists. x is
// the km walked from the start, y the height in metres, and flag is 1 at a place of the route and
// 0 at a point inside a way.
struct TPoint {
  double x, y;
  int32_t flag;
};

std::vector<TPoint> PointsOf(const TTrasa& route) {
  std::vector<TPoint> points;
  for (int32_t i = 0; i < route.ProfilePoints->Count(); ++i) {
    const TBod* p = route.ProfilePoints->Item(i);
    points.push_back({p->x, p->y, p->flag});
  }
  return points;
}

// The sizes are asserted first because the loop indexes both lists. A failed assert leaves this
// helper only; the calling test goes on with its next line.
void ExpectPoints(const TTrasa& route, const std::vector<TPoint>& expected) {
  const auto actual = PointsOf(route);
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_DOUBLE_EQ(actual[i].x, expected[i].x) << "point " << i;
    EXPECT_DOUBLE_EQ(actual[i].y, expected[i].y) << "point " << i;
    EXPECT_EQ(actual[i].flag, expected[i].flag) << "point " << i;
  }
}

class RouteTest : public ThreePlacesTest {
 protected:
  TTrasa route;
};

TEST_F(RouteTest, StartedRouteWithoutLegsHasOnePointAndNoLength) {
  // A leftover length shows that Start resets the total and does not merely rely on a new route
  // being zero.
  route.Length = 7;
  route.Start(a);
  EXPECT_EQ(route.Places->Count(), 1);
  EXPECT_EQ(route.Ways->Count(), 0);
  EXPECT_DOUBLE_EQ(route.Length, 0);
  EXPECT_TRUE(route.Complete);
  ExpectPoints(route, {{0, 100, 1}});
}

TEST_F(RouteTest, LegFollowsTheWayInWalkingDirection) {
  route.Start(a);
  route.AppendLeg(w1, b);
  ExpectPoints(route, {{0, 100, 1}, {0.5, 150, 0}, {1.5, 120, 0}, {2.5, 130, 1}});
  // 100 to 150 climbs 50, 150 to 120 drops 30, 120 to 130 climbs 10: 60 up and 30 down.
  EXPECT_DOUBLE_EQ(route.GetClimb(), 60);
  EXPECT_DOUBLE_EQ(route.GetDescent(), 30);

  // Toward end place 1 the points come reversed, measured from end place 2.
  TTrasa back;
  // Distances are mirrored by the way's length: the point at 1.5 km comes first, at 2.5 - 1.5 =
  // 1.0, and the one at 0.5 km lands at 2.0. Climb and descent swap.
  back.Start(b);
  back.AppendLeg(w1, a);
  ExpectPoints(back, {{0, 130, 1}, {1.0, 120, 0}, {2.0, 150, 0}, {2.5, 100, 1}});
  EXPECT_DOUBLE_EQ(back.GetClimb(), 30);
  EXPECT_DOUBLE_EQ(back.GetDescent(), 60);
}

TEST_F(RouteTest, LegsAddUpAlongTheRoute) {
  route.Start(a);
  route.AppendLeg(w1, b);
  // w2 has no profile points of its own, so its heights run straight from B to C: 130 to 90 adds
  // 40 to the 30 m of descent from w1.
  route.AppendLeg(w2, c);
  EXPECT_DOUBLE_EQ(route.Length, 3.5);
  EXPECT_DOUBLE_EQ(route.Climb, 60);
  EXPECT_DOUBLE_EQ(route.Descent, 70);
  EXPECT_DOUBLE_EQ(PointsOf(route).back().x, 3.5);
  EXPECT_TRUE(route.Complete);
}

TEST_F(RouteTest, GapKeepsTheDistanceAndMakesTheRouteIncomplete) {
  route.Start(a);
  route.AppendLeg(w1, b);
  // A null way is a gap: it still takes an entry in Ways, so places stay one ahead of ways. C's
  // point is placed at the same 2.5 km as B's, and the 40 m drop between them is no walked
  // distance.
  route.AppendLeg(nullptr, c);
  EXPECT_DOUBLE_EQ(route.Length, 2.5);
  ExpectPoints(route, {{0, 100, 1}, {0.5, 150, 0}, {1.5, 120, 0}, {2.5, 130, 1}, {2.5, 90, 1}});
  EXPECT_FALSE(route.Complete);
  EXPECT_EQ(route.Ways->Count(), 2);
}

TEST_F(RouteTest, MissingPlaceCountsTheWayButNotItsClimb) {
  route.Start(a);
  // The missing end place has no height, so its point gets 0 with the place flag. The whole leg
  // then adds no climb or descent, although the way's inner points do rise and fall.
  route.AppendLeg(w1, nullptr);
  EXPECT_DOUBLE_EQ(route.Length, 2.5);
  EXPECT_DOUBLE_EQ(route.Climb, 0);
  EXPECT_DOUBLE_EQ(route.Descent, 0);
  // The direction comes from the place the leg starts at.
  ExpectPoints(route, {{0, 100, 1}, {0.5, 150, 0}, {1.5, 120, 0}, {2.5, 0, 1}});
  EXPECT_FALSE(route.Complete);
}

TEST_F(RouteTest, MissingStartPlaceMakesTheRouteIncomplete) {
  route.Start(nullptr);
  ExpectPoints(route, {{0, 0, 1}});
  EXPECT_FALSE(route.Complete);
}

TEST_F(RouteTest, RemovingTheLastLegRestoresTheShorterRoute) {
  route.Start(a);
  route.AppendLeg(w1, b);
  route.AppendLeg(w2, c);
  // The totals have to go back as well as the lists: 3.5 - 1.0 km of length and 70 - 40 m of
  // descent.
  route.RemoveLastLeg();
  EXPECT_EQ(route.Places->Count(), 2);
  EXPECT_EQ(route.Ways->Count(), 1);
  EXPECT_EQ(route.Places->Last(), b);
  EXPECT_DOUBLE_EQ(route.Length, 2.5);
  EXPECT_DOUBLE_EQ(route.Climb, 60);
  EXPECT_DOUBLE_EQ(route.Descent, 30);
  ExpectPoints(route, {{0, 100, 1}, {0.5, 150, 0}, {1.5, 120, 0}, {2.5, 130, 1}});
}

TEST_F(RouteTest, RemovingAGapLegMakesTheRouteCompleteAgain) {
  route.Start(a);
  route.AppendLeg(w1, b);
  route.AppendLeg(nullptr, c);
  // Complete cannot simply stay false once a gap was seen: the remaining leg has a way and both
  // its places, so the route counts as complete again.
  route.RemoveLastLeg();
  EXPECT_TRUE(route.Complete);
  EXPECT_DOUBLE_EQ(route.Length, 2.5);
  EXPECT_EQ(route.ProfilePoints->Count(), 4);
}

TEST_F(RouteTest, RemovingALegAfterTheWayProfileChangedKeepsThePlacePoints) {
  route.Start(a);
  route.AppendLeg(w1, b);
  // The route still holds w1's two inner points while the way now has none. Taking back as many
  // points as the way has at present would leave them behind.
  w1->Profile->DeleteAll();
  route.RemoveLastLeg();
  ExpectPoints(route, {{0, 100, 1}});
}

TEST_F(RouteTest, RemovingFromARouteWithoutLegsChangesNothing) {
  // Called before Start, when there is not even a first place; the later call checks that the
  // start place is never taken away.
  route.RemoveLastLeg();
  route.Start(a);
  route.RemoveLastLeg();
  EXPECT_EQ(route.Places->Count(), 1);
  EXPECT_EQ(route.ProfilePoints->Count(), 1);
}

TEST_F(RouteTest, StartingAgainBeginsANewWalk) {
  route.Start(a);
  // The gap leaves Complete false and a second place in the list, so Start has to reset both.
  route.AppendLeg(nullptr, b);
  route.Start(c);
  EXPECT_EQ(route.Places->Count(), 1);
  EXPECT_EQ(route.Ways->Count(), 0);
  EXPECT_TRUE(route.Complete);
  ExpectPoints(route, {{0, 90, 1}});
}

TEST_F(RouteTest, ClearKeepsTheHeader) {
  route.Name = "Okruh";
  route.Difficulty = 2;
  route.Start(a);
  // The gap makes Complete false first, so the check after Clear shows a real reset.
  route.AppendLeg(nullptr, b);
  route.Clear();
  EXPECT_EQ(route.Places->Count(), 0);
  EXPECT_EQ(route.Ways->Count(), 0);
  EXPECT_EQ(route.ProfilePoints->Count(), 0);
  EXPECT_TRUE(route.Complete);
  EXPECT_EQ(route.Name, "Okruh");
  EXPECT_EQ(route.Difficulty, 2);
}

TEST_F(RouteTest, HeightsOfTheProfile) {
  // Without profile points both calls return their start values, so the maximum is below the
  // minimum. Callers must not take these for heights.
  EXPECT_EQ(route.MaxHeight(), -FLT_MAX);
  EXPECT_EQ(route.MinHeight(), FLT_MAX);
  // The same limit as a double literal: a float's largest value widened to double, which -DBL_MAX
  // would not match.
  EXPECT_EQ(route.MaxHeight(), -3.4028234663852886e38);
  route.Start(a);
  route.AppendLeg(w1, b);
  route.AppendLeg(w2, c);
  // The highest point is inside w1, not at a place, so the inner points must be searched too.
  EXPECT_DOUBLE_EQ(route.MaxHeight(), 150);
  EXPECT_DOUBLE_EQ(route.MinHeight(), 90);
}

TEST(RouteDifficultyTest, ClassByLengthAndClimbLimits) {
  struct TCase {
    double length, climb;
    int32_t expected;
  };
  // Limits: easy 20 km and 300 m, medium 50 km and 800 m.
  const TCase cases[] = {
      {20, 300, 1}, {20.001, 300, 2}, {20, 300.5, 2}, {50, 800, 2}, {50.5, 100, 3}, {10, 801, 3}, {0, 0, 1},
  };
  // Limits are inclusive, and the worse of the two values decides: 50.5 km gives class 3 with only
  // 100 m of climb, and 801 m gives it on only 10 km.
  for (const TCase& c : cases) {
    TTrasa route;
    route.Length = c.length;
    route.Climb = c.climb;
    // The arguments are the two length limits, then the two climb limits.
    EXPECT_EQ(route.DifficultyClass(20, 50, 300, 800), c.expected) << c.length << " km, " << c.climb << " m";
  }
}

class RouteDisplayNameTest : public RouteTest {};

TEST_F(RouteDisplayNameTest, FileNameGivesTheNameUnlessInTheTemporaryFolder) {
  route.Name = "Okruh";
  // Folder and extension are cut off, and the file name wins over the route's own Name.
  EXPECT_EQ(route.DisplayName("/data/trasy/Na Sn\xEC\x9Eku.t"), "Na Sn\xEC\x9Eku");
  EXPECT_EQ(route.DisplayName(TempFolder() + "trasa.t"), "Okruh");
  EXPECT_EQ(route.DisplayName(""), "Okruh");
}

TEST_F(RouteDisplayNameTest, UnnamedRouteIsNamedAfterItsPlaces) {
  route.Start(a);
  route.AppendLeg(w1, b);
  route.AppendLeg(w2, c);
  EXPECT_EQ(route.DisplayName(""), "A -> C");
}

TEST_F(RouteDisplayNameTest, RoundTripIsNamedAfterThePlaceNearestItsMiddle) {
  THrana* back = map.AddWay(12, c, a, 3.0);
  route.Start(a);
  route.AppendLeg(w1, b);  // B at 2.5 km
  route.AppendLeg(w2, c);  // C at 3.5 km, nearest to half of 6.5 km
  route.AppendLeg(back, a);
  // The middle is at 3.25 km: C lies 0.25 km from it and B 0.75 km. Naming the end place would
  // give only "A -> A".
  EXPECT_EQ(route.DisplayName(""), "A -> C");

  // On equal distances from the middle the earlier place wins.
  TTrasa even;
  even.Start(a);
  even.AppendLeg(w1, b);  // 2.5 km
  even.AppendLeg(w2, c);  // 3.5 km; the middle of 6 km is 3
  even.AppendLeg(map.AddWay(13, c, a, 2.5), a);
  // B at 2.5 km and C at 3.5 km are both 0.5 km from the middle.
  EXPECT_EQ(even.DisplayName(""), "A -> B");
}

TEST_F(RouteDisplayNameTest, UnnamedPlacesAndGapsAreSkipped) {
  TUzel* unnamed = map.AddPlace(4, "", 0);
  route.Start(unnamed);
  route.AppendLeg(nullptr, b);
  route.AppendLeg(nullptr, unnamed);
  // Only one name is left, so it stands alone without an arrow.
  EXPECT_EQ(route.DisplayName(""), "B");

  TTrasa nothingNamed;
  nothingNamed.Start(unnamed);
  // With an unnamed place and a null one there is nothing to choose, and the result is empty.
  nothingNamed.AppendLeg(nullptr, nullptr);
  EXPECT_EQ(nothingNamed.DisplayName(""), "");
}

}  // namespace
