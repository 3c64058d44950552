#pragma once
// The box of a set of geographic points, grown one point at a time.

#include <algorithm>

struct TGeoBox {
  double East = 0;
  double North = 0;
  double West = 0;
  double South = 0;
  bool Empty = true;

  void Include(double lon, double lat) {
    if (Empty) {
      East = West = lon;
      North = South = lat;
      Empty = false;
      return;
    }
    East = std::max(East, lon);
    West = std::min(West, lon);
    North = std::max(North, lat);
    South = std::min(South, lat);
  }

  void Include(const TGeoBox& other) {
    if (other.Empty) return;
    Include(other.West, other.North);
    Include(other.East, other.South);
  }
};
