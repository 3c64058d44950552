#pragma once
// Sizes computed from zoom and DPI factors become whole pixels by truncation toward zero;
// values beyond the int32 range are held at its ends rather than overflowing.

#include <cmath>
#include <cstdint>
#include <limits>

inline int32_t PixelSize(double value) {
  constexpr double low = std::numeric_limits<int32_t>::min();
  constexpr double high = std::numeric_limits<int32_t>::max();
  if (std::isnan(value)) return 0;
  return static_cast<int32_t>(std::trunc(std::fmax(low, std::fmin(high, value))));
}
