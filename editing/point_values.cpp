/*
 * Rounds values to a number of decimals and turns them into list text and back.
 */
#include "editing/point_values.h"

#include <cmath>

#include "platform/text/numbers.h"

double RoundToDecimals(double value, int decimals) {
  // 2.0625 with 3 decimals becomes 2062.5, then 2063, then 2.063.
  const double scale = std::pow(10.0, decimals);
  return static_cast<double>(RoundHalfAway(value * scale)) / scale;
}

AnsiString RoundedValueText(double value, int decimals) { return FloatToStr(RoundToDecimals(value, decimals)); }

double ValueOfText(const AnsiString& text) { return StrToFloatDef(text, 0); }
