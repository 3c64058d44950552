// What a way costs in each cost mode, which ways the no-entry option keeps off, and the margins
// of the first-pass box.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "routing/route_search_box.h"
#include "routing/route_way_rules.h"

namespace {

// One row of the cost table. The way itself is the same in each row apart from its type and codes,
// so a cost other than 2 comes from the mode, the strength, the direction or those marks.
struct TCostCase {
  int preference;
  int strength;
  int32_t wayType;
  std::vector<int32_t> cycleCodes;
  std::vector<int32_t> hikingCodes;
  bool uphill;  // walked toward the higher end, 100 m above the other
  double cost;  // of a way of 2 km
};

class RouteWayCostTest : public testing::TestWithParam<TCostCase> {};

TEST_P(RouteWayCostTest, CostOfATwoKilometreWay) {
  const TCostCase& c = GetParam();
  // Only the upper end is given a height; the 100 m difference relies on a new place lying at 0.
  TUzel low, high;
  high.Altitude = 100;
  THrana way;
  way.Place1 = &low;
  way.Place2 = &high;
  way.Length = 2;
  way.WayType = c.wayType;
  for (int32_t code : c.cycleCodes) way.CycleCodes->Add(code);
  for (int32_t code : c.hikingCodes) way.HikingCodes->Add(code);
  // The place passed is the one walked toward, which is what tells climbing from descending on the
  // same way.
  EXPECT_DOUBLE_EQ(RouteWayCost(way, c.uphill ? &high : &low, c.preference, c.strength), c.cost);
}

// At strength 5, mode 1 makes the climb dearer and mode 2 cheaper, and both leave the way down at
// its length. In mode 5 code 7 lowers the cost even beside code 5, by a factor matching 1 -
// strength / 10: 0.5 at 5, 0.1 at 9. A hiking code does not help there. In mode 6 codes 11 and 12
// alone count as unmarked, but adding 2 makes the way marked. The unmarked factor is 1 + (strength
// / 5) squared: 2 at strength 5, 4.24 at 9.
INSTANTIATE_TEST_SUITE_P(
    Modes, RouteWayCostTest,
    testing::Values(TCostCase{0, 9, 2, {}, {}, true, 2},
                    TCostCase{1, 5, 4, {}, {}, true, 2 * 3.5},
                    TCostCase{1, 5, 4, {}, {}, false, 2},
                    TCostCase{2, 5, 4, {}, {}, true, 2 / 51.0},
                    TCostCase{2, 5, 4, {}, {}, false, 2},
                    TCostCase{3, 5, 2, {}, {}, true, 4},  // a forest track costs twice its length
                    TCostCase{3, 5, 0, {}, {}, true, 6},
                    TCostCase{3, 3, 3, {}, {}, true, 2.6},
                    TCostCase{3, 5, 4, {}, {}, true, 2},
                    TCostCase{3, 5, 11, {}, {}, true, 2},
                    TCostCase{4, 5, 1, {}, {}, true, 3},
                    TCostCase{4, 5, 4, {}, {}, true, 6},
                    TCostCase{4, 5, 8, {}, {}, true, 7},
                    TCostCase{5, 5, 4, {7}, {}, true, 1},  // a cycle path costs half
                    TCostCase{5, 5, 4, {5, 7}, {}, true, 1},
                    TCostCase{5, 5, 4, {3, 5}, {}, true, 2},
                    TCostCase{5, 5, 4, {5, 8, 11}, {}, true, 4},
                    TCostCase{5, 5, 4, {}, {1}, true, 4},
                    TCostCase{5, 9, 4, {7}, {}, true, 2 * 0.1},
                    TCostCase{6, 5, 4, {}, {}, true, 4},  // an unmarked way costs twice
                    TCostCase{6, 5, 4, {}, {11, 12}, true, 4},
                    TCostCase{6, 5, 4, {}, {12, 2}, true, 2},
                    TCostCase{6, 9, 4, {}, {}, true, 2 * (1 + 81 / 25.0)},
                    TCostCase{7, 5, 0, {}, {}, true, 2},
                    // Strength 0 leaves every mode at the length.
                    TCostCase{1, 0, 4, {}, {}, true, 2}, TCostCase{2, 0, 4, {}, {}, true, 2},
                    TCostCase{3, 0, 0, {}, {}, true, 2}, TCostCase{4, 0, 8, {}, {}, true, 2},
                    TCostCase{5, 0, 4, {7}, {}, true, 2}, TCostCase{5, 0, 4, {}, {}, true, 2},
                    TCostCase{6, 0, 4, {}, {}, true, 2}));

TEST(RouteWayFilter, NoCycleEntryNarrowsPassability) {
  TUzel one, two;
  THrana way;
  way.Place1 = &one;
  way.Place2 = &two;
  std::array<bool, 30> all;
  all.fill(true);
  // Both filters let every listed flag through and differ only in the last argument, so a
  // different answer can come only from the no-entry option.
  TRouteWayFilter off{all, all, false, false};
  TRouteWayFilter on{all, all, false, true};

  way.CycleCodes->Add(CycleOneWayCycleCode);
  EXPECT_TRUE(on.Allows(way, &one));
  EXPECT_FALSE(on.Allows(way, &two));
  // A null place asks without a direction, and a way open in one direction still passes.
  EXPECT_TRUE(on.Allows(way, nullptr));
  EXPECT_TRUE(off.Allows(way, &two));

  // This code is added beside the one-way code and closes the way in both directions, so even the
  // question without a direction is refused.
  way.CycleCodes->Add(NoCycleEntryCycleCode);
  EXPECT_FALSE(on.Allows(way, &one));
  EXPECT_FALSE(on.Allows(way, nullptr));
  EXPECT_TRUE(off.Allows(way, &one));

  // The way's own passability still comes first.
  way.CycleCodes->Clear();
  // With the cycle codes cleared, the hiking code acts alone. It closes the direction of place 2
  // with the option on or off.
  way.HikingCodes->Add(OneWayHikingCode);
  EXPECT_FALSE(on.Allows(way, &two));
  EXPECT_FALSE(off.Allows(way, &two));
}

// One row of margins in degrees. The margins count only where boxPass is true; the other rows hold
// zeros as fillers.
struct TMarginCase {
  int preference;
  int strength;
  bool narrow;
  bool boxPass;
  double latitudeMargin;
  double longitudeMargin;
};

class RouteSearchMarginsTest : public testing::TestWithParam<TMarginCase> {};

TEST_P(RouteSearchMarginsTest, Margins) {
  const TMarginCase& c = GetParam();
  TUzel start, target;
  target.Longitude = target.Latitude = 1;
  const TRouteSearchBox box(start, target, c.preference, c.strength, c.narrow);
  EXPECT_EQ(box.HasBoxPass(), c.boxPass);
  // Without a box pass there are no margins to compare.
  if (!c.boxPass) return;
  EXPECT_DOUBLE_EQ(box.LatitudeMargin(), c.latitudeMargin);
  EXPECT_DOUBLE_EQ(box.LongitudeMargin(), c.longitudeMargin);
}

// The longitude margin is 1.5 times the latitude margin in each row. Mode 0 keeps 0.05 even at
// strength 9, while modes 3 and 6 fit 0.05 + 0.01 * strength: 0.1 at 5 and 0.13 at 8. A narrow box
// has 0.01, but the last row shows that narrow does not bring back a box pass where strength 9
// rules it out.
INSTANTIATE_TEST_SUITE_P(Modes, RouteSearchMarginsTest,
                         testing::Values(TMarginCase{0, 9, false, true, 0.05, 0.075},
                                         TMarginCase{0, 5, true, true, 0.01, 0.015},
                                         TMarginCase{3, 5, false, true, 0.1, 0.15},
                                         TMarginCase{1, 0, true, true, 0.01, 0.015},
                                         TMarginCase{6, 8, false, true, 0.13, 0.195},
                                         TMarginCase{2, 9, false, false, 0, 0},
                                         TMarginCase{5, 9, true, false, 0, 0}));

TEST(RouteSearchBox, OutsideOnlyStrictlyBeyondAMargin) {
  TUzel start, target, place;
  // The start lies east and south of the target, so the box has to order each axis by itself and
  // cannot take the start as its lower corner.
  start.Longitude = 16.5;
  start.Latitude = 49.2;
  target.Longitude = 16.1;
  target.Latitude = 49.6;
  const TRouteSearchBox box(start, target, 0, 0, false);
  // The edges are built from the box's own margins. IsOutside has to round the same way, because
  // the tests below allow no tolerance.
  const double west = 16.1 - box.LongitudeMargin();
  const double east = 16.5 + box.LongitudeMargin();
  const double south = 49.2 - box.LatitudeMargin();
  const double north = 49.6 + box.LatitudeMargin();
  const auto outside = [&](double longitude, double latitude) {
    place.Longitude = longitude;
    place.Latitude = latitude;
    return box.IsOutside(place);
  };
  // Two opposite corners cover all four edges: a place exactly on an edge is still inside.
  EXPECT_FALSE(outside(west, south));
  EXPECT_FALSE(outside(east, north));
  // One representable step past an edge is enough. The other coordinate stays well inside, so each
  // line tests a single side.
  EXPECT_TRUE(outside(std::nextafter(west, 0.0), 49.4));
  EXPECT_TRUE(outside(std::nextafter(east, 99.0), 49.4));
  EXPECT_TRUE(outside(16.3, std::nextafter(south, 0.0)));
  EXPECT_TRUE(outside(16.3, std::nextafter(north, 99.0)));
}

}  // namespace
