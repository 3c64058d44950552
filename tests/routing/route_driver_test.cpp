// Planning the route from the stops: equal stops in a row, gaps, a plan of length 0, the
// choice among direct ways and its cached leg, the avoid list, the current route kept as the
// same object; and the commands that build on the stops: reversing, the way back, closing a
// circuit, the profile marker of the selected stop.

#include <gtest/gtest.h>

#include "model/place.h"
#include "model/way.h"
#include "routing/profile.h"
#include "routing/route_list.h"
#include "tests/routing/route_driver_fixture.h"

namespace {

// A -1- B -2- C, and D -1- E apart from them.
class PlanningTest : public RouteDriverTest {
 protected:
  // The declaration order matters: the ways need their places, and the places get IDs 1 to 5 in
  // this order.
  TUzel* a = Place("A");
  TUzel* b = Place("B");
  TUzel* c = Place("C");
  TUzel* d = Place("D");
  TUzel* e = Place("E");
  THrana* ab = Way(a, b, 1);
  THrana* bc = Way(b, c, 2);
  THrana* de = Way(d, e, 1);
};

// Bad stops must not cost the user the route already planned. The silent run has to refuse in the
// same way, just without the message.
TEST_F(PlanningTest, EqualStopsInARowRefuseThePlanningAndKeepTheRoute) {
  SetStops({a, b});
  driver.SearchRoute(true, false);
  const TTrasa* shown = route.get();
  ASSERT_EQ(RouteWalk(), "A B");
  window.Events.clear();
  for (const bool messages : {true, false}) {
    window.Messages.clear();
    SetStops({a, b, b});
    // The message takes its text from the row's caption, not from the place's name, and of the two
    // equal rows it is the first that is named.
    via.Item(1)->Caption = "Bod B";
    driver.SearchRoute(messages, false);
    EXPECT_EQ(route.get(), shown);
    EXPECT_EQ(RouteWalk(), "A B");
    EXPECT_TRUE(window.Events.empty());
    if (messages) {
      ASSERT_EQ(window.Messages.size(), 1u);
      EXPECT_EQ(window.Messages[0].Text, WithValue(driver.Messages.MistaVTrase, "Bod B"));
      EXPECT_EQ(window.Messages[0].Kind, 2);
    } else {
      EXPECT_TRUE(window.Messages.empty());
    }
  }
}

// B and D are not connected, so the plan goes on with a gap and counts A to B alone, 1 km. Turning
// the messages off changes nothing in the resulting route.
TEST_F(PlanningTest, LegWithoutARouteBecomesAGap) {
  for (const bool messages : {true, false}) {
    window.Messages.clear();
    SetStops({a, b, d});
    driver.SearchRoute(messages, false);
    EXPECT_EQ(RouteWalk(), "A B | D");
    EXPECT_FALSE(route->Complete);
    EXPECT_DOUBLE_EQ(route->Length, 1);
    EXPECT_EQ(MessageTexts(), messages ? std::vector<std::string>{driver.Messages.SpojeniNenalezeno}
                                       : std::vector<std::string>{});
  }
  // Both rounds report a refresh followed by the planning, even though the second one yields the
  // same walk.
  EXPECT_EQ(window.Events, (std::vector<std::string>{"refresh", "planned", "refresh", "planned"}));
  EXPECT_EQ(bar.Position(), 0);
}

TEST_F(PlanningTest, PlanOfLengthZeroDropsTheRouteOfTheOtherStops) {
  SetStops({a, c});
  driver.SearchRoute(false, false);
  ASSERT_EQ(RouteWalk(), "A B C");
  window.Events.clear();
  // No leg joins the new stops: the route through B must not stay on screen for them.
  SetStops({a, d});
  driver.SearchRoute(false, false);
  EXPECT_EQ(route, nullptr);
  EXPECT_EQ(window.Events, (std::vector<std::string>{"dropped"}));
  // Without a route there is nothing to drop or show.
  window.Events.clear();
  driver.SearchRoute(false, false);
  EXPECT_EQ(route, nullptr);
  EXPECT_TRUE(window.Events.empty());
}

// The route object is refilled in place, so pointers to it held elsewhere stay valid across plans.
TEST_F(PlanningTest, PlanningAgainRefillsTheSameRoute) {
  SetStops({a, b});
  driver.SearchRoute(false, false);
  const TTrasa* shown = route.get();
  SetStops({a, b, c});
  driver.SearchRoute(false, false);
  EXPECT_EQ(route.get(), shown);
  EXPECT_EQ(RouteWalk(), "A B C");
  EXPECT_DOUBLE_EQ(route->Length, 3);
  EXPECT_TRUE(route->Complete);
}

// The walk through X is 4 km against 3 km through B, so it is chosen solely because B is avoided.
TEST_F(PlanningTest, AvoidedPlacesAreNotPassed) {
  TUzel* x = Place("X");
  Way(a, x, 2);
  Way(x, c, 2);
  SetStops({a, c});
  SetRows(avoid, {b});
  driver.SearchRoute(false, false);
  EXPECT_EQ(RouteWalk(), "A X C");
}

// Two direct ways join D and A, so the window is asked. The second plan reuses the cached leg and
// asks nothing; a changed Choice has no effect until ClearRoute empties the cache.
TEST_F(PlanningTest, ChosenDirectWayIsCachedUntilTheCacheIsEmptied) {
  THrana* shorter = Way(d, a, 1.5, 4);
  THrana* longer = Way(d, a, 3.0, 6);
  window.Choice = 1;
  SetStops({d, a});
  driver.SearchRoute(false, false);
  EXPECT_EQ(window.ChoicesAsked, (std::vector<int>{2}));
  ASSERT_EQ(route->Ways->Count(), 1);
  EXPECT_EQ(route->Ways->First(), longer);
  driver.SearchRoute(false, false);
  EXPECT_EQ(window.ChoicesAsked.size(), 1u);
  EXPECT_EQ(route->Ways->First(), longer);
  driver.ClearRoute(false);
  window.Choice = 0;
  driver.SearchRoute(false, false);
  EXPECT_EQ(window.ChoicesAsked.size(), 2u);
  EXPECT_EQ(route->Ways->First(), shorter);
}

TEST_F(PlanningTest, ClearingTheRouteKeepsOrEmptiesTheLists) {
  SetStops({a, c});
  SetRows(avoid, {d});
  driver.SearchRoute(false, false);
  // Checked first, as the later count of 0 would prove nothing if planning had stored no legs.
  ASSERT_GT(map->LegCache->Count(), 0);
  driver.ClearRoute(false);
  EXPECT_EQ(route, nullptr);
  EXPECT_EQ(map->LegCache->Count(), 0);
  EXPECT_EQ(Names(via), "A C");
  // The lists are emptied even though the route is already gone.
  driver.ClearRoute(true);
  EXPECT_EQ(via.Count(), 0);
  EXPECT_EQ(avoid.Count(), 0);
  EXPECT_EQ(window.Events.back(), "dropped with lists");
}

TEST_F(PlanningTest, ReversingWalksTheSameWaysBackward) {
  SetStops({a, b, c});
  driver.SearchRoute(false, false);
  window.Events.clear();
  driver.ReverseRoute();
  EXPECT_EQ(Names(via), "C B A");
  EXPECT_EQ(RouteWalk(), "C B A");
  EXPECT_DOUBLE_EQ(route->Length, 3);
  // The event is "reversed" and not "planned": the existing walk was turned round without a new
  // search.
  EXPECT_EQ(window.Events, (std::vector<std::string>{"refresh", "reversed"}));
}

// The route runs along ab from A, so its mirror image is not allowed. The stops are still
// reversed, and the new search goes from B round through Y.
TEST_F(PlanningTest, ReversingOverAOneWayWayPlansTheReversedStopsAnew) {
  ab->HikingCodes->Add(OneWayHikingCode);  // entered at A only
  TUzel* y = Place("Y");
  Way(b, y, 1);
  Way(y, a, 1);
  SetStops({a, b, c});
  driver.SearchRoute(false, false);
  window.Events.clear();
  driver.ReverseRoute();
  EXPECT_EQ(Names(via), "C B A");
  EXPECT_EQ(RouteWalk(), "C B Y A");
  EXPECT_EQ(window.Events, (std::vector<std::string>{"refresh", "planned"}));
}

// The turning point C is not repeated, since equal stops in a row would refuse the planning. The
// selection moves to the last added row.
TEST_F(PlanningTest, WayBackAppendsThePassedStopsInReverse) {
  SetStops({a, b, c});
  driver.SearchRoute(false, false);
  driver.AddWayBack();
  EXPECT_EQ(Names(via), "A B C B A");
  EXPECT_EQ(RouteWalk(), "A B C B A");
  EXPECT_EQ(via.SelCount(), 1);
  EXPECT_EQ(via.ItemIndex(), 4);
  // A route that ends where it started gets nothing more.
  driver.AddWayBack();
  EXPECT_EQ(Names(via), "A B C B A");
}

// No route exists beforehand, so closing also plans. The second call finds the last stop equal to
// the first and adds nothing.
TEST_F(PlanningTest, ClosingACircuitAppendsTheFirstStopOnce) {
  SetStops({a, b, c});
  driver.CloseCircuit();
  EXPECT_EQ(Names(via), "A B C A");
  EXPECT_EQ(RouteWalk(), "A B C B A");
  driver.CloseCircuit();
  EXPECT_EQ(Names(via), "A B C A");
}

TEST_F(PlanningTest, ProfileMarkerStandsAtTheSelectedStopsDistanceAndHeight) {
  b->Altitude = 300;
  SetStops({a, b, c, b});
  driver.SearchRoute(false, false);
  ASSERT_EQ(RouteWalk(), "A B C B");
  TProfil profile;
  // The scales are set by hand without Compute, as the marker needs just these five values.
  profile.OriginX = 40;
  profile.OriginY = 10;
  profile.KmPerPixel = 0.25;
  profile.MetresPerPixel = 2;
  profile.TopHeight = 400;
  int x = 0;
  int y = 0;
  EXPECT_FALSE(driver.ProfileMarkerPosition(&profile, x, y));  // nothing selected
  // The second B is sought after C: 5 km along.
  via.SetItemIndex(3);
  ASSERT_TRUE(driver.ProfileMarkerPosition(&profile, x, y));
  // The distance is 1 + 2 + 2 = 5 km, and 5 / 0.25 = 20 columns. The height gives (400 - 300) / 2
  // = 50 rows.
  EXPECT_EQ(x, 40 + 20);
  EXPECT_EQ(y, 10 + 50);
  via.SetItemIndex(1);
  ASSERT_TRUE(driver.ProfileMarkerPosition(&profile, x, y));
  // The first B is 1 km along, so 1 / 0.25 = 4 columns.
  EXPECT_EQ(x, 40 + 4);
  EXPECT_FALSE(driver.ProfileMarkerPosition(nullptr, x, y));
}

}  // namespace
