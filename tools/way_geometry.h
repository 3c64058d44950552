#pragma once
// The drawn course and elevation profile of a generated way: a gently bending line between
// its end places, the heights of the terrain along it, its length and walking times.

#include <cstdint>

#include "model/place.h"
#include "model/way.h"
#include "tools/generator_random.h"
#include "tools/terrain.h"

struct TWayGeometryOptions {
  double Wiggle = 0.06;          // largest sideways bend, as a share of the straight distance
  double ShapeSpacingKm = 0.12;  // one shape point per this much of the straight distance
  int32_t MinShapePoints = 1;
  int32_t MaxShapePoints = 24;
  double ProfileSpacingKm = 0.1;
  int32_t MaxProfilePoints = 40;
  // False for a cable car: a straight line, heights straight from one end to the other.
  bool FollowTerrain = true;
  double SpeedKmh = 4.5;  // on the level; climbs and descents add their own minutes
};

// Degrees are kept to six decimals (a decimetre), which keeps the files short.
double RoundDegrees(double value);
// Heights to whole metres.
double RoundHeight(double value);

// Fills the way's shape, profile, length and times from its end places' positions and
// heights; the way's end-place pointers and IDs are left to the caller.
void ShapeWay(THrana& way, const TUzel& from, const TUzel& to, const TTerrain& terrain, TGeneratorRandom& random,
              const TWayGeometryOptions& options);
