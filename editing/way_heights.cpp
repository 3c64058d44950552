/*
 * Walks the way from end place 1 through the shape to end place 2, adding up distances and
 * collecting one height request per shape point. The requests go out in one query, and the answers
 * then rebuild the profile. The length is set before the query, so it does not depend on the
 * service.
 */
#include "editing/way_heights.h"

#include <vector>

#include "editing/point_values.h"
#include "gps/elevation_lookup.h"
#include "model/coordinates.h"
#include "model/place.h"
#include "model/way.h"

void FillHeightsFromService(THrana& way, double factor, TElevationLookup* lookup) {
  // Leaves the old length and profile as they are.
  if (way.Place1 == nullptr || way.Place2 == nullptr) return;
  const TBody& shape = *way.Shape;
  const auto n = static_cast<size_t>(shape.Count());
  // The requests keep the addresses of these elements until the query, so the vectors get their
  // full size here and must not grow later.
  std::vector<double> lon(n), lat(n), distance(n), height(n, 0);
  double d = 0;
  double previousLon = way.Place1->Longitude;
  double previousLat = way.Place1->Latitude;
  TVyskySrtm requests;
  for (size_t i = 0; i < n; ++i) {
    const TBod* point = shape.Item(static_cast<int32_t>(i));
    lon[i] = point->x;
    lat[i] = point->y;
    // The sum itself stays unrounded, so rounding errors do not pile up: three steps of 0.0004 km
    // give 0.001, while rounding each step would give 0.
    d += DistanceKm(previousLon, previousLat, lon[i], lat[i]) * factor;
    distance[i] = RoundToDecimals(d, DistanceDecimals);
    requests.Add(&lon[i], &lat[i], &height[i]);
    previousLon = lon[i];
    previousLat = lat[i];
  }
  way.Length = RoundToDecimals(
      d + DistanceKm(previousLon, previousLat, way.Place2->Longitude, way.Place2->Latitude) * factor,
      DistanceDecimals);
  if (!requests.Empty() && lookup != nullptr) lookup->QueryElevations(requests, nullptr);
  way.Profile->DeleteAll();
  for (size_t i = 0; i < n; ++i) {
    // Request i belongs to shape point i, because the loop above adds exactly one for each point,
    // in order.
    if (requests.Item(static_cast<int>(i)).Received) way.Profile->Add(distance[i], height[i]);
  }
}
