// The imports' end snapping, and the profile and length from the elevation service's
// heights.

#include "editing/way_ends.h"

#include <gtest/gtest.h>

#include <map>

#include "editing/way_heights.h"
#include "gps/elevation_lookup.h"
#include "model/coordinates.h"
#include "model/way.h"
#include "tests/support/region_builder.h"

namespace {

// Checks how a recorded track becomes a way: its first and last points give way to the nearest
// allowed places, and heights by shape point become a profile over the distance. The five places
// lie along latitude 49, so longitude alone decides which is nearest. The map is declared first
// because the place pointers are initialised from it, and the way last, so that it is destroyed
// before the places it links to.
class WayEndsTest : public testing::Test {
 protected:
  TOblast map;
  TUzel* west = AddTestPlace(map, 1, "Západ", 16.0, 49.0);
  TUzel* east = AddTestPlace(map, 2, "Východ", 16.1, 49.0);
  TUzel* cache = AddTestPlace(map, 3, "Keš", 16.2, 49.0);
  TUzel* stamp = AddTestPlace(map, 4, "Známka", 16.21, 49.0);
  TUzel* far = AddTestPlace(map, 5, "Daleko", 16.5, 49.0);
  THrana way;

  WayEndsTest() {
    cache->PlaceType = CachePlaceType;
    stamp->PlaceType = TouristStampPlaceType;
  }
};

TEST_F(WayEndsTest, TheTracksEndsGiveWayToTheNearestPlacesAWayMayEndAt) {
  // An end set beforehand: snapping must also take the way out of this place's Ways, or the place
  // would list a way that ends elsewhere.
  SetWayEnd(way, 1, far);
  way.Shape->Add(16.001, 49.0);
  way.Shape->Add(16.05, 49.001);
  way.Shape->Add(16.2, 49.0);  // on the cache, beside the stamp
  AttachShapeEnds(way, *map.Places);
  EXPECT_EQ(way.Place1, west);
  EXPECT_EQ(way.Place1Id, 1);
  EXPECT_TRUE(far->Ways.empty());
  ASSERT_EQ(west->Ways.size(), 1u);
  // Neither the cache nor the stamp: the nearest place a way may end at.
  EXPECT_EQ(way.Place2, east);
  EXPECT_EQ(way.Shape->Count(), 1);
  EXPECT_EQ(way.Shape->Item(0)->x, 16.05);
}

TEST_F(WayEndsTest, AShortTrackSnapsBothEndsToOnePlaceAndAnEmptyShapeChangesNothing) {
  way.Shape->Add(16.0001, 49.0);
  way.Shape->Add(16.0002, 49.0);
  AttachShapeEnds(way, *map.Places);
  EXPECT_EQ(way.Place1Id, 1);
  EXPECT_EQ(way.Place2Id, 1);
  THrana other;
  SetWayEnd(other, 2, east);
  AttachShapeEnds(other, *map.Places);
  EXPECT_EQ(other.Place1, nullptr);
  EXPECT_EQ(other.Place2, east);
}

// Answers a height per point from a table by longitude; points not in it get no answer.
class TTableLookup : public TElevationLookup {
 public:
  // Keys match by exact equality, so a longitude must arrive as the same double the test put in.
  std::map<double, double> heights;
  int calls = 0;
  void QueryElevations(TVyskySrtm& points, TProgressBar*) override {
    ++calls;
    for (int i = 0; i < points.Count(); ++i) {
      auto found = heights.find(*points.Item(i).Longitude);
      // Received is left alone, which is what tells a missing answer from a height of 0.
      if (found == heights.end()) continue;
      *points.Item(i).Height = found->second;
      points.Item(i).Received = true;
    }
  }
};

TEST_F(WayEndsTest, HeightsFillTheProfileAndAReal0mIsKept) {
  SetWayEnd(way, 1, west);
  SetWayEnd(way, 2, east);
  way.Shape->Add(16.02, 49.0);
  way.Shape->Add(16.04, 49.0);
  way.Shape->Add(16.06, 49.0);
  TTableLookup lookup;
  lookup.heights = {{16.02, 310}, {16.04, 0}};  // 16.06 gets no answer
  FillHeightsFromService(way, 1.05, &lookup);
  // 0.02 degree is about 1.46 km here, so with the factor 1.05 the points lie near 1.53 and 3.06
  // km.
  const double step = DistanceKm(16.0, 49.0, 16.02, 49.0) * 1.05;
  ASSERT_EQ(way.Profile->Count(), 2);
  EXPECT_NEAR(way.Profile->Item(0)->x, step, 0.0005);
  EXPECT_EQ(way.Profile->Item(0)->y, 310);
  EXPECT_NEAR(way.Profile->Item(1)->x, 2 * step, 0.0005);
  EXPECT_EQ(way.Profile->Item(1)->y, 0);
  // 16.06 has no profile point, yet the length still covers the whole line to end place 2.
  EXPECT_NEAR(way.Length, DistanceKm(16.0, 49.0, 16.1, 49.0) * 1.05, 0.0005);
}

TEST_F(WayEndsTest, AWayWithoutShapeGetsAnEmptyProfileAndTheStraightLength) {
  SetWayEnd(way, 1, west);
  SetWayEnd(way, 2, east);
  // An old point that must go even though no query is made.
  way.Profile->Add(1, 200);
  TTableLookup lookup;
  FillHeightsFromService(way, 1.1, &lookup);
  EXPECT_EQ(way.Profile->Count(), 0);
  EXPECT_EQ(lookup.calls, 0);  // nothing to ask
  EXPECT_NEAR(way.Length, DistanceKm(16.0, 49.0, 16.1, 49.0) * 1.1, 0.0005);
}

}  // namespace
