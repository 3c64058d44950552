/*
 * Checks how a coordinate in degrees becomes text or splits into degrees, minutes and seconds, and
 * how kilometres relate to degrees. DistanceKm takes longitude before latitude for both points.
 */
#include "model/coordinates.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(CoordinateText, ThreeNotations) {
  struct TCase {
    double value;
    bool isLatitude;
    int notation;
    const char* text;
  };
  // 0.19506 degrees is 11.7036 minutes, and 0.7036 minutes is 42.22 seconds. Zero gets no
  // hemisphere letter, and an unknown notation leaves nothing but the letter. The literals are
  // split after \xB0 because the escape would swallow the digits that follow.
  const TCase cases[] = {
      {49.19506, true, 0, "49.195060N"},
      {49.19506, true, 1, "N 49\xB0" "11.7036' "},
      {49.19506, true, 2, "49\xB0" "11'42.22''N"},
      {0, true, 0, "0.000000"},
      {0, false, 1, " 0\xB0" "0.0000' "},
      {-0.5, false, 2, "0\xB0" "30'0.00''W"},
      {-0.5, false, 0, "-0.500000W"},
      {16.5, false, 1, "E 16\xB0" "30.0000' "},
      {-12.5, true, 1, "S -12\xB0" "30.0000' "},
      {-12.5, true, 2, "-12\xB0" "30'0.00''S"},
      {16.5, false, 3, "E"},
      {16.5, true, -1, "N"},
  };
  for (const TCase& c : cases) EXPECT_EQ(CoordinateText(c.value, c.isLatitude, c.notation), c.text) << c.value;
}

TEST(DegreesConversion, DmsAndDmSplitTheAbsoluteValue) {
  int d = 0;
  int m = 0;
  double s = 0;
  bool negative = false;
  // The sign needs its own flag: for -0.5 the whole degrees are 0, which cannot carry a minus.
  DegreesToDms(-49.5125, d, m, s, negative);
  EXPECT_EQ(d, 49);
  EXPECT_EQ(m, 30);
  EXPECT_NEAR(s, 45, 1e-9);
  EXPECT_TRUE(negative);
  EXPECT_NEAR(DmsToDegrees(d, m, s, negative), -49.5125, 1e-12);
  EXPECT_DOUBLE_EQ(DmsToDegrees(16, 30, 0, false), 16.5);

  double minutes = 0;
  DegreesToDm(16.755, d, minutes, negative);
  EXPECT_EQ(d, 16);
  EXPECT_NEAR(minutes, 45.3, 1e-9);
  EXPECT_FALSE(negative);
}

TEST(DistanceKm, FlatEarthApproximation) {
  EXPECT_EQ(DistanceKm(16.5, 49.2, 16.5, 49.2), 0);
  EXPECT_NEAR(DistanceKm(16, 49, 16, 50), 111.317, 0.0005);
  EXPECT_NEAR(DistanceKm(16, 50, 16, 49), 111.317, 0.0005);
  // One degree of longitude at 60 degrees is half a degree of latitude.
  EXPECT_NEAR(DistanceKm(16, 60, 17, 60), DistanceKm(16, 49, 16, 50) / 2, 1e-9);
  // The mean latitude of the two points sets the longitude scale.
  EXPECT_NEAR(DistanceKm(0, 59, 1, 61), std::hypot(111.31709969 / 2, 2 * 111.31709969), 1e-4);
}

TEST(KmToLongitudeDegrees, InverseOfTheLongitudeDistance) {
  // At the equator one degree of longitude is as long as one of latitude.
  EXPECT_NEAR(KmToLongitudeDegrees(111.31709969, 0), 1, 1e-8);
  EXPECT_NEAR(KmToLongitudeDegrees(DistanceKm(16, 49.3, 16.25, 49.3), 49.3), 0.25, 1e-12);
}

}  // namespace
