#pragma once
// Which way a leg walks a way. A leg names the place it starts from and the place it reaches;
// either may be missing, so the direction comes from whichever of the two is an end place.

#include "model/place.h"
#include "model/way.h"

// The end place of way that the leg from `from` to `to` walks toward.
inline const TUzel* LegTarget(const THrana& way, const TUzel* from, const TUzel* to) {
  if (to != nullptr && (to == way.Place1 || to == way.Place2)) return to;
  return from == way.Place1 ? way.Place2 : way.Place1;
}
