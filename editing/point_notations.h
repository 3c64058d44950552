#pragma once
// The point-entry dialog's three notations of a coordinate: decimal degrees, degrees with
// decimal minutes, and degrees, minutes and seconds; the texts of its fields each way.

#include "platform/text/ansi_string.h"

struct TSecondsFields {
  AnsiString Degrees;
  AnsiString Minutes;
  AnsiString Seconds;  // fixed, 2 decimals
  bool Negative = false;
};

struct TMinutesFields {
  AnsiString Degrees;
  AnsiString Minutes;  // fixed, 4 decimals unless asked otherwise
  bool Negative = false;
};

// From a decimal field's text; an empty or unreadable text counts as 0.
TSecondsFields SecondsFieldsOf(const AnsiString& decimal);
TMinutesFields MinutesFieldsOf(const AnsiString& decimal, int minuteDecimals = 4);
// Back to the decimal text (fixed, 6 decimals, '.'): the degrees count with their whole part
// only, each empty field as 0.
AnsiString DecimalOfSeconds(const AnsiString& degrees, const AnsiString& minutes, const AnsiString& seconds,
                            bool negative);
AnsiString DecimalOfMinutes(const AnsiString& degrees, const AnsiString& minutes, bool negative);

// A decimal field after the user's change: "." becomes "0."; an emptied field becomes "0.0"
// (which the dialog selects whole). True when the text was replaced.
enum class TDecimalFixUp { None, LonePoint, Emptied };
TDecimalFixUp FixDecimalField(AnsiString& text);
