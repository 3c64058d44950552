#pragma once
// The tags of the route record, shared by its writer and its readers.

#include <cstdint>

enum TRouteRecordTag : uint8_t {
  rtId = 0,
  rtName = 1,
  rtLength = 2,
  rtNote = 3,
  rtDifficulty = 4,
  rtRouteType = 5,
  rtWalk = 6,  // place ID, way ID, place ID, ... as values of one field; always the last field
  rtClimb = 7,
  rtDescent = 8,
};
