#include "gps/nearest_place_index.h"

#include <algorithm>
#include <cmath>

#include "model/place_list.h"
#include "model/weighted_distance.h"

TNearestPlaceIndex::TNearestPlaceIndex(const TUkazateleNaUzly& places) {
  int32_t order = 0;
  for (TUzel* place : places) {
    if (place != nullptr && place->PlaceType != TouristStampPlaceType)
      entries_.push_back({place->Longitude, place->Latitude, order, place});
    ++order;
  }
  std::sort(entries_.begin(), entries_.end(),
            [](const TEntry& a, const TEntry& b) { return a.Longitude < b.Longitude; });
}

TUzel* TNearestPlaceIndex::Nearest(double longitude, double latitude) const {
  const TEntry* best = nullptr;
  double least = FarthestDegreeDistance;
  const auto consider = [&](const TEntry& e) {
    const double distance = WeightedDegreeDistance(longitude, latitude, e.Longitude, e.Latitude);
    if (distance < least || (distance == least && best != nullptr && e.Order < best->Order)) {
      least = distance;
      best = &e;
    }
  };
  const auto start = std::lower_bound(entries_.begin(), entries_.end(), longitude,
                                      [](const TEntry& e, double lon) { return e.Longitude < lon; });
  // The distance is at least the difference in longitude, so each side stops once that alone
  // exceeds the least distance found (an equal one may still be earlier in the list).
  for (auto it = start; it != entries_.end() && std::fabs(it->Longitude - longitude) <= least; ++it) consider(*it);
  for (auto it = start; it != entries_.begin();) {
    --it;
    if (std::fabs(it->Longitude - longitude) > least) break;
    consider(*it);
  }
  return best != nullptr ? best->Place : nullptr;
}
