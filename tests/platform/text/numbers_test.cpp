/*
 * Pins down the conversions between numbers and text in both directions, plus rounding to 64-bit
 * integers. Parsing tests pair accepted texts with ones that must throw EConvertError, and
 * formatting tests mostly compare with literal texts. One test instead takes printf as its
 * reference over pseudo-random doubles from a fixed seed, so a failure repeats on the next run.
 */
#include "platform/text/numbers.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace {

TEST(Numbers, IntegerTexts) {
  EXPECT_EQ(IntToStr(-42), "-42");
  EXPECT_EQ(StrToInt("  17"), 17);
  EXPECT_EQ(StrToInt("-0"), 0);
  EXPECT_EQ(StrToInt("$1F"), 31);
  EXPECT_EQ(StrToInt("0x10"), 16);
  EXPECT_EQ(StrToInt("-2147483648"), std::numeric_limits<int>::min());
  // Leading blanks are accepted above, but a trailing one is an error here. 2147483648 is one past
  // the largest int, and a lone sign or $ has no digits to read.
  for (const char* bad : {"", " ", "12 ", "1.5", "abc", "2147483648", "--1", "+", "$"})
    EXPECT_THROW(StrToInt(bad), EConvertError) << bad;
  EXPECT_EQ(StrToIntDef("x", 7), 7);
  EXPECT_EQ(StrToInt64("9000000000"), 9000000000LL);
}

TEST(Numbers, FloatParsingFollowsTheSeparator) {
  EXPECT_DOUBLE_EQ(StrToFloat("16.5"), 16.5);
  EXPECT_DOUBLE_EQ(StrToFloat(" -0.25 "), -0.25);
  EXPECT_DOUBLE_EQ(StrToFloat(".5"), 0.5);
  EXPECT_DOUBLE_EQ(StrToFloat("5."), 5.0);
  EXPECT_DOUBLE_EQ(StrToFloat("1.5E3"), 1500.0);
  // Too small a value quietly becomes zero, whereas one too large, 1e999 below, is an error.
  EXPECT_DOUBLE_EQ(StrToFloat("1e-400"), 0.0);
  TFormatSettings comma;
  comma.DecimalSeparator = ',';
  EXPECT_DOUBLE_EQ(StrToFloat("16,5", comma), 16.5);
  for (const char* bad : {"", "16,5", "1.2.3", "e5", "1e", "-", "1 000", "nan", "inf", "1e999"})
    EXPECT_THROW(StrToFloat(bad), EConvertError) << bad;
}

TEST(Numbers, GeneralFormatWithFifteenDigits) {
  // At fifteen digits 0.1 + 0.2, really 0.30000000000000004, reads as 0.3. Exponents start at 1E15
  // and at 1E-5, while 0.0001 is still written out, and negative zero loses its sign.
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {16.5, "16.5"}, {350, "350"}, {0.25, "0.25"}, {0, "0"}, {-0.0, "0"},
      {0.1 + 0.2, "0.3"}, {1.0 / 3, "0.333333333333333"}, {-12.5, "-12.5"},
      {49.195060, "49.19506"}, {123456789012345.0, "123456789012345"},
      {1e15, "1E15"}, {1.5e20, "1.5E20"}, {0.0001, "0.0001"}, {0.00012, "0.00012"},
      {0.00001, "1E-5"}, {-1.25e-7, "-1.25E-7"}, {1e100, "1E100"},
  };
  for (const auto& c : cases) EXPECT_EQ(FloatToStr(c.value), c.text) << c.value;
  TFormatSettings comma;
  comma.DecimalSeparator = ',';
  EXPECT_EQ(FloatToStr(16.5, comma), "16,5");
  EXPECT_EQ(FloatToStr(std::numeric_limits<double>::infinity()), "INF");
}

TEST(Numbers, GeneralFormatRoundTripsThroughParsing) {
  // Fifteen significant digits leave a relative error of at most 5e-15, so 1e-14 is enough slack.
  for (double v : {16.123456789, 49.9999999999, 0.000123, 12345.678, -3.75})
    EXPECT_NEAR(StrToFloat(FloatToStr(v)), v, std::abs(v) * 1e-14) << v;
}

// The general format names the same decimal as printf's "%.*g" at every precision up to 15:
// two different decimals of at most 15 digits never read as the same double.
TEST(Numbers, GeneralFormatRoundsLikePrintf) {
  std::mt19937_64 random(20261221);
  std::uniform_real_distribution<double> coordinate(-180.0, 180.0);
  auto check = [](double value) {
    for (int precision = 1; precision <= 15; ++precision) {
      char expected[64];
      std::snprintf(expected, sizeof expected, "%.*g", precision, value);
      const std::string text = FloatToStrG(value, precision, FileFormat);
      // Both texts are compared as parsed numbers because their notation differs, 1E15 against
      // 1e+15. A failed ASSERT leaves only this lambda, so the loops below go on with the next
      // value.
      ASSERT_EQ(std::strtod(text.c_str(), nullptr), std::strtod(expected, nullptr))
          << text << " vs " << expected << " at precision " << precision;
    }
  };
  for (int i = 0; i < 5000; ++i) {
    // Random bits reach the whole exponent range, very small numbers included; infinities and NaNs
    // are skipped.
    uint64_t bits = random();
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    if (std::isfinite(value)) check(value);
    check(coordinate(random));
    check(std::round(coordinate(random) * 1e6) / 1e6);  // a stored coordinate
    check(static_cast<double>(static_cast<int32_t>(bits)) / 1000);
  }
  // 999999999999999.5 must carry through all its nines to 1E15 at fifteen digits.
  for (double value : {0.5, 0.05, 1e15, 999999999999999.5, 9.9999999999999995, 1e-5, 123456789012345678.0})
    check(value);
}

TEST(Numbers, FixedAndPictureFormats) {
  EXPECT_EQ(FloatToStrFixed(2.345, 1), "2.3");
  EXPECT_EQ(FloatToStrFixed(-0.04, 1), "0.0");
  EXPECT_EQ(FloatToStrFixed(24, 2), "24.00");
  // The nearest double lies just below 2.005, so rounding its exact binary value would give 2.00.
  EXPECT_EQ(FormatFloat("0.00", 2.005), "2.01");
  EXPECT_EQ(FormatFloat("0.00", 24), "24.00");
  EXPECT_EQ(FormatFloat("0.##", 2.5), "2.5");
  EXPECT_EQ(FormatFloat("#.##", 0.5), ".5");
  EXPECT_EQ(FormatFloat("0", -2.5), "-3");
  EXPECT_EQ(FormatFloat("0.0 km", 12.34), "12.3 km");
  EXPECT_EQ(FormatFloat("#,##0", 1234567), "1 234 567");
  // Sections stand for positive, negative and zero. The negative one supplies its own marks, so no
  // minus sign appears.
  EXPECT_EQ(FormatFloat("0.0;(0.0);nula", -1.25), "(1.3)");
  // The section follows the rounded value: 0.01 is zero at one decimal.
  EXPECT_EQ(FormatFloat("0.0;(0.0);nula", 0.01), "nula");
  EXPECT_EQ(FormatFloat("00", 7), "07");
  EXPECT_EQ(FormatFloat("0.0", -0.01), "0.0");
}

TEST(Numbers, Rounding) {
  // Round takes ties to the even neighbour, RoundHalfAway takes them away from zero.
  EXPECT_EQ(Round(2.5), 2);
  EXPECT_EQ(Round(3.5), 4);
  EXPECT_EQ(RoundHalfAway(2.5), 3);
  EXPECT_EQ(RoundHalfAway(-2.5), -3);
  EXPECT_EQ(Trunc(-2.7), -2);
}

// Numbers read from files and replies can be anything; converting them must stay defined.
TEST(Numbers, RoundingBeyondTheIntegerRange) {
  constexpr int64_t most = std::numeric_limits<int64_t>::max();
  constexpr int64_t least = std::numeric_limits<int64_t>::min();
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A plain cast of a double outside the range is undefined in C++, so all three must clamp to the
  // nearest end and turn NaN into 0.
  for (int64_t (*round)(double) : {Round, RoundHalfAway, Trunc}) {
    EXPECT_EQ(round(1e300), most);
    EXPECT_EQ(round(inf), most);
    EXPECT_EQ(round(-1e300), least);
    EXPECT_EQ(round(-inf), least);
    EXPECT_EQ(round(nan), 0);
    EXPECT_EQ(round(-9223372036854775808.0), least);
    EXPECT_EQ(round(4611686018427387904.0), int64_t{1} << 62);
  }
}

}  // namespace
