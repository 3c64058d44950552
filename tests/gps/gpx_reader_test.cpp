// The GPX reader on small files.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "gps/gps_data.h"
#include "tests/gps/gps_test_files.h"

namespace {

std::string Gpx(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"1.1\" creator=\"t\">" + body +
         "</gpx>\n";
}

class GpxReader : public ::testing::Test {
 protected:
  // Track times are converted to local time, so the expected clocks would depend on the machine's
  // zone without this.
  void SetUp() override { PinTestZone(); }

  void Load(const std::string& body) {
    // A failed ASSERT leaves only this method and not the test that called it. True means that the
    // file could be opened; damage is reported apart, in Damaged.
    ASSERT_TRUE(gpx.LoadGpx(WriteTestFile("trip.gpx", Gpx(body)), &lookup));
  }

  // One record serves all loads of a test, so each load has to replace what the one before left.
  TGpx gpx;
  TFakeElevationLookup lookup;
};

// The check gets the loaded record as const and cannot change what the next case starts from.
struct TGpxCase {
  const char* what;
  std::string body;
  std::function<void(const TGpx&)> check;
};

TEST_F(GpxReader, EdgeCases) {
  const TGpxCase cases[] = {
      {"two segments form one track, named, described by the file name",
       "<trk><name>Okruh</name><trkseg><trkpt lat=\"49.1\" lon=\"16.1\"><ele>300</ele></trkpt></trkseg>"
       "<trkseg><trkpt lat=\"49.2\" lon=\"16.2\"/></trkseg></trk>",
       [](const TGpx& g) {
         ASSERT_EQ(g.Tracks->Count(), 1);
         const TTrack& t = *g.Tracks->Item(0);
         EXPECT_EQ(t.Name, "Okruh");
         // Only the last eight characters are compared, the length of "trip.gpx", because
         // WriteTestFile puts a serial number before the name.
         EXPECT_EQ(t.Description.substr(t.Description.size() - 8), "trip.gpx");
         ASSERT_EQ(t.Count(), 2);
         // The second point comes from the second segment, which shows that the segments are
         // joined in file order.
         EXPECT_EQ(t.Point(1)->Latitude, 49.2);
       }},
      {"names in capitals are read; a namespace prefix is read too (the scanner missed it)",
       "<TRK><g:trkpt LAT=\"49\" LON=\"16\"><ELE>1</ELE></g:trkpt></TRK>",
       [](const TGpx& g) {
         ASSERT_EQ(g.Tracks->Count(), 1);
         EXPECT_EQ(g.Tracks->Item(0)->Point(0)->Altitude, 1);
       }},
      {"single quotes and spaces around '=' are read (the scanner took the last position)",
       "<trk><trkpt lat=\"1\" lon=\"2\"/><trkpt lat = '49.5' lon='16.5'/></trk>",
       [](const TGpx& g) { EXPECT_EQ(g.Tracks->Item(0)->Point(1)->Latitude, 49.5); }},
      {"a point with only a longitude keeps the latitude before it",
       "<trk><trkpt lat=\"49.5\" lon=\"16\"/><trkpt lon=\"17\"/></trk>",
       [](const TGpx& g) {
         // The latitude is carried over from the point before, while the longitude is the point's
         // own.
         EXPECT_EQ(g.Tracks->Item(0)->Point(1)->Latitude, 49.5);
         EXPECT_EQ(g.Tracks->Item(0)->Point(1)->Longitude, 17);
       }},
      {"self-closing point and waypoint have empty texts and are looked up",
       "<wpt lat=\"49\" lon=\"16\"/><rte><rtept lat=\"49\" lon=\"16\"/></rte>",
       [](const TGpx& g) {
         ASSERT_EQ(g.Waypoints->Count(), 1);
         ASSERT_EQ(g.Routes->Count(), 1);
         // 250 is the height the fake lookup gives to each point it is asked about.
         EXPECT_EQ(g.Waypoints->Item(0)->Altitude, 250);
         EXPECT_EQ(g.Routes->Item(0)->Point(0)->Altitude, 250);
         EXPECT_TRUE(g.Waypoints->Item(0)->Name.empty());
       }},
      {"a track without points adds nothing", "<trk><name>x</name></trk><rte/>",
       [](const TGpx& g) { EXPECT_EQ(g.Tracks->Count() + g.Routes->Count(), 0); }},
      {"every entity and a CDATA name are decoded (the scanner kept &amp; and lost CDATA)",
       "<trk><trkpt lat=\"1\" lon=\"1\"><name>a&gt;b&lt;c &amp; "
       "&#x10D;</name><cmt><![CDATA[x<y]]></cmt></trkpt></trk>"
       "<wpt lat=\"1\" lon=\"1\"><name>R&amp;D</name></wpt>",
       [](const TGpx& g) {
         // The texts are kept in the ANSI code page: U+010D becomes the single byte E8 of
         // windows-1250.
         EXPECT_EQ(g.Tracks->Item(0)->Point(0)->Name, "a>b<c & \xE8");
         EXPECT_EQ(g.Tracks->Item(0)->Point(0)->Comment, "x<y");
         EXPECT_EQ(g.Waypoints->Item(0)->Name, "R&D");
       }},
      {"a '>' inside an attribute value is part of the value (the scanner ended the tag)",
       "<wpt lat=\"49\" lon=\"16\" sym=\"a>b\"><name>N</name></wpt>",
       [](const TGpx& g) { EXPECT_EQ(g.Waypoints->Item(0)->Name, "N"); }},
      {"the metadata name is no track name",
       "<metadata><name>Meta</name></metadata><trk><trkpt lat=\"1\" lon=\"1\"/></trk>",
       [](const TGpx& g) { EXPECT_TRUE(g.Tracks->Item(0)->Name.empty()); }},
      {"waypoints are rounded to 6 decimals, track points are not",
       "<wpt lat=\"49.1234567\" lon=\"16.0000004\"><cmt>c</cmt></wpt>"
       "<trk><trkpt lat=\"49.1234567\" lon=\"16.0000004\"/></trk>",
       [](const TGpx& g) {
         // The seventh decimal rounds 49.1234567 up to 49.123457 and 16.0000004 down to 16.
         EXPECT_EQ(g.Waypoints->Item(0)->Latitude, 49.123457);
         EXPECT_EQ(g.Waypoints->Item(0)->Longitude, 16);
         // The waypoint has a comment and no description, and the comment is what lands in
         // Description.
         EXPECT_EQ(g.Waypoints->Item(0)->Description, "c");
         EXPECT_EQ(g.Tracks->Item(0)->Point(0)->Latitude, 49.1234567);
       }},
      {"an ele that is no number is unknown without a lookup; an empty one is looked up",
       "<trk><trkpt lat=\"1\" lon=\"1\"><ele>abc</ele></trkpt><trkpt lat=\"1\" lon=\"1\"><ele></ele></trkpt>"
       "<trkpt lat=\"1\" lon=\"1\"><ele>243.5</ele></trkpt></trk>",
       [](const TGpx& g) {
         // Three ways a height can go. "abc" gives 0 marked as unknown and is not asked for, an
         // empty element is asked for and gets 250, and 243.5 is rounded to 244.
         const TTrack& t = *g.Tracks->Item(0);
         EXPECT_EQ(t.Point(0)->Altitude, 0);
         EXPECT_TRUE(t.Point(0)->AltitudeUnknown);
         EXPECT_EQ(t.Point(1)->Altitude, 250);
         EXPECT_FALSE(t.Point(1)->AltitudeUnknown);
         EXPECT_EQ(t.Point(2)->Altitude, 244);
       }},
  };
  for (const TGpxCase& c : cases) {
    SCOPED_TRACE(c.what);
    Load(c.body);
    // None of these oddities counts as a fault, not even the prefix g, which the file never
    // declares.
    EXPECT_FALSE(gpx.Damaged);
    c.check(gpx);
  }
}

TEST_F(GpxReader, OneLookupPerFileAndAFailedOneLeavesTheHeightsUnknown) {
  Load(
      "<wpt lat=\"1\" lon=\"1\"/><trk><trkpt lat=\"1\" lon=\"1\"/><trkpt lat=\"1\" "
      "lon=\"1\"><ele>5</ele></trkpt></trk>");
  // The waypoint and the first track point go out together as one request for two points; the
  // point with height 5 is not in it.
  EXPECT_EQ(lookup.Requests, std::vector<int>{2});
  // Stays set for the next load. The 0 it leaves could pass for sea level, so AltitudeUnknown has
  // to tell the two apart.
  lookup.Fail = true;
  Load("<trk><trkpt lat=\"1\" lon=\"1\"/></trk>");
  EXPECT_EQ(gpx.Tracks->Item(0)->Point(0)->Altitude, 0);
  EXPECT_TRUE(gpx.Tracks->Item(0)->Point(0)->AltitudeUnknown);
}

TEST_F(GpxReader, TrackTimesAreLocalTimesOfTheirInstantWaypointTimesStayAsWritten) {
  struct Case {
    const char* stamp;
    int day, month, year;
    const char* clock;
  };
  // Prague is two hours ahead of UTC in July and one in January, so 10:00Z becomes 12:00 or 11:00.
  // 23:30Z in July passes midnight and moves the date as well. With +02:00 the instant is 08:00
  // UTC, which is 10:00 local again; 00:30-01:00 is 01:30 UTC and so 02:30. A stamp without a zone
  // is taken as UTC.
  const Case cases[] = {
      {"2024-07-01T10:00:00Z", 1, 7, 2024, "12:00:00"},
      {"2024-01-15T10:00:00Z", 15, 1, 2024, "11:00:00"},
      {"2024-07-01T23:30:00Z", 2, 7, 2024, "01:30:00"},
      {"2024-07-01T10:00:00.750Z", 1, 7, 2024, "12:00:00"},
      {"2024-07-01T10:00:00+02:00", 1, 7, 2024, "10:00:00"},
      {"2024-01-01T00:30:00-01:00", 1, 1, 2024, "02:30:00"},
      {"2024-07-01T10:00:00", 1, 7, 2024, "12:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stamp);
    Load(std::string("<trk><trkpt lat=\"1\" lon=\"1\"><time>") + c.stamp + "</time></trkpt></trk>");
    // This reference holds only until the next load replaces the track.
    const TPlt& p = *gpx.Tracks->Item(0)->Point(0);
    EXPECT_EQ(p.Date, EncodeDate(c.year, c.month, c.day));
    EXPECT_EQ(FormatDateTime("hh:nn:ss", p.Time), c.clock);
  }
  // Pretty-printers break the line inside the element.
  Load("<trk><trkpt lat=\"1\" lon=\"1\"><ele>\n 5 \n</ele><time>\n  2024-07-01T10:00:00Z\n</time></trkpt>"
       "<trkpt lat=\"2\" lon=\"2\"/></trk><wpt lat=\"1\" lon=\"1\"><time> 2024-07-01T10:00:00Z\t</time></wpt>");
  // Line breaks, blanks and tabs around a number or a stamp are no fault; the second point shows
  // that reading went on behind them.
  EXPECT_FALSE(gpx.Damaged);
  ASSERT_EQ(gpx.Tracks->Item(0)->Count(), 2);
  EXPECT_EQ(FormatDateTime("hh:nn:ss", gpx.Tracks->Item(0)->Point(0)->Time), "12:00:00");
  EXPECT_EQ(gpx.Tracks->Item(0)->Point(0)->Altitude, 5);
  // The same stamp gives 12:00 for the track point and 10:00 for the waypoint, which is not
  // converted.
  EXPECT_EQ(FormatDateTime("hh:nn:ss", gpx.Waypoints->Item(0)->Time), "10:00:00");
  Load("<wpt lat=\"1\" lon=\"1\"><time>2024-07-01T10:00:00Z</time></wpt>");
  EXPECT_EQ(gpx.Waypoints->Item(0)->Date, EncodeDate(2024, 7, 1));
  EXPECT_EQ(FormatDateTime("hh:nn:ss", gpx.Waypoints->Item(0)->Time), "10:00:00");
}

TEST_F(GpxReader, FaultsKeepWhatWasReadAndReportTheFileDamaged) {
  struct Case {
    const char* what;
    std::string bytes;
    int points;
  };
  // Reading ends at the fault and does not pick up again: after the latitude "x" the sound third
  // point is not read, so one point is left. A point whose latitude or time is faulty is itself
  // left out, while a cut inside the third tag keeps the two before it.
  const Case cases[] = {
      {"cut short",
       Gpx("").substr(0, Gpx("").find("</gpx>")) +
           "<trk><trkpt lat=\"1\" lon=\"1\"/><trkpt lat=\"2\" lon=\"2\"/><trkpt lat=",
       2},
      {"a latitude that is no number",
       Gpx("<trk><trkpt lat=\"1\" lon=\"1\"/><trkpt lat=\"x\" lon=\"1\"/><trkpt lat=\"3\" lon=\"3\"/></trk>"),
       1},
      {"a time that is no date",
       Gpx("<trk><trkpt lat=\"1\" lon=\"1\"/><trkpt lat=\"1\" lon=\"1\"><time>now</time></trkpt></trk>"), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A damaged file still returns true, so a caller has to look at Damaged as well.
    ASSERT_TRUE(gpx.LoadGpx(WriteTestFile("bad.gpx", c.bytes), &lookup));
    EXPECT_TRUE(gpx.Damaged);
    // The track is kept even when its end tag was never reached.
    ASSERT_EQ(gpx.Tracks->Count(), 1);
    EXPECT_EQ(gpx.Tracks->Item(0)->Count(), c.points);
  }
}

TEST_F(GpxReader, MarkupTheTreeReaderReadAlikeAndMalformedFilesEndAtTheirFault) {
  struct Case {
    const char* what;
    std::string bytes;
    int points;
    bool damaged;
    const char* firstName;
  };
  // Left open on purpose: each case adds its own continuation behind the first point.
  const std::string trk = "<trk><trkpt lat=\"1\" lon=\"1\"><name>A</name></trkpt>";
  // What counts is whether the point's start tag was read whole. A wrong end tag or a cut inside
  // the name comes after it, so the second point stays and the count is 2. An attribute without
  // quotes spoils the tag itself, and an open comment swallows it, so the count is 1.
  const Case cases[] = {
      {"comments, processing instructions and a DOCTYPE with a subset",
       "<?xml version=\"1.0\"?><!DOCTYPE gpx [<!ENTITY x \"y\">]><!-- <trk> --><gpx><?pi x?>" + trk +
           "<!-- > --></trk></gpx>",
       1, false, "A"},
      {"CR LF line ends in a name become LF", "<gpx><trk><trkpt lat=\"1\" lon=\"1\"><name>a\r\nb</name></trkpt></trk></gpx>",
       1, false, "a\nb"},
      {"a byte-order mark", "\xEF\xBB\xBF<gpx>" + trk + "</trk></gpx>", 1, false, "A"},
      {"a name split by a comment and a CDATA section",
       "<gpx><trk><trkpt lat=\"1\" lon=\"1\"><name>a<!--x-->b<![CDATA[&c]]></name></trkpt></trk></gpx>", 1, false,
       "ab&c"},
      {"an end tag that does not match", "<gpx>" + trk + "<trkpt lat=\"2\" lon=\"2\"></trkseg></trk></gpx>", 2, true,
       "A"},
      {"an attribute without quotes", "<gpx>" + trk + "<trkpt lat=2 lon=\"2\"/></trk></gpx>", 1, true, "A"},
      {"a comment that does not end", "<gpx>" + trk + "<!-- <trkpt lat=\"2\" lon=\"2\"/></trk></gpx>", 1, true, "A"},
      {"cut inside a point's text", "<gpx>" + trk + "<trkpt lat=\"2\" lon=\"2\"><name>B", 2, true, "A"},
      {"no element at all", "just text", 0, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(gpx.LoadGpx(WriteTestFile("m.gpx", c.bytes), &lookup));
    EXPECT_EQ(gpx.Damaged, c.damaged);
    // Without a track there is no first point whose name could be compared.
    if (c.points == 0) {
      EXPECT_EQ(gpx.Tracks->Count(), 0);
      continue;
    }
    ASSERT_EQ(gpx.Tracks->Count(), 1);
    EXPECT_EQ(gpx.Tracks->Item(0)->Count(), c.points);
    EXPECT_EQ(gpx.Tracks->Item(0)->Point(0)->Name, c.firstName);
  }
}

TEST_F(GpxReader, DeclaredEncodingsAreRead) {
  // "Hřeben" as the track's name.
  const std::string body = "<trk><name>H\xF8" "eben</name><trkpt lat=\"1\" lon=\"1\"/></trk></gpx>";
  // FF FE is the byte-order mark of little-endian UTF-16, so each character below is written with
  // its low byte first.
  std::string utf16 = "\xFF\xFE";
  // The letter with code 59 occurs once in this text and marks the place of "ř": it gets 01 as its
  // high byte and becomes U+0159, all others get 0.
  for (const char c : std::string("<gpx><trk><name>H") + "\x59" + "eben</name><trkpt lat=\"1\" lon=\"1\"/></trk></gpx>") {
    utf16 += c;
    utf16 += c == '\x59' ? '\x01' : '\0';  // U+0159
  }
  for (const std::string& bytes : {"<?xml version=\"1.0\" encoding=\"windows-1250\"?><gpx>" + body, utf16}) {
    ASSERT_TRUE(gpx.LoadGpx(WriteTestFile("e.gpx", bytes), &lookup));
    EXPECT_FALSE(gpx.Damaged);
    ASSERT_EQ(gpx.Tracks->Count(), 1);
    // Both encodings have to end in the same ANSI bytes.
    EXPECT_EQ(gpx.Tracks->Item(0)->Name, "H\xF8" "eben");
  }
}

// The reader sees a large file through a window: a point, a tag or a text may lie across the
// window's edge wherever it falls.
TEST_F(GpxReader, AFileLargerThanTheReadingWindowReadsWhole) {
  // Each shift moves the whole content by a few bytes, so that a window's edge cuts through other
  // places of the markup.
  for (const size_t shift : {0u, 13u, 29u, 57u, 101u}) {
    // There is no XML declaration, so the text is read as UTF-8, where "á" is the two bytes C3 A1;
    // the ANSI name below has the single byte E1.
    std::string text = "<gpx>" + std::string(shift, ' ') + "<trk><name>Dlouh\xC3\xA1</name><trkseg>\n";
    int count = 0;
    while (text.size() < 2300000) {
      // The points differ in length, through the digits of the counter and 0 to 36 letters in the
      // CDATA section, so the edges do not keep hitting the same spot.
      text += "<trkpt lat=\"49." + std::to_string(count) + "\" lon=\"16.5\"><ele>" + std::to_string(count % 900) +
              "</ele><name>P&amp;" + std::to_string(count) + "</name><time>2024-07-01T10:00:00Z</time>"
              "<extensions><![CDATA[" + std::string(static_cast<size_t>(count % 37), 'x') + "]]></extensions></trkpt>\n";
      ++count;
    }
    text += "</trkseg></trk></gpx>\n";
    ASSERT_TRUE(gpx.LoadGpx(WriteTestFile("long.gpx", text), &lookup));
    EXPECT_FALSE(gpx.Damaged) << shift;
    ASSERT_EQ(gpx.Tracks->Count(), 1) << shift;
    const TTrack& t = *gpx.Tracks->Item(0);
    EXPECT_EQ(t.Name, "Dlouh\xE1");
    // Asserted before the loop, which dereferences each point up to count.
    ASSERT_EQ(t.Count(), count) << shift;
    for (int i = 0; i < count; ++i) {
      const TPlt& p = *t.Point(i);
      // The number in the name ties each point to its place, so a point lost, doubled or torn at
      // an edge shows at once. The height repeats after 900 points, and a time of 0 would mean
      // that the stamp was lost.
      if (p.Name != "P&" + std::to_string(i) || p.Altitude != i % 900 || p.Time == 0) {
        ADD_FAILURE() << "point " << i << " of shift " << shift << ": " << p.Name;
        // Stops at the first wrong point, since one lost point would make all later ones differ
        // too.
        break;
      }
    }
  }
}

TEST_F(GpxReader, AFileThatCannotBeOpenedLeavesTheRecordAlone) {
  Load("<wpt lat=\"1\" lon=\"1\"/>");
  // Unlike a damaged file, one that cannot be opened returns false and leaves the waypoint of the
  // load before in place.
  EXPECT_FALSE(gpx.LoadGpx(PrivateTempFolder() + "missing.gpx", &lookup));
  EXPECT_EQ(gpx.Waypoints->Count(), 1);
}

}  // namespace
