#pragma once
// Whole-minute times as the itineraries show them: hours, ":" and two-digit minutes.

#include <string_view>

#include "platform/text/ansi_string.h"

// The minutes truncated toward zero: 75 gives "1:15", 600 gives "10:00".
AnsiString MinutesToText(double minutes);

// The hours before the first ":" and the digits after it as minutes; any character other
// than ":" and a digit counts as "0", and an empty part as 0: "1:15" 75, ":30" 30, "2" 120,
// "1:2:3" 83. A total too large for an int raises EConvertError.
int TextToMinutes(std::string_view text);
