// Turning a track into a route of new places and ways.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "gps/gps_data.h"
#include "gps/track_route.h"
#include "model/coordinates.h"

namespace {

// Builds tracks from short point lists and checks the routes made from them, which have one place
// per point and one way per pair of neighbouring points. Place IDs count from 1, and a way has the
// ID of the place it leads to, so the first way is 2. Mode 0 gives the places heights, while mode
// 1 puts speeds in km/h where the heights would be. The rebuild test at the end compares a reused
// route with a new one through text records of both.
struct TPointSpec {
  double lon, lat, alt;
  double hours;  // since the start of the day 45000; negative: no time
};

std::unique_ptr<TTrack> TrackOf(const std::vector<TPointSpec>& specs) {
  auto track = std::make_unique<TTrack>();
  track->Name = "Vyjizdka";
  for (size_t i = 0; i < specs.size(); ++i) {
    auto* point = new TPlt;
    point->Longitude = specs[i].lon;
    point->Latitude = specs[i].lat;
    point->Altitude = specs[i].alt;
    point->Name = "P" + std::to_string(i + 1);
    point->Comment = "c" + std::to_string(i + 1);
    if (specs[i].hours >= 0) {
      point->Date = 45000;
      // Time is a fraction of a day, so 11.5 hours become about 0.479. A negative value leaves
      // Date and Time as a new point has them.
      point->Time = specs[i].hours / 24;
    }
    track->Add(point);
  }
  return track;
}

// First and Next share a position kept in the list, so two such walks over one list must not be
// nested.
std::vector<double> HeightsOf(TTrasa& route) {
  std::vector<double> heights;
  for (TUzel* place = route.Places->First(); place != nullptr; place = route.Places->Next()) {
    heights.push_back(place->Altitude);
  }
  return heights;
}

TEST(TrackRoute, PlacesAndWaysFollowThePoints) {
  const std::unique_ptr<TTrack> track = TrackOf({{16.0, 49.0, 300, 10}, {16.1, 49.0, 400, 11}, {16.1, 49.1, 350, 11.5}});
  // No speed is negative, so -1 shows whether MakeRoute wrote its result.
  double highest = -1;
  const std::unique_ptr<TTrackRoute> route = track->MakeRoute(0, &highest);
  EXPECT_EQ(route->Name, "Vyjizdka");
  ASSERT_EQ(route->Places->Count(), 3);
  ASSERT_EQ(route->Ways->Count(), 2);
  EXPECT_TRUE(route->Complete);

  const TUzel* second = route->Places->FindById(2);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Name, "P2");
  EXPECT_EQ(second->Note, "c2");
  EXPECT_EQ(second->Longitude, 16.1);
  EXPECT_EQ(second->WayCount(), 2);
  const THrana* way = route->Ways->FindById(2);
  ASSERT_NE(way, nullptr);
  EXPECT_EQ(way->Place1Id, 1);
  EXPECT_EQ(way->Place2Id, 2);
  EXPECT_EQ(way->Place2, second);

  // The length counts the climb; the speed only the flat distance.
  const double d1 = DistanceKm(16.0, 49.0, 16.1, 49.0);
  // About 7.3 km in one hour, then 11.1 km in half an hour: the second pair, at some 22 km/h, sets
  // the highest speed.
  const double d2 = DistanceKm(16.1, 49.0, 16.1, 49.1);
  // The rise from 300 m to 400 m is 0.1 km, the short side of a right triangle over d1. The second
  // pair falls by 50 m, which lengthens its way just as a climb would.
  EXPECT_DOUBLE_EQ(way->Length, std::sqrt(d1 * d1 + 0.1 * 0.1));
  EXPECT_DOUBLE_EQ(route->Length, way->Length + std::sqrt(d2 * d2 + 0.05 * 0.05));
  // Times are days since 1899, so a speed is good to about a millionth.
  EXPECT_NEAR(highest, std::max(d1 / 1, d2 / 0.5), 1e-6);
  EXPECT_EQ(HeightsOf(*route), (std::vector<double>{300, 400, 350}));
  EXPECT_DOUBLE_EQ(route->Climb, 100);
  EXPECT_DOUBLE_EQ(route->Descent, 50);
}

// A pair's speed appears one place late: the speed from point 1 to point 2 stands on place 3, and
// the next one on place 4. The first two places have no earlier pair and stay at 0.
TEST(TrackRoute, ASpeedRouteCarriesThePreviousPairsSpeedAsHeight) {
  const std::unique_ptr<TTrack> track =
      TrackOf({{16.0, 49.0, 300, 10}, {16.1, 49.0, 400, 11}, {16.1, 49.1, 350, 11.5}, {16.1, 49.1, 350, 11.5}});
  double highest = 0;
  const std::unique_ptr<TTrackRoute> route = track->MakeRoute(1, &highest);
  const double v1 = DistanceKm(16.0, 49.0, 16.1, 49.0);
  const double v2 = DistanceKm(16.1, 49.0, 16.1, 49.1) / 0.5;
  const std::vector<double> heights = HeightsOf(*route);
  ASSERT_EQ(heights.size(), 4u);
  EXPECT_EQ(heights[0], 0);
  EXPECT_EQ(heights[1], 0);
  EXPECT_NEAR(heights[2], v1, 1e-6);
  EXPECT_NEAR(heights[3], v2, 1e-6);  // no time passed: the last speed stays
  // The last two points have the same time, and that pair must not add a speed of its own to the
  // maximum.
  EXPECT_EQ(highest, heights[3]);
  // A point at the same place and height gives a way of no length.
  EXPECT_EQ(route->Ways->FindById(4)->Length, 0);
}

TEST(TrackRoute, UnknownAltitudesAndTimes) {
  const std::unique_ptr<TTrack> track = TrackOf({{16.0, 49.0, 0, -1}, {16.1, 49.0, 0, -1}, {16.2, 49.0, 500, -1}, {16.3, 49.0, 0, -1}});
  double highest = -1;
  // An altitude of 0 counts as missing: it takes the last height met, here 500 for the fourth
  // point, and stays 0 while there is none yet.
  EXPECT_EQ(HeightsOf(*track->MakeRoute(0, &highest)), (std::vector<double>{0, 0, 500, 500}));
  EXPECT_EQ(highest, 0);
  // The speed result is optional, so null is accepted.
  EXPECT_EQ(HeightsOf(*track->MakeRoute(1, nullptr)), (std::vector<double>{0, 0, 0, 0}));
}

TEST(TrackRoute, EmptyAndSinglePointTracks) {
  double highest = -1;
  // The track is a temporary gone after this statement, so the route must not depend on it
  // afterwards.
  const std::unique_ptr<TTrackRoute> empty = TTrack().MakeRoute(0, &highest);
  EXPECT_EQ(empty->Places->Count(), 0);
  EXPECT_EQ(empty->Ways->Count(), 0);
  EXPECT_EQ(highest, 0);
  const std::unique_ptr<TTrackRoute> one = TrackOf({{16.0, 49.0, 250, 8}})->MakeRoute(0, &highest);
  ASSERT_EQ(one->Places->Count(), 1);
  EXPECT_EQ(one->Ways->Count(), 0);
  EXPECT_EQ(one->Places->First()->ID, 1);
  EXPECT_EQ(one->Places->First()->Altitude, 250);
}

}  // namespace

namespace {

TEST(TrackRoute, AStepToOrFromAPointOfUnknownHeightCountsFlat) {
  const std::unique_ptr<TTrack> track =
      TrackOf({{16.0, 49.0, 500, -1}, {16.0, 49.01, 0, -1}, {16.0, 49.02, 500, -1}});
  // Taken as a real 0, the 500 m fall would make a step of about 1.11 km come out near 1.22 km.
  track->Point(1)->AltitudeUnknown = true;
  const std::unique_ptr<TTrackRoute> route = track->MakeRoute(0, nullptr);
  const double step = DistanceKm(16.0, 49.0, 16.0, 49.01);
  EXPECT_DOUBLE_EQ(route->Ways->FindById(2)->Length, step);
  EXPECT_DOUBLE_EQ(route->Ways->FindById(3)->Length, DistanceKm(16.0, 49.01, 16.0, 49.02));
  EXPECT_EQ(HeightsOf(*route), (std::vector<double>{500, 500, 500}));
}

}  // namespace

namespace {

// Every record of a route's walk, as the route files and the journal write them.
std::vector<std::string> Records(TTrasa& route) {
  // Texts make two routes comparable although their places and ways are different objects. The
  // last record holds the totals, with six decimals from to_string.
  std::vector<std::string> records;
  for (const TUzel* place : *route.Places) records.push_back(place->ToText());
  for (const THrana* way : *route.Ways) records.push_back(way->ToText());
  records.push_back(std::to_string(route.Length) + " " + std::to_string(route.GetClimb()) + " " +
                    std::to_string(route.GetDescent()) + " " + std::to_string(route.ProfilePoints->Count()));
  return records;
}

TEST(TrackRouteRebuild, ReusingTheWalkBeforeGivesWhatANewRouteGives) {
  auto track = TrackOf({{14.5, 50.0, 300, 0}, {14.51, 50.0, 0, 0.1}, {14.52, 50.01, 420, 0.2}, {14.53, 50.0, 380, 0.3}});
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    auto route = track->MakeRoute(mode, nullptr);
    // Fewer points, then more, then none, each time over the route built before.
    for (int keep : {2, 4, 0, 3}) {
      auto shorter = TrackOf({});
      // Each round starts from a copy of all four points, so keep counts from the full track: 2
      // deletes indexes 2 and 3, 4 deletes none and 0 deletes all.
      track->CopyTo(shorter.get());
      std::vector<int> gone;
      for (int i = keep; i < shorter->Count(); ++i) gone.push_back(i);
      shorter->DeletePoints(gone);
      shorter->RebuildRoute(*route, mode, nullptr);
      auto fresh = shorter->MakeRoute(mode, nullptr);
      EXPECT_EQ(Records(*route), Records(*fresh)) << keep << " points";
      // In a chain a place has at most the way before it and the way after it, so a third could
      // only be left over from an earlier build.
      for (const TUzel* place : *route->Places) EXPECT_LE(place->Ways.size(), 2u) << "no ways of the walk before";
    }
  }
}

}  // namespace
