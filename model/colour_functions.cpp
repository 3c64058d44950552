/*
 * Adds the channels unweighted; a set top bit answers before any sum.
 */
#include "model/colour_functions.h"

#include <cstdint>

bool IsDarkColour(TColor colour) {
  if ((static_cast<uint32_t>(colour) & 0x80000000u) != 0) return true;
  return GetRValue(colour) + GetGValue(colour) + GetBValue(colour) < 384;
}
