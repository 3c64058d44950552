#pragma once
// The diary's rounding of derived and displayed figures: halves away from zero at a fixed
// decimal place, and the text of such a figure.

#include "platform/text/ansi_string.h"

// To one decimal place.
double RoundTo1(double x);
// To two decimal places.
double RoundTo2(double x);
// RoundTo1 in the shortest general number form: 12.25 is "12.3", 30 is "30".
AnsiString R1Text(double x);
