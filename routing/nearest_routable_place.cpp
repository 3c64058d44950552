/*
 * Finds a usable stop by testing the given place first and scanning the whole list only when it
 * fails. The scan moves the list's own cursor, so it must not run inside another cursor walk over
 * the same list.
 */
#include "routing/nearest_routable_place.h"

#include "model/place_list.h"
#include "model/weighted_distance.h"

namespace {

// One allowed way is enough; null entries among the ways are skipped.
bool IsRoutable(const TUzel& place, const TUzel* excludedA, const TUzel* excludedB, const TRouteWayFilter& filter) {
  if (&place == excludedA || &place == excludedB || place.PlaceType == TouristStampPlaceType) return false;
  for (const THrana* way : place.Ways) {
    if (way != nullptr && filter.Allows(*way, nullptr)) return true;
  }
  return false;
}

}  // namespace

TUzel* NearestRoutablePlace(TUkazateleNaUzly& places, TUzel& place, const TUzel* excludedA, const TUzel* excludedB,
                            const TRouteWayFilter& filter) {
  if (IsRoutable(place, excludedA, excludedB, filter)) return &place;
  TUzel* nearest = nullptr;
  double least = FarthestDegreeDistance;
  for (TUzel* candidate = places.First(); candidate != nullptr; candidate = places.Next()) {
    if (!IsRoutable(*candidate, excludedA, excludedB, filter)) continue;
    const double distance =
        WeightedDegreeDistance(place.Longitude, place.Latitude, candidate->Longitude, candidate->Latitude);
    // The strict comparison keeps the earlier of two equally distant candidates.
    if (distance < least) {
      least = distance;
      nearest = candidate;
    }
  }
  return nearest;
}
