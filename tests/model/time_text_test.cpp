/*
 * Converts minutes to "hours:minutes" text and back, including odd input and the edge of the int
 * range.
 */
#include "model/time_text.h"

#include <gtest/gtest.h>

#include "platform/text/numbers.h"

namespace {

TEST(MinutesToText, HoursAndTwoDigitMinutes) {
  struct TCase {
    double minutes;
    const char* text;
  };
  // The fraction is cut, not rounded, and hours do not wrap at a day.
  const TCase cases[] = {{0, "0:00"}, {75, "1:15"}, {600, "10:00"}, {59.9, "0:59"}, {5, "0:05"}, {6000, "100:00"}};
  for (const TCase& c : cases) EXPECT_EQ(MinutesToText(c.minutes), c.text) << c.minutes;
}

TEST(TextToMinutes, HoursBeforeTheColonAndDigitsAfterIt) {
  struct TCase {
    const char* text;
    int minutes;
  };
  // In "1:2:3" the minutes are 23, so 60 + 23. "1h30" has no colon and reads as 1030 hours, 61800
  // minutes.
  const TCase cases[] = {
      {"1:15", 75}, {":30", 30}, {"2", 120}, {"1:2:3", 83}, {"1h30", 61800}, {"", 0}, {":", 0}, {"0:05", 5},
      {"1:x5", 65},
  };
  for (const TCase& c : cases) EXPECT_EQ(TextToMinutes(c.text), c.minutes) << c.text;
}

TEST(TextToMinutes, TooLargeForAnIntRaises) {
  EXPECT_THROW(TextToMinutes("99999999999"), EConvertError);
  EXPECT_THROW(TextToMinutes("1:99999999999"), EConvertError);
  // Hours that fit an int but not once multiplied by 60.
  EXPECT_THROW(TextToMinutes("40000000"), EConvertError);
  // 35791394 x 60 + 7 is exactly the largest int.
  EXPECT_EQ(TextToMinutes("35791394:7"), 2147483647);
}

}  // namespace
