/*
 * Converts between date texts with fixed character positions and time values. ParseXmlInstant
 * yields UTC seconds, which LocalDateAndTime splits into a local day and time of day;
 * ParseDateAndClock takes the written digits without passing through an instant.
 */
#include "gps/gps_time.h"

#include <cmath>
#include <cstdio>

namespace {

bool Digits(std::string_view text, size_t at, size_t count, int& value) {
  // Checked first, so callers may ask for positions beyond the end of the text.
  if (at + count > text.size()) return false;
  value = 0;
  for (size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

// Days from 1.1.1970 of a proleptic Gregorian date.
long long DaysFromCivil(int y, int m, int d) {
  // January and February count as months of the year before, which puts the leap day at the year's
  // end.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  // Days since 1 March: 0 for 1 March itself, 306 for 1 January.
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1.1.1970, era 4 gives 584388 and doe is 135080; their sum is 719468, so the result is 0.
  return era * 146097 + doe - 719468;
}

}  // namespace

bool ParseXmlInstant(std::string_view text, std::time_t& instant) {
  int y, mo, d, h, mi, s;
  // The length test must come before text[4], as the fixed positions are then indexed directly.
  if (!Digits(text, 0, 4, y) || text.size() < 19 || text[4] != '-' || !Digits(text, 5, 2, mo) ||
      text[7] != '-' || !Digits(text, 8, 2, d) || (text[10] != 'T' && text[10] != 't' && text[10] != ' ') ||
      !Digits(text, 11, 2, h) || text[13] != ':' || !Digits(text, 14, 2, mi) || text[16] != ':' ||
      !Digits(text, 17, 2, s)) {
    return false;
  }
  // Hour 24 and second 60 pass and carry over in the sum below, so 24:00:00 is midnight of the
  // next day.
  if (mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 24 || mi > 59 || s > 60) return false;
  size_t i = 19;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  }
  long long offsetSeconds = 0;
  if (i < text.size() && (text[i] == 'Z' || text[i] == 'z')) {
    ++i;
  } else if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    int oh, om = 0;
    if (!Digits(text, i + 1, 2, oh)) return false;
    size_t next = i + 3;
    if (next < text.size() && text[next] == ':') ++next;
    // The minutes may be missing: "+02" means "+02:00".
    if (next < text.size() && !Digits(text, next, 2, om)) return false;
    if (next < text.size()) next += 2;
    // Subtracted below, so 12:00:00+02:00 becomes 10:00:00 UTC.
    offsetSeconds = (oh * 3600LL + om * 60LL) * (text[i] == '-' ? -1 : 1);
    i = next;
  }
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n')) ++i;
  if (i != text.size()) return false;
  instant = static_cast<std::time_t>(DaysFromCivil(y, mo, d) * 86400LL + h * 3600LL + mi * 60LL + s -
                                     offsetSeconds);
  return true;
}

void LocalDateAndTime(std::time_t instant, TDateTime& date, TDateTime& time) {
  const TDateTime local = UnixToDateTime(instant);
  // The whole part is the day and the fraction the time: 45000.75 gives day 45000 and 0.75, or
  // 18:00.
  date = std::floor(local);
  time = local - date;
}

AnsiString UtcXmlTime(std::time_t instant) {
  std::tm utc{};
  gmtime_r(&instant, &utc);
  char text[80];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
  return text;
}

bool ParseDateAndClock(std::string_view text, TDateTime& date, TDateTime& time) {
  int y, mo, d, h, mi, s;
  if (!Digits(text, 0, 4, y) || text.size() < 19 || text[4] != '-' || !Digits(text, 5, 2, mo) ||
      text[7] != '-' || !Digits(text, 8, 2, d) || !Digits(text, 11, 2, h) || text[13] != ':' ||
      !Digits(text, 14, 2, mi) || text[16] != ':' || !Digits(text, 17, 2, s)) {
    return false;
  }
  // Stricter than ParseXmlInstant, as no sum here could carry hour 24 or second 60. Text after the
  // 19th character, such as a zone, is ignored.
  if (!TryEncodeDate(y, mo, d, date) || h > 23 || mi > 59 || s > 59) return false;
  time = EncodeTime(h, mi, s, 0);
  return true;
}
