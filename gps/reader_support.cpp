/*
 * Rounds numbers to the precision the readers store, and gathers points without a height so that
 * one query can serve them together.
 */
#include "gps/reader_support.h"

#include <cmath>

#include "platform/files/file_system.h"

bool RefuseTooLarge(TGpx& gpx, const AnsiString& path) {
  gpx.TooLarge = FileSize(path) > kMaxGpsFileBytes;
  return gpx.TooLarge;
}

// std::round rather than RoundHalfAway: a crafted file's number may lie far outside int64.
double RoundCoordinate(double degrees) { return std::round(degrees * 1e6) / 1e6; }

double RoundMetres(double metres) { return std::round(metres); }

// 1.23456 km becomes 1234.56, then 1235, then 1.235.
double RoundKm(double km) { return std::round(km * 1000) / 1000; }

void TPendingHeights::Add(TPlt* point) {
  point->Altitude = 0;
  point->AltitudeUnknown = true;
  points_.push_back(point);
}

void TPendingHeights::LookUp(TElevationLookup* lookup) {
  if (points_.empty() || lookup == nullptr) return;
  TVyskySrtm list;
  // Entries are added in points_ order, so index i means the same point when the results are read
  // below.
  for (TPlt* point : points_) list.Add(&point->Longitude, &point->Latitude, &point->Altitude);
  lookup->QueryElevations(list, nullptr);
  for (int i = 0; i < list.Count(); ++i) {
    if (list.Item(i).Received) points_[static_cast<size_t>(i)]->AltitudeUnknown = false;
  }
}
