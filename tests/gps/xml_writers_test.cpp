// The KML and GPX route writers and the geocache files, byte for byte where the layout is fixed.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "gps/geocache_files.h"
#include "model/coordinates.h"
#include "model/name_tables.h"
#include "platform/files/path_names.h"
#include "tests/gps/gps_test_files.h"
#include "tests/gps/route_test_support.h"

namespace {

// The search resumes one character after each hit, so overlapping hits count too: "aa" occurs
// twice in "aaa". The match is by plain text, so "<trk" also counts "<trkpt" and "<trkseg".
size_t Occurrences(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(KmlWriter, TheDocumentByteForByte) {
  // The path has no extension on purpose: the writer adds ".kml" itself, and the placemark is
  // expected to bear the bare file name. Coordinates come as longitude, latitude, height, the
  // reverse of the attribute order in the GPX tests.
  const AnsiString path = WriteTestFile("Trip", "");
  ASSERT_TRUE(SampleRoute()->ExportKml(path));
  EXPECT_EQ(ReadTestFile(path + ".kml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
            "<kml xmlns=\"http://www.opengis.net/kml/2.2\">\r\n"
            "\t<Document>\r\n"
            "\t\t<name>Snehostopy</name>\r\n"
            "\t\t<description>snehostopy.example.net/snehostopy</description>\r\n"
            "\t\t<Style id=\"pstyle\">\r\n"
            "\t\t\t<LineStyle>\r\n"
            "\t\t\t\t<width>2</width>\r\n"
            "\t\t\t</LineStyle>\r\n"
            "\t\t</Style>\r\n"
            "\t\t<Placemark>\r\n"
            "\t\t\t<name>" +
                ExtractFileName(path) +
                "</name>\r\n"
                "\t\t\t<description></description>\r\n"
                "\t\t\t<styleUrl>#pstyle</styleUrl>\r\n"
                "\t\t\t<LineString>\r\n"
                "\t\t\t\t<extrude>0</extrude>\r\n"
                "\t\t\t\t<tessellate>1</tessellate>\r\n"
                "\t\t\t\t<altitudeMode>relativeToGround</altitudeMode>\r\n"
                "\t\t\t\t<coordinates>\r\n"
                "\t\t\t\t14.5,50.123456,0\r\n"
                "\t\t\t\t14.52,50.13,0\r\n"
                "\t\t\t\t14.55,50.15,0\r\n"
                "\t\t\t\t14.58,50.18,0\r\n"
                "\t\t\t\t14.6,50.2,0\r\n"
                "\t\t\t\t14.62,50.21,0\r\n"
                "\t\t\t\t14.66,50.23,0\r\n"
                "\t\t\t\t14.7,50.25,0\r\n"
                "\t\t\t\t</coordinates>\r\n"
                "\t\t\t</LineString>\r\n"
                "\t\t</Placemark>\r\n"
                "\t</Document>\r\n"
                "</kml>\r\n");
}

TEST(KmlWriter, NamesAreEscapedAndReadBack) {
  const std::unique_ptr<TTrackRoute> route = SampleRoute();
  route->Name = "Ml\xFDn & <Lom>";
  const AnsiString path = WriteTestFile("esc.kml", "");
  ASSERT_TRUE(route->ExportKml(path));
  // The name is held in windows-1250 and written as UTF-8, so byte FD turns into C3 BD, and the
  // markup characters become entities.
  EXPECT_NE(ReadTestFile(path).find("<name>Ml\xC3\xBDn &amp; &lt;Lom&gt;</name>"), std::string::npos);
  TGpx gpx;
  TFakeElevationLookup lookup;
  ASSERT_TRUE(gpx.LoadKml(path, &lookup));
  EXPECT_FALSE(gpx.Damaged);
  ASSERT_EQ(gpx.Routes->Count(), 1);
  // Reading has to undo both the escaping and the change of encoding, giving back the very bytes
  // that were set on the route. The count of 8 matches the coordinate lines of the sample in the
  // test above.
  EXPECT_EQ(gpx.Routes->Item(0)->Name, route->Name);
  EXPECT_EQ(gpx.Routes->Item(0)->Count(), 8);
}

class GpxWriter : public ::testing::Test {
 protected:
  // The expected UTC stamps depend on the pinned zone: 10:00 is 08:00Z in July and 09:00Z in
  // January. Without the pin they would vary with the machine.
  void SetUp() override { PinTestZone(); }

  // The modes stand for waypoints, track and route, in that order, though the file holds the route
  // before the track. The start is fixed at 10:00 local time on 1 July 2024, and the speed is in
  // km/h. Each call writes to the same Trip.gpx, so a second export replaces the first.
  std::string Write(TTrasa& route, const int modes[3], bool exportNames, double speed = 12) {
    const AnsiString path = PrivateTempFolder() + "Trip.gpx";
    const TDateTime start = EncodeDate(2024, 7, 1) + EncodeTime(10, 0, 0, 0);
    // EXPECT and not ASSERT, because a fatal assertion can only stand in a function returning
    // void; a failed export is recorded and the read still follows.
    EXPECT_TRUE(route.ExportGpx(path, modes, exportNames, true, false, start, speed, names, &lookup));
    file = path;
    return ReadTestFile(path);
  }

  TNazvyKonstant names;
  // Stands in for the height service. It answers 250 for the shape points in these tests, notes
  // the size of each request, and delivers nothing once Fail is set. A test that sets Fail has to
  // clear it before it expects heights again.
  TFakeElevationLookup lookup;
  // Path of the last export, for tests that load the file again after looking at its text.
  AnsiString file;
};

TEST_F(GpxWriter, HeaderSectionsAndNumbering) {
  const std::unique_ptr<TTrackRoute> route = SampleRoute();
  // Waypoints for the places, a track through the whole shape, and a route in mode 2, which here
  // has the same three places as the waypoints. With exportNames false the names are the running
  // "WP 1" to "WP 3", and the place's own text goes to the comment.
  const int modes[3] = {1, 1, 2};
  const std::string gpx = Write(*route, modes, false);
  const std::string header =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?><gpx xmlns=\"http://www.topografix.com/GPX/1/1\" "
      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" creator=\"Snehostopy "
      "snehostopy.example.net/snehostopy\" "
      "version=\"1.1\" xsi:schemaLocation=\"http://www.topografix.com/GPX/1/1 "
      "http://www.topografix.com/GPX/1/1/gpx.xsd\">\r\n";
  // Fatal, since the rest is cut off at the length of this header and would make no sense if it
  // differed.
  ASSERT_EQ(gpx.substr(0, header.size()), header);
  const std::string rest = gpx.substr(header.size());
  const std::string expectedStart =
      "<wpt lat=\"50.123456\" lon=\"14.5\"><ele>300</ele><name>WP 1</name><cmt>Start</cmt></wpt>\r\n"
      "<wpt lat=\"50.2\" lon=\"14.6\"><ele>0</ele><name>WP 2</name><cmt>(2)</cmt></wpt>\r\n"
      "<wpt lat=\"50.25\" lon=\"14.7\"><ele>410.5</ele><name>WP 3</name><cmt>Lom</cmt></wpt>\r\n"
      "<rte>\r\n<name>Trip</name>\r\n<cmt>Snehostopy snehostopy.example.net/snehostopy</cmt>\r\n"
      "<rtept lat=\"50.123456\" lon=\"14.5\"><ele>300</ele><name>WP 1</name><cmt>Start</cmt></rtept>\r\n"
      "<rtept lat=\"50.2\" lon=\"14.6\"><ele>0</ele><name>WP 2</name><cmt>(2)</cmt></rtept>\r\n"
      "<rtept lat=\"50.25\" lon=\"14.7\"><ele>410.5</ele><name>WP 3</name><cmt>Lom</cmt></rtept>\r\n"
      "</rte>\r\n<trk>\r\n<name>Trip</name>\r\n<cmt>Snehostopy "
      "snehostopy.example.net/snehostopy</cmt>\r\n<trkseg>\r\n"
      "<trkpt lat=\"50.123456\" lon=\"14.5\"><ele>300</ele><time>2024-07-01T08:00:00Z</time></trkpt>\r\n"
      "<trkpt lat=\"50.13\" lon=\"14.52\"><ele>250</ele><time>";
  // The comparison stops inside the second track point, just before its time, because that value
  // depends on a computed distance.
  EXPECT_EQ(rest.substr(0, expectedStart.size()), expectedStart);
  EXPECT_EQ(Occurrences(gpx, "<trkpt"), 8u);
  // The three closing lines have 11, 8 and 8 characters with their line ends, 27 together.
  EXPECT_EQ(gpx.substr(gpx.size() - 27), "</trkseg>\r\n</trk>\r\n</gpx>\r\n");
  // One request for five points: the track has 8, and the 3 places among them are not asked for.
  // The second place is therefore written with its height of 0 in the waypoints and the route,
  // without a lookup.
  EXPECT_EQ(lookup.Requests, std::vector<int>{5});
}

TEST_F(GpxWriter, RouteModes) {
  const std::unique_ptr<TTrackRoute> route = SampleRoute();
  struct Case {
    int mode;
    size_t points;
  };
  // Mode 1 writes the whole shape, 8 points; mode 2 the three places; mode 3 leaves two points.
  for (const Case c : {Case{1, 8}, Case{2, 3}, Case{3, 2}}) {
    // Both -1 and 0 switch a section off, which the zero count below confirms for waypoints and
    // track.
    const int modes[3] = {-1, 0, c.mode};
    const std::string gpx = Write(*route, modes, true);
    EXPECT_EQ(Occurrences(gpx, "<rtept"), c.points) << c.mode;
    EXPECT_EQ(Occurrences(gpx, "<wpt") + Occurrences(gpx, "<trk"), 0u);
  }
  // For waypoints mode 2 means something else than for the route: it leaves two of the three
  // places. With exportNames true the place name replaces the "WP" number and is repeated in the
  // comment.
  const int named[3] = {2, 0, 0};
  const std::string gpx = Write(*route, named, true);
  EXPECT_EQ(Occurrences(gpx, "<wpt"), 2u);
  EXPECT_NE(gpx.find("<name>Lom</name><cmt>Lom</cmt>"), std::string::npos);
}

TEST_F(GpxWriter, TimesAtTheAverageSpeedInUtcByTheZoneAtTheStart) {
  // 2 km east along a parallel, then a way without shape of stored length 3 km.
  const double lon2 = 16 + 2 / DistanceKm(16, 49, 17, 49);
  // The shape point lies exactly 2 km from A and B a little beyond it, so the round time belongs
  // to a track point and not to a place. C is half a degree away, far more than its stored 3 km,
  // so using the straight distance would put its time hours later.
  const std::unique_ptr<TTrackRoute> route = TestRoute(
      "A", 16, 49, 0, {{"B", lon2 + 0.001, 49, 0, {{lon2, 49}}}, {"C", lon2 + 0.5, 49, 0, {}, false, 3}});
  const int modes[3] = {0, 1, 0};
  const std::string gpx = Write(*route, modes, false);
  EXPECT_NE(gpx.find("<time>2024-07-01T08:00:00Z</time>"), std::string::npos);
  // 2 km at 12 km/h take 600 seconds, which is 08:10:00.
  EXPECT_NE(gpx.find("<time>2024-07-01T08:10:00Z</time>"), std::string::npos);
  // The stored 3 km, not the straight distance, after B.
  const double toB = DistanceKm(lon2, 49, lon2 + 0.001, 49);
  // Seconds from the start to C. The short hop to B adds under 0.1 km, so the sum is a little over
  // 5 km, or some 25 minutes. This stays below an hour, which is why the stamp can keep a fixed 08
  // and split only minutes and seconds.
  const long long atC = std::llround((2 + toB + 3) / 12 * 3600);
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, "<time>2024-07-01T08:%02lld:%02lldZ</time>", atC / 60, atC % 60);
  EXPECT_NE(gpx.find(stamp), std::string::npos) << stamp;

  // A winter start is an hour less ahead of UTC, whenever the export runs.
  const AnsiString path = WriteTestFile("Winter.gpx", "");
  // Calls the export directly because Write always starts in July. The route and the speed stay
  // the same, so only the date can move the first stamp.
  ASSERT_TRUE(route->ExportGpx(path, modes, false, true, false,
                               EncodeDate(2024, 1, 15) + EncodeTime(10, 0, 0, 0), 12, names, &lookup));
  EXPECT_NE(ReadTestFile(path).find("<time>2024-01-15T09:00:00Z</time>"), std::string::npos);
  // No speed: no times at all.
  EXPECT_EQ(Write(*route, modes, false, 0).find("<time>"), std::string::npos);
}

TEST_F(GpxWriter, ShapePointsTheServiceMissedTakeTheProfilesHeightOrNone) {
  // With the lookup failing, the height must come from the route itself or be left out.
  lookup.Fail = true;
  const int modes[3] = {0, 1, 0};
  // Halfway along a 2 km way from 300 m to 400 m the profile draws 350 m.
  const std::unique_ptr<TTrackRoute> climbing =
      TestRoute("A", 16, 49, 300, {{"B", 16.02, 49, 400, {{16.01, 49}}, false, 2}});
  const std::string gpx = Write(*climbing, modes, false);
  EXPECT_NE(gpx.find("<trkpt lat=\"49\" lon=\"16.01\"><ele>350</ele><time>"), std::string::npos) << gpx;
  // Without any height on the route the point has none, not 0.
  const std::unique_ptr<TTrackRoute> unknown = TestRoute("A", 16, 49, 0, {{"B", 16.02, 49, 0, {{16.01, 49}}}});
  const std::string bare = Write(*unknown, modes, false);
  EXPECT_NE(bare.find("<trkpt lat=\"49\" lon=\"16.01\"><time>"), std::string::npos) << bare;
  // What the service gives comes first.
  lookup.Fail = false;
  // The same climbing route as before, now with 250 from the service in place of the 350 drawn
  // from its profile.
  EXPECT_NE(Write(*climbing, modes, false).find("lon=\"16.01\"><ele>250</ele>"), std::string::npos);
}

TEST_F(GpxWriter, TextsAreEscapedAndReadBack) {
  const std::unique_ptr<TTrackRoute> route = SampleRoute();
  route->Name = "R & D";
  // Quotes are included because the writer escapes them too, even in element text where XML would
  // allow them bare.
  route->Places->First()->Name = "<Start> \"1\"";
  const int modes[3] = {1, 1, 1};
  const std::string gpx = Write(*route, modes, true);
  EXPECT_NE(gpx.find("<name>R &amp; D</name>"), std::string::npos);
  EXPECT_NE(gpx.find("<name>&lt;Start&gt; &quot;1&quot;</name>"), std::string::npos);
  TGpx back;
  // Loads the file that Write has just left. The lookup is passed again because loading takes one
  // as well.
  ASSERT_TRUE(back.LoadGpx(file, &lookup));
  EXPECT_FALSE(back.Damaged);
  ASSERT_EQ(back.Routes->Count(), 1);
  EXPECT_EQ(back.Routes->Item(0)->Name, "R & D");
  EXPECT_EQ(back.Routes->Item(0)->Point(0)->Name, "<Start> \"1\"");
  // The three sections come back as separate lists: 3 waypoints, one route and a track of 8
  // points. Nothing is merged, though they describe the same places.
  EXPECT_EQ(back.Waypoints->Count(), 3);
  EXPECT_EQ(back.Tracks->Item(0)->Count(), 8);
}

// The kind follows from the text after the bar, compared without regard to case. An empty type and
// a bare "Geocache" both give 1. The .loc test looks at the extension, again ignoring case.
TEST(GeocacheFiles, Kinds) {
  EXPECT_EQ(CacheKindOfType("Geocache|Multi-cache"), 3);
  EXPECT_EQ(CacheKindOfType("Geocache|GPS Adventures Exhibit"), 11);
  EXPECT_EQ(CacheKindOfType("geocache|traditional cache"), 2);
  EXPECT_EQ(CacheKindOfType("Geocache|Locationless (Reverse) Cache"), 14);
  EXPECT_EQ(CacheKindOfType(""), 1);
  EXPECT_EQ(CacheKindOfType("Geocache"), 1);
  EXPECT_TRUE(IsLocFile("/a/B.LOC"));
  EXPECT_FALSE(IsLocFile("/a/b.xml"));
}

TEST(GeocacheFiles, LocExample) {
  TWpts caches;
  TCacheFileReader reader(DefaultGeocachingAddress);
  // In a .loc file the id attribute becomes the cache name and the CDATA text its description. The
  // file has no comment, so that field stays empty.
  ASSERT_TRUE(reader.Load(
      WriteTestFile("a.loc",
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><loc version=\"1.0\" src=\"Groundspeak\">"
                    "<waypoint><name id=\"GC12AB\"><![CDATA[Old mill]]></name>"
                    "<coord lat=\"49.1234567\" lon=\"16.0000004\"/><type>Geocache</type>"
                    "<link text=\"Cache Details\">https://x/GC12AB</link></waypoint></loc>"),
      caches));
  EXPECT_FALSE(reader.Damaged());
  ASSERT_EQ(caches.Count(), 1);
  const TWpt& c = *caches.Item(0);
  EXPECT_EQ(c.Name, "GC12AB");
  EXPECT_EQ(c.Description, "Old mill");
  EXPECT_EQ(c.CacheKind, 1);
  EXPECT_TRUE(c.Comment.empty());
  EXPECT_EQ(c.Link, "https://x/GC12AB");
  // Positions are rounded to six decimals: 49.1234567 becomes 49.123457, and 16.0000004 becomes
  // 16. The comparison is exact, so a value left unrounded would fail.
  EXPECT_EQ(c.Latitude, 49.123457);
  EXPECT_EQ(c.Longitude, 16);
}

TEST(GeocacheFiles, GpxSymbolsSwapAndLinks) {
  TWpts caches;
  // This address is the base for links the reader has to build itself, as for the first cache,
  // which has neither a url nor a link element.
  TCacheFileReader reader("https://gc.example");
  ASSERT_TRUE(reader.Load(
      WriteTestFile(
          "c.gpx",
          "<gpx><wpt lat=\"49\" lon=\"16\"><name>GC1</name><desc>Mill</desc><sym>Geocache Found</sym>"
          "<type>Geocache|Multi-cache</type></wpt>"
          "<wpt lat=\"49\" lon=\"16\"><name>W</name><sym>Waypoint</sym></wpt>"
          "<wpt lat=\"50\" lon=\"17\"><name>GC2</name><desc>Title</desc><cmt>Hint</cmt><sym>geocache</sym>"
          "<url>https://u/2</url></wpt>"
          "<wpt><name>GC3</name><sym>Geocache</sym><link href=\"https://l/3\"/></wpt></gpx>"),
      caches));
  // Four waypoints are read and three kept: the one with the symbol "Waypoint" is dropped, while
  // "Geocache Found" and the lower-case "geocache" count as caches.
  ASSERT_EQ(caches.Count(), 3);
  EXPECT_EQ(caches.Item(0)->CacheKind, 3);
  EXPECT_EQ(caches.Item(0)->Link, "https://gc.example/seek/cache_details.aspx?wp=GC1");
  // GC2 has a comment that differs from its description, so the description moves into the name
  // and the comment into the description. The code GC2 no longer shows in either.
  EXPECT_EQ(caches.Item(1)->Name, "Title");
  EXPECT_EQ(caches.Item(1)->Description, "Hint");
  EXPECT_EQ(caches.Item(1)->Link, "https://u/2");
  EXPECT_EQ(caches.Item(2)->Link, "https://l/3");
  EXPECT_EQ(caches.Item(2)->Latitude, 50);  // the last position read
}

TEST(GeocacheFiles, OnlyACommentUnlikeTheDescriptionNamesTheCacheByItsDescription) {
  struct TCase {
    const char* Texts;  // the description and comment elements
    const char* Name;
    const char* Description;
  };
  // A comment that is equal, empty or absent leaves the code as the name. Only the last case, with
  // a different text, shifts the fields.
  const TCase cases[] = {
      {"<desc>Mlyn</desc><cmt>Mlyn</cmt>", "GC9", "Mlyn"},
      {"<desc>Mlyn</desc><cmt></cmt>", "GC9", "Mlyn"},
      {"<desc>Mlyn</desc>", "GC9", "Mlyn"},
      {"<desc>Mlyn</desc><cmt>Pod kamenem</cmt>", "Mlyn", "Pod kamenem"},
  };
  for (const TCase& c : cases) {
    TWpts caches;
    TCacheFileReader reader(DefaultGeocachingAddress);
    ASSERT_TRUE(reader.Load(WriteTestFile("s.gpx", std::string("<gpx><wpt lat=\"49\" lon=\"16\"><name>GC9</name>") +
                                                       c.Texts + "<sym>Geocache</sym></wpt></gpx>"),
                            caches));
    // Fatal, because the lines below read the first cache and need it to exist.
    ASSERT_EQ(caches.Count(), 1) << c.Texts;
    EXPECT_EQ(caches.Item(0)->Name, c.Name) << c.Texts;
    EXPECT_EQ(caches.Item(0)->Description, c.Description) << c.Texts;
  }
}

TEST(GeocacheFiles, WrittenAndReadBack) {
  TWpt a, b;
  // The description contains "]]>", which would end a CDATA section early if written into one as
  // it stands. The .loc test above shows such a section around this text, so the round trip covers
  // that case. The coordinates are exact in binary and survive an equality check.
  a.Name = "GC1", a.Description = "M\xFDn & <x> ]]> y", a.Latitude = 49.5, a.Longitude = 16.25;
  a.Link = "https://x/?a=1&b=2", a.Type = "Geocache|Multi-cache", a.CacheKind = 3;
  // The second cache has a comment but no type, and negative coordinates, so southern and western
  // positions are covered as well.
  b.Name = "GC2", b.Description = "D", b.Comment = "C", b.Latitude = -1, b.Longitude = -2,
  b.Link = "https://y";
  // Holds bare pointers to the two local caches, so these must outlive both saves. The checks go
  // by index and rely on this order being kept in the files.
  const std::vector<const TWpt*> list = {&a, &b};

  const AnsiString loc = WriteTestFile("c.loc", "");
  ASSERT_TRUE(SaveCachesAsLoc(list, loc));
  const std::string locText = ReadTestFile(loc);
  EXPECT_EQ(Occurrences(locText, "\r\n"), 15u);
  TWpts fromLoc;
  TCacheFileReader locReader(DefaultGeocachingAddress);
  ASSERT_TRUE(locReader.Load(loc, fromLoc));
  EXPECT_FALSE(locReader.Damaged());
  ASSERT_EQ(fromLoc.Count(), 2);
  // Comment and type are left out of the comparison for .loc, where b keeps its own name and
  // description; the GPX form below treats b differently.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(fromLoc.Item(i)->Name, list[i]->Name);
    EXPECT_EQ(fromLoc.Item(i)->Description, list[i]->Description);
    EXPECT_EQ(fromLoc.Item(i)->Link, list[i]->Link);
    EXPECT_EQ(fromLoc.Item(i)->Latitude, list[i]->Latitude);
    EXPECT_EQ(fromLoc.Item(i)->Longitude, list[i]->Longitude);
  }

  const AnsiString gpx = WriteTestFile("c.gpx", "");
  ASSERT_TRUE(SaveCachesAsGpx(list, gpx));
  EXPECT_EQ(Occurrences(ReadTestFile(gpx), "\r\n"), 20u);  // one link line per cache more than before
  TWpts fromGpx;
  TCacheFileReader gpxReader(DefaultGeocachingAddress);
  ASSERT_TRUE(gpxReader.Load(gpx, fromGpx));
  ASSERT_EQ(fromGpx.Count(), 2);
  EXPECT_EQ(fromGpx.Item(0)->Name, "GC1");
  EXPECT_EQ(fromGpx.Item(0)->Description, a.Description);
  EXPECT_EQ(fromGpx.Item(0)->Type, a.Type);
  // Nothing in the GPX checks relies on the stored kind: "Geocache|Multi-cache" gives 3 on
  // reading, as in the kinds test.
  EXPECT_EQ(fromGpx.Item(0)->CacheKind, 3);
  EXPECT_EQ(fromGpx.Item(0)->Link, a.Link);
  // A comment unlike the description lists the cache under its description.
  EXPECT_EQ(fromGpx.Item(1)->Name, "D");
  EXPECT_EQ(fromGpx.Item(1)->Description, "C");
  EXPECT_EQ(fromGpx.Item(1)->Comment, "C");
  // b was saved with an empty type and returns with "Geocache".
  EXPECT_EQ(fromGpx.Item(1)->Type, "Geocache");
}

}  // namespace
