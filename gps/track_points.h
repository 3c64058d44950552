#pragma once
// The track window's point rows, one a point in track order, and the points found near the
// GPS waypoints in space or in time.

#include <vector>

#include "gps/gps_data.h"

class TListView;

// Caption the name or "(bod)"; the height in whole metres (empty for 0), latitude and
// longitude in the given notation, date and time when set, the comment. Row data is the point.
void FillTrackPointRows(TListView& list, const TTrack& track, int notation);

// For each waypoint in list order, the index of the nearest point when it lies within 0.1 km
// (of equally near points the first); an index may come more than once.
std::vector<int> PointsNearWaypoints(const TTrack& track, const TWpts& waypoints);
// The same by date and time, within one minute; undated waypoints and points take no part.
std::vector<int> PointsNearWaypointTimes(const TTrack& track, const TWpts& waypoints);

// Removes and frees the points at the given indices (any order, duplicates allowed).
void DeleteTrackPoints(TTrack& track, std::vector<int> indices);
