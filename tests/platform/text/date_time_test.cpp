/*
 * Checks dates held as a double that counts days from 30 December 1899, with the time of day as
 * the fraction. Encoding and decoding, formatting, parsing and the Unix conversion are compared
 * with known days and with each other. Impossible dates and unreadable text throw EConvertError,
 * whereas decoding accepts any number and never fails.
 */
#include "platform/text/date_time.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/text/numbers.h"

namespace {

TEST(DateTime, EpochAndKnownDays) {
  EXPECT_DOUBLE_EQ(EncodeDate(1899, 12, 30), 0);
  EXPECT_DOUBLE_EQ(EncodeDate(1900, 1, 1), 2);
  EXPECT_DOUBLE_EQ(EncodeDate(2000, 1, 1), 36526);
  EXPECT_DOUBLE_EQ(EncodeDate(2024, 5, 15), 45427);
  int y, m, d;
  DecodeDate(45427.75, y, m, d);
  // Packs the three parts into one number, 2024 * 10000 + 5 * 100 + 15, so a single comparison
  // covers them.
  EXPECT_EQ(y * 10000 + m * 100 + d, 20240515);
  // Days count from Sunday as 1.
  EXPECT_EQ(DayOfWeek(EncodeDate(2024, 5, 15)), 4);  // Wednesday
  EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
  EXPECT_NO_THROW(EncodeDate(2024, 2, 29));
}

// A date read from a damaged file can be any number: taking it apart stays defined, beyond the
// calendar's range at the range's ends.
TEST(DateTime, DatesBeyondTheCalendarTakeItsEnds) {
  struct {
    double value;
    int year, month, day;
  } cases[] = {{1e300, 9999, 12, 31}, {3.24e57, 9999, 12, 31}, {-1e300, 1, 1, 1},
               {std::numeric_limits<double>::infinity(), 9999, 12, 31},
               {std::numeric_limits<double>::quiet_NaN(), 1899, 12, 30}};
  for (const auto& c : cases) {
    int y = 0, m = 0, d = 0;
    DecodeDate(c.value, y, m, d);
    EXPECT_EQ(y, c.year) << c.value;
    EXPECT_EQ(m, c.month) << c.value;
    EXPECT_EQ(d, c.day) << c.value;
    // Starting from -1 shows that each part is really set; left alone, they would sum to -4.
    int h = -1, n = -1, s = -1, ms = -1;
    DecodeTime(c.value, h, n, s, ms);
    EXPECT_EQ(h + n + s + ms, 0) << c.value;
    EXPECT_GE(DayOfWeek(c.value), 1);
    EXPECT_EQ(FormatDateTime("hh:nn:ss", c.value), "00:00:00") << c.value;
  }
}

TEST(DateTime, TimeOfDay) {
  const TDateTime t = EncodeTime(13, 5, 9, 250);
  int h, n, s, ms;
  DecodeTime(EncodeDate(2024, 1, 1) + t, h, n, s, ms);
  EXPECT_EQ(h, 13);
  EXPECT_EQ(n, 5);
  EXPECT_EQ(s, 9);
  // Adding the date leaves fewer bits for the fraction, so the milliseconds must be rounded:
  // cutting could give 249.
  EXPECT_EQ(ms, 250);
  EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
}

TEST(DateTime, ShortDateTextsUseTheGivenSettings) {
  const TDateTime dt = EncodeDate(2024, 5, 5) + EncodeTime(7, 3, 0, 0);
  EXPECT_EQ(DateToStr(dt), "5.5.2024");
  EXPECT_EQ(TimeToStr(dt), "7:03:00");
  EXPECT_EQ(DateTimeToStr(dt), "5.5.2024 7:03:00");
  // A time of exactly midnight is left out of the text.
  EXPECT_EQ(DateTimeToStr(EncodeDate(2024, 5, 5)), "5.5.2024");
  // The "mm" after a day means the month, and "/" stands for the separator of the settings, here a
  // dot.
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn", dt), "05.05.2024 07:03");
  EXPECT_EQ(FormatDateTime("h:mm", dt), "7:03");  // minutes after an hour
  EXPECT_EQ(FormatDateTime("yyyy'-'mm", dt), "2024-05");
  TFormatSettings iso;
  iso.DateSeparator = '-';
  iso.ShortDateFormat = "yyyy/mm/dd";
  EXPECT_EQ(DateToStr(dt, iso), "2024-05-05");
  EXPECT_DOUBLE_EQ(StrToDate("2024-05-05", iso), EncodeDate(2024, 5, 5));
}

TEST(DateTime, ParsingDates) {
  EXPECT_DOUBLE_EQ(StrToDate("15.5.2024"), EncodeDate(2024, 5, 15));
  EXPECT_DOUBLE_EQ(StrToDate(" 01.02.1999 "), EncodeDate(1999, 2, 1));
  int y, m, d;
  // A year of two digits is placed in the current century, 24 becoming 2024.
  DecodeDate(StrToDate("1.2.24"), y, m, d);
  EXPECT_EQ(y, 2024);
  for (const char* bad : {"", "32.1.2024", "1.13.2024", "1/2/2024", "a.b.c", "1.2.3.4", "29.2.2023"})
    EXPECT_THROW(StrToDate(bad), EConvertError) << bad;
  EXPECT_DOUBLE_EQ(StrToTime("1:30"), EncodeTime(1, 30, 0, 0));
  EXPECT_THROW(StrToTime("25:00"), EConvertError);
}

TEST(DateTime, UnixRoundTrip) {
  const std::time_t t = 1700000000;
  // A second is 1/86400 of a day, seldom exact in binary, so the way back must round to the
  // nearest second.
  EXPECT_EQ(DateTimeToUnix(UnixToDateTime(t)), t);
}

}  // namespace
