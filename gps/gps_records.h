#pragma once
// The rows of the GPS records window's three lists (tracks, routes, waypoints): their texts,
// their order, taking over what the loading thread read, and removing rows with the
// catalogue records they show. Each row's Data is the catalogue record it shows.

#include <memory>
#include <vector>

#include "gps/gps_data.h"
#include "platform/text/ansi_string.h"
#include "platform/text/date_time.h"
#include "platform/ui/list_view.h"

class THlavickaOblasti;
class TProgressBar;
class TStat;

// The window's tabs, in their order.
enum TGpsTab { GpsTracksTab = 0, GpsRoutesTab = 1, GpsWaypointsTab = 2 };

// A day or time of day as the lists show it; empty unless greater than 0.
AnsiString GpsDateText(TDateTime date);
AnsiString GpsTimeText(TDateTime time);
// Whole metres, halves away from zero; empty for exactly 0 (unknown).
AnsiString WaypointHeightText(double altitude);

// Caption (the name, or "(trasa)" / "(stopa)"), "Bodů", "Datum", "Čas", "Soubor".
void FillTrackRow(TListItem& row, TTrack& track, bool route, const AnsiString& fileName);
// "Bodů", "Datum" and "Čas" again from the track; "Soubor" stays.
void RefreshTrackRow(TListItem& row, const TTrack& track);
// Caption (the name or "(bod)"), "Výška", "Šírka", "Délka" in the position notation
// (0 degrees, 1 minutes, 2 seconds), "Datum", "Čas", "Soubor".
void FillWaypointRow(TListItem& row, TWpt& waypoint, const AnsiString& fileName, int notation);

// Ascending orders by column: names by the Czech collation with case, numbers as numbers,
// dates by the day, times by the time of day, file names as text.
int CompareTrackRows(const TListItem& a, const TListItem& b, int column);
int CompareWaypointRows(const TListItem& a, const TListItem& b, int column);

struct TGpsRowsAdded {
  int Tracks = 0;
  int Routes = 0;
  int Waypoints = 0;

  int OnTab(int tab) const { return tab == GpsTracksTab ? Tracks : tab == GpsRoutesTab ? Routes : Waypoints; }
};

struct TGpsLists {
  TListView& Tracks;
  TListView& Routes;
  TListView& Waypoints;

  TListView& OnTab(int tab) const {
    return tab == GpsTracksTab ? Tracks : tab == GpsRoutesTab ? Routes : Waypoints;
  }
  bool Empty() const { return Tracks.Count() == 0 && Routes.Count() == 0 && Waypoints.Count() == 0; }
};

// Moves every track, route and waypoint of the files, in order, to the end of the
// catalogue's GPS lists and lists a row for each; the files are emptied. The progress bar, when
// given, advances once per file out of pathCount paths.
TGpsRowsAdded ListLoadedFiles(std::vector<std::unique_ptr<TGpx>>& files, TStat& catalogue, const TGpsLists& lists,
                              int notation, TProgressBar* progress, int pathCount);
// The tab to show after a load that added these rows while active was shown.
int TabAfterLoad(int active, const TGpsRowsAdded& added);
// The caption without a " (n)" suffix, then with the row count when there are rows.
AnsiString CaptionWithCount(const AnsiString& caption, int rows);

// The selected rows of a track or route list, or of the waypoint list, deleted with their
// catalogue records. The index of the last row deleted; -1 when none was selected.
int DeleteSelectedTrackRows(TListView& rows, TTracks& tracks);
int DeleteSelectedWaypointRows(TListView& rows, TWpts& waypoints);
// Every row of the waypoint list deleted with its record; other waypoints of the catalogue
// (the geocaching window's) stay.
void DeleteAllWaypointRows(TListView& rows, TWpts& waypoints);

// True when nothing of the track, or the point, lies within the map's box: zooming to it
// would show an empty corner of the map. A track without points lies nowhere.
bool LiesOutsideMap(const TTrack& track, const THlavickaOblasti& map);
bool LiesOutsideMap(const TPlt& point, const THlavickaOblasti& map);
