#pragma once
// The values the editors write into their point lists: rounded halves away from zero and
// written as plain decimal text with '.'.

#include "platform/text/ansi_string.h"

double RoundToDecimals(double value, int decimals);
// FloatToStr of the value rounded to the decimals.
AnsiString RoundedValueText(double value, int decimals);
// A list value read back: a decimal number with '.', 0 when it does not read.
double ValueOfText(const AnsiString& text);

inline constexpr int CoordinateDecimals = 6;
inline constexpr int DistanceDecimals = 3;
