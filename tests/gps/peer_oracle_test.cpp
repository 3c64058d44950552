// What the writers write, read back by our readers and by peers: gpsbabel reads every file to
// the same points, xmllint finds the XML files well-formed.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "gps/geocache_files.h"
#include "gps/place_import.h"
#include "gps/wpt_writer.h"
#include "model/name_tables.h"
#include "platform/text/numbers.h"
#include "tests/gps/gps_test_files.h"
#include "tests/gps/peer_tools.h"
#include "tests/gps/route_test_support.h"

namespace {

using TPoints = std::vector<std::pair<double, double>>;  // lat, lon to 6 decimals

double Round6(double x) { return StrToFloat(FloatToStrFixed(x, 6)); }

// The rows gpsbabel reads from a file ("-t", "-r" or "" for waypoints), by unicsv, each a
// map from column to field.
std::vector<std::map<std::string, std::string>> BabelRows(const std::string& kindFlag, const std::string& format,
                                                          const AnsiString& path) {
  int status = 0;
  const std::string csv =
      RunCommand("gpsbabel " + kindFlag + " -i " + format + " -f '" + path + "' -o unicsv -F - 2>&1", status);
  EXPECT_EQ(status, 0) << csv;
  std::istringstream lines(csv);
  std::string line;
  const auto next = [&] {
    if (!std::getline(lines, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
  };
  next();
  std::vector<std::string> header;
  for (std::stringstream h(line); std::getline(h, line, ',');) header.push_back(line);
  std::vector<std::map<std::string, std::string>> rows;
  while (next()) {
    std::map<std::string, std::string>& row = rows.emplace_back();
    std::stringstream fields(line);
    for (size_t i = 0; i < header.size() && std::getline(fields, line, ','); ++i) row[header[i]] = line;
  }
  return rows;
}

TPoints BabelPoints(const std::string& kindFlag, const std::string& format, const AnsiString& path) {
  TPoints points;
  for (auto& row : BabelRows(kindFlag, format, path)) {
    if (!row["Latitude"].empty() && !row["Longitude"].empty())
      points.emplace_back(Round6(StrToFloat(row["Latitude"])), Round6(StrToFloat(row["Longitude"])));
  }
  return points;
}

// Name and height of each point gpsbabel reads, the height in whole metres ("" for none).
using TLabels = std::vector<std::pair<std::string, std::string>>;

TLabels BabelLabels(const std::string& kindFlag, const std::string& format, const AnsiString& path) {
  TLabels labels;
  for (auto& row : BabelRows(kindFlag, format, path)) {
    std::string name = row["Name"];
    if (name.size() >= 2 && name.front() == '"') name = name.substr(1, name.size() - 2);
    const std::string& height = row["Altitude"];
    labels.emplace_back(name, height.empty() ? std::string() : FloatToStr(std::round(StrToFloat(height))));
  }
  return labels;
}

template <class Points>
TLabels OurLabels(const Points& points, int count) {
  TLabels labels;
  for (int i = 0; i < count; ++i) {
    const auto& p = *points(i);
    labels.emplace_back(p.Name, p.AltitudeUnknown ? std::string() : FloatToStr(std::round(p.Altitude)));
  }
  return labels;
}

TPoints OurPoints(const TTrack& track) {
  TPoints points;
  for (int i = 0; i < track.Count(); ++i) {
    points.emplace_back(Round6(track.Point(i)->Latitude), Round6(track.Point(i)->Longitude));
  }
  return points;
}

// Places and shape points of the sample route in walking order.
const TPoints kShape = {{50.123456, 14.5}, {50.13, 14.52}, {50.15, 14.55}, {50.18, 14.58},
                        {50.2, 14.6},      {50.21, 14.62}, {50.23, 14.66}, {50.25, 14.7}};
const TPoints kPlaces = {{50.123456, 14.5}, {50.2, 14.6}, {50.25, 14.7}};

void ExpectWellFormed(const AnsiString& path) {
  int status = 0;
  const std::string out = RunCommand("xmllint --noout '" + path + "' 2>&1", status);
  EXPECT_EQ(status, 0) << path << ": " << out;
}

class PeerOracle : public ::testing::Test {
 protected:
  void SetUp() override {
    PinTestZone();
    if (!HaveTool("gpsbabel") || !HaveTool("xmllint")) GTEST_SKIP() << "gpsbabel or xmllint is not installed";
    route = SampleRoute();
    route->Name = "Okruh & <spol>";
  }
  std::unique_ptr<TTrackRoute> route;
  TFakeElevationLookup lookup;
};

TEST_F(PeerOracle, GpxRouteTrackAndWaypoints) {
  const AnsiString path = PrivateTempFolder() + "oracle.gpx";
  const int modes[3] = {1, 1, 1};
  TNazvyKonstant names;
  ASSERT_TRUE(route->ExportGpx(path, modes, true, true, false, 45474.5, 12, names, &lookup));
  ExpectWellFormed(path);
  EXPECT_EQ(BabelPoints("-r", "gpx", path), kShape);
  EXPECT_EQ(BabelPoints("-t", "gpx", path), kShape);
  EXPECT_EQ(BabelPoints("", "gpx", path), kPlaces);
  TGpx back;
  ASSERT_TRUE(back.LoadGpx(path, &lookup));
  ASSERT_EQ(back.Routes->Count(), 1);
  EXPECT_EQ(OurPoints(*back.Routes->Item(0)), kShape);
  EXPECT_EQ(OurPoints(*back.Tracks->Item(0)), kShape);
  EXPECT_EQ(back.Waypoints->Count(), 3);
}

TEST_F(PeerOracle, KmlLine) {
  const AnsiString path = PrivateTempFolder() + "oracle.kml";
  ASSERT_TRUE(route->ExportKml(path));
  ExpectWellFormed(path);
  EXPECT_EQ(BabelPoints("-t", "kml", path), kShape);
  TGpx back;
  ASSERT_TRUE(back.LoadKml(path, &lookup));
  ASSERT_EQ(back.Routes->Count(), 1);
  EXPECT_EQ(OurPoints(*back.Routes->Item(0)), kShape);
  EXPECT_EQ(back.Routes->Item(0)->Name, route->Name);
}

TEST_F(PeerOracle, KmzArchive) {
  if (!HaveTool("unzip")) GTEST_SKIP() << "unzip is not installed";
  const AnsiString path = PrivateTempFolder() + "oracle.kmz";
  ASSERT_TRUE(route->ExportKmz(path));
  int status = 0;
  const std::string listing = RunCommand("unzip -t '" + path + "' 2>&1", status);
  EXPECT_EQ(status, 0) << listing;
  EXPECT_NE(listing.find("testing: doc.kml"), std::string::npos) << listing;
  const AnsiString folder = PrivateTempFolder() + "oracle_kmz/";
  RunCommand("unzip -o -q '" + path + "' -d '" + folder + "' 2>&1", status);
  ASSERT_EQ(status, 0);
  ExpectWellFormed(folder + "doc.kml");
  EXPECT_EQ(BabelPoints("-t", "kml", folder + "doc.kml"), kShape);
  TGpx back;
  ASSERT_TRUE(back.LoadKmz(path, &lookup));
  ASSERT_EQ(back.Routes->Count(), 1);
  EXPECT_EQ(OurPoints(*back.Routes->Item(0)), kShape);
}

TEST_F(PeerOracle, PltTrackAndWptPlaces) {
  const AnsiString plt = PrivateTempFolder() + "oracle.plt";
  ASSERT_TRUE(route->ExportPlt(plt));
  EXPECT_EQ(BabelPoints("-t", "ozi", plt), kShape);
  TGpx back;
  ASSERT_TRUE(back.LoadPlt(plt, &lookup));
  ASSERT_EQ(back.Tracks->Count(), 1);
  EXPECT_EQ(OurPoints(*back.Tracks->Item(0)), kShape);

  const AnsiString wpt = PrivateTempFolder() + "oracle.wpt";
  ASSERT_TRUE(ExportPlacesToWpt(*route->Places, wpt));
  EXPECT_EQ(BabelPoints("", "ozi", wpt), kPlaces);
}

TEST_F(PeerOracle, GeocacheFiles) {
  TWpt a, b;
  a.Name = "GC1", a.Description = "Ml\xFDn & <x> ]]> y", a.Latitude = 49.5, a.Longitude = 16.25,
  a.Link = "https://x/?a=1&b=2";
  b.Name = "GC2", b.Description = "D", b.Latitude = -1.5, b.Longitude = -2.25, b.Link = "https://y";
  const std::vector<const TWpt*> list = {&a, &b};
  const TPoints positions = {{49.5, 16.25}, {-1.5, -2.25}};
  const AnsiString loc = PrivateTempFolder() + "oracle.loc";
  ASSERT_TRUE(SaveCachesAsLoc(list, loc));
  ExpectWellFormed(loc);
  EXPECT_EQ(BabelPoints("", "geo", loc), positions);
  const AnsiString gpx = PrivateTempFolder() + "caches.gpx";
  ASSERT_TRUE(SaveCachesAsGpx(list, gpx));
  ExpectWellFormed(gpx);
  EXPECT_EQ(BabelPoints("", "gpx", gpx), positions);
}

// Written files read back by our readers and by gpsbabel keep the names and heights.
TEST_F(PeerOracle, RoundTripsKeepNamesAndHeights) {
  const TLabels places = {{"Start", "300"}, {"(2)", "0"}, {"Lom", "411"}};
  lookup.Fail = true;  // the shape points take the heights of the route's profile

  const AnsiString gpx = PrivateTempFolder() + "names.gpx";
  const int modes[3] = {1, 1, 2};
  TNazvyKonstant names;
  ASSERT_TRUE(route->ExportGpx(gpx, modes, true, true, false, 45474.5, 12, names, &lookup));
  TGpx back;
  ASSERT_TRUE(back.LoadGpx(gpx, &lookup));
  EXPECT_EQ(BabelLabels("", "gpx", gpx), places);
  EXPECT_EQ(OurLabels([&](int i) { return back.Waypoints->Item(i); }, back.Waypoints->Count()), places);
  EXPECT_EQ(OurLabels([&](int i) { return back.Routes->Item(0)->Point(i); }, back.Routes->Item(0)->Count()), places);
  const TLabels track = BabelLabels("-t", "gpx", gpx);
  const TTrack& ours = *back.Tracks->Item(0);
  EXPECT_EQ(OurLabels([&](int i) { return ours.Point(i); }, ours.Count()), track);
  ASSERT_EQ(track.size(), 8u);
  // Shape points the service did not answer lie on the route's profile, not at 0 m.
  for (const size_t i : {1u, 2u, 3u, 5u, 6u}) EXPECT_FALSE(track[i].second.empty() || track[i].second == "0") << i;

  const AnsiString kml = PrivateTempFolder() + "names.kml";
  ASSERT_TRUE(route->ExportKml(kml));
  TGpx kmlBack;
  ASSERT_TRUE(kmlBack.LoadKml(kml, nullptr));
  const TLabels line = BabelLabels("-t", "kml", kml);
  ASSERT_FALSE(line.empty());
  for (const auto& label : line) EXPECT_TRUE(label.second.empty() || label.second == "0") << label.second;
  EXPECT_EQ(kmlBack.Routes->Item(0)->Name, route->Name);

  const AnsiString plt = PrivateTempFolder() + "names.plt";
  ASSERT_TRUE(route->ExportPlt(plt));
  TGpx pltBack;
  ASSERT_TRUE(pltBack.LoadPlt(plt, nullptr));
  const TTrack& pltTrack = *pltBack.Tracks->Item(0);
  // Our reader takes a height of 0 ft for none, as OziExplorer's files mean it.
  TLabels pltHeights;
  for (const auto& label : BabelLabels("-t", "ozi", plt)) pltHeights.emplace_back("", label.second == "0" ? "" : label.second);
  EXPECT_EQ(OurLabels([&](int i) { return pltTrack.Point(i); }, pltTrack.Count()), pltHeights);

  const AnsiString wpt = PrivateTempFolder() + "names.wpt";
  ASSERT_TRUE(ExportPlacesToWpt(*route->Places, wpt));
  EXPECT_EQ(BabelLabels("", "ozi", wpt), places);
  TUkazateleNaUzly read;
  ImportPlacesFromWpt(read, wpt, nullptr, 0, "", "", "", nullptr, names);
  TLabels wptBack;
  for (TUzel* place : read) {
    wptBack.emplace_back(place->Name, FloatToStr(std::round(place->Altitude)));
    delete place;
  }
  EXPECT_EQ(wptBack, places);
}

// gpsbabel's own files of a small track, read by our readers.
TEST_F(PeerOracle, FilesGpsbabelWritesAreReadToTheSamePoints) {
  const AnsiString source = WriteTestFile(
      "source.gpx",
      "<gpx version=\"1.1\" creator=\"t\" "
      "xmlns=\"http://www.topografix.com/GPX/1/1\"><trk><name>T</name><trkseg>"
      "<trkpt lat=\"50.1\" lon=\"-14.5\"><ele>300</ele><time>2024-07-01T10:00:00Z</time></trkpt>"
      "<trkpt lat=\"-50.2\" "
      "lon=\"14.6\"><ele>310</ele><time>2024-07-01T23:30:05Z</time></trkpt></trkseg></trk></gpx>");
  const TPoints expected = {{50.1, -14.5}, {-50.2, 14.6}};
  int status = 0;
  const auto convert = [&](const std::string& format, const AnsiString& target) {
    const std::string out = RunCommand(
        "gpsbabel -t -i gpx -f '" + source + "' -o " + format + " -F '" + target + "' 2>&1", status);
    ASSERT_EQ(status, 0) << out;
  };

  const AnsiString gpxPath = PrivateTempFolder() + "babel.gpx";
  convert("gpx", gpxPath);
  TGpx gpx;
  ASSERT_TRUE(gpx.LoadGpx(gpxPath, &lookup));
  EXPECT_FALSE(gpx.Damaged);
  ASSERT_EQ(gpx.Tracks->Count(), 1);
  EXPECT_EQ(OurPoints(*gpx.Tracks->Item(0)), expected);
  EXPECT_EQ(gpx.Tracks->Item(0)->Point(0)->Altitude, 300);
  EXPECT_EQ(gpx.Tracks->Item(0)->Point(1)->Date, EncodeDate(2024, 7, 2));
  EXPECT_EQ(FormatDateTime("hh:nn:ss", gpx.Tracks->Item(0)->Point(1)->Time), "01:30:05");

  const AnsiString kmlPath = PrivateTempFolder() + "babel.kml";
  convert("kml", kmlPath);
  TGpx kml;
  ASSERT_TRUE(kml.LoadKml(kmlPath, &lookup));
  EXPECT_FALSE(kml.Damaged);
  bool lineFound = false;
  for (int i = 0; i < kml.Routes->Count(); ++i) {
    if (OurPoints(*kml.Routes->Item(i)) == expected) lineFound = true;
  }
  EXPECT_TRUE(lineFound);

  const AnsiString pltPath = PrivateTempFolder() + "babel.plt";
  convert("ozi", pltPath);
  TGpx plt;
  ASSERT_TRUE(plt.LoadPlt(pltPath, &lookup));
  EXPECT_FALSE(plt.Damaged);
  ASSERT_EQ(plt.Tracks->Count(), 1);
  EXPECT_EQ(OurPoints(*plt.Tracks->Item(0)), expected);
  EXPECT_EQ(plt.Tracks->Item(0)->Point(1)->Altitude, 310);
}

}  // namespace
