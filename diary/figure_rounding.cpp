/*
 * Rounds by dividing by the step, adding half away from zero, truncating and multiplying back.
 */
#include "diary/figure_rounding.h"

#include <cmath>

#include "platform/text/numbers.h"

double RoundTo1(double x) { return std::trunc(x / 0.1 + (x >= 0 ? 0.5 : -0.5)) * 0.1; }

double RoundTo2(double x) { return std::trunc(x / 0.01 + (x >= 0 ? 0.5 : -0.5)) * 0.01; }

AnsiString R1Text(double x) { return FloatToStr(RoundTo1(x)); }
