/*
 * Asks the elevation lookup for the heights of a drawn way's points, or of one point, and keeps
 * only what was answered.
 */
#include "editing/drawn_way_heights.h"

#include <utility>
#include <vector>

#include "gps/elevation_lookup.h"
#include "model/point_list.h"

void FillDrawnWayHeights(TBody& profile, TVyskySrtm& requests, TElevationLookup* lookup) {
  if (lookup != nullptr && !requests.Empty()) lookup->QueryElevations(requests, nullptr);
  std::vector<std::pair<double, double>> kept;
  for (int i = 0; i < profile.Count(); ++i) {
    TBod* point = profile.Item(i);
    if (i < requests.Count()) {
      if (!requests.Item(i).Received) continue;
      point->y = *requests.Item(i).Height;
    }
    // Copied to plain values, because emplace_back takes references and packed fields may be
    // unaligned.
    kept.emplace_back(double{point->x}, double{point->y});
  }
  // Nothing was dropped and the heights are already set in place, so the profile need not be
  // rebuilt.
  if (static_cast<int>(kept.size()) == profile.Count()) return;
  profile.DeleteAll();
  for (const auto& [x, y] : kept) profile.Add(x, y);
}

double PointHeight(double longitude, double latitude, TElevationLookup* lookup) {
  double height = 0;
  TVyskySrtm request;
  request.Add(&longitude, &latitude, &height);
  if (lookup != nullptr) lookup->QueryElevations(request, nullptr);
  // The single request added above is item 0, whether or not it was sent.
  return request.Item(0).Received ? height : 0;
}
