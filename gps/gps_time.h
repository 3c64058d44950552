#pragma once
// The time stamps of navigation files: XML date-times (UTC, or with their offset) turned into
// the local time of the system's zone at that instant, and back.

#include <ctime>
#include <string_view>

#include "platform/text/ansi_string.h"
#include "platform/text/date_time.h"

// "yyyy-mm-ddThh:nn:ss", optional fractional seconds (not read), then "Z", "+hh:mm", "-hh:mm"
// or nothing (UTC); a space is taken for the "T". False for anything else.
bool ParseXmlInstant(std::string_view text, std::time_t& instant);
// The local calendar day and time of day of the instant, by the zone's rules at that instant.
void LocalDateAndTime(std::time_t instant, TDateTime& date, TDateTime& time);
// "yyyy-mm-ddThh:nn:ssZ".
AnsiString UtcXmlTime(std::time_t instant);
// The date of the first 10 characters ("yyyy-mm-dd") and the clock time of the 8 from the
// 12th ("hh:nn:ss") as written, without any zone conversion. False when either is not there.
bool ParseDateAndClock(std::string_view text, TDateTime& date, TDateTime& time);
