/*
 * Turns computed points into tour stops by snapping each to its nearest place with ways, which
 * costs a scan of the whole place list per point. Both tours draw from a generator seeded by the
 * caller and skip a place equal to the stop just added, though it may return later.
 */
#include "bench/tour_stops.h"

#include <cmath>
#include <random>

#include "model/weighted_distance.h"
#include "regions/region.h"

TUzel* NearestPlace(TOblast& map, double longitude, double latitude, bool passWithoutWays) {
  TUzel* nearest = nullptr;
  double least = FarthestDegreeDistance;
  for (TUzel* place = map.Places->First(); place != nullptr; place = map.Places->Next()) {
    if (!passWithoutWays && place->WayCount() == 0) continue;
    const double distance = WeightedDegreeDistance(longitude, latitude, place->Longitude, place->Latitude);
    // The strict comparison keeps the first of equally near places, so list order settles ties.
    if (distance < least) {
      least = distance;
      nearest = place;
    }
  }
  return nearest;
}

std::vector<TUzel*> TourStops(TOblast& map, double longitude, double latitude, int count, uint32_t seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> direction(0, 2 * M_PI);
  std::uniform_real_distribution<double> km(2, 6);
  std::vector<TUzel*> stops;
  while (static_cast<int>(stops.size()) < count) {
    const double angle = direction(random);
    const double step = km(random);
    // Kilometres become degrees here: 3.65 km due east adds 0.05. The walk goes on from this
    // point, not from the place chosen.
    longitude += std::cos(angle) * step / 73.0;
    latitude += std::sin(angle) * step / 111.0;
    TUzel* place = NearestPlace(map, longitude, latitude, false);
    if (stops.empty() || place != stops.back()) stops.push_back(place);
  }
  return stops;
}

std::vector<TUzel*> TourAcrossMap(TOblast& map, int count, uint32_t seed) {
  std::mt19937 random(seed);
  const double width = map.East - map.West, height = map.North - map.South;
  std::uniform_real_distribution<double> shift(-0.05, 0.05);
  std::vector<TUzel*> stops;
  for (int i = 0; i < count; ++i) {
    // For 10 stops this runs from 0.05 to 0.95. Skipped repeats are not replaced, so fewer than
    // count stops may return.
    const double along = (i + 0.5) / count;
    TUzel* place = NearestPlace(map, map.West + (along + shift(random)) * width,
                                map.South + (along + shift(random)) * height, false);
    if (stops.empty() || place != stops.back()) stops.push_back(place);
  }
  return stops;
}
