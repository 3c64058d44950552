#pragma once
// The place nearest to a point, as TUkazateleNaUzly::Nearest finds it (weighted distance,
// tourist stamps passed over, the first in list order of equally near places), from a copy of
// the places sorted by longitude: a batch that snaps thousands of ends to a map of 100,000
// places looks at a narrow strip of it each time. The places must not move or go while the
// index is used.

#include <cstdint>
#include <vector>

class TUzel;
class TUkazateleNaUzly;

class TNearestPlaceIndex {
 public:
  explicit TNearestPlaceIndex(const TUkazateleNaUzly& places);

  // Null when there is no place other than tourist stamps.
  TUzel* Nearest(double longitude, double latitude) const;

 private:
  struct TEntry {
    double Longitude;
    double Latitude;
    int32_t Order;  // in the list
    TUzel* Place;
  };
  std::vector<TEntry> entries_;  // ascending longitude
};
