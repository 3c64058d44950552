// The way readers: one table of small files in every format, what the ways come out as, and
// the elevation batch of the GPX reader against the local HTTPS elevation service.

#include "gps/way_import.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gps/import_error.h"
#include "gps/reader_support.h"
#include "model/coordinates.h"
#include "model/way_list.h"
#include "platform/text/numbers.h"
#include "tests/gps/gps_test_files.h"
#include "tests/gps/local_elevation_service.h"
#include "tests/platform/files/scratch_folder.h"

namespace {

const std::string kPltHeader =
    "OziExplorer Track Point File Version 2.1\r\nWGS 84\r\nAltitude is in Feet\r\nReserved 3\r\n"
    "0,2,255,x,0,0,2,8421376\r\n3\r\n";

// One step of 0.01 degrees north at 16 E, 49 N, as the readers measure it.
double Steps(double n) { return n * DistanceKm(16, 49, 16, 49.01); }

// Expected distances are rounded and formatted with the program's own functions, so the strings
// agree to the last digit.
AnsiString Km(double km) { return FloatToStr(RoundKm(km)); }

// "ID: shape points [profile x/y ...] length" per way.
std::string Summary(const TUkazateleNaHrany& ways) {
  // A way reads like "1: 3 [0/500 1.331/520 2.663/540] 2.663": number 1, three shape points, a
  // profile of kilometres against metres, and the length. Empty brackets mean a way without a
  // profile.
  std::string text;
  for (const THrana* way : ways) {
    text += std::to_string(way->ID) + ": " + std::to_string(way->Shape->Count()) + " [";
    for (int32_t i = 0; i < way->Profile->Count(); ++i) {
      const TBod* p = way->Profile->Item(i);
      // The space goes before every profile point but the first.
      text += (i ? " " : "") + FloatToStr(p->x) + "/" + FloatToStr(p->y);
    }
    text += "] " + FloatToStr(way->Length) + "\n";
  }
  return text;
}

using TReader = std::function<void(TUkazateleNaHrany&, const AnsiString&, double, int, bool)>;

// The GPX reader alone takes a height lookup. Having it last lets the table bind it and treat all
// readers alike.
void Gpx(TUkazateleNaHrany& ways, const AnsiString& file, double k, int id, bool interior, TElevationLookup* lookup) {
  ImportWaysFromGpx(ways, file, k, id, interior, lookup);
}

// The list is emptied by hand when a test ends. The fake lookup answers 250 m for each point and
// notes in Requests how many points each batch asked for.
class WayReaders : public ::testing::Test {
 protected:
  ~WayReaders() override { ways.DeleteAll(); }
  TUkazateleNaHrany ways;
  TFakeElevationLookup lookup;
};

TEST_F(WayReaders, SmallFilesInEveryFormat) {
  using namespace std::placeholders;
  const TReader plt = ImportWaysFromPlt, txt = ImportWaysFromTxt, kml = ImportWaysFromKml;
  const TReader gpx = std::bind(Gpx, _1, _2, _3, _4, _5, &lookup);
  const std::string s1 = Km(Steps(1)), s2 = Km(Steps(2));
  struct TCase {
    const char* Name;
    TReader Read;
    std::string File;
    bool Interior;
    std::string Expected;
    // One number for each call to the lookup; an empty list means that it was not asked at all.
    std::vector<int> Requests;  // GPX only
  };
  // Numbering starts at 7. In PLT the third field set to 1 begins a new way and altitudes are
  // feet, so 1000 gives 304.8 m, shown as 305. An altitude of 0 gives no profile point but still
  // counts as a height: the next step climbs 0.3048 km and the length is the hypotenuse. An
  // interior profile omits both ends, so a two-point way has none. TXT leg distances are metres:
  // 250 and 1000 make 1.25 km.
  const TCase cases[] = {
      {"plt header only", plt, kPltHeader, false, "", {}},
      {"plt break flag mid-file", plt,
       kPltHeader + "49,16,0,1000,0\r\n49.01,16,0,1000,0\r\n49.02,16,1,1000,0\r\n49.03,16,0,1000,0\r\n", false,
       "7: 2 [0/305 " + s1 + "/305] " + s1 + "\n8: 2 [0/305 " + s1 + "/305] " + s1 + "\n", {}},
      // "-777.0" is no height, "-777" feet is -236.8296 m.
      {"plt -777.0 against -777", plt, kPltHeader + "49,16,0,-777.0,0\r\n49.01,16,0,-777,0\r\n", false,
       "7: 2 [" + s1 + "/-237] " + s1 + "\n", {}},
      {"plt interior profile of two points", plt, kPltHeader + "49,16,0,1000,0\r\n49.01,16,0,1000,0\r\n", true,
       "7: 2 [] " + s1 + "\n", {}},
      {"plt altitude 0 gives no profile point", plt, kPltHeader + "49,16,0,0,0\r\n49.01,16,0,1000,0\r\n", false,
       "7: 2 [" + Km(std::hypot(Steps(1), 0.3048)) + "/305] " + Km(std::hypot(Steps(1), 0.3048)) + "\n", {}},
      // A step next to a point without height is flat, not a climb from 0 m.
      {"plt unknown height is a flat step", plt, kPltHeader + "49,16,0,-777.0,0\r\n49.01,16,0,1640.4,0\r\n", false,
       "7: 2 [" + s1 + "/500] " + s1 + "\n", {}},
      {"plt number that does not convert keeps the way before", plt,
       kPltHeader + "49,16,0,1000,0\r\n49.01,16,0,1000,0\r\n49.02,16,1,x,0\r\n", false,
       "7: 2 [0/305 " + s1 + "/305] " + s1 + "\n8: 0 [] 0\n", {}},
      // The leg distance of the line that begins way 8 still counts toward way 7.
      {"txt leg distance on a new way's line, DMX", txt,
       "header\n"
       "T,DMX,49,30,16,0,a,b,1,400,x,100,\n"
       "T,DMX,49,30.6,16,0,a,b,0,410,x,250,\n"
       "T,DMX,49,31.2,16,0,a,b,1,420,x,1000,\n"
       "T,DMX,49,31.8,16,0,a,b,0,430,x,500,\n",
       false, "7: 2 [0/400 0.25/410] 1.25\n8: 2 [0/420 0.5/430] 0.5\n", {}},
      {"txt last line without line feed", txt, "header\nT,D,49.5,16,a,b,1,400,x,,\nT,D,49.6,16,a,b,0,410,x,,",
       false, "7: 1 [0/400] 0\n", {}},
      {"txt -9999 is no height, a blank line no point", txt, "header\nT,D,49.5,16,a,b,1,-9999,x,,\n\n", false,
       "7: 1 [] 0\n", {}},
      // The parser reads a placemark with attributes, keeps minus signs, completes a tuple
      // before "<" and takes two numbers as a point without height.
      {"kml attributes, minus signs, tuples", kml,
       "<kml><Document><Placemark id=\"a\"><LineString><coordinates>-16,-49,0 -16,-49.01,0</coordinates>"
       "</LineString></Placemark><Placemark><LineString><coordinates>16,49 16,49.01,300"
       "</coordinates></LineString></Placemark></Document></kml>",
       false, "7: 2 [] " + s1 + "\n8: 2 [" + s1 + "/300] " + s1 + "\n", {}},
      {"kml outside a document", kml,
       "<kml><Placemark><LineString><coordinates>16,49,1 16,49.01,1</coordinates></LineString></Placemark></kml>",
       false, "", {}},
      {"gpx without ele makes one batch", gpx,
       "<gpx><trk><trkseg><trkpt lat=\"49\" lon=\"16\"/><trkpt lat=\"49.01\" lon=\"16\"><ele>300</ele></trkpt>"
       "</trkseg><trkseg><trkpt lat=\"49.02\" lon=\"16\"/></trkseg></trk>"
       "<rte><rtept lat=\"49\" lon=\"16\"/></rte></gpx>",
       false, "7: 3 [0/250 " + s1 + "/300 " + s2 + "/250] " + s2 + "\n8: 1 [0/250] 0\n", {3}},
      {"gpx ele 0 is a height", gpx,
       "<gpx><trk><trkseg><trkpt lat=\"49\" lon=\"16\"><ele>0</ele></trkpt></trkseg></trk></gpx>", false,
       "7: 1 [0/0] 0\n", {}},
      {"gpx interior profile asks no height for the ends", gpx,
       "<gpx><trk><trkseg><trkpt lat=\"49\" lon=\"16\"/><trkpt lat=\"49.01\" lon=\"16\"/>"
       "<trkpt lat=\"49.02\" lon=\"16\"/></trkseg></trk></gpx>",
       true, "7: 3 [" + s1 + "/250] " + s2 + "\n", {1}},
      {"gpx without tracks or routes", gpx, "<gpx><wpt lat=\"49\" lon=\"16\"/></gpx>", false, "", {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Ways and requests of the previous case have to go, or they would show up in this summary.
    ways.DeleteAll();
    lookup.Requests.clear();
    // The file has no extension, so the readers cannot depend on one.
    const AnsiString file = WriteTestFile("t", c.File);
    try {
      c.Read(ways, file, 1.0, 7, c.Interior);
    } catch (const EImportError& e) {
      EXPECT_EQ(e.FileName, file);
      // The faulty number is in the third point line, after six header lines. The ways read before
      // it stay in the list and are compared below like those of any other case.
      EXPECT_EQ(e.Line, 9);
    }
    EXPECT_EQ(Summary(ways), c.Expected);
    EXPECT_EQ(lookup.Requests, c.Requests);
  }
}

// Numbers far outside any coordinate or height still round without overflow.
TEST_F(WayReaders, HugeNumbersAreReadAsTheyStand) {
  // The exact coordinate has to come back, neither limited to a valid range nor lost to an
  // overflow in rounding.
  ImportWaysFromPlt(ways, WriteTestFile("t.plt", kPltHeader + "1e56,16,0,1e300,0\r\n-1e200,1e30,0,5,0\r\n"), 1, 1,
                    false);
  ASSERT_EQ(ways.Count(), 1);
  EXPECT_EQ((*ways.begin())->Shape->Item(0)->y, 1e56);
}

TEST_F(WayReaders, TheCoefficientLengthensEveryStep) {
  // Both heights are unknown, so no climb enters the length and just the distance and the
  // coefficient are tested.
  const AnsiString file = WriteTestFile("t.plt", kPltHeader + "49,16,0,-777.0,0\r\n49.02,16,0,-777.0,0\r\n");
  ImportWaysFromPlt(ways, file, 1.05, 0, false);
  ASSERT_EQ(ways.Count(), 1);
  // The coefficient is applied before rounding: two steps times 1.05, rounded once.
  EXPECT_EQ((*ways.begin())->Length, RoundKm(Steps(2) * 1.05));
}

TEST_F(WayReaders, TextExportNotationsGiveDegrees) {
  // DMX takes degrees and minutes, DMSX also seconds: 49, 30, 36 is 49 + 0.5 + 0.01 = 49.51.
  const AnsiString file = WriteTestFile("t.txt",
                                        "header\nT,DMX,49,30,-16,15,a,b,1,0,x,,\n"
                                        "T,DMSX,49,30,36,16,0,36,a,b,0,0,x,,\n");
  ImportWaysFromTxt(ways, file, 1, 1, false);
  ASSERT_EQ(ways.Count(), 1);
  const TBody& shape = *(*ways.begin())->Shape;
  ASSERT_EQ(shape.Count(), 2);
  EXPECT_EQ(shape.Item(0)->y, 49.5);
  // Adding the minutes without regard to the sign would give -15.75.
  EXPECT_EQ(shape.Item(0)->x, -16.25);  // the sign of the degrees holds for the minutes
  EXPECT_EQ(shape.Item(1)->y, 49.51);
  EXPECT_EQ(shape.Item(1)->x, 16.01);
}

TEST_F(WayReaders, AFailedLookupRemovesExactlyItsPointsFromEveryWay) {
  // The points without ele lose their place in the profile, while the shape and the length keep
  // them. A height of 0 read from the file is real and has to survive, so it cannot serve as the
  // mark of a missing one.
  lookup.Fail = true;
  const AnsiString file = WriteTestFile(
      "t.gpx",
      "<gpx><trk><trkseg><trkpt lat=\"49\" lon=\"16\"/><trkpt lat=\"49.01\" lon=\"16\"><ele>0</ele></trkpt>"
      "</trkseg></trk><trk><trkseg><trkpt lat=\"49\" lon=\"16\"/><trkpt lat=\"49.01\" lon=\"16\"><ele>5</ele>"
      "</trkpt></trkseg></trk></gpx>");
  ImportWaysFromGpx(ways, file, 1, 1, false, &lookup);
  const std::string s1 = Km(Steps(1));
  EXPECT_EQ(Summary(ways), "1: 2 [" + s1 + "/0] " + s1 + "\n2: 2 [" + s1 + "/5] " + s1 + "\n");
  ways.DeleteAll();
  // Without a lookup the outcome is the same as with one that fails.
  ImportWaysFromGpx(ways, file, 1, 1, false, nullptr);  // no service at all
  EXPECT_EQ(Summary(ways), "1: 2 [" + s1 + "/0] " + s1 + "\n2: 2 [" + s1 + "/5] " + s1 + "\n");
}

TEST_F(WayReaders, AnErrorNamesTheLineOfTheElement) {
  // The bad latitude is in the fourth line; a carriage return with a line feed counts as one line
  // end.
  const AnsiString gpx = WriteTestFile(
      "t.gpx", "<gpx>\r\n<trk><trkseg>\r\n<trkpt lat=\"49\" lon=\"16\"/>\r\n<trkpt lat=\"4a\" lon=\"16\"/>\r\n</trkseg></trk></gpx>");
  try {
    ImportWaysFromGpx(ways, gpx, 1, 1, false, &lookup);
    // Reached only when the reader did not throw.
    ADD_FAILURE() << "no error";
  } catch (const EImportError& e) {
    EXPECT_EQ(e.FileName, gpx);
    EXPECT_EQ(e.Line, 4);
  }
  // The way read up to the fault stays, with its height asked.
  EXPECT_EQ(Summary(ways), "1: 1 [0/250] 0\n");
  EXPECT_EQ(lookup.Requests, std::vector<int>{1});
}

TEST_F(WayReaders, KmzReadsItsDocumentInMemory) {
  TScratchFolder folder;
  const AnsiString kmz = WriteTestArchive("t.kmz", "doc.kml",
                                          "<kml><Document><Placemark><LineString><coordinates>16,49,300 "
                                          "16,49.01,300</coordinates></LineString></Placemark></Document></kml>");
  ASSERT_FALSE(kmz.empty());
  // Both points have a height, but the interior profile leaves out the ends and so stays empty.
  ImportWaysFromKmz(ways, kmz, 1, 3, true);
  EXPECT_EQ(Summary(ways), "3: 2 [] " + Km(Steps(1)) + "\n");
  ways.DeleteAll();
  // A file that does not exist gives no ways and throws nothing; an exception would fail the test
  // here.
  ImportWaysFromKmz(ways, folder / "none.kmz", 1, 3, true);
  EXPECT_EQ(ways.Count(), 0);
}

// gpsbabel's files of one small trip: two tracks with heights.
TEST_F(WayReaders, FilesWrittenByGpsbabel) {
  const std::string data = SNEHOSTOPY_TEST_DATA "/imports/";
  const std::string first = "1: 3 [0/500 1.331/520 2.663/540] 2.663\n";
  ImportWaysFromGpx(ways, data + "babel.gpx", 1, 1, false, &lookup);
  // Only the first way is compared in full; the second is covered by the count.
  EXPECT_EQ(Summary(ways).substr(0, first.size()), first);
  EXPECT_EQ(ways.Count(), 2);
  // Every point in this file brings its own height, so the lookup has nothing to do.
  EXPECT_TRUE(lookup.Requests.empty());
  ways.DeleteAll();
  ImportWaysFromKml(ways, data + "babel.kml", 1, 1, false);
  EXPECT_EQ(Summary(ways).substr(0, first.size()), first);
  ASSERT_EQ(ways.Count(), 2);
  // The second track lies west of Greenwich, so its minus sign has to survive the KML reader.
  EXPECT_EQ((*std::next(ways.begin()))->Shape->Item(0)->x, -16.1);
  ways.DeleteAll();
  ImportWaysFromPlt(ways, data + "babel.plt", 1, 1, false);
  // The whole summary is compared, as this PLT file holds one track.
  EXPECT_EQ(Summary(ways), first);
}

// The elevation batch through the real client, against a local HTTPS server.
TEST(GpxWayHeights, OneBatchFromTheElevationService) {
  // The two heights are returned in the order of the points: 612.6 shows as 613, and a returned 0
  // is a height, not a failure.
  TLocalElevationService local({"612.6", "0"});
  const AnsiString file =
      WriteTestFile("t.gpx", "<gpx><rte><rtept lat=\"49\" lon=\"16\"/><rtept lat=\"49.01\" lon=\"16\"/></rte></gpx>");
  TUkazateleNaHrany ways;
  ImportWaysFromGpx(ways, file, 1, 1, false, &local.Service());
  // The length stays the plain distance despite the fall of over 600 m, so heights looked up go
  // into the profile but not into the length.
  EXPECT_EQ(Summary(ways), "1: 2 [0/613 " + Km(Steps(1)) + "/0] " + Km(Steps(1)) + "\n");
  // Two points without heights share one request.
  EXPECT_EQ(local.RequestCount(), 1u);
  // There is no fixture here to empty the list, so the test does it.
  ways.DeleteAll();
}

}  // namespace
