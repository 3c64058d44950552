// The OziExplorer fields and the PLT and WPT writers, byte for byte.

#include <gtest/gtest.h>

#include <string>

#include "gps/ozi_fields.h"
#include "gps/wpt_writer.h"
#include "model/name_tables.h"
#include "tests/gps/gps_test_files.h"
#include "tests/gps/route_test_support.h"

namespace {

TEST(OziFields, PaddingAndCuts) {
  EXPECT_EQ(OziCoordinateText(14.5), "  14.500000");
  EXPECT_EQ(OziCoordinateText(50.123456), "  50.123456");
  EXPECT_EQ(OziCoordinateText(-0.5), "  -0.500000");
  EXPECT_EQ(OziCoordinateText(-149.123456), "-149.123456");
  EXPECT_EQ(OziAltitudeText(300), "  984.2");
  EXPECT_EQ(OziAltitudeText(0), "    0.0");
  // 16 characters with a comma at position 9, accents removed.
  EXPECT_EQ(OziTextField("P\xF8\xEDli\x9A \x9E,lu\x9Dou\xE8k", 14, false), "Prilis zlutou ");
  EXPECT_EQ(OziTextField("1", 4, true), "   1");
  EXPECT_EQ(OziTextField("12345", 4, true), "1234");
  EXPECT_EQ(OziDescriptionText("a,b"), "ab" + std::string(38, ' '));
  EXPECT_EQ(OziDescriptionText(std::string(45, 'x')), std::string(40, 'x'));
}

TEST(OziFields, TheFileNameRule) {
  EXPECT_EQ(RouteFileName("/a/trip", ".plt"), "/a/trip.plt");
  EXPECT_EQ(RouteFileName("/a/trip.PLT", ".plt"), "/a/trip.PLT");
  EXPECT_EQ(RouteFileName("/a.plt/trip", ".plt"), "/a.plt/trip.plt");
  EXPECT_EQ(RouteFileName("/a.plt/trip.plt", ".plt"), "/a.plt/trip.plt.plt");
}

const char* const kPltHeader =
    "OziExplorer Track Point File Version 2.1\r\nWGS 84\r\nAltitude is in Feet\r\nReserved 3\r\n"
    "0,2,255,Snehostopy snehostopy.example.net/snehostopy ,0,0,2,8421376\r\n";

TEST(PltWriter, PlacesAndShapePointsInWalkingOrder) {
  const AnsiString path = WriteTestFile("route", "");
  ASSERT_TRUE(SampleRoute()->ExportPlt(path));
  EXPECT_EQ(ReadTestFile(path + ".plt"), std::string(kPltHeader) +
                                             "8\r\n"
                                             "  50.123456,  14.500000,1,  984.2, 0.0000000,,\r\n"
                                             "  50.130000,  14.520000,0, -777.0, 0.0000000,,\r\n"
                                             "  50.150000,  14.550000,0, -777.0, 0.0000000,,\r\n"
                                             "  50.180000,  14.580000,0, -777.0, 0.0000000,,\r\n"
                                             "  50.200000,  14.600000,0,    0.0, 0.0000000,,\r\n"
                                             "  50.210000,  14.620000,0, -777.0, 0.0000000,,\r\n"
                                             "  50.230000,  14.660000,0, -777.0, 0.0000000,,\r\n"
                                             "  50.250000,  14.700000,0, 1346.8, 0.0000000,,\r\n");
}

TEST(PltWriter, OnePlaceAndNoPlace) {
  const AnsiString one = WriteTestFile("one.plt", "");
  ASSERT_TRUE(TestRoute("A", 16, 49, 0, {})->ExportPlt(one));
  EXPECT_EQ(ReadTestFile(one),
            std::string(kPltHeader) + "1\r\n  49.000000,  16.000000,1,    0.0, 0.0000000,,\r\n");
  const AnsiString none = WriteTestFile("none.plt", "");
  TTrackRoute empty;
  ASSERT_TRUE(empty.ExportPlt(none));
  EXPECT_EQ(ReadTestFile(none), std::string(kPltHeader) + "0\r\n");
}

TEST(WriterFailures, AFileThatCannotBeWrittenIsReportedAndNothingIsLeft) {
  const AnsiString folder = PrivateTempFolder() + "no such folder/";
  const std::unique_ptr<TTrackRoute> route = SampleRoute();
  EXPECT_FALSE(route->ExportPlt(folder + "r"));
  EXPECT_FALSE(route->ExportKml(folder + "r"));
  const int modes[3] = {1, 1, 1};
  TNazvyKonstant names;
  EXPECT_FALSE(route->ExportGpx(folder + "r", modes, true, true, false, 45474.5, 12, names, nullptr));
  EXPECT_FALSE(ExportPlacesToWpt(*route->Places, folder + "r"));
}

std::string Padded(std::string text) {
  text.resize(40, ' ');
  return text;
}

TEST(WptWriter, OneLinePerPlace) {
  const AnsiString path = WriteTestFile("places", "");
  const std::unique_ptr<TTrackRoute> route = SampleRoute();
  route->Places->First()->Name =
      "Hrad \xC8"
      "ern\xE1 Hora, z\xE1mek";
  ASSERT_TRUE(ExportPlacesToWpt(*route->Places, path));
  EXPECT_EQ(ReadTestFile(path + ".wpt"),
            std::string("OziExplorer Waypoint File Version 1.1\r\nWGS 84\r\nReserved 2\r\nReserved 3\r\n") +
                "   1,Hrad Cerna Hor,  50.123456,  14.500000,,0,1,3,0,65535," +
                Padded("Hrad Cerna Hora zamek") + ",0,0,0,  984.2,6,0,17\r\n" +
                "   2,(2)           ,  50.200000,  14.600000,,0,1,3,0,65535," + Padded("ID2") +
                ",0,0,0,    0.0,6,0,17\r\n" + "   3,Lom           ,  50.250000,  14.700000,,0,1,3,0,65535," +
                Padded("Lom") + ",0,0,0, 1346.8,6,0,17\r\n");
}

}  // namespace
