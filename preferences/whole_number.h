#pragma once
// Whole numbers the settings store keeps for decimal preferences.

#include <cmath>
#include <limits>

// The integer part of value (toward zero), held within the range of int; NaN gives 0.
inline int WholePart(double value) {
  if (std::isnan(value)) return 0;
  const double lowest = std::numeric_limits<int>::min();
  const double highest = std::numeric_limits<int>::max();
  return static_cast<int>(std::fmin(highest, std::fmax(lowest, std::trunc(value))));
}
