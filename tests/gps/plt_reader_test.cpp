// The PLT track reader on small files.

#include <gtest/gtest.h>

#include <string>

#include "gps/gps_data.h"
#include "tests/gps/gps_test_files.h"

namespace {

const std::string kHeader =
    "OziExplorer Track Point File Version 2.1\r\nWGS 84\r\nAltitude is in Feet\r\nReserved 3\r\n"
    "0,2,255,x,0,0,2,8421376\r\n3\r\n";

class PltReader : public ::testing::Test {
 protected:
  void Load(const std::string& lines) {
    ASSERT_TRUE(gpx.LoadPlt(WriteTestFile("t.plt", kHeader + lines), &lookup));
  }
  TGpx gpx;
  TFakeElevationLookup lookup;
};

TEST_F(PltReader, SegmentsPointsAndFields) {
  Load(
      "  49.1234567, 16.5,0, 984.3, 45474.75,01-Jul-24,6:00:00 PM\r\n"
      "49.2,16.6,0,-777.0,0,,\r\n"
      "49.3,16.7,1,-777,45474.5,,\r\n"
      "49.4,16.8,0,0,45474.5\r\n");
  EXPECT_FALSE(gpx.Damaged);
  ASSERT_EQ(gpx.Tracks->Count(), 2);  // the first line starts a track whatever its flag
  EXPECT_EQ(gpx.Routes->Count() + gpx.Waypoints->Count(), 0);
  const TTrack& first = *gpx.Tracks->Item(0);
  ASSERT_EQ(first.Count(), 2);
  EXPECT_TRUE(first.Name.empty() && first.Description.empty());
  const TPlt& p = *first.Point(0);
  EXPECT_EQ(p.Latitude, 49.123457);
  EXPECT_EQ(p.Longitude, 16.5);
  EXPECT_EQ(p.Altitude, 300);  // 984.3 ft
  EXPECT_FALSE(p.AltitudeUnknown);
  EXPECT_EQ(p.Date, 45474);
  EXPECT_EQ(DateToStr(p.Date), "1.7.2024");
  EXPECT_EQ(FormatDateTime("hh:nn:ss", p.Time), "18:00:00");
  EXPECT_EQ(first.Point(1)->Date, 0);
  EXPECT_EQ(first.Point(1)->Time, 0);
  // "-777.0" and "-777" (a negative height) both ask the service; a line of five fields gives no point.
  ASSERT_EQ(gpx.Tracks->Item(1)->Count(), 1);
  EXPECT_EQ(lookup.Requests, std::vector<int>{2});
  EXPECT_EQ(first.Point(1)->Altitude, 250);
}

TEST_F(PltReader, ShortFilesAndFaults) {
  ASSERT_TRUE(gpx.LoadPlt(WriteTestFile("h.plt", kHeader), &lookup));
  EXPECT_EQ(gpx.Tracks->Count(), 0);
  EXPECT_TRUE(lookup.Requests.empty());

  lookup.Fail = true;
  Load("49.1,16.5,0,-777.0,0,\r\n49.2,x,0,-777.0,0,\r\n49.3,16.7,0,-777.0,0,\r\n");
  EXPECT_TRUE(gpx.Damaged);
  ASSERT_EQ(gpx.Tracks->Count(), 1);
  ASSERT_EQ(gpx.Tracks->Item(0)->Count(), 1);
  EXPECT_TRUE(gpx.Tracks->Item(0)->Point(0)->AltitudeUnknown);

  // A blank seventh line: the first point still starts a track.
  Load("\r\n49.1,16.5,0,-777.0,0,\r\n");
  ASSERT_EQ(gpx.Tracks->Count(), 1);
  EXPECT_EQ(gpx.Tracks->Item(0)->Count(), 1);

  EXPECT_FALSE(gpx.LoadPlt(PrivateTempFolder() + "none.plt", &lookup));
  EXPECT_EQ(gpx.Tracks->Count(), 1);
}

}  // namespace
