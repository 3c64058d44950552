// The KML reader on small files.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "gps/gps_data.h"
#include "tests/gps/gps_test_files.h"

namespace {

std::string Kml(const std::string& document) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml xmlns=\"http://www.opengis.net/kml/2.2\" "
         "xmlns:gx=\"http://www.google.com/kml/ext/2.2\">" +
         document + "</kml>\n";
}

struct TKmlCase {
  const char* what;
  std::string kml;
  std::function<void(const TGpx&)> check;
};

TEST(KmlReader, EdgeCases) {
  const TKmlCase cases[] = {
      {"a Placemark as the root feature is read as inside a Document",
       Kml("<Placemark><name>A</name><Point><coordinates>16,49,300</coordinates></Point></Placemark>"),
       [](const TGpx& g) {
         ASSERT_EQ(g.Waypoints->Count(), 1);
         EXPECT_EQ(g.Waypoints->Item(0)->Name, "A");
       }},
      {"a Folder as the root feature is read as inside a Document",
       Kml("<Folder><Placemark><name>L</name><LineString><coordinates>16,49,1 17,49,2</coordinates>"
           "</LineString></Placemark></Folder>"),
       [](const TGpx& g) {
         ASSERT_EQ(g.Routes->Count(), 1);
         EXPECT_EQ(g.Routes->Item(0)->Count(), 2);
       }},
      {"a Document with an attribute is read (the scanner missed it)",
       Kml("<Document id=\"d\"><Placemark><name>A</name><Point><coordinates>16,49,300</coordinates></Point>"
           "</Placemark></Document>"),
       [](const TGpx& g) {
         ASSERT_EQ(g.Waypoints->Count(), 1);
         EXPECT_EQ(g.Waypoints->Item(0)->Name, "A");
         EXPECT_EQ(g.Waypoints->Item(0)->Altitude, 300);
       }},
      {"a placemark without a name takes the last name read, here the document's",
       Kml("<Document><name>Doc &amp; co</name><Placemark><Point><coordinates>16,49,1</coordinates></Point>"
           "</Placemark></Document>"),
       [](const TGpx& g) { EXPECT_EQ(g.Waypoints->Item(0)->Name, "Doc & co"); }},
      {"tuples on new lines, the last one against the closing tag, signs kept, 6 decimals",
       Kml("<Document><Placemark><name>L</name><LineString><coordinates>\n  -16.1234567,49,10\n"
           "16.2,-49.5,20.5\n16.3,49.7,0</coordinates></LineString></Placemark></Document>"),
       [](const TGpx& g) {
         ASSERT_EQ(g.Routes->Count(), 1);
         const TTrack& r = *g.Routes->Item(0);
         EXPECT_EQ(r.Name, "L");
         EXPECT_TRUE(r.Description.empty());
         ASSERT_EQ(r.Count(), 3);
         EXPECT_EQ(r.Point(0)->Longitude, -16.123457);
         EXPECT_EQ(r.Point(1)->Latitude, -49.5);
         EXPECT_EQ(r.Point(1)->Altitude, 21);
         EXPECT_EQ(r.Point(2)->Altitude, 250);  // 0 is taken for none and looked up
       }},
      {"two-component tuples are points without altitude (the scanner ran them together)",
       Kml("<Document><Placemark><LineString><coordinates>16.1,49.1 16.2,49.2</coordinates></LineString>"
           "</Placemark><Placemark><Point><coordinates>16,49</coordinates></Point></Placemark></Document>"),
       [](const TGpx& g) {
         ASSERT_EQ(g.Routes->Item(0)->Count(), 2);
         EXPECT_EQ(g.Routes->Item(0)->Point(1)->Latitude, 49.2);
         EXPECT_EQ(g.Routes->Item(0)->Point(1)->Altitude, 250);
         EXPECT_EQ(g.Waypoints->Item(0)->Altitude, 250);
       }},
      {"blanks around the commas of a tuple do not split it",
       Kml("<Document><Placemark><LineString><coordinates>16.1, 49.1, 10\n16.2 ,49.2,20</coordinates>"
           "</LineString></Placemark></Document>"),
       [](const TGpx& g) {
         ASSERT_EQ(g.Routes->Item(0)->Count(), 2);
         EXPECT_EQ(g.Routes->Item(0)->Point(0)->Altitude, 10);
         EXPECT_EQ(g.Routes->Item(0)->Point(1)->Longitude, 16.2);
       }},
      {"empty LineString and gx:Track still add a route",
       Kml("<Document><Placemark><LineString></LineString><gx:Track></gx:Track></Placemark></Document>"),
       [](const TGpx& g) {
         ASSERT_EQ(g.Routes->Count(), 2);
         EXPECT_EQ(g.Routes->Item(0)->Count() + g.Routes->Item(1)->Count(), 0);
       }},
      {"the n-th gx:coord takes the n-th when (the scanner gave every point the last one)",
       Kml("<Document><Placemark><name>T</name><gx:Track><when>2024-07-01T10:00:00Z</when>"
           "<when>2024-07-01T10:00:05Z</when><gx:coord>16.5 49.25 300</gx:coord><gx:coord>-16.6 "
           "49.3</gx:coord>"
           "</gx:Track></Placemark></Document>"),
       [](const TGpx& g) {
         const TTrack& r = *g.Routes->Item(0);
         EXPECT_EQ(r.Name, "T");
         ASSERT_EQ(r.Count(), 2);
         EXPECT_EQ(r.Point(0)->Date, EncodeDate(2024, 7, 1));
         EXPECT_EQ(FormatDateTime("hh:nn:ss", r.Point(0)->Time), "10:00:00");
         EXPECT_EQ(FormatDateTime("hh:nn:ss", r.Point(1)->Time), "10:00:05");
         EXPECT_EQ(r.Point(0)->Altitude, 300);
         EXPECT_EQ(r.Point(1)->Longitude, -16.6);
         EXPECT_EQ(r.Point(1)->Altitude, 250);
       }},
      {"an empty gx:coord is skipped with its when, the rest of the track stays",
       Kml("<Document><Placemark><gx:Track><when>2024-07-01T10:00:00Z</when><when>2024-07-01T10:00:05Z</when>"
           "<when>2024-07-01T10:00:09Z</when><gx:coord/><gx:coord>16.5 49.25 300</gx:coord>"
           "<gx:coord> </gx:coord></gx:Track></Placemark>"
           "<Placemark><name>W</name><Point><coordinates>16,49,1</coordinates></Point></Placemark></Document>"),
       [](const TGpx& g) {
         ASSERT_EQ(g.Routes->Item(0)->Count(), 1);
         EXPECT_EQ(FormatDateTime("hh:nn:ss", g.Routes->Item(0)->Point(0)->Time), "10:00:05");
         EXPECT_EQ(g.Waypoints->Count(), 1);
       }},
      {"an empty when gives a point without a time and the reading goes on",
       Kml("<Document><Placemark><gx:Track><when/><when>2024-07-01T10:00:05Z</when>"
           "<gx:coord>16.5 49.25 300</gx:coord><gx:coord>16.6 49.3 310</gx:coord></gx:Track></Placemark>"
           "<Placemark><name>W</name><Point><coordinates>16,49,1</coordinates></Point></Placemark></Document>"),
       [](const TGpx& g) {
         const TTrack& r = *g.Routes->Item(0);
         ASSERT_EQ(r.Count(), 2);
         EXPECT_EQ(r.Point(0)->Date, 0);
         EXPECT_EQ(r.Point(0)->Time, 0);
         EXPECT_EQ(FormatDateTime("hh:nn:ss", r.Point(1)->Time), "10:00:05");
         EXPECT_EQ(g.Waypoints->Count(), 1);
       }},
      {"white space around a when and a gx:coord is no part of them",
       Kml("<Document><Placemark><gx:Track><when>\n  2024-07-01T10:00:00Z\n</when>"
           "<gx:coord>\n 16.5 49.25 300\n</gx:coord></gx:Track></Placemark></Document>"),
       [](const TGpx& g) {
         ASSERT_EQ(g.Routes->Item(0)->Count(), 1);
         EXPECT_EQ(g.Routes->Item(0)->Point(0)->Altitude, 300);
         EXPECT_EQ(FormatDateTime("hh:nn:ss", g.Routes->Item(0)->Point(0)->Time), "10:00:00");
       }},
  };
  for (const TKmlCase& c : cases) {
    SCOPED_TRACE(c.what);
    TGpx gpx;
    TFakeElevationLookup lookup;
    ASSERT_TRUE(gpx.LoadKml(WriteTestFile("a.kml", c.kml), &lookup));
    EXPECT_FALSE(gpx.Damaged);
    c.check(gpx);
  }
}

TEST(KmlReader, ATupleThatIsNoNumberEndsTheReadingKeepingWhatCameBefore) {
  TGpx gpx;
  TFakeElevationLookup lookup;
  ASSERT_TRUE(
      gpx.LoadKml(WriteTestFile("bad.kml", Kml("<Document><Placemark><LineString><coordinates>16,49,1 "
                                               "x,49,1 17,49,1</coordinates></LineString></Placemark>"
                                               "</Document>")),
                  &lookup));
  EXPECT_TRUE(gpx.Damaged);
  ASSERT_EQ(gpx.Routes->Count(), 1);
  EXPECT_EQ(gpx.Routes->Item(0)->Count(), 1);
  EXPECT_FALSE(gpx.LoadKml(PrivateTempFolder() + "none.kml", &lookup));
}

TEST(KmlReader, AWhenThatIsTextButNoTimeEndsTheReading) {
  TGpx gpx;
  TFakeElevationLookup lookup;
  ASSERT_TRUE(gpx.LoadKml(WriteTestFile("bad.kml", Kml("<Document><Placemark><gx:Track><when>soon</when>"
                                                       "<gx:coord>16.5 49.25 300</gx:coord></gx:Track>"
                                                       "</Placemark></Document>")),
                          &lookup));
  EXPECT_TRUE(gpx.Damaged);
  EXPECT_EQ(gpx.Routes->Item(0)->Count(), 0);
}

}  // namespace
