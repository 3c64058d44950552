/*
 * Pins the results of small number helpers, mostly with tables of inputs and expected outputs: the
 * decimal comma, fixed-point text, the 1-2-5 scale step and three-way comparison.
 */
#include "model/number_functions.h"

#include <gtest/gtest.h>

#include "platform/text/numbers.h"

namespace {

TEST(ReplaceFirst, ReplacesOnlyFromTheSecondCharacterOn) {
  struct TCase {
    const char* text;
    const char* expected;
  };
  const TCase cases[] = {
      {",5", ",5"}, {"1,5,3", "1.5,3"}, {"16,5", "16.5"}, {"165", "165"}, {"", ""}, {"5,", "5."},
  };
  for (const TCase& c : cases) EXPECT_EQ(ReplaceFirst(c.text, ",", "."), c.expected) << c.text;
  // The search starts at index 1, where the first match stands, and the second bc is left alone;
  // an empty pattern changes nothing.
  EXPECT_EQ(ReplaceFirst("abcabc", "bc", "X"), "aXabc");
  EXPECT_EQ(ReplaceFirst("abc", "", "X"), "abc");
}

TEST(StrToFloatDecimalComma, AcceptsOneDecimalCommaButNotAtTheStart) {
  EXPECT_DOUBLE_EQ(StrToFloatDecimalComma("16,5"), 16.5);
  EXPECT_DOUBLE_EQ(StrToFloatDecimalComma("16.5"), 16.5);
  EXPECT_DOUBLE_EQ(StrToFloatDecimalComma("-0,25"), -0.25);
  EXPECT_THROW(StrToFloatDecimalComma(",5"), EConvertError);
  // One comma is accepted as the decimal point; the second makes the text unreadable.
  EXPECT_THROW(StrToFloatDecimalComma("1,5,3"), EConvertError);
  EXPECT_THROW(StrToFloatDecimalComma(""), EConvertError);
}

TEST(FormatFixed, RoundsHalvesAwayFromZeroAndPadsTheDecimals) {
  struct TCase {
    double value;
    int decimals;
    const char* expected;
  };
  // Halves go away from zero, so 2.5 gives 3, where rounding to even would give 2.
  const TCase cases[] = {
      {2.5, 0, "3"},          {-2.5, 0, "-3"},        {24, 2, "24.00"},         {7.4074074, 4, "7.4074"},
      {0, 6, "0.000000"},     {49.19506, 6, "49.195060"}, {11.7036, 4, "11.7036"}, {42.216, 2, "42.22"},
      {-16.5, 2, "-16.50"},   {0.1, 2, "0.10"},       {1234.5678, 2, "1234.57"}, {2.4, 0, "2"},
      // Small values must not come out in exponent form.
      {0.00005, 6, "0.000050"}, {-0.000001, 6, "-0.000001"},
  };
  for (const TCase& c : cases) EXPECT_EQ(FormatFixed(c.value, c.decimals), c.expected) << c.value << " " << c.decimals;
}

TEST(RoundUpToScaleStep, OneTwoFiveSeries) {
  struct TCase {
    double x;
    double step;
  };
  // A value already on a step stays: 10000 gives 10000, but 10000.5 gives 20000. Zero and negative
  // input give 0.01, and 90000 gives 20000, so the result can be below the input.
  const TCase cases[] = {
      {10000, 10000}, {10000.5, 20000}, {90000, 20000}, {0.01, 0.01}, {-3, 0.01}, {0, 0.01}, {0.3, 0.5},
      {5001, 10000},  {1, 1},           {1.0001, 2},    {150, 200},   {0.011, 0.02}, {3, 5},
  };
  for (const TCase& c : cases) EXPECT_DOUBLE_EQ(RoundUpToScaleStep(c.x), c.step) << c.x;
}

TEST(CompareNumbers, SignOfTheDifference) {
  // The result is exactly 1, although the difference is 1.5.
  EXPECT_EQ(CompareDoubles(2.5, 1), 1);
  EXPECT_EQ(CompareDoubles(-1, 1), -1);
  EXPECT_EQ(CompareDoubles(0.5, 0.5), 0);
  EXPECT_EQ(CompareInts(7, 3), 1);
  EXPECT_EQ(CompareInts(-7, 3), -1);
  EXPECT_EQ(CompareInts(3, 3), 0);
}

}  // namespace
