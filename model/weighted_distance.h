#pragma once
// The plane distance in degrees of the nearest-place searches and of inserting shape points:
// a degree of latitude weighs 1.5 degrees of longitude.

#include <cmath>
#include <limits>

inline double WeightedDegreeDistance(double lon1, double lat1, double lon2, double lat2) {
  const double dx = lon2 - lon1;
  const double dy = 1.5 * (lat2 - lat1);
  return std::sqrt(dx * dx + dy * dy);
}

// Where the searches for the least distance start: the largest single-precision value.
inline constexpr double FarthestDegreeDistance = std::numeric_limits<float>::max();
