#pragma once
// The section bytes of region files and of stand-alone route files.

#include <cstdint>

enum TRegionSection : uint8_t {
  rsHeader = 0,
  rsPlaces = 1,
  rsWays = 2,
  rsMedia = 3,
  rsObjects = 4,
  rsRoute = 5,  // stand-alone route files only: the route record, after the map part
};
