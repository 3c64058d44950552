#include "gps/track_points.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <ctime>

#include "gps/gps_time.h"
#include "gps/reader_support.h"
#include "model/coordinates.h"
#include "platform/text/date_time.h"
#include "platform/text/numbers.h"
#include "platform/ui/list_view.h"

namespace {

constexpr double kNearKm = 0.1;
constexpr double kNearDays = 1.0 / 1440;  // one minute

AnsiString HeightText(double altitude) {
  return altitude == 0 ? AnsiString() : FloatToStr(RoundMetres(altitude));
}

// Of the points that take part, the one least far from the waypoint by measure; -1 when the
// least distance is above limit.
template <class Takes, class Measure>
int NearestPoint(const TTrack& track, Takes takes, Measure measure, double limit) {
  // Single-precision's largest, so that no distance is left unmatched.
  double best = FLT_MAX;
  int index = -1;
  for (int i = 0; i < track.Count(); ++i) {
    const TPlt& point = *track.Point(i);
    if (!takes(point)) continue;
    const double d = measure(point);
    if (d < best) {
      best = d;
      index = i;
    }
  }
  return index >= 0 && best <= limit ? index : -1;
}

double Stamp(const TPlt& point) { return point.Date + point.Time; }

// A waypoint's stamp on the track's clock: the waypoint's clock is UTC as written, a track of
// local times shows the local time of the same instant, as the reader turned it.
double StampOnTrackClock(const TWpt& waypoint, const TTrack& track) {
  if (!track.LocalTimes) return Stamp(waypoint);
  return UnixToDateTime(UtcDateTimeToUnix(Stamp(waypoint)));
}

}  // namespace

void FillTrackPointRows(TListView& list, const TTrack& track, int notation) {
  list.BeginUpdate();
  list.Clear();
  for (int i = 0; i < track.Count(); ++i) {
    TPlt* point = track.Point(i);
    TListItem* row = list.Add();
    row->Caption = point->Name.empty() ? AnsiString("(bod)") : point->Name;
    row->SubItems.Add(HeightText(point->Altitude));
    row->SubItems.Add(point->CoordinateText(1, notation));
    row->SubItems.Add(point->CoordinateText(0, notation));
    row->SubItems.Add(point->Date > 0 ? DateToStr(point->Date) : AnsiString());
    row->SubItems.Add(point->Time > 0 ? TimeToStr(point->Time) : AnsiString());
    row->SubItems.Add(point->Comment);
    row->Data = point;
  }
  list.EndUpdate();
}

std::vector<int> PointsNearWaypoints(const TTrack& track, const TWpts& waypoints) {
  std::vector<int> rows;
  for (int w = 0; w < waypoints.Count(); ++w) {
    const TWpt& waypoint = *waypoints.Item(w);
    const int row = NearestPoint(
        track, [](const TPlt&) { return true; },
        [&waypoint](const TPlt& p) {
          return DistanceKm(p.Longitude, p.Latitude, waypoint.Longitude, waypoint.Latitude);
        },
        kNearKm);
    if (row >= 0) rows.push_back(row);
  }
  return rows;
}

std::vector<int> PointsNearWaypointTimes(const TTrack& track, const TWpts& waypoints) {
  std::vector<int> rows;
  for (int w = 0; w < waypoints.Count(); ++w) {
    const TWpt& waypoint = *waypoints.Item(w);
    if (Stamp(waypoint) == 0) continue;
    const double stamp = StampOnTrackClock(waypoint, track);
    const int row = NearestPoint(
        track, [](const TPlt& p) { return Stamp(p) != 0; },
        [stamp](const TPlt& p) { return std::fabs(Stamp(p) - stamp); }, kNearDays);
    if (row >= 0) rows.push_back(row);
  }
  return rows;
}

void DeleteTrackPoints(TTrack& track, std::vector<int> indices) {
  std::sort(indices.begin(), indices.end());
  indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
  track.DeletePoints(indices);
}
