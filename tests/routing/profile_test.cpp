// The elevation profile's computation: the height range with and without fixed limits, the
// horizontal and vertical scales, the curve's row in each column, the places and ways of the
// columns, and the conversions between pixels and values.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "routing/profile.h"
#include "routing/route.h"
#include "tests/routing/route_test_map.h"

namespace {

constexpr double kTolerance = 1e-9;

// Tests fill this by position, so the field order is part of each call: {false, false, true, true}
// means given scales and both height limits fixed. Reordering the fields would change the meaning
// of those calls without a compile error.
struct TScaleSetup {
  bool fitWidth = false;
  bool fitHeight = false;
  bool fixedMin = false;
  bool fixedMax = false;
};

// The meaning of horizontal and vertical follows the fit flags. With fitWidth, horizontal is the
// width in pixels, otherwise it is km per pixel. With fitHeight, vertical is the height in pixels,
// otherwise it is metres per pixel. The bottom and top limits take effect through fixedMin and
// fixedMax. SetCanvas has to come before Compute, which works from the flags it stores.
std::unique_ptr<TProfil> ComputedProfile(const TTrasa* route, TScaleSetup setup, double horizontal,
                                         double vertical, double bottom = 0, double top = 1000) {
  auto profile = std::make_unique<TProfil>();
  profile->SetCanvas(nullptr, nullptr, setup.fitWidth, setup.fitHeight, setup.fixedMin, setup.fixedMax, true,
                     true, {}, 1.0, 1.0, nullptr);
  profile->Compute(route, horizontal, vertical, bottom, top);
  return profile;
}

// A route of bare profile points (no places); its length is the last point's distance.
std::unique_ptr<TTrasa> RouteThrough(std::initializer_list<TBod> points) {
  // The points go in as given, so a caller lists them by growing distance. Length is then taken
  // from the last one, and an empty list leaves it untouched.
  auto route = std::make_unique<TTrasa>();
  for (const TBod& point : points) route->ProfilePoints->Add(point.x, point.y, point.flag);
  if (route->ProfilePoints->Count() > 0) route->Length = route->ProfilePoints->Last()->x;
  return route;
}

// Rows are copied in column order, so index i of the result is column i. A record past the
// profile's width is included too.
std::vector<double> RowsOf(const TProfil& profile) {
  std::vector<double> rows;
  for (const TPixelProfilu& pixel : profile.Pixels) rows.push_back(pixel.Row);
  return rows;
}

// ---- Height range ----

struct THeightCase {
  std::string name;
  double lowest, highest;  // the route's extremes
  bool fixedMin, fixedMax;
  // These are the limits handed to Compute. They matter where the matching fixed flag is set: the
  // automatic cases pass 0 and 1000 and still get a range drawn from the route.
  double bottomArg, topArg;
  double bottom, top;  // expected
  // Compute clears a fixed flag when the route goes beyond that limit, so the flags are expected
  // output as well as input.
  bool fixedMinAfter, fixedMaxAfter;
};

class ProfileHeightRangeTest : public testing::TestWithParam<THeightCase> {};

// The two points put the lowest height at 0 km and the highest at 1 km. The horizontal scale of
// 0.1 and vertical scale of 1 are mere fillers here, as the height range does not depend on them.
TEST_P(ProfileHeightRangeTest, BottomAndTop) {
  const THeightCase& c = GetParam();
  auto route = RouteThrough({{0, c.lowest, 1}, {1, c.highest, 1}});
  auto profile =
      ComputedProfile(route.get(), {false, false, c.fixedMin, c.fixedMax}, 0.1, 1, c.bottomArg, c.topArg);
  EXPECT_NEAR(profile->BottomHeight, c.bottom, kTolerance);
  EXPECT_NEAR(profile->TopHeight, c.top, kTolerance);
  EXPECT_EQ(profile->FixedMin, c.fixedMinAfter);
  EXPECT_EQ(profile->FixedMax, c.fixedMaxAfter);
}

// A fixed end gets no margin, but the free end still does: with the top at 1000 and the lowest
// point at 400, the bottom is 400 - 0.07 * 600 = 358. A range under 50 m is stretched to 50 m at
// its free end, or equally at both ends if neither or both are fixed: 500 .. 520 lacks 30 m and
// becomes 485 .. 535. A broken limit is replaced by the automatic one, so a lowest point of -5
// under a fixed 0 gives -5 - 0.07 * 305 = -26.35.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileHeightRangeTest,
    testing::Values(
        // 7 % of the span below, then 7 % of the widened span above.
        THeightCase{"BothAutomatic", 400, 600, false, false, 0, 1000, 386, 614.98, false, false},
        // 98.6 .. 121.498 is short of 50 m: each end moves by 13.551 m.
        THeightCase{"AutomaticShortSpanGrowsBothWays", 100, 120, false, false, 0, 1000, 85.049, 135.049,
                    false, false},
        THeightCase{"FlatRoute", 300, 300, false, false, 0, 1000, 275, 325, false, false},
        THeightCase{"BrokenFixedBottomDropped", -5, 300, true, false, 0, 1000, -26.35, 322.8445, false,
                    false},
        THeightCase{"FixedBottomShortSpanRaisesTop", 510, 520, true, false, 500, 1000, 500, 550, true, false},
        THeightCase{"FixedTopKeepsBottomMargin", 400, 600, false, true, 0, 1000, 358, 1000, false, true},
        THeightCase{"FixedTopShortSpanLowersBottom", 590, 600, false, true, 0, 600, 550, 600, false, true},
        THeightCase{"BrokenFixedTopDropped", 400, 1200, false, true, 0, 1000, 344, 1259.92, false, false},
        THeightCase{"BothFixed", 400, 600, true, true, 0, 1000, 0, 1000, true, true},
        THeightCase{"BothFixedShortSpanGrowsBothWays", 505, 515, true, true, 500, 520, 485, 535, true, true},
        THeightCase{"FixedLimitsTouchedNotBroken", 500, 520, true, true, 500, 520, 485, 535, true, true}),
    [](const testing::TestParamInfo<THeightCase>& caseInfo) { return caseInfo.param.name; });

// The profile remembers a dropped limit between computations, so the outcome for one route can
// depend on the route computed before it. SetCanvas is what restores the flag.
TEST(ProfileHeightRange, DroppedFixedLimitStaysDroppedUntilTheCanvasIsSetAgain) {
  auto low = RouteThrough({{0, -5, 1}, {1, 300, 1}});
  auto high = RouteThrough({{0, 100, 1}, {1, 200, 1}});
  auto profile = ComputedProfile(low.get(), {false, false, true, false}, 0.1, 1, 0, 1000);
  ASSERT_FALSE(profile->FixedMin);

  // This route stays above 0, yet the bottom is automatic: 100 - 0.07 * 100 = 93. Had the flag
  // come back by itself, the bottom would be 0.
  profile->Compute(high.get(), 0.1, 1, 0, 1000);
  EXPECT_NEAR(profile->BottomHeight, 93, kTolerance);

  // The third flag argument fixes the bottom again, and the same route now starts at 0.
  profile->SetCanvas(nullptr, nullptr, false, false, true, false, true, true, {}, 1.0, 1.0, nullptr);
  profile->Compute(high.get(), 0.1, 1, 0, 1000);
  EXPECT_NEAR(profile->BottomHeight, 0, kTolerance);
}

// With no points, both extremes count as 0 m, and the 50 m minimum span spreads them to -25 .. 25.
// A null route takes the same path, so a caller may compute without having a route. Neither yields
// column records, even though a fitted width of 700 is asked for.
TEST(ProfileHeightRange, RouteWithoutPointsStandsAtZero) {
  TTrasa empty;
  auto profile = ComputedProfile(&empty, {true, true, false, false}, 700, 200);
  EXPECT_NEAR(profile->BottomHeight, -25, kTolerance);
  EXPECT_NEAR(profile->TopHeight, 25, kTolerance);
  EXPECT_TRUE(profile->Pixels.empty());

  auto none = ComputedProfile(nullptr, {true, true, false, false}, 700, 200);
  EXPECT_NEAR(none->TopHeight, 25, kTolerance);
  EXPECT_TRUE(none->Pixels.empty());
}

// ---- Scales ----

struct TScaleCase {
  std::string name;
  bool fit;
  // Pixels when fit is set, otherwise km or metres per pixel. The horizontal and vertical suites
  // share this type, so the unit depends on which one reads it.
  double argument;
  double length;  // km, or with the vertical cases the height span in metres
  int pixels;
  double perPixel;
};

class ProfileHorizontalScaleTest : public testing::TestWithParam<TScaleCase> {};

// The number of records may exceed the width by one, because a curve whose end point lies exactly
// at the route's length lands on the column just after the last. Code that walks Pixels must
// therefore not take its size for the width.
TEST_P(ProfileHorizontalScaleTest, WidthAndKmPerPixel) {
  const TScaleCase& c = GetParam();
  auto route = RouteThrough({{0, 100, 1}, {c.length, 200, 1}});
  auto profile = ComputedProfile(route.get(), {c.fit, true, false, false}, c.argument, 100);
  EXPECT_EQ(profile->PixelWidth(), c.pixels);
  // The tolerance is wider here because the expected 0.0175714 is itself rounded: 12.3 / 700
  // differs from it by about 3e-8.
  EXPECT_NEAR(profile->KmPerPixel, c.perPixel, 1e-7);
  EXPECT_DOUBLE_EQ(profile->LengthKm, c.length);
  EXPECT_GE(profile->Pixels.size(), static_cast<size_t>(c.pixels));
  EXPECT_LE(profile->Pixels.size(), static_cast<size_t>(c.pixels) + 1);
}

// A part column counts as a whole one: 12.31 / 0.02 = 615.5 gives 616 columns. When fitting, the
// scale still comes from the unrounded width, so 700.5 gives 701 columns but 12.3 / 700.5 km per
// pixel.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileHorizontalScaleTest,
    testing::Values(TScaleCase{"KmPerPixelGiven", false, 0.02, 12.3, 615, 0.02},
                    TScaleCase{"KmPerPixelGivenPartColumn", false, 0.02, 12.31, 616, 0.02},
                    TScaleCase{"WidthFitted", true, 700, 12.3, 700, 0.0175714},
                    TScaleCase{"WidthFittedPartColumn", true, 700.5, 12.3, 701, 12.3 / 700.5}),
    [](const testing::TestParamInfo<TScaleCase>& caseInfo) { return caseInfo.param.name; });

class ProfileVerticalScaleTest : public testing::TestWithParam<TScaleCase> {};

// The route touches both limits without crossing them, and the spans used are well over 50 m, so
// neither a dropped limit nor the minimum span alters the range.
TEST_P(ProfileVerticalScaleTest, HeightAndMetresPerPixel) {
  const TScaleCase& c = GetParam();
  // Both limits fixed at 0 and the span, so the span is exact.
  auto route = RouteThrough({{0, 0, 1}, {1, c.length, 1}});
  auto profile = ComputedProfile(route.get(), {true, c.fit, true, true}, 100, c.argument, 0, c.length);
  EXPECT_EQ(profile->PixelHeight(), c.pixels);
  EXPECT_NEAR(profile->MetresPerPixel, c.perPixel, kTolerance);
}

// Rows round up as columns do: 228.98 / 2 = 114.49 takes 115 rows. A fitted height of 150.5 gives
// 151 rows, while the scale is 301 / 150.5 = 2 metres per pixel.
INSTANTIATE_TEST_SUITE_P(Cases, ProfileVerticalScaleTest,
                         testing::Values(TScaleCase{"MetresPerPixelGivenWholeRows", false, 10, 1000, 100, 10},
                                         TScaleCase{"MetresPerPixelGivenPartRow", false, 2, 228.98, 115, 2},
                                         TScaleCase{"HeightFitted", true, 200, 228.98, 200, 1.1449},
                                         TScaleCase{"HeightFittedPartRow", true, 150.5, 301, 151, 2}),
                         [](const testing::TestParamInfo<TScaleCase>& caseInfo) {
                           return caseInfo.param.name;
                         });

// Zero and a negative number are tried as km per pixel, as a fitted width and as metres per pixel.
// Such input leads to a size of 0 and no records, instead of a division by zero or a negative
// count.
TEST(ProfileScales, ScaleThatIsNotPositiveGivesNoColumns) {
  auto route = RouteThrough({{0, 100, 1}, {2, 200, 1}});
  for (const double bad : {0.0, -0.02}) {
    SCOPED_TRACE(bad);
    auto byKm = ComputedProfile(route.get(), {false, true, false, false}, bad, 100);
    EXPECT_EQ(byKm->PixelWidth(), 0);
    EXPECT_TRUE(byKm->Pixels.empty());
    auto byWidth = ComputedProfile(route.get(), {true, true, false, false}, bad, 100);
    EXPECT_EQ(byWidth->PixelWidth(), 0);
    EXPECT_TRUE(byWidth->Pixels.empty());
    // The width of 100 is usable here, so this shows that a height of 0 alone is enough to leave
    // the profile without columns.
    auto byMetres = ComputedProfile(route.get(), {true, false, false, false}, 100, bad);
    EXPECT_EQ(byMetres->PixelHeight(), 0);
    EXPECT_TRUE(byMetres->Pixels.empty());
  }
}

// ---- The curve ----

// Heights fixed at 0 .. 1000 m at 10 m per row (100 rows: row 99 is 0 m) and 0.1 km per
// column, so a level of h metres is row 99 - h / 10.
constexpr TScaleSetup kFixedGrid{false, false, true, true};

// Levels are heights in rows, so 100 m and 200 m are levels 10 and 20. The segment is 1 km long,
// which makes t the column divided by 10.
TEST(ProfileCurve, SingleSegmentFollowsTheSplineOverItsColumns) {
  auto route = RouteThrough({{0, 100, 1}, {1, 200, 1}});
  auto profile = ComputedProfile(route.get(), kFixedGrid, 0.1, 10);
  ASSERT_EQ(profile->PixelWidth(), 10);
  ASSERT_EQ(profile->PixelHeight(), 100);
  // The end point falls on column 10: one record past the width.
  const auto rows = RowsOf(*profile);
  ASSERT_EQ(rows.size(), 11u);
  // With the end points doubled the spline is 10 + 5t + 15t^2 - 10t^3 levels.
  EXPECT_NEAR(rows[0], 89, kTolerance);
  // Column 2 is t = 0.2, so the level is 10 + 1 + 0.6 - 0.08 = 11.52. A straight line would give
  // 12, which tells the spline from plain interpolation.
  EXPECT_NEAR(rows[2], 99 - (10 + 1 + 0.6 - 0.08), kTolerance);
  EXPECT_NEAR(rows[5], 84, kTolerance);
  EXPECT_NEAR(rows[10], 79, 1e-6);
}

// The heights run 100, 200, 200, 100 m. A spline through these four levels would reach 21.25 in
// the middle of the flat stretch and draw a hill that the route does not have, so a segment with
// equal ends is drawn level.
TEST(ProfileCurve, LevelStretchStaysLevelWhereTheSplineWouldBulge) {
  TRouteTestMap map;
  TUzel* a = map.AddPlace(1, "A", 100);
  TUzel* b = map.AddPlace(2, "B", 100);
  THrana* way = map.AddWay(10, a, b, 3, {{1, 200, 0}, {2, 200, 0}});
  auto route = NewWalk({a, b}, {way});
  auto profile = ComputedProfile(route.get(), kFixedGrid, 0.1, 10);
  const auto rows = RowsOf(*profile);
  // The 3 km take 30 columns plus the one record past the width. The segments fill columns 0 to
  // 10, 11 to 20 and 21 to 30, so a later segment begins one column after the previous end rather
  // than on it.
  ASSERT_EQ(rows.size(), 31u);
  // The level segment takes the columns after the first segment's end column 10 up to 20.
  for (size_t i = 11; i <= 20; ++i) EXPECT_EQ(rows[i], 79) << "column " << i;
  // Around it the spline rises and falls: 10 + 5t + 15t^2 - 10t^3 levels up to the stretch and
  // 20 - 5t - 15t^2 + 10t^3 after it, whose last column is t = 0.9.
  EXPECT_NEAR(rows[0], 89, kTolerance);
  EXPECT_NEAR(rows[30], 99 - 10.64, 1e-6);
}

// Points closer together than a column cannot have a record apiece. The 300 m point at 0.02 km
// gets none between columns 0 and 1, and the count stays at 11 for 1 km.
TEST(ProfileCurve, ShortSegmentGivesOnlyItsStartValue) {
  // 0.02 km and 0.01 km segments inside one column, then a long one.
  auto route = RouteThrough({{0, 100, 1}, {0.02, 300, 0}, {0.03, 500, 0}, {1, 100, 1}});
  auto profile = ComputedProfile(route.get(), kFixedGrid, 0.1, 10);
  const auto rows = RowsOf(*profile);
  ASSERT_EQ(rows.size(), 11u);
  EXPECT_NEAR(rows[0], 89, kTolerance);       // the first segment's start; the next two add nothing
  EXPECT_NEAR(rows[1], 99 - 50, kTolerance);  // the long segment starts at 500 m
}

// Length is raised by hand to 2 km while the points stop at 1 km. The width follows Length, so the
// columns after the curve's end have to be filled or the record list would be shorter than the
// width.
TEST(ProfileCurve, LengthBeyondTheLastPointFillsTheWidthAtTheLastLevel) {
  auto route = RouteThrough({{0, 100, 1}, {1, 200, 1}});
  route->Length = 2;
  auto profile = ComputedProfile(route.get(), kFixedGrid, 0.1, 10);
  ASSERT_EQ(profile->PixelWidth(), 20);
  const auto rows = RowsOf(*profile);
  // The filling stops at the width, so there are 20 records here and no extra one, unlike when the
  // last point lies at the route's full length.
  ASSERT_EQ(rows.size(), 20u);
  for (size_t i = 11; i < 20; ++i) EXPECT_EQ(rows[i], 79) << "column " << i;
}

// ---- Places and ways of the columns ----

// A (100 m) --w1--> B (130 m) --w2--> C (90 m) of the given lengths.
class ProfileThreePlacesTest : public testing::Test {
 protected:
  // The ways are kept in members so that tests can compare the pointers stored in the columns.
  // Call it once in a test, as a second call would add ways 10 and 11 to the same map again.
  std::unique_ptr<TProfil> ProfileOf(double firstKm, double secondKm) {
    w1 = map.AddWay(10, a, b, firstKm);
    w2 = map.AddWay(11, b, c, secondKm);
    route = NewWalk({a, b, c}, {w1, w2});
    return ComputedProfile(route.get(), kFixedGrid, 0.1, 10);
  }

  // Members are initialised in the order of declaration, so the map has to stand before the places
  // that are added to it.
  TRouteTestMap map;
  TUzel* a = map.AddPlace(1, "A", 100);
  TUzel* b = map.AddPlace(2, "B", 130);
  TUzel* c = map.AddPlace(3, "C", 90);
  THrana* w1 = nullptr;
  THrana* w2 = nullptr;
  std::unique_ptr<TTrasa> route;
};

// A place falls into the column of its distance divided by 0.1, so B at 1 km is in column 10. C at
// 2 km would be column 20, outside the width, and is put into the last column, 19. A column's way
// is the one leaving its place, which is why C's has none.
TEST_F(ProfileThreePlacesTest, PlacesAndWaysFallIntoTheirColumns) {
  auto profile = ProfileOf(1.0, 1.0);
  ASSERT_EQ(profile->PixelWidth(), 20);
  ASSERT_EQ(profile->Pixels.size(), 21u);
  for (size_t i = 0; i < profile->Pixels.size(); ++i) {
    const TPixelProfilu& pixel = profile->Pixels[i];
    SCOPED_TRACE("column " + std::to_string(i));
    TUzel* place = i == 0 ? a : i == 10 ? b : i == 19 ? c : nullptr;
    THrana* way = i == 0 ? w1 : i == 10 ? w2 : nullptr;
    EXPECT_EQ(pixel.Place, place);
    EXPECT_EQ(pixel.Way, way);
  }
}

// A at 0 km and B at 0.05 km both fall into column 0. Place and way are overwritten together, so
// the record does not pair B with w1. The 1.05 km make 10.5 columns, rounded up to 11.
TEST_F(ProfileThreePlacesTest, SecondOfTwoPlacesInOneColumnWinsWithTheWayLeavingIt) {
  auto profile = ProfileOf(0.05, 1.0);
  ASSERT_EQ(profile->PixelWidth(), 11);
  EXPECT_EQ(profile->Pixels[0].Place, b);
  EXPECT_EQ(profile->Pixels[0].Way, w2);
  EXPECT_EQ(profile->Pixels[10].Place, c);
}

// B at 1 km and C at 1.05 km share column 10, which is also the last one. C takes over the place,
// but no way leaves it, so there is nothing to replace w2 with.
TEST_F(ProfileThreePlacesTest, LastColumnCarriesTheLastPlaceAlsoOverThePlaceBeforeIt) {
  auto profile = ProfileOf(1.0, 0.05);
  ASSERT_EQ(profile->PixelWidth(), 11);
  EXPECT_EQ(profile->Pixels[10].Place, c);
  EXPECT_EQ(profile->Pixels[10].Way, w2);  // the way stays B's
}

TEST(ProfileColumns, GapAddsNoDistance) {
  TRouteTestMap map;
  TUzel* a = map.AddPlace(1, "A", 100);
  TUzel* b = map.AddPlace(2, "B", 200);
  TUzel* c = map.AddPlace(3, "C", 400);
  TUzel* d = map.AddPlace(4, "D", 300);
  THrana* w1 = map.AddWay(10, a, b, 1.0);
  THrana* w3 = map.AddWay(12, c, d, 1.0);
  // A null way marks the gap between B and C. It has no length, so the two places both stand at 1
  // km and the route is 2 km long.
  auto route = NewWalk({a, b, c, d}, {w1, nullptr, w3});
  auto profile = ComputedProfile(route.get(), kFixedGrid, 0.1, 10);
  ASSERT_EQ(profile->PixelWidth(), 20);
  ASSERT_EQ(profile->Pixels.size(), 21u);
  // B, then C across the gap in the same column: C wins, with the way after the gap.
  EXPECT_EQ(profile->Pixels[10].Place, c);
  EXPECT_EQ(profile->Pixels[10].Way, w3);
  EXPECT_EQ(profile->Pixels[19].Place, d);
  // The jump adds no column: the way after the gap starts from C's level.
  EXPECT_NEAR(profile->Pixels[11].Row, 99 - 40, kTolerance);
}

// A single place and a lone gap both give a route of 0 km, where a fitted width would mean a scale
// of 0 / 700.
TEST(ProfileColumns, RouteWithoutLengthHasNoColumns) {
  TRouteTestMap map;
  TUzel* a = map.AddPlace(1, "A", 100);
  TUzel* b = map.AddPlace(2, "B", 110);
  auto onePlace = NewWalk({a}, {});
  auto onlyAGap = NewWalk({a, b}, {nullptr});
  for (const TTrasa* route : {onePlace.get(), onlyAGap.get()}) {
    SCOPED_TRACE(route->Places->Count());
    // The fitted width is kept although there are no columns, so a width above 0 does not imply
    // that Pixels has records.
    auto fitted = ComputedProfile(route, {true, true, false, false}, 700, 200);
    EXPECT_EQ(fitted->PixelWidth(), 700);
    EXPECT_EQ(fitted->KmPerPixel, 0);
    EXPECT_TRUE(fitted->Pixels.empty());
    fitted->OriginX = 30;
    int x = -1, y = -1;
    // Dividing by a scale of 0 km per pixel has to be avoided here, so x comes back as the origin.
    fitted->ValuesToPixel(0, 100, x, y);
    EXPECT_EQ(x, 30);

    auto scaled = ComputedProfile(route, {false, true, false, false}, 0.02, 200);
    EXPECT_EQ(scaled->PixelWidth(), 0);
    EXPECT_TRUE(scaled->Pixels.empty());
  }
  // The range is still worked out for the one place: 100 m widened by 25 m each way.
  auto fitted = ComputedProfile(onePlace.get(), {true, true, false, false}, 700, 200);
  EXPECT_NEAR(fitted->BottomHeight, 75, kTolerance);
  EXPECT_NEAR(fitted->TopHeight, 125, kTolerance);
}

// Two ways of different length join the same places, so the new records differ in both number and
// way. Had Compute appended to the old ones, column 0 would still hold w1 and the count would be
// above 11.
TEST(ProfileColumns, RecomputingReplacesTheRecords) {
  TRouteTestMap map;
  TUzel* a = map.AddPlace(1, "A", 100);
  TUzel* b = map.AddPlace(2, "B", 200);
  THrana* w1 = map.AddWay(10, a, b, 2.0);
  THrana* w2 = map.AddWay(11, a, b, 1.0);
  auto longer = NewWalk({a, b}, {w1});
  auto shorter = NewWalk({a, b}, {w2});
  auto profile = ComputedProfile(longer.get(), kFixedGrid, 0.1, 10);
  ASSERT_GE(profile->Pixels.size(), 20u);
  profile->Compute(shorter.get(), 0.1, 10, 0, 1000);
  EXPECT_EQ(profile->PixelWidth(), 10);
  ASSERT_EQ(profile->Pixels.size(), 11u);
  EXPECT_EQ(profile->Pixels[0].Way, w2);
  EXPECT_EQ(profile->Pixels[9].Place, b);
}

// ---- Conversions ----

TEST(ProfileConversions, PixelsAndValues) {
  auto route = RouteThrough({{0, 100, 1}, {1, 200, 1}});
  auto profile = ComputedProfile(route.get(), kFixedGrid, 0.1, 10);
  // The origin is the pixel of the plot's top left corner, and it can be moved after Compute
  // because the conversions read it when called.
  profile->OriginX = 30;
  profile->OriginY = 10;

  double km = 0, height = 0;
  // Five columns right of the origin is 0.5 km, and ten rows below the top is 1000 - 10 * 10 = 900
  // m.
  profile->PixelToValues(35, 20, km, height);
  EXPECT_NEAR(km, 0.5, kTolerance);
  EXPECT_NEAR(height, 900, kTolerance);
  // Pixels outside the plot are not clamped: 5 columns left gives -0.5 km and 10 rows above gives
  // 1100 m. A caller has to check the range itself.
  profile->PixelToValues(25, 0, km, height);
  EXPECT_NEAR(km, -0.5, kTolerance);
  EXPECT_NEAR(height, 1100, kTolerance);

  int x = 0, y = 0;
  // The position is 5.5 columns and 9.5 rows from the origin, and the fractions are cut off,
  // giving 30 + 5 and 10 + 9.
  profile->ValuesToPixel(0.55, 905, x, y);
  EXPECT_EQ(x, 35);
  EXPECT_EQ(y, 19);
  // Truncated toward zero, not down.
  profile->OriginX = 0;
  profile->OriginY = 0;
  // This gives -5.5 columns and -0.5 rows. Rounding down would yield -6 and -1, so a point
  // slightly above the plot shares row 0 with the top row.
  profile->ValuesToPixel(-0.55, 1005, x, y);
  EXPECT_EQ(x, -5);
  EXPECT_EQ(y, 0);
}

// ---- Setters ----

TEST(ProfileSetters, LayerSwitchesLandInTheirMembers) {
  const TFont font;
  // One switch is on in each round. As the arguments are plain bools in a long row, two swapped
  // ones would compile, and this is what reveals them.
  for (int on = 0; on < 12; ++on) {
    SCOPED_TRACE(on);
    TProfil p;
    p.SetLayers(on == 0, on == 1, on == 2, on == 3, on == 4, on == 5, on == 6, on == 7, &font, on == 8,
                on == 9, on == 10, on == 11);
    // The members are listed in the order of SetLayers' arguments, so index i here matches on == i
    // above.
    const std::vector<bool> members{p.ShowOtherMarkings, p.ShowHikingMarkings, p.ShowNames,
                                    p.ShowCertification, p.ShowPlaceTypes,     p.ShowWayKinds,
                                    p.ColourCurve,       p.LabelBackground,    p.EditMode,
                                    p.ShowMedia,         p.ShowWebAddress,     p.Antialiased};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(members[static_cast<size_t>(i)], i == on) << "member " << i;
    // The profile stores the pointer itself and not a copy, so the font has to outlive the
    // profile's use of it.
    EXPECT_EQ(p.LabelFont, &font);
  }
}

TEST(ProfileSetters, ColoursAndCanvasLandInTheirMembers) {
  TProfil p;
  // The colours are numbered by argument position, so a mix-up shows as a wrong number. The show
  // flag of the sky and that of the ground each precede their own two colours.
  p.SetColours(false, 1, 2, false, 3, 4, 5, 6, 7, 8, 9);
  EXPECT_FALSE(p.ShowSky);
  EXPECT_FALSE(p.ShowGround);
  EXPECT_EQ(
      (std::vector<TColor>{p.SkyColour1, p.SkyColour2, p.GroundColour1, p.GroundColour2, p.BackgroundColour,
                           p.GridColour, p.AxisColour, p.CurveColour, p.LabelBackgroundColour}),
      (std::vector<TColor>{1, 2, 3, 4, 5, 6, 7, 8, 9}));

  TProgressBar bar;
  AnsiString scaleText;
  p.SetCanvas(
      nullptr, nullptr, false, true, true, false, false, true,
      [&](const AnsiString& text) { scaleText = text; }, 1.5, 2.0, &bar);
  EXPECT_EQ((std::vector<bool>{p.FitWidth, p.FitHeight, p.FixedMin, p.FixedMax, p.GridX, p.GridY}),
            (std::vector<bool>{false, true, true, false, false, true}));
  EXPECT_EQ(p.DpiFactor, 1.5);
  EXPECT_EQ(p.FontScale, 2.0);
  EXPECT_EQ(p.ProgressBar, &bar);
  ASSERT_TRUE(p.ScaleControl);
  // The callback is kept as given and can be called later. It captures scaleText by reference, so
  // that variable has to be alive whenever the callback runs.
  p.ScaleControl("1:71.000");
  EXPECT_EQ(scaleText, "1:71.000");
}

}  // namespace
