/*
 * Converts numbers to and from text, picks round scale steps and orders values, all without shared
 * state. Reading turns a comma into a point before converting; writing rounds first and pads with
 * zeros last.
 */
#include "model/number_functions.h"

#include <cmath>

#include "platform/text/numbers.h"

AnsiString ReplaceFirst(std::string_view text, std::string_view search, std::string_view replacement) {
  const size_t at = search.empty() ? std::string_view::npos : text.find(search);
  AnsiString result(text);
  // A match at the very start is left alone: "1,5" becomes "1.5", but ",5" stays as it is.
  if (at != std::string_view::npos && at > 0) result.replace(at, search.size(), replacement);
  return result;
}

double StrToFloatDecimalComma(std::string_view text) { return StrToFloat(ReplaceFirst(text, ",", "."), FileFormat); }

AnsiString FormatFixed(double value, int decimals) {
  const double step = std::pow(10.0, -decimals);
  // trunc cuts toward zero, so the half takes the sign of the value: with 0 decimals 2.5 gives 3
  // and -2.5 gives -3.
  const double half = value > 0 ? 0.5 : (value < 0 ? -0.5 : 0.0);
  const double rounded = std::trunc(value / step + half) * step;
  AnsiString text = FloatToStr(rounded, FileFormat);
  if (text.find_first_of("Ee") != AnsiString::npos) {
    // The general format turns very small and very large values into exponent form, which
    // padding cannot repair; the fixed format says the same number plainly.
    return FloatToStrFixed(rounded, decimals, FileFormat);
  }
  if (decimals <= 0) return text;
  const size_t point = text.find('.');
  if (point == AnsiString::npos) {
    text += '.';
    text.append(static_cast<size_t>(decimals), '0');
  } else {
    const size_t have = text.size() - point - 1;
    // Tested before subtracting, since the unsigned difference would wrap around. "1.5" with 2
    // decimals has one digit and gains one zero.
    if (have < static_cast<size_t>(decimals)) text.append(static_cast<size_t>(decimals) - have, '0');
  }
  return text;
}

double RoundUpToScaleStep(double x) {
  static constexpr double kSteps[] = {10000, 5000, 2000, 1000, 500, 200, 100, 50, 20, 10,
                                      5,     2,    1,    0.5,  0.2, 0.1, 0.05, 0.02, 0.01};
  // The steps fall, and above is the last one x did not exceed: 30 passes 50, exceeds 20 and
  // returns 50, while 20 itself returns 20.
  double above = 20000;
  for (double step : kSteps) {
    if (x > step) return above;
    above = step;
  }
  return 0.01;
}

int CompareDoubles(double a, double b) {
  if (a > b) return 1;
  if (a < b) return -1;
  return 0;
}

int CompareInts(int64_t a, int64_t b) {
  if (a > b) return 1;
  if (a < b) return -1;
  return 0;
}
