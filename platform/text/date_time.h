#pragma once
// TDateTime as the RTL has it: days since 30.12.1899, the fraction being the time of day.

#include <cstdint>
#include <ctime>
#include <string_view>

#include "platform/text/ansi_string.h"
#include "platform/text/format_settings.h"

using TDateTime = double;

// Raise EConvertError for an invalid date or time.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int msec);
bool TryEncodeDate(int year, int month, int day, TDateTime& result);
void DecodeDate(TDateTime dt, int& year, int& month, int& day);
void DecodeTime(TDateTime dt, int& hour, int& minute, int& second, int& msec);
bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
// 1 = Sunday ... 7 = Saturday.
int DayOfWeek(TDateTime dt);

TDateTime Now();
TDateTime Date();
// Local time of a POSIX time stamp, and back.
TDateTime UnixToDateTime(std::time_t t);
std::time_t DateTimeToUnix(TDateTime dt);
// The instant of a date and time read as UTC, to the nearest second.
std::time_t UtcDateTimeToUnix(TDateTime utc);

// Format letters: d dd, m mm, yy yyyy, h hh, n nn, s ss, z zzz, "/" date separator,
// ":" time separator, text in quotes copied; "c" the short date and long time.
AnsiString FormatDateTime(std::string_view format, TDateTime dt, const TFormatSettings& fs = FileFormat);
AnsiString DateToStr(TDateTime dt, const TFormatSettings& fs = FileFormat);
AnsiString TimeToStr(TDateTime dt, const TFormatSettings& fs = FileFormat);
AnsiString DateTimeToStr(TDateTime dt, const TFormatSettings& fs = FileFormat);
// Reads day, month and year in the order of ShortDateFormat, separated by DateSeparator;
// a two-digit year is taken as 19xx/20xx around the current year +-50; a missing year is
// the current one. Raises EConvertError on anything else.
TDateTime StrToDate(std::string_view text, const TFormatSettings& fs = FileFormat);
bool TryStrToDate(std::string_view text, TDateTime& result, const TFormatSettings& fs = FileFormat);
// h[:n[:s]] with TimeSeparator.
TDateTime StrToTime(std::string_view text, const TFormatSettings& fs = FileFormat);
