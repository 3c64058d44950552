// The track window's logic: its point rows, the points found near waypoints by position and
// by time, deleting points, the graph's zoom limits and marker, the title, and turning a
// track into places and ways of the map being edited.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "gps/gps_data.h"
#include "gps/track_conversion.h"
#include "gps/track_points.h"
#include "gps/track_profile.h"
#include "gps/track_route.h"
#include "model/coordinates.h"
#include "platform/ui/list_view.h"
#include "regions/region.h"
#include "tests/gps/gps_test_files.h"
#include "tests/support/region_builder.h"

namespace {

// Runs the calculations behind the track window on small tracks, without opening a window. Tracks
// and waypoints get their times in minutes from 8:00 of the same day, so the two can be compared
// directly. Points are named by index from 0, and the near-waypoint searches may return an index
// twice, which the deletion accepts. The conversion tests at the end share a region fixture:
// ConvertTrackToMap adds places and ways to that region and writes its journal, and the tests read
// back the region, the journal and the returned counts.
struct TPointSpec {
  double lon, lat, alt;
  double minutes = -1;  // since 8:00 of day 45000; negative: no date or time
  bool unknownHeight = false;
};

// An altitude of 0 and an unknown height are set apart, as the conversion test for unknown heights
// needs the flag. Without minutes a point keeps the Date and Time of a new one.
std::unique_ptr<TTrack> TrackOf(const std::vector<TPointSpec>& specs) {
  auto track = std::make_unique<TTrack>();
  for (size_t i = 0; i < specs.size(); ++i) {
    auto* point = new TPlt;
    point->Longitude = specs[i].lon;
    point->Latitude = specs[i].lat;
    point->Altitude = specs[i].alt;
    point->AltitudeUnknown = specs[i].unknownHeight;
    point->Name = "P" + std::to_string(i + 1);
    if (specs[i].minutes >= 0) {
      point->Date = 45000;
      // Minutes since midnight as a fraction of a day: 5 minutes past 8:00 is 485 / 1440.
      point->Time = (8 * 60 + specs[i].minutes) / 1440;
    }
    track->Add(point);
  }
  return track;
}

// Uses the same day and the same 8:00 start as TrackOf, so equal minutes mean equal times. Without
// minutes the waypoint is undated.
void AddWaypoint(TWpts& list, double lon, double lat, double minutes = -1) {
  auto* waypoint = new TWpt;
  waypoint->Longitude = lon;
  waypoint->Latitude = lat;
  if (minutes >= 0) {
    waypoint->Date = 45000;
    waypoint->Time = (8 * 60 + minutes) / 1440;
  }
  list.Add(waypoint);
}

// 0.001 degree of latitude is about 0.111 km.
constexpr double kLat = 49.5;
// The nearby points below differ in latitude alone, because the same step in longitude is shorter
// here: 0.001 degree is about 0.072 km.
constexpr double kLon = 16.5;

TEST(TrackPointRows, HeightDateAndNameTextsAsListed) {
  auto track = TrackOf({{kLon, kLat, 0}, {kLon, kLat, 245.5, 5}, {kLon, kLat, -0.5}});
  track->Point(1)->Name = "";
  track->Point(1)->Comment = "pramen";
  TListView list;
  FillTrackPointRows(list, *track, 0);
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Item(0)->SubItems[0], "") << "0 m is no height";
  // Heights are rounded to whole metres with halves away from zero: 245.5 gives 246, and -0.5
  // gives -1 and not 0.
  EXPECT_EQ(list.Item(1)->SubItems[0], "246");
  EXPECT_EQ(list.Item(2)->SubItems[0], "-1");
  // A point without a name is listed under this fixed caption, while its comment keeps a column of
  // its own.
  EXPECT_EQ(list.Item(1)->Caption, "(bod)");
  EXPECT_EQ(list.Item(0)->Caption, "P1");
  EXPECT_EQ(list.Item(1)->SubItems[3], "15.3.2023");
  EXPECT_EQ(list.Item(1)->SubItems[4], "8:05:00");
  EXPECT_EQ(list.Item(0)->SubItems[3], "") << "no date";
  EXPECT_EQ(list.Item(0)->SubItems[4], "");
  EXPECT_EQ(list.Item(1)->SubItems[5], "pramen");
  // The row points to the track's own point, so it is valid only as long as that point exists.
  EXPECT_EQ(list.Item(2)->Data, track->Point(2));
}

TEST(TrackPointsNearWaypoints, ByPosition) {
  auto track = TrackOf({{kLon, kLat, 0}, {kLon, kLat + 0.01, 0}, {kLon, kLat + 0.02, 0}});
  struct TCase {
    const char* what;
    std::vector<double> waypointLatitudes;
    std::vector<int> rows;
  };
  // 0.005 degree is about 0.56 km and 0.0012 about 0.13 km, both out of reach, while 0.0001 is
  // about 11 m and 0.0003 about 33 m. The result follows the order of the waypoints and not that
  // of the track, hence {2, 0}.
  const TCase cases[] = {
      {"none within 0.1 km", {kLat + 0.005, kLat - 0.0012}, {}},
      {"two waypoints near one point give it twice", {kLat + 0.0101, kLat + 0.0099}, {1, 1}},
      {"each waypoint its nearest", {kLat + 0.0201, kLat + 0.0003}, {2, 0}},
  };
  for (const TCase& c : cases) {
    TWpts waypoints;
    for (double lat : c.waypointLatitudes) AddWaypoint(waypoints, kLon, lat);
    EXPECT_EQ(PointsNearWaypoints(*track, waypoints), c.rows) << c.what;
  }
}

TEST(TrackPointsNearWaypoints, ByTimeIgnoresUndatedOnes) {
  // Point 1 has no time; points 2 and 3 at 8:10 and 8:20.
  auto track = TrackOf({{kLon, kLat, 0}, {kLon, kLat, 0, 10}, {kLon, kLat, 0, 20}});
  TWpts waypoints;
  AddWaypoint(waypoints, kLon, kLat);          // undated: takes no part, though at point 1
  AddWaypoint(waypoints, kLon + 1, kLat, 10.5);  // far away but half a minute from point 2
  AddWaypoint(waypoints, kLon, kLat, 15);      // five minutes from either
  AddWaypoint(waypoints, kLon, kLat, 20.9);    // within a minute of point 3
  // These are indexes from 0, so 1 and 2 stand for points 2 and 3. Position plays no part: the
  // waypoint that finds point 2 is a whole degree of longitude away.
  EXPECT_EQ(PointsNearWaypointTimes(*track, waypoints), (std::vector<int>{1, 2}));
}

TEST(TrackPointsNearWaypoints, OfEquallyNearPointsTheFirstIsTaken) {
  // Points 1 and 3 lie at one place and one time; point 2 is further by both.
  auto track = TrackOf({{kLon, kLat, 0, 10}, {kLon, kLat + 0.0005, 0, 10.5}, {kLon, kLat, 0, 10}});
  TWpts waypoints;
  // The waypoint is 0.2 minutes from points 1 and 3 and 0.3 from point 2, and about 11 m against
  // 67 m by position. All three are within reach, so the result shows the choice among them: a
  // later point has to be strictly nearer to replace an earlier one.
  AddWaypoint(waypoints, kLon, kLat - 0.0001, 10.2);
  EXPECT_EQ(PointsNearWaypoints(*track, waypoints), std::vector<int>{0});
  EXPECT_EQ(PointsNearWaypointTimes(*track, waypoints), std::vector<int>{0});
}

// A device file: the track's times are read as local times, the waypoint's as written (UTC).
TEST(TrackPointsNearWaypoints, ByTimeComparesTheInstantsOfAGpxTrackAndItsWaypoints) {
  // Prague is two hours ahead of UTC in July and one hour in January. With a date from each season
  // in the file, no single fixed shift between local time and UTC could match both waypoints.
  setenv("TZ", "Europe/Prague", 1);
  // Makes the C library take up the changed TZ before any time is converted.
  tzset();
  TGpx gpx;
  const AnsiString path = WriteTestFile(
      "device.gpx",
      "<gpx><wpt lat=\"49\" lon=\"16\"><time>2024-07-01T10:00:30Z</time></wpt>"
      "<wpt lat=\"49\" lon=\"16\"><time>2024-01-15T10:05:00Z</time></wpt>"
      "<trk><trkseg><trkpt lat=\"49\" lon=\"16\"><ele>1</ele><time>2024-07-01T09:58:00Z</time></trkpt>"
      "<trkpt lat=\"49\" lon=\"16\"><ele>1</ele><time>2024-07-01T10:00:00Z</time></trkpt>"
      "<trkpt lat=\"49\" lon=\"16\"><ele>1</ele><time>2024-01-15T10:04:40Z</time></trkpt></trkseg></trk></gpx>");
  ASSERT_TRUE(gpx.LoadGpx(path, nullptr));
  ASSERT_EQ(gpx.Tracks->Count(), 1);
  // The July waypoint is 30 seconds after the second track point and 2.5 minutes after the first;
  // the January one is 20 seconds after the third.
  EXPECT_EQ(PointsNearWaypointTimes(*gpx.Tracks->Item(0), *gpx.Waypoints), (std::vector<int>{1, 2}));
  // The track window works on a copy.
  TTrack copy;
  gpx.Tracks->Item(0)->CopyTo(&copy);
  EXPECT_EQ(PointsNearWaypointTimes(copy, *gpx.Waypoints), (std::vector<int>{1, 2}));
}

TEST(TrackPointDeletion, RemovesTheRowsPointsInAnyOrder) {
  auto track = TrackOf({{1, kLat, 1}, {2, kLat, 2}, {3, kLat, 3}, {4, kLat, 4}});
  // Index 3 is given twice and must count once, since after the first removals it would lie past
  // the end. The indexes refer to the track as it was before the call, so longitudes 2 and 4 go
  // and 1 and 3 stay.
  DeleteTrackPoints(*track, {3, 1, 3});
  ASSERT_EQ(track->Count(), 2);
  EXPECT_EQ(track->Point(0)->Longitude, 1);
  EXPECT_EQ(track->Point(1)->Longitude, 3);
  DeleteTrackPoints(*track, {0, 1});
  EXPECT_EQ(track->Count(), 0);
}

TEST(TrackProfileZoom, RefusedBeyondTheScaleLimits) {
  struct TCase {
    double from;
    int delta;
    // True if at least one step was made; when it is false the scale stays as it was.
    bool taken;
    double to;
  };
  // A step divides or multiplies the scale by 1.3, and the result has to stay between 0.01 and 1.
  // A delta of 121 counts as two steps. A delta of 600 asks for five, but from 0.02 the scale goes
  // to 0.0154 and 0.0118, and a third step would fall below 0.01, so two are made.
  const TCase cases[] = {
      {0.012, 120, false, 0.012},  // 0.012 / 1.3 is finer than 0.01
      {0.8, -120, false, 0.8},     // 0.8 * 1.3 is coarser than 1
      {0.0131, 120, true, 0.0131 / 1.3},
      {0.1, 121, true, 0.1 / 1.3 / 1.3},  // each started 120 units a step
      {0.1, -240, true, 0.1 * 1.3 * 1.3},
      {0.02, 600, true, 0.02 / 1.3 / 1.3},  // steps stop at the limit
      {0.1, 0, false, 0.1},
  };
  for (const TCase& c : cases) {
    double scale = c.from;
    EXPECT_EQ(ZoomTrackProfile(scale, c.delta), c.taken) << c.from << " by " << c.delta;
    EXPECT_NEAR(scale, c.to, 1e-12) << c.from << " by " << c.delta;
  }
}

TEST(TrackProfileMarker, DistanceOfTheWaysBeforeAndTheHeightOfThePlace) {
  auto track = TrackOf({{kLon, kLat, 300}, {kLon, kLat + 0.01, 320}, {kLon, kLat + 0.02, 310}});
  auto route = track->MakeRoute(0, nullptr);
  double km = -1;
  double value = -1;
  ASSERT_TRUE(TrackMarkerValues(*route, 2, km, value));
  // The tolerance leaves room for the climb counted in the ways: 20 m up and 10 m down add about
  // 0.0002 km to some 2.22 km.
  EXPECT_NEAR(km, 2 * DistanceKm(kLon, kLat, kLon, kLat + 0.01), 0.001);
  EXPECT_EQ(value, 310);
  ASSERT_TRUE(TrackMarkerValues(*route, 0, km, value));
  EXPECT_EQ(km, 0);
  // Three points make places 0 to 2, so index 3 is refused.
  EXPECT_FALSE(TrackMarkerValues(*route, 3, km, value));
}

// A name wins over the description. The description is taken as a path, of which the folders and
// the extension are dropped.
TEST(TrackTitle, NameElseTheDescriptionsFileStem) {
  TTrack track;
  track.Description = "/data/vylety/Kralicky.gpx";
  EXPECT_EQ(TrackTitle(track), "Kralicky");
  track.Name = "Sneznik";
  EXPECT_EQ(TrackTitle(track), "Sneznik");
  TTrack bare;
  EXPECT_EQ(TrackTitle(bare), "");
}

class TrackConversion : public testing::Test {
 protected:
  TOblast region;
  // Copies the journal in order, so a test can check its size before it looks at single lines.
  std::vector<AnsiString> Journal() const {
    std::vector<AnsiString> lines;
    for (int i = 0; i < region.Journal.Count(); ++i) lines.push_back(region.Journal[i]);
    return lines;
  }
};

TEST_F(TrackConversion, OnePointMakesOnePlaceAndNoWay) {
  auto track = TrackOf({{kLon, kLat, 500}});
  const TTrackConversion made = ConvertTrackToMap(*track, {}, region);
  EXPECT_EQ(made.PlacesCreated, 1);
  EXPECT_EQ(made.WaysCreated, 0);
  EXPECT_EQ(region.Places->Count(), 1);
  EXPECT_EQ(region.Ways->Count(), 0);
  ASSERT_EQ(region.Journal.Count(), 1);
  // Searching backwards from position 0 can match only at the very start, so this tests how the
  // line begins.
  EXPECT_EQ(region.Journal[0].rfind("VYTVORENI UZEL", 0), 0u) << region.Journal[0];
}

TEST_F(TrackConversion, ThreePointsUnselectedMakeOneWayThroughTheMiddlePoint) {
  AddTestPlace(region, 7, "Stara", kLon + 1, kLat);
  AddTestPlace(region, 5, "Jina", kLon + 1.1, kLat);
  // The region already has places 7 and 5 and way 4. The higher place ID was added first, so new
  // IDs must come from the highest one, giving 8 and 9, and not from the last one added.
  AddTestWay(region, 4, 5, 7);
  auto track = TrackOf({{kLon, kLat, 500}, {kLon, kLat + 0.01, 520}, {kLon, kLat + 0.02, 540}});
  const TTrackConversion made = ConvertTrackToMap(*track, {false, false, false}, region);
  EXPECT_EQ(made.PlacesCreated, 2);
  ASSERT_EQ(made.WaysCreated, 1);
  // The new way comes second in the list, after the existing way 4.
  THrana* way = *std::next(region.Ways->begin());
  EXPECT_EQ(way->ID, 5);
  EXPECT_EQ(way->Place1->ID, 8) << "IDs after the map's highest";
  EXPECT_EQ(way->Place2->ID, 9);
  EXPECT_EQ(way->Place1Id, 8);
  EXPECT_EQ(way->Place2Id, 9);
  EXPECT_EQ(way->Place1->Name, "P1");
  EXPECT_EQ(way->Place2->Altitude, 540);
  // A point that is neither an end of the track nor selected becomes a bend in the way instead of
  // a place.
  ASSERT_EQ(way->Shape->Count(), 1);
  EXPECT_EQ(way->Shape->Item(0)->x, kLon);
  EXPECT_EQ(way->Shape->Item(0)->y, kLat + 0.01);
  ASSERT_EQ(way->Profile->Count(), 1);
  // Both halves rise by 20 m, so one step, slope included, also serves for the second half.
  const double step = std::sqrt(std::pow(DistanceKm(kLon, kLat, kLon, kLat + 0.01), 2) + 0.02 * 0.02);
  EXPECT_NEAR(way->Profile->Item(0)->x, step, 1e-9);
  EXPECT_EQ(way->Profile->Item(0)->y, 520);
  // The length is stored in kilometres rounded to whole metres, while the profile distance above
  // is not rounded.
  EXPECT_EQ(way->Length, std::round(2 * step * 1000) / 1000);
  EXPECT_EQ(way->Place1->Ways.size(), 1u);
  EXPECT_EQ(way->Place2->Ways.size(), 1u);
  const std::vector<AnsiString> journal = Journal();
  ASSERT_EQ(journal.size(), 3u) << "two places, then the way once it has its end";
  EXPECT_EQ(journal[0], "VYTVORENI " + way->Place1->ToText());
  EXPECT_EQ(journal[1], "VYTVORENI " + way->Place2->ToText());
  EXPECT_EQ(journal[2], "VYTVORENI " + way->ToText());
}

TEST_F(TrackConversion, APointNearAPlaceJoinsItAndSelectedPointsSplitTheWays) {
  TUzel* near = AddTestPlace(region, 3, "Chata", kLon, kLat + 0.0204);  // about 45 m from the last point
  AddTestPlace(region, 4, "Daleko", kLon, kLat - 0.00046);              // about 51 m from the first
  auto track = TrackOf({{kLon, kLat, 500}, {kLon, kLat + 0.01, 520}, {kLon, kLat + 0.02, 540}});
  // Selecting the middle point makes it a place, so the track splits into two ways there. The last
  // point joins "Chata" at about 45 m, but the first gets a new place although "Daleko" is about
  // 51 m away: the reach ends between these two distances.
  const TTrackConversion made = ConvertTrackToMap(*track, {false, true, false}, region);
  EXPECT_EQ(made.PlacesCreated, 2) << "the first and the middle point";
  ASSERT_EQ(made.WaysCreated, 2);
  THrana* second = *std::next(region.Ways->begin());
  EXPECT_EQ((*region.Ways->begin())->Place2, second->Place1) << "the middle point ends one and starts the other";
  EXPECT_EQ(second->Place2, near);
  EXPECT_EQ(second->Place2Id, 3);
  EXPECT_EQ(near->Ways.size(), 1u);
  EXPECT_EQ(second->Shape->Count(), 0);
  // Two places were there before and two are new; the joined one is not added again.
  EXPECT_EQ(region.Places->Count(), 4);
}

TEST_F(TrackConversion, AnUnknownHeightAddsNoClimb) {
  // 0.0009 degree north is about 0.1 km; the middle point's height is unknown (0).
  auto track = TrackOf({{kLon, kLat, 500}, {kLon, kLat + 0.0009, 0, -1, true}, {kLon, kLat + 0.0018, 500}});
  ConvertTrackToMap(*track, {}, region);
  THrana* way = *region.Ways->begin();
  const double flat = 2 * DistanceKm(kLon, kLat, kLon, kLat + 0.0009);
  // The flat way is about 0.2 km. Counting a fall to 0 and a climb back to 500 m would give about
  // 1.02 km, far outside the tolerance, which is there for the rounding to metres.
  EXPECT_NEAR(way->Length, flat, 0.0011) << "not half a kilometre more on each side";
  EXPECT_EQ(way->Profile->Count(), 0) << "no profile point without a height";
}

TEST_F(TrackConversion, EmptyTrackChangesNothing) {
  TTrack track;
  const TTrackConversion made = ConvertTrackToMap(track, {}, region);
  EXPECT_EQ(made.PlacesCreated + made.WaysCreated, 0);
  // Nothing may be journalled when nothing was made.
  EXPECT_EQ(region.Journal.Count(), 0);
}

}  // namespace
