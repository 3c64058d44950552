// The GPS records window's rows: their texts, their orders, the hand-over of what was read
// into the catalogue, the tab shown afterwards and deleting rows with their records.

#include "gps/gps_records.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/text/date_time.h"
#include "platform/text/encoding.h"
#include "platform/ui/progress_bar.h"
#include "regions/catalogue.h"
#include "tests/gps/gps_list_rows.h"

namespace {

// Only the first point carries the date and time, the others have 0. A row that shows them must
// have taken them from the first point. With no points, the track has no date at all.
TTrack* NewTrack(const AnsiString& name, int points, TDateTime date = 0, TDateTime time = 0) {
  auto* track = new TTrack;
  track->Name = name;
  for (int i = 0; i < points; ++i) {
    auto* point = new TPlt;
    point->Latitude = 49 + i * 0.01;
    point->Longitude = 16;
    point->Date = i == 0 ? date : 0;
    point->Time = i == 0 ? time : 0;
    track->Add(point);
  }
  return track;
}

// Date and time stay 0, so a test that needs them sets them on the record afterwards. The caller
// has to give the waypoint to a list or a smart pointer.
TWpt* NewWaypoint(const AnsiString& name, double altitude, double latitude = 49, double longitude = 16) {
  auto* waypoint = new TWpt;
  waypoint->Name = name;
  waypoint->Altitude = altitude;
  waypoint->Latitude = latitude;
  waypoint->Longitude = longitude;
  return waypoint;
}

// The catalogue owns the records, while the rows hold plain pointers to them in Data. Both have to
// be changed together, or a row would point at a freed record.
class GpsRecords : public ::testing::Test {
 protected:
  TGpsLists Lists() { return {tracks, routes, waypoints}; }
  // A track list whose rows show these records, kept by the catalogue.
  void ListTracks(std::vector<TTrack*> records) {
    for (TTrack* track : records) {
      catalogue.Tracks->Add(track);
      FillTrackRow(*tracks.Add(), *track, false, "a.gpx");
    }
  }
  void ListWaypoints(std::vector<TWpt*> records) {
    for (TWpt* waypoint : records) {
      catalogue.Waypoints->Add(waypoint);
      FillWaypointRow(*waypoints.Add(), *waypoint, "a.gpx", 0);
    }
  }

  TStat catalogue;
  // Declared after the catalogue and so destroyed before it: the rows go while their records still
  // exist.
  TListView tracks, routes, waypoints;
};

TEST(GpsRecordRows, TextsOfTrackRouteAndWaypointRows) {
  std::unique_ptr<TTrack> unnamed(NewTrack("", 3, EncodeDate(2024, 1, 10), EncodeTime(9, 5, 7, 0)));
  std::unique_ptr<TTrack> empty(NewTrack("Hřeben", 0));
  TListItem* track = nullptr;
  TListView list;
  track = list.Add();
  FillTrackRow(*track, *unnamed, false, "jizerky.gpx");
  EXPECT_EQ(track->Caption, "(stopa)");
  EXPECT_EQ(track->Data, unnamed.get());
  // The sub-items are the point count, date, time and file name, each ended by CR LF. Day, month
  // and hour have no leading zero, while minutes and seconds are padded: 9:05:07.
  EXPECT_EQ(track->SubItems.Text(), "3\r\n10.1.2024\r\n9:05:07\r\njizerky.gpx\r\n");
  FillTrackRow(*list.Add(), *unnamed, true, "x.kml");
  EXPECT_EQ(list.Item(1)->Caption, "(trasa)");
  FillTrackRow(*list.Add(), *empty, false, "x.plt");
  EXPECT_EQ(list.Item(2)->Caption, "Hřeben");
  // Without a first point there is no date or time, but their empty texts still take their places.
  // The file name would otherwise slip into another column.
  EXPECT_EQ(list.Item(2)->SubItems.Text(), "0\r\n\r\n\r\nx.plt\r\n");

  // The track window changed the track: its counts again, the file kept.
  unnamed->Add(new TPlt);
  // Two more rows have been added since this one, so the pointer holds only because rows keep
  // their address when the list grows. The refresh gets no file name and has to leave that
  // sub-item alone.
  RefreshTrackRow(*track, *unnamed);
  EXPECT_EQ(track->SubItems.Text(), "4\r\n10.1.2024\r\n9:05:07\r\njizerky.gpx\r\n");

  std::unique_ptr<TWpt> waypoint(NewWaypoint("", 245.5, 49.5, 16.25));
  FillWaypointRow(*list.Add(), *waypoint, "body.gpx", 0);
  EXPECT_EQ(list.Item(3)->Caption, "(bod)");
  // Asserted before the indexes below are used; the last of them is 5.
  ASSERT_EQ(list.Item(3)->SubItems.Count(), 6);
  EXPECT_EQ(list.Item(3)->SubItems[0], "246");
  // Latitude is shown before longitude, although CoordinateText numbers them the other way round:
  // 1 is latitude, 0 longitude.
  EXPECT_EQ(list.Item(3)->SubItems[1], waypoint->CoordinateText(1, 0));
  EXPECT_EQ(list.Item(3)->SubItems[2], waypoint->CoordinateText(0, 0));
  EXPECT_EQ(list.Item(3)->SubItems[5], "body.gpx");
}

TEST(GpsRecordRows, HeightsRoundHalfAwayAndZeroIsEmpty) {
  // The empty text is decided on the height before rounding: exactly 0 gives nothing, while 0.2
  // rounds to a visible "0". Halves go away from zero on both sides, 245.5 to 246 and -0.5 to -1.
  const std::pair<double, const char*> cases[] = {{0, ""}, {245.5, "246"}, {-0.5, "-1"}, {244.49, "244"}, {0.2, "0"}};
  for (const auto& [altitude, text] : cases) EXPECT_EQ(WaypointHeightText(altitude), text) << altitude;
}

// Column 0 is the caption and column n is SubItems[n - 1]. As texts, "10.1.2024" would come before
// "2.1.2024" and "10:00:00" before "9:00:00", so the expected orders show that dates and times are
// compared by value.
TEST_F(GpsRecords, TrackColumnsCompareNamesNumbersDatesTimesAndFiles) {
  ListTracks({NewTrack("b", 10, EncodeDate(2024, 1, 2), EncodeTime(10, 0, 0, 0)),
              NewTrack(Utf8ToAnsi("Č"), 9, EncodeDate(2024, 1, 10), EncodeTime(9, 0, 0, 0)),
              NewTrack("c", 100, EncodeDate(2023, 12, 31), EncodeTime(23, 0, 0, 0)),
              NewTrack("B", 2)});
  // The file names are written straight into the rows, since the record does not hold them; the
  // two rows in between keep "a.gpx".
  tracks.Item(0)->SubItems[3] = "h.gpx";
  tracks.Item(3)->SubItems[3] = "ch.gpx";
  tracks.OnCompare = CompareTrackRows;
  struct TCase {
    int column;
    std::vector<AnsiString> order;
  } cases[] = {
      // Czech collation, lower case before upper case, "č" after "c".
      {0, {"b", "B", "c", Utf8ToAnsi("Č")}},
      {1, {"B", Utf8ToAnsi("Č"), "b", "c"}},  // 2, 9, 10, 100: not as texts
      {2, {"B", "c", "b", Utf8ToAnsi("Č")}},  // no date first, then 31.12.2023, 2.1.2024, 10.1.2024
      {3, {"B", Utf8ToAnsi("Č"), "b", "c"}},
      {4, {Utf8ToAnsi("Č"), "c", "b", "B"}},  // a.gpx twice, h.gpx, then ch.gpx after h as Czech has it
  };
  // The rows are not put back between the cases. The last one starts from B, Č, b, c, where Č
  // already stands before c, the order expected of the two rows with the same file.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.column);
    // False sorts upwards, as the expected orders show.
    tracks.SetSort(c.column, false);
    tracks.Sort();
    EXPECT_EQ(Captions(tracks), c.order);
  }
}

TEST_F(GpsRecords, WaypointColumnsCompareAsNumbersAndDates) {
  // As texts the heights would sort as -3, 1000, 250; as numbers they are -3, 250, 1000.
  ListWaypoints({NewWaypoint("a", 1000, 50.1, 14.9), NewWaypoint("b", 250, 49.9, 16.1), NewWaypoint("c", -3, 49.95, 15)});
  // The dates and times are set after the rows were filled, so the rows' own texts do not show
  // them. The orders for columns 4 and 5 come out right only when the comparison follows Data to
  // the record.
  catalogue.Waypoints->Item(0)->Date = EncodeDate(2024, 1, 10);
  catalogue.Waypoints->Item(1)->Date = EncodeDate(2024, 1, 2);
  catalogue.Waypoints->Item(2)->Time = EncodeTime(8, 0, 0, 0);
  waypoints.OnCompare = CompareWaypointRows;
  const std::pair<int, std::vector<AnsiString>> cases[] = {
      {1, {"c", "b", "a"}}, {2, {"b", "c", "a"}}, {3, {"a", "c", "b"}}, {4, {"c", "b", "a"}}, {5, {"b", "a", "c"}}};
  // For the time column a and b are equal at 0, and b stands before a, just as the sort by date
  // before it left them.
  for (const auto& [column, order] : cases) {
    SCOPED_TRACE(column);
    waypoints.SetSort(column, false);
    waypoints.Sort();
    EXPECT_EQ(Captions(waypoints), order);
  }
}

TEST_F(GpsRecords, LoadedFilesMoveIntoTheCatalogueInOrderWithProgress) {
  catalogue.Waypoints->Add(NewWaypoint("keš", 0));  // the geocaching window's, listed before
  std::vector<std::unique_ptr<TGpx>> files;
  // Only two files are prepared although three paths are announced below, as when one of the paths
  // was skipped.
  for (const char* name : {"stopy.gpx", "body.gpx"}) {
    files.push_back(std::make_unique<TGpx>());
    files.back()->FileName = name;
  }
  files[0]->Tracks->Add(NewTrack("t1", 2));
  files[0]->Tracks->Add(NewTrack("t2", 3));
  files[0]->Routes->Add(NewTrack("", 2));
  files[1]->Waypoints->Add(NewWaypoint("w1", 0));
  TProgressBar progress;
  progress.SetRange(0, 100);
  // The last argument is the number of paths, not of files, and the progress is counted against
  // it.
  const TGpsRowsAdded added = ListLoadedFiles(files, catalogue, Lists(), 0, &progress, 3);
  EXPECT_EQ(added.Tracks, 2);
  EXPECT_EQ(added.Routes, 1);
  EXPECT_EQ(added.Waypoints, 1);
  EXPECT_EQ(progress.Position(), 66);  // 100 * 2 div 3 after the second of three paths
  EXPECT_EQ(Captions(tracks), (std::vector<AnsiString>{"t1", "t2"}));
  EXPECT_EQ(Captions(routes), (std::vector<AnsiString>{"(trasa)"}));
  // Tracks and routes share the catalogue's list; each row shows its own record.
  ASSERT_EQ(catalogue.Tracks->Count(), 3);
  // A row has to point at the very record the catalogue now owns, not at a copy.
  EXPECT_EQ(tracks.Item(1)->Data, catalogue.Tracks->Item(1));
  EXPECT_EQ(routes.Item(0)->Data, catalogue.Tracks->Item(2));
  ASSERT_EQ(catalogue.Waypoints->Count(), 2);
  // The first waypoint row belongs to the second record, because "keš" stands before it without a
  // row. Row numbers and catalogue indexes must not be mixed up.
  EXPECT_EQ(waypoints.Item(0)->Data, catalogue.Waypoints->Item(1));
  EXPECT_EQ(waypoints.Item(0)->SubItems[5], "body.gpx");
  // The records were moved and the source list emptied; if both lists kept them, they would be
  // freed twice.
  EXPECT_EQ(files[0]->Tracks->Count(), 0);
}

// In each case the tab shown is the first of tracks, routes and waypoints that gained rows, and
// the active one when none did. From the routes tab, {1, 0, 1} leads to the tracks and {0, 0, 1}
// to the waypoints.
TEST(GpsRecordTabs, TabAfterALoad) {
  struct TCase {
    int active;
    TGpsRowsAdded added;
    int shown;
  } cases[] = {
      {GpsTracksTab, {1, 0, 1}, GpsTracksTab},    {GpsTracksTab, {0, 0, 1}, GpsWaypointsTab},
      {GpsTracksTab, {0, 1, 1}, GpsRoutesTab},    {GpsTracksTab, {0, 0, 0}, GpsTracksTab},
      {GpsRoutesTab, {1, 0, 1}, GpsTracksTab},    {GpsRoutesTab, {0, 0, 1}, GpsWaypointsTab},
      {GpsWaypointsTab, {0, 1, 0}, GpsRoutesTab}, {GpsWaypointsTab, {1, 1, 0}, GpsTracksTab},
  };
  for (const TCase& c : cases) EXPECT_EQ(TabAfterLoad(c.active, c.added), c.shown) << c.active;
}

// The caption is the only place where the old count is kept, so it has to be recognised and cut
// off first: "Stopy (3)" with 12 must not become "Stopy (3) (12)". A count of 0 leaves the bare
// name.
TEST(GpsRecordTabs, CaptionCountReplacedOrDropped) {
  EXPECT_EQ(CaptionWithCount("Stopy", 3), "Stopy (3)");
  EXPECT_EQ(CaptionWithCount("Stopy (3)", 12), "Stopy (12)");
  EXPECT_EQ(CaptionWithCount("Stopy (12)", 0), "Stopy");
  EXPECT_EQ(CaptionWithCount("Body", 0), "Body");
}

TEST_F(GpsRecords, DeletingSelectedRowsFreesTheirRecords) {
  ListTracks({NewTrack("a", 1), NewTrack("b", 1), NewTrack("c", 1), NewTrack("d", 1)});
  tracks.SetMultiSelect(true);
  // Two neighbouring rows: removing the first shifts the second, so a plain upward walk by index
  // would take "d" instead of "c".
  tracks.SelectRows({1, 2});
  EXPECT_EQ(DeleteSelectedTrackRows(tracks, *catalogue.Tracks), 1);  // "d" took the last one's place
  EXPECT_EQ(Captions(tracks), (std::vector<AnsiString>{"a", "d"}));
  ASSERT_EQ(catalogue.Tracks->Count(), 2);
  EXPECT_EQ(catalogue.Tracks->Item(1)->Name, "d");
  tracks.ClearSelection();
  // With nothing selected the result is -1 and no record is touched.
  EXPECT_EQ(DeleteSelectedTrackRows(tracks, *catalogue.Tracks), -1);

  // This record gets no row, so it stands for one that the list does not show.
  catalogue.Waypoints->Add(NewWaypoint("keš", 0));
  ListWaypoints({NewWaypoint("w1", 0), NewWaypoint("w2", 0)});
  waypoints.SetItemIndex(1);
  // The result is the index of the deleted row. As that was the last row, 1 now lies past the
  // single row left, and a caller has to check it against the count before using it.
  EXPECT_EQ(DeleteSelectedWaypointRows(waypoints, *catalogue.Waypoints), 1);
  EXPECT_EQ(catalogue.Waypoints->Count(), 2);
  // Only records that have a row are freed. Clearing the catalogue's whole list instead would take
  // "keš" with it.
  DeleteAllWaypointRows(waypoints, *catalogue.Waypoints);
  EXPECT_EQ(waypoints.Count(), 0);
  ASSERT_EQ(catalogue.Waypoints->Count(), 1);
  EXPECT_EQ(catalogue.Waypoints->Item(0)->Name, "keš");
}

}  // namespace
