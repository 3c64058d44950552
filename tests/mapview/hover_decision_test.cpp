// The hover decision: what is found under the resting cursor, which bubble wins, and the
// route distances the bubbles carry.
#include <gtest/gtest.h>

#include <memory>

#include "gps/gps_data.h"
#include "mapview/hover_decision.h"
#include "model/coordinates.h"
#include "model/map_object.h"
#include "model/place_list.h"
#include "model/way_list.h"
#include "routing/route.h"
#include "tests/mapview/map_view_fixture.h"
#include "tests/support/region_builder.h"

namespace {

// ---- Route distances on a straight 2 km way A-B entered at 10 km.

class RouteDistances : public ::testing::Test {
 protected:
  RouteDistances() {
    start = AddTestPlace(map, 1, "Start", 15.0, 49.0);
    a = AddTestPlace(map, 2, "A", 16.0, 49.0);
    // B lies 2 km east of A.
    const double perKm = 0.01 / DistanceKm(16.0, 49.0, 16.01, 49.0);
    // Lengths are set by hand to give round totals, but B's longitude is measured so that the
    // way's real extent agrees with its Length of 2. The approach needs no such match: its places
    // lie a whole degree apart, far more than 10 km.
    b = AddTestPlace(map, 3, "B", 16.0 + 2 * perKm, 49.0);
    pointLon = 16.0 + 1.7 * perKm;  // 1.7 km from A
    approach = AddTestWay(map, 1, 1, 3);
    approach->Length = 10;
    way = AddTestWay(map, 2, 2, 3);
    way->Length = 2;
    // Comes last, when all the places and ways that it has to link are in the map.
    map.LinkReferences(nullptr, 0);
  }
  // start -10 km- first -2 km- second, and on by further legs.
  std::unique_ptr<TTrasa> Route(TUzel* first, TUzel* second) {
    auto route = std::make_unique<TTrasa>();
    route->Start(start);
    route->AppendLeg(approach, first);
    route->AppendLeg(way, second);
    return route;
  }
  TOblast map;
  TUzel *start, *a, *b;
  THrana *approach, *way;
  double pointLon = 0;
};

TEST_F(RouteDistances, AWayShowsThePointsPositionInTheDirectionOfTravel) {
  // The approach really ends at B or A: its end places only matter to the route's order.
  EXPECT_EQ(WayRouteDistances(*Route(b, a), *way, pointLon, 49.0), "10.3 km");
  // From A the point is 1.7 km into the leg, so 10 + 1.7; entered from B it is 2 - 1.7 = 0.3 km
  // in, hence 10.3 above. The return leg below starts at 12 km and adds 13.7.
  EXPECT_EQ(WayRouteDistances(*Route(a, b), *way, pointLon, 49.0), "11.7 km");
  auto twice = Route(b, a);
  twice->AppendLeg(way, b);
  EXPECT_EQ(WayRouteDistances(*twice, *way, pointLon, 49.0), "10.3 km, 13.7 km");
}

TEST_F(RouteDistances, APlaceShowsEveryPassageButTheStart) {
  auto route = Route(b, a);
  route->AppendLeg(way, b);
  // The route passes B at 10 km, A at 12 and B again at 14.
  EXPECT_EQ(PlaceRouteDistances(*route, *b), "10 km, 14 km");
  EXPECT_EQ(PlaceRouteDistances(*route, *a), "12 km");
  EXPECT_EQ(PlaceRouteDistances(*route, *start), "");
  // Of several passages the one nearest to the given kilometre is shown: 13.5 is 0.5 from 14 and
  // 3.5 from 10.
  EXPECT_EQ(ProfilePlaceDistance(*route, *b, 13.5), "14 km");
  EXPECT_EQ(ProfilePlaceDistance(*route, *b, 9), "10 km");
  EXPECT_EQ(ProfilePlaceDistance(*route, *start, 1), "");
  EXPECT_EQ(ProfileKm(105, 0.1), 10.0);
  EXPECT_EQ(KmText(ProfileKm(105, 0.1), 0.01), "10 km");
}

TEST_F(RouteDistances, TowardFromTheRouteElseAwayFromTheReferencePlace) {
  auto route = Route(b, a);
  EXPECT_EQ(TowardPlace(*way, route.get(), b), a) << "the route wins over the via place";
  EXPECT_EQ(TowardPlace(*way, nullptr, a), b);
  EXPECT_EQ(TowardPlace(*way, nullptr, b), a);
  // A reference that is not an end of the way is judged by distance: the start at 15.0 lies west
  // of A at 16.0, and B is farther east still.
  EXPECT_EQ(TowardPlace(*way, nullptr, start), b) << "A is nearer to the start: toward B";
  EXPECT_EQ(TowardPlace(*way, nullptr, nullptr), nullptr);
}

// ---- The choice among the finds, on screen lists filled by hand.

class HoverChoice : public MapViewTest {
 protected:
  HoverChoice() {
    AttachView();
    view.MaxImportance = 5;
    // The bounds must be set before ZoomToRegion, which fits the view to them. The way is then put
    // on the screen by hand, at y 100 from x 50 to 150, and not where its coordinates would place
    // it.
    region->West = 16.0;
    region->East = 16.2;
    region->South = 49.0;
    region->North = 49.1;
    view.ZoomToRegion();
    line.Kind = okLine;
    view.ScreenWays.push_back({100, 100, 50, 150, westMiddle});
  }
  // Decides afresh from the lists and the context as they are at the call, so a test can change
  // either between two calls.
  THoverChoice At(int x, int y) const { return DecideMapHover(view, context, x, y); }
  THoverContext context;
  TWpt waypoint;
  TTrack track;
  TEntita line;
  THlavickaOblasti frame;
};

TEST_F(HoverChoice, TheFirstFindThatAppliesWins) {
  EXPECT_EQ(At(100, 100).Bubble, THoverBubble::Way);
  view.ScreenWaypoints.push_back({100, 100, &waypoint});
  EXPECT_EQ(At(100, 100).Bubble, THoverBubble::Waypoint) << "a waypoint on a way";

  // Far from the way and the waypoint, so that only the track, and then the object laid over it,
  // compete here.
  view.ScreenTracks.push_back({300, 300, 250, 350, &track});
  EXPECT_EQ(At(300, 300).Bubble, THoverBubble::Track);
  TEntitaMapy object;
  object.object = &line;
  object.left = 250;
  object.right = 350;
  object.top = object.bottom = 300;
  object.outline.push_back({300, 300, 250, 350, true});
  view.ScreenObjects.push_back(object);
  EXPECT_EQ(At(300, 300).Bubble, THoverBubble::Object) << "an object beats a track";
}

TEST_F(HoverChoice, PlacesByImportanceAndKind) {
  middle->Importance = 5;
  view.ScreenPlaces.push_back({100, 100, middle});
  THoverChoice c = At(100, 100);
  EXPECT_EQ(c.Bubble, THoverBubble::Place);
  EXPECT_EQ(c.Way, nullptr) << "the way is looked for only without a place";

  middle->Importance = 6;  // not drawn at this zoom: the way under it instead
  EXPECT_EQ(At(100, 100).Bubble, THoverBubble::Way);

  middle->Importance = 5;
  middle->PlaceType = 25;  // a suppressed kind
  // A suppressed place still hides the way beneath it: the result is no bubble, unlike the place
  // above the importance limit, which is passed over in favour of the way.
  EXPECT_EQ(At(100, 100).Bubble, THoverBubble::None);
  context.EditMenuEnabled = true;
  EXPECT_EQ(At(100, 100).Bubble, THoverBubble::Place);
}

TEST_F(HoverChoice, RegionFramesOnlyOutsideTheWorkingMap) {
  const TPoint inside = Pixel(16.1, 49.05);
  view.ScreenRegions.push_back({inside.y - 40, inside.y + 40, inside.x - 40, inside.x + 40, &frame});
  ASSERT_TRUE(view.IsInsideRegion(inside.x + 1, inside.y + 1));
  EXPECT_EQ(At(inside.x + 1, inside.y + 1).Bubble, THoverBubble::None);
  const TPoint outside = Pixel(16.25, 49.05);
  // Longitude 16.25 is beyond the map's eastern bound of 16.2, so the frame there may show.
  view.ScreenRegions.push_back({outside.y - 20, outside.y + 20, outside.x - 20, outside.x + 20, &frame});
  const THoverChoice c = At(outside.x, outside.y);
  EXPECT_EQ(c.Bubble, THoverBubble::Region);
  EXPECT_EQ(c.Region, &frame);
}

TEST_F(HoverChoice, AWayOnTheRouteCarriesItsPosition) {
  TTrasa route;
  route.Start(west);
  route.AppendLeg(westMiddle, middle);
  context.Route = &route;
  const TPoint w = Pixel(16.0, 49.0);
  const TPoint m = Pixel(16.1, 49.05);
  view.ScreenWays.clear();
  // The way is laid where its coordinates put it, so the cursor's geographic position falls on the
  // way when its distance along the route is worked out. The casts are needed because braces do
  // not allow an int variable to narrow to double.
  view.ScreenWays.push_back({double(w.y), double(m.y), double(w.x), double(m.x), westMiddle});
  const THoverChoice c = At((w.x + m.x) / 2, (w.y + m.y) / 2);
  EXPECT_EQ(c.Bubble, THoverBubble::Way);
  EXPECT_EQ(c.Toward, middle);
  EXPECT_FALSE(c.Distances.empty());
}

TEST(HoverGate, EachConditionBlocks) {
  const THoverGate open{true, false, false, true, false};
  EXPECT_TRUE(HoverMayShow(open));
  for (int i = 0; i < 5; ++i) {
    // A fresh copy for each pass, so exactly one flag differs from the open gate.
    THoverGate gate = open;
    // The pointers refer to this pass's copy. A flag added to the gate needs an entry here and a
    // higher loop bound, or it goes untested.
    bool* flags[] = {&gate.MainWindowActive, &gate.ContextMenuOpen, &gate.BubbleVisible, &gate.OverMapOrProfile,
                     &gate.OverToolWindow};
    *flags[i] = !*flags[i];
    EXPECT_FALSE(HoverMayShow(gate)) << i;
  }
}

}  // namespace
