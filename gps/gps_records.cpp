/*
 * Shows catalogue records as list rows and keeps the two in step. A row holds a bare pointer to
 * its record in Data, while the catalogue's lists own the record; sorting and deleting reach the
 * record through that pointer. Loading moves a record from its file into the catalogue and then
 * fills a row for it. Deleting goes the other way: the pointers are collected, the rows removed,
 * and the records freed last, so that no row is left pointing at a freed record.
 */
#include "gps/gps_records.h"

#include <unordered_set>

#include "model/geo_box.h"
#include "model/number_functions.h"
#include "platform/text/numbers.h"
#include "platform/ui/progress_bar.h"
#include "regions/catalogue.h"
#include "regions/region_header.h"

namespace {

// The casts are unchecked, so TrackOf fits only rows filled by FillTrackRow, and WaypointOf only
// those filled by FillWaypointRow.
const TTrack& TrackOf(const TListItem& row) { return *static_cast<const TTrack*>(row.Data); }
const TWpt& WaypointOf(const TListItem& row) { return *static_cast<const TWpt*>(row.Data); }

// The first point's date stands for the whole track; a track without points gives 0, which the
// list shows as blank.
TDateTime FirstDate(const TTrack& track) { return track.Count() > 0 ? track.Point(0)->Date : 0; }
TDateTime FirstTime(const TTrack& track) { return track.Count() > 0 ? track.Point(0)->Time : 0; }

const AnsiString& SubItem(const TListItem& row, int index) {
  // Static because a reference to it is returned and must outlive the call.
  static const AnsiString empty;
  return index < row.SubItems.Count() ? row.SubItems[index] : empty;
}

// The records shown by the rows removed from the catalogue list in one pass.
template <class T>
void DeleteRecords(TOwningList<T>& records, const std::unordered_set<const void*>& shown) {
  // The set makes each test a hash lookup instead of a search through the deleted rows. When no
  // row was removed, the catalogue is not walked at all.
  if (!shown.empty()) records.DeleteIf([&shown](const T* record) { return shown.contains(record); });
}

template <class T>
int DeleteSelectedRows(TListView& rows, TOwningList<T>& records) {
  std::unordered_set<const void*> shown;
  int last = -1;
  rows.BeginUpdate();
  // Backwards, so that deleting row i does not shift the rows still to be visited.
  for (int i = rows.Count() - 1; i >= 0; --i) {
    if (!rows.Item(i)->Selected()) continue;
    shown.insert(rows.Item(i)->Data);
    rows.Delete(i);
    // Walking backwards, the first deletion met is the last row; each later one moves it up.
    last = last < 0 ? i : last - 1;
  }
  rows.EndUpdate();
  DeleteRecords(records, shown);
  // With rows 2 and 5 selected, last becomes 5 and then 4, which is where the old row 6 now
  // stands. If the list's final row was deleted, the result equals the new row count, so check it
  // before using it as an index.
  return last;
}

}  // namespace

AnsiString GpsDateText(TDateTime date) { return date > 0 ? DateToStr(date) : AnsiString(); }

AnsiString GpsTimeText(TDateTime time) { return time > 0 ? TimeToStr(time) : AnsiString(); }

AnsiString WaypointHeightText(double altitude) {
  // The test comes before the rounding, so 0.4 is shown as "0" and not as blank.
  return altitude == 0 ? AnsiString() : IntToStr(RoundHalfAway(altitude));
}

void FillTrackRow(TListItem& row, TTrack& track, bool route, const AnsiString& fileName) {
  row.Data = &track;
  row.Caption = !track.Name.empty() ? track.Name : AnsiString(route ? "(trasa)" : "(stopa)");
  row.SubItems.Clear();
  row.SubItems.Add(IntToStr(track.Count()));
  row.SubItems.Add(GpsDateText(FirstDate(track)));
  row.SubItems.Add(GpsTimeText(FirstTime(track)));
  row.SubItems.Add(fileName);
}

void RefreshTrackRow(TListItem& row, const TTrack& track) {
  // Copied before Clear, because SubItem returns a reference into the cells about to be emptied
  // and the caller does not pass the file name.
  const AnsiString fileName = SubItem(row, 3);
  row.SubItems.Clear();
  row.SubItems.Add(IntToStr(track.Count()));
  row.SubItems.Add(GpsDateText(FirstDate(track)));
  row.SubItems.Add(GpsTimeText(FirstTime(track)));
  row.SubItems.Add(fileName);
  row.Update();
}

void FillWaypointRow(TListItem& row, TWpt& waypoint, const AnsiString& fileName, int notation) {
  row.Data = &waypoint;
  row.Caption = !waypoint.Name.empty() ? waypoint.Name : AnsiString("(bod)");
  row.SubItems.Clear();
  row.SubItems.Add(WaypointHeightText(waypoint.Altitude));
  // Latitude before longitude, as columns 2 and 3 of CompareWaypointRows expect; moving a cell
  // means changing the comparison too.
  row.SubItems.Add(waypoint.CoordinateText(1, notation));
  row.SubItems.Add(waypoint.CoordinateText(0, notation));
  row.SubItems.Add(GpsDateText(waypoint.Date));
  row.SubItems.Add(GpsTimeText(waypoint.Time));
  row.SubItems.Add(fileName);
}

// Column 0 is the caption, so column n shows cell n - 1: the file name is column 4 but cell 3.
// Counts and dates are compared from the records, as text would put "10" before "9".
int CompareTrackRows(const TListItem& a, const TListItem& b, int column) {
  switch (column) {
    case 0: return AnsiCompareStr(a.Caption, b.Caption);
    case 1: return CompareInts(TrackOf(a).Count(), TrackOf(b).Count());
    case 2: return CompareDoubles(FirstDate(TrackOf(a)), FirstDate(TrackOf(b)));
    case 3: return CompareDoubles(FirstTime(TrackOf(a)), FirstTime(TrackOf(b)));
    case 4: return AnsiCompareStr(SubItem(a, 3), SubItem(b, 3));
    default: return 0;
  }
}

int CompareWaypointRows(const TListItem& a, const TListItem& b, int column) {
  const TWpt& p = WaypointOf(a);
  const TWpt& q = WaypointOf(b);
  switch (column) {
    case 0: return AnsiCompareStr(a.Caption, b.Caption);
    // The unrounded height from the record, not the whole metres of the cell.
    case 1: return CompareDoubles(p.Altitude, q.Altitude);
    case 2: return CompareDoubles(p.Latitude, q.Latitude);
    case 3: return CompareDoubles(p.Longitude, q.Longitude);
    case 4: return CompareDoubles(p.Date, q.Date);
    case 5: return CompareDoubles(p.Time, q.Time);
    case 6: return AnsiCompareStr(SubItem(a, 5), SubItem(b, 5));
    default: return 0;
  }
}

TGpsRowsAdded ListLoadedFiles(std::vector<std::unique_ptr<TGpx>>& files, TStat& catalogue, const TGpsLists& lists,
                              int notation, TProgressBar* progress, int pathCount) {
  TGpsRowsAdded added;
  for (TListView* list : {&lists.Tracks, &lists.Routes, &lists.Waypoints}) list->BeginUpdate();
  int n = 0;
  for (const std::unique_ptr<TGpx>& gpx : files) {
    // The file's records are freed right after; handing them over is their copy.
    for (TTracks* tracks : {gpx->Tracks.get(), gpx->Routes.get()}) {
      // Both lists have the same type, so the address tells which one is being emptied.
      const bool route = tracks == gpx->Routes.get();
      TListView& rows = route ? lists.Routes : lists.Tracks;
      while (tracks->Count() > 0) {
        // Taking the first record each time keeps the file's order and ends the loop once the list
        // is empty. Extract gives up ownership, and the catalogue takes it before the row stores
        // the pointer.
        TTrack* track = tracks->Extract(0);
        catalogue.Tracks->Add(track);
        FillTrackRow(*rows.Add(), *track, route, gpx->FileName);
        ++(route ? added.Routes : added.Tracks);
      }
    }
    while (gpx->Waypoints->Count() > 0) {
      TWpt* waypoint = gpx->Waypoints->Extract(0);
      catalogue.Waypoints->Add(waypoint);
      FillWaypointRow(*lists.Waypoints.Add(), *waypoint, gpx->FileName, notation);
      ++added.Waypoints;
    }
    // Multiplied before dividing, since (n + 1) / pathCount alone would be cut to 0 for all but
    // the last path. With a maximum of 100 and 4 paths the steps are 25, 50, 75 and 100.
    if (progress != nullptr && pathCount > 0) progress->SetPosition(progress->Max() * (n + 1) / pathCount);
    ++n;
  }
  for (TListView* list : {&lists.Tracks, &lists.Routes, &lists.Waypoints}) list->EndUpdate();
  return added;
}

// The shown tab stays if it gained rows. Otherwise the first other tab that did is chosen, in tab
// order: with waypoints shown and only 3 routes added, the routes tab. If nothing was added, the
// tab does not change.
int TabAfterLoad(int active, const TGpsRowsAdded& added) {
  if (added.OnTab(active) > 0) return active;
  switch (active) {
    case GpsTracksTab:
      return added.Routes > 0 ? GpsRoutesTab : added.Waypoints > 0 ? GpsWaypointsTab : active;
    case GpsRoutesTab:
      return added.Tracks > 0 ? GpsTracksTab : added.Waypoints > 0 ? GpsWaypointsTab : active;
    default:
      return added.Tracks > 0 ? GpsTracksTab : added.Routes > 0 ? GpsRoutesTab : active;
  }
}

AnsiString CaptionWithCount(const AnsiString& caption, int rows) {
  AnsiString text = caption;
  // Cutting the old count first keeps repeated calls from piling up suffixes: "Trasy (5)" with 12
  // rows is cut to "Trasy" and becomes "Trasy (12)". The cut is at the first parenthesis, so the
  // caption proper must not contain one.
  const size_t open = text.find('(');
  // The blank before the parenthesis goes with it.
  if (open != AnsiString::npos) text.resize(open > 0 ? open - 1 : 0);
  if (rows > 0) text += " (" + IntToStr(rows) + ")";
  return text;
}

int DeleteSelectedTrackRows(TListView& rows, TTracks& tracks) { return DeleteSelectedRows(rows, tracks); }

int DeleteSelectedWaypointRows(TListView& rows, TWpts& waypoints) { return DeleteSelectedRows(rows, waypoints); }

void DeleteAllWaypointRows(TListView& rows, TWpts& waypoints) {
  std::unordered_set<const void*> shown;
  // Collected before Clear, as the pointers go with the rows.
  for (int i = 0; i < rows.Count(); ++i) shown.insert(rows.Item(i)->Data);
  rows.Clear();
  DeleteRecords(waypoints, shown);
}

bool LiesOutsideMap(const TTrack& track, const THlavickaOblasti& map) {
  TGeoBox box;
  for (int i = 0; i < track.Count(); ++i) box.Include(track.Point(i)->Longitude, track.Point(i)->Latitude);
  // Compares the box around all the points with the map's box, so false means that the boxes meet.
  // Strict comparisons let a shared edge count as meeting: a track from 19 to 20 degrees east is
  // not outside a map ending at 19.
  return box.Empty || box.East < map.West || box.West > map.East || box.North < map.South ||
         box.South > map.North;
}

bool LiesOutsideMap(const TPlt& point, const THlavickaOblasti& map) {
  // A point exactly on the map's border counts as inside.
  return point.Longitude < map.West || point.Longitude > map.East || point.Latitude < map.South ||
         point.Latitude > map.North;
}
