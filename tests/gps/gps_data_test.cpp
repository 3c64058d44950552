/*
 * Checks how the GPS records start out empty, copy their fields and hand over ownership, without
 * reading a file or asking for heights. Records are built by hand, put into a track, a list or a
 * whole TGpx, then copied, reset or extracted and read back. The containers take raw pointers made
 * with new, so a test frees only the record it has taken out again.
 */
#include "gps/gps_data.h"

#include <gtest/gtest.h>

namespace {

// The point belongs to the caller until a track takes it. Day number and time are separate, the
// time being a fraction of a day: 0.5 is noon.
TPlt* Point(double lon, double lat, double alt, const char* name) {
  auto* p = new TPlt;
  p->Longitude = lon, p->Latitude = lat, p->Altitude = alt, p->Name = name;
  p->Date = 45000, p->Time = 0.5;
  return p;
}

TEST(GpsData, NewRecordsAreEmpty) {
  const TWpt w;
  EXPECT_EQ(w.Longitude, 0);
  EXPECT_EQ(w.Altitude, 0);
  EXPECT_EQ(w.CacheKind, 0);
  EXPECT_TRUE(w.Name.empty() && w.Description.empty() && w.Link.empty() && w.Type.empty());
  const TGpx gpx;
  EXPECT_EQ(gpx.Tracks->Count() + gpx.Routes->Count() + gpx.Waypoints->Count(), 0);
  EXPECT_TRUE(gpx.FileName.empty());
}

TEST(GpsData, WaypointCopyCarriesEveryField) {
  TWpt w;
  w.Longitude = 16.5, w.Latitude = 49.2, w.Altitude = 300, w.Name = "GC123", w.Comment = "c";
  w.Date = 45000, w.Time = 0.25, w.Description = "d", w.Link = "https://x", w.Type = "Traditional Cache";
  w.CacheKind = 2;
  TWpt copy;
  w.CopyTo(&copy);
  EXPECT_EQ(copy.Longitude, 16.5);
  EXPECT_EQ(copy.Latitude, 49.2);
  EXPECT_EQ(copy.Altitude, 300);
  EXPECT_EQ(copy.Name, "GC123");
  EXPECT_EQ(copy.Comment, "c");
  // 45000 + 0.25 is exact in binary, so one comparison proves that both fields came across.
  EXPECT_EQ(copy.Date + copy.Time, 45000.25);
  EXPECT_EQ(copy.Description, "d");
  EXPECT_EQ(copy.Link, "https://x");
  EXPECT_EQ(copy.Type, "Traditional Cache");
  EXPECT_EQ(copy.CacheKind, 2);
}

TEST(GpsData, TrackCopyAppendsIndependentPoints) {
  TTrack source;
  source.Name = "ride";
  source.Description = "ride.gpx";
  source.Add(Point(16.1, 49.1, 200, "a"));
  source.Add(Point(16.2, 49.2, 0, "b"));
  TTrack target;
  target.Add(Point(15, 48, 1, "old"));
  source.CopyTo(&target);
  // One old point and two copied ones: the copy goes behind what the target holds.
  ASSERT_EQ(target.Count(), 3);
  EXPECT_EQ(target.Point(0)->Name, "old");
  EXPECT_EQ(target.Point(1)->Name, "a");
  EXPECT_EQ(target.Point(2)->Longitude, 16.2);
  EXPECT_EQ(target.Name, "ride");
  EXPECT_EQ(target.Description, "ride.gpx");
  // A renamed copy must leave its source alone; sharing the pointers would change both.
  target.Point(1)->Name = "changed";
  EXPECT_EQ(source.Point(0)->Name, "a");
  EXPECT_EQ(target.Point(5), nullptr);
  EXPECT_EQ(target.Point(-1), nullptr);
}

TEST(GpsData, CoordinateTextsOfAPoint) {
  TPlt p;
  p.Longitude = 16.5;
  p.Latitude = -0.5;
  EXPECT_EQ(p.CoordinateText(0, 0), "16.500000E");
  // The literal is split because a hex escape swallows the digits behind it. Half a degree is 30
  // minutes, and the sign survives only in the letter S.
  EXPECT_EQ(p.CoordinateText(1, 2), "0\xB0" "30'0.00''S");
}

TEST(GpsData, ResetListsReplacesTheContents) {
  TGpx gpx;
  auto* track = new TTrack;
  track->Add(Point(1, 2, 3, "p"));
  gpx.Tracks->Add(track);
  gpx.Waypoints->Add(new TWpt);
  gpx.FileName = "a.gpx";
  gpx.ResetLists();
  EXPECT_EQ(gpx.Tracks->Count(), 0);
  EXPECT_EQ(gpx.Waypoints->Count(), 0);
  EXPECT_EQ(gpx.FileName, "a.gpx");
}

TEST(GpsData, ExtractHandsOverOwnership) {
  TWpts list;
  list.Add(new TWpt);
  list.Add(new TWpt);
  list.Item(1)->Name = "second";
  // The list has given the record up, so the smart pointer is the one that frees it.
  std::unique_ptr<TWpt> taken(list.Extract(1));
  EXPECT_EQ(taken->Name, "second");
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Extract(7), nullptr);
}

}  // namespace
