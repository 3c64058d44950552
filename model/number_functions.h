#pragma once
// Reading, rounding and comparing numbers the way the whole program does.

#include <cstdint>
#include <string_view>

#include "platform/text/ansi_string.h"

// Replaces the first occurrence of search only when it begins at the second character or
// later; otherwise, and when search does not occur, the text comes back unchanged.
AnsiString ReplaceFirst(std::string_view text, std::string_view search, std::string_view replacement);

// The decimal-comma rule of the record readers: ReplaceFirst(text, ",", ".") and then a
// conversion with "." as separator. Raises EConvertError when the text is not a number.
double StrToFloatDecimalComma(std::string_view text);

// Rounded to decimals places, halves away from zero, with exactly that many decimals after
// a "." (none, and no ".", for 0): FormatFixed(24, 2) is "24.00".
AnsiString FormatFixed(double value, int decimals);

// The 1-2-5 step for scale bars, grids and axes: the smallest step from 0.01 to 10000 that
// is not below x, 0.01 for anything smaller and 20000 for anything above 10000.
double RoundUpToScaleStep(double x);

// 1 when a > b, -1 when a < b, 0 otherwise: the list views' sort callbacks.
int CompareDoubles(double a, double b);
int CompareInts(int64_t a, int64_t b);
