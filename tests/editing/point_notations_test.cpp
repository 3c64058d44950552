// The point-entry dialog's notations, each way.

#include "editing/point_notations.h"

#include <gtest/gtest.h>

namespace {

// Degrees, minutes and seconds are turned into decimal text with six places and split back again,
// with the hemisphere carried as a separate flag so the fields themselves have no sign. For
// example, 16 degrees and 15.5 minutes give 16 + 15.5 / 60 = 16.258333. The last test covers the
// repair of a half-typed decimal field.
TEST(PointNotations, FieldsBackToDecimalDegrees) {
  EXPECT_EQ(DecimalOfSeconds("49", "30", "0", false), "49.500000");
  EXPECT_EQ(DecimalOfMinutes("16", "15.5", false), "16.258333");
  EXPECT_EQ(DecimalOfMinutes("16", "15.5", true), "-16.258333");
  // Empty fields count as 0; pasted degrees count with their whole part.
  EXPECT_EQ(DecimalOfSeconds("", "", "", false), "0.000000");
  // The .9 is dropped and the empty minutes add nothing, leaving 49 + 36 / 3600 = 49.01.
  EXPECT_EQ(DecimalOfSeconds("49.9", "", "36", false), "49.010000");
}

TEST(PointNotations, DecimalDegreesSplitWithTheirHemisphere) {
  const TSecondsFields zero = SecondsFieldsOf("0.0");
  EXPECT_EQ(zero.Degrees + " " + zero.Minutes + " " + zero.Seconds, "0 0 0.00");
  const TMinutesFields zeroMinutes = MinutesFieldsOf("");
  EXPECT_EQ(zeroMinutes.Degrees + " " + zeroMinutes.Minutes, "0 0.0000");
  const TSecondsFields west = SecondsFieldsOf("-16.2583333");
  EXPECT_TRUE(west.Negative);
  // The fraction .2583333 is 15.499998 minutes, and the remaining 29.99988 seconds round to 30.00.
  EXPECT_EQ(west.Degrees + " " + west.Minutes + " " + west.Seconds, "16 15 30.00");
  const TMinutesFields south = MinutesFieldsOf("-49.5");
  EXPECT_TRUE(south.Negative);
  EXPECT_EQ(south.Degrees + " " + south.Minutes, "49 30.0000");
}

// FixDecimalField rewrites its argument in place and returns which repair it made, so each case
// checks both.
TEST(PointNotations, DecimalFieldFixUps) {
  AnsiString point = ".";
  EXPECT_EQ(FixDecimalField(point), TDecimalFixUp::LonePoint);
  EXPECT_EQ(point, "0.");
  AnsiString empty;
  EXPECT_EQ(FixDecimalField(empty), TDecimalFixUp::Emptied);
  EXPECT_EQ(empty, "0.0");
  AnsiString number = "12.5";
  EXPECT_EQ(FixDecimalField(number), TDecimalFixUp::None);
  EXPECT_EQ(number, "12.5");
}

}  // namespace
