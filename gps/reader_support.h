#pragma once
// What the navigation-file readers share: coordinate and height rounding and the points that
// wait for a height from the elevation service.

#include <vector>

#include "gps/elevation_lookup.h"
#include "gps/gps_data.h"

// Sets gpx.TooLarge by the file's size; true when it is over kMaxGpsFileBytes and must not be
// read.
bool RefuseTooLarge(TGpx& gpx, const AnsiString& path);

// Degrees to 6 decimals and metres to whole metres, halves away from zero.
double RoundCoordinate(double degrees);
double RoundMetres(double metres);
// Kilometres to 3 decimals, halves away from zero.
double RoundKm(double km);

// Points of one file without a height: marked unknown until the service gives one.
class TPendingHeights {
 public:
  void Add(TPlt* point);
  // One lookup for all of them (none when there are none or lookup is null).
  void LookUp(TElevationLookup* lookup);

 private:
  std::vector<TPlt*> points_;
};
