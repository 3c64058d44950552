// The ".gps" shape reader: the pairs it takes, those it passes over, and the file's ends.

#include "gps/gps_shape.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text/numbers.h"
#include "tests/gps/gps_test_files.h"

namespace {

// Writes longitude before latitude, with a blank after each pair. FloatToStr drops trailing zeros,
// so 16.200000 reads "16.2".
std::string Points(const TBody& points) {
  std::string text;
  for (int32_t i = 0; i < points.Count(); ++i)
    text += FloatToStr(points.Item(i)->x) + "/" + FloatToStr(points.Item(i)->y) + " ";
  return text;
}

TEST(GpsShape, PairsTakenAndPassedOver) {
  struct TCase {
    const char* Name;
    std::string File;
    std::string Expected;
  };
  // The file has latitude first and a decimal comma, the expected text longitude first and a
  // point. South and west turn negative. A number is taken only with exactly six decimals and a
  // character behind it.
  const TCase cases[] = {
      {"north and east", "N49,123456 E016,654321 \n", "16.654321/49.123456 "},
      {"south and west", "S49,123456 W016,654321 \r\n", "-16.654321/-49.123456 "},
      {"digits without letters, blanks between", "x 49,000001   16,000002 y", "16.000002/49.000001 "},
      {"five integer digits", "N49,123456 E01665,654321 \n", ""},
      {"five decimals", "N49,12345 E016,654321 \n", ""},
      {"seven decimals", "N49,1234567 E016,654321 \n", ""},
      {"no space behind", "N49,123456 E016,654321", ""},
      {"a bad pair does not spoil the next",
       "N49,1234 E016,654321 \nN49,100000 E016,200000 \n", "16.2/49.1 "},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // A new body for each case, as the import adds to what is there.
    TBody points;
    ImportShapeFromGps(points, WriteTestFile("t.gps", c.File), true);
    EXPECT_EQ(Points(points), c.Expected);
  }
}

TEST(GpsShape, WithoutEndsTheFirstAndLastPairAreLeftOut) {
  // Of three pairs only the middle one stays, behind the point the body already had.
  const AnsiString file = WriteTestFile("t.gps", "N49,000000 E016,000000 \nN49,100000 E016,100000 \nN49,200000 E016,200000 \n");
  TBody points;
  points.Add(1, 2);
  ImportShapeFromGps(points, file, false);
  EXPECT_EQ(Points(points), "1/2 16.1/49.1 ");
  TBody single;
  // A single pair is both first and last. Removing two points regardless would also take the
  // caller's own point.
  single.Add(1, 2);
  ImportShapeFromGps(single, WriteTestFile("t.gps", "N49,000000 E016,000000 \n"), false);
  EXPECT_EQ(Points(single), "1/2 ");  // nothing of the file's own was taken, nothing removed
  // A file that cannot be opened adds nothing and leaves the body as it was.
  ImportShapeFromGps(single, AnsiString("/nonexistent/t.gps"), true);
  EXPECT_EQ(single.Count(), 1);
}

}  // namespace
