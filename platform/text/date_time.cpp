/*
 * Converts between calendar fields, text, Unix time and a double whose whole part counts days and
 * whose fraction is the time of day. The encoders check their fields and answer a bad one with
 * false or EConvertError; the decoders accept any double and bring it into range first. Formatting
 * takes the value apart once and then walks the format, while parsing splits the text at the
 * separators and ends in the encoders. Now goes through local Unix time, and Date and the reading
 * of short years rest on it.
 */
#include "platform/text/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "platform/text/numbers.h"

namespace {

// Days from 1.1.1970 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, which puts the leap day at the very end; January and February
  // belong to the year before.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // Day of the year from 1 March, which is 0. For 1 April the month index is 1, and (153 * 1 + 2)
  // / 5 = 31. The -3 is added in unsigned arithmetic, where it wraps to the right index.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 400 Gregorian years have 146097 days; 719468 is the distance from 1 March of year 0 to
  // 1.1.1970.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil, by the same 400-year blocks and years from March.
void CivilFromDays(int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  // mp 0 to 9 are March to December; 10 and 11 are January and February, which fall in the next
  // calendar year, hence the 1 added to the year below.
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (month <= 2));
}

// 30.12.1899 is day 0 of TDateTime.
constexpr int64_t kEpochShift = 25569;  // days from 30.12.1899 to 1.1.1970
constexpr double kMsPerDay = 86400000.0;

// The calendar's range, 1.1.0001 to 31.12.9999 as day numbers. A date read from a damaged file
// can be any double; beyond the range it is taken as the range's end (NaN as day 0), so that
// taking it apart stays defined.
double CalendarDays(TDateTime dt) {
  if (std::isnan(dt)) return 0;
  return std::clamp(dt, -693593.0, 2958465.0);
}

int64_t MillisecondsOfDay(TDateTime dt) {
  if (!std::isfinite(dt)) return 0;
  // The fraction counts forward from midnight for negative values too: -1.25 is 06:00 on day -1.
  const double frac = std::abs(dt - std::trunc(dt));
  auto ms = static_cast<int64_t>(std::llround(frac * kMsPerDay));
  // A fraction just below 1 can round up to a full day. It is held at 23:59:59.999, because
  // DecodeDate cuts the date off separately and would not carry the extra day.
  return ms >= 86400000 ? 86399999 : ms;
}

int CurrentYear() {
  int y, m, d;
  DecodeDate(Date(), y, m, d);
  return y;
}

AnsiString Pad(int value, int width) {
  AnsiString s = IntToStr(value);
  if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<size_t>(width) - s.size(), '0');
  return s;
}

}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  // The comparison adds 1 for February of a leap year.
  return kDays[month - 1] + (month == 2 && IsLeapYear(year));
}

// Leaves result untouched when it returns false.
bool TryEncodeDate(int year, int month, int day, TDateTime& result) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
    return false;
  result = static_cast<double>(DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kEpochShift);
  return true;
}

TDateTime EncodeDate(int year, int month, int day) {
  TDateTime r = 0;
  if (!TryEncodeDate(year, month, day, r)) throw EConvertError("invalid date");
  return r;
}

TDateTime EncodeTime(int hour, int minute, int second, int msec) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || msec < 0 || msec > 999)
    throw EConvertError("invalid time");
  return ((hour * 3600.0 + minute * 60.0 + second) * 1000.0 + msec) / kMsPerDay;
}

void DecodeDate(TDateTime dt, int& year, int& month, int& day) {
  // Truncates towards zero, to match the way MillisecondsOfDay takes the fraction of a negative
  // value.
  CivilFromDays(static_cast<int64_t>(std::trunc(CalendarDays(dt))) - kEpochShift, year, month, day);
}

void DecodeTime(TDateTime dt, int& hour, int& minute, int& second, int& msec) {
  int64_t ms = MillisecondsOfDay(dt);
  hour = static_cast<int>(ms / 3600000);
  ms %= 3600000;
  minute = static_cast<int>(ms / 60000);
  ms %= 60000;
  second = static_cast<int>(ms / 1000);
  msec = static_cast<int>(ms % 1000);
}

int DayOfWeek(TDateTime dt) {
  // 30.12.1899 was a Saturday.
  const int64_t days = static_cast<int64_t>(std::floor(CalendarDays(dt)));
  // Sunday is 1 and Saturday 7: day 0 gives (0 + 7 + 6) % 7 + 1 = 7. The first 7 keeps the sum
  // from going negative for days before the epoch.
  return static_cast<int>(((days % 7) + 7 + 6) % 7) + 1;
}

TDateTime UnixToDateTime(std::time_t t) {
  std::tm local{};
  localtime_r(&t, &local);
  // The result is local time. A leap second arrives as 60, which EncodeTime would refuse, so it is
  // taken as 59.
  return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
         EncodeTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59), 0);
}

std::time_t DateTimeToUnix(TDateTime dt) {
  int y, m, d, h, n, s, ms;
  DecodeDate(dt, y, m, d);
  DecodeTime(dt, h, n, s, ms);
  std::tm local{};
  local.tm_year = y - 1900, local.tm_mon = m - 1, local.tm_mday = d;
  // -1 leaves it to mktime to find out whether summer time applies. The milliseconds are dropped.
  local.tm_hour = h, local.tm_min = n, local.tm_sec = s, local.tm_isdst = -1;
  return std::mktime(&local);
}

std::time_t UtcDateTimeToUnix(TDateTime utc) {
  // No time zone is applied, unlike in DateTimeToUnix: 25570 gives (25570 - 25569) * 86400 =
  // 86400.
  return static_cast<std::time_t>(std::llround((utc - kEpochShift) * 86400));
}

TDateTime Now() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  // UnixToDateTime works in whole seconds, so the milliseconds are added afterwards.
  return UnixToDateTime(t) + static_cast<double>(ms) / kMsPerDay;
}

TDateTime Date() { return std::trunc(Now()); }

AnsiString FormatDateTime(std::string_view format, TDateTime dt, const TFormatSettings& fs) {
  int y, mo, d, h, mi, s, ms;
  DecodeDate(dt, y, mo, d);
  DecodeTime(dt, h, mi, s, ms);
  AnsiString out;
  bool afterHour = false;  // "m" right after an hour means minutes, as in the RTL
  for (size_t i = 0; i < format.size();) {
    const char c = format[i];
    const char lc = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    // A run of one letter in either case is a single field: "yyyy" is the full year, "yy" its last
    // two digits. Other characters are taken one at a time.
    size_t run = 1;
    while (i + run < format.size() && (format[i + run] | 32) == lc && lc >= 'a' && lc <= 'z') ++run;
    if (c == '"' || c == '\'') {
      const size_t end = format.find(c, i + 1);
      // Quoted text is copied without its quotes; if the closing one is missing, the rest of the
      // format counts as quoted.
      out.append(format.substr(i + 1, (end == std::string_view::npos ? format.size() : end) - i - 1));
      i = end == std::string_view::npos ? format.size() : end + 1;
      continue;
    }
    switch (lc) {
      case 'd': out += Pad(d, run >= 2 ? 2 : 1); break;
      case 'm':
        out += afterHour ? Pad(mi, run >= 2 ? 2 : 1) : Pad(mo, run >= 2 ? 2 : 1);
        // The colon in "hh:mm" leaves the flag set, so mm means minutes there; clearing it makes a
        // later m a month again.
        afterHour = false;
        break;
      case 'y': out += run <= 2 ? Pad(y % 100, 2) : Pad(y, 4); break;
      case 'h': out += Pad(h, run >= 2 ? 2 : 1); afterHour = true; break;
      case 'n': out += Pad(mi, run >= 2 ? 2 : 1); break;
      case 's': out += Pad(s, run >= 2 ? 2 : 1); break;
      case 'z': out += run >= 3 ? Pad(ms, 3) : IntToStr(ms); break;
      case 'c':
        // Formats by recursion, so neither of the two formats may itself hold an unquoted "c". At
        // midnight the time is left out.
        out += FormatDateTime(fs.ShortDateFormat, dt, fs);
        if (MillisecondsOfDay(dt) != 0) out += " " + FormatDateTime(fs.LongTimeFormat, dt, fs);
        break;
      case '/': out += fs.DateSeparator; break;
      case ':': out += fs.TimeSeparator; break;
      default: out.append(format.substr(i, run)); break;
    }
    i += run;
  }
  return out;
}

AnsiString DateToStr(TDateTime dt, const TFormatSettings& fs) { return FormatDateTime(fs.ShortDateFormat, dt, fs); }
AnsiString TimeToStr(TDateTime dt, const TFormatSettings& fs) { return FormatDateTime(fs.LongTimeFormat, dt, fs); }
AnsiString DateTimeToStr(TDateTime dt, const TFormatSettings& fs) { return FormatDateTime("c", dt, fs); }

bool TryStrToDate(std::string_view text, TDateTime& result, const TFormatSettings& fs) {
  // The order of day, month and year follows the first letters of the short date format.
  std::string order;
  for (char c : fs.ShortDateFormat) {
    const char lc = static_cast<char>(c | 32);
    if ((lc == 'd' || lc == 'm' || lc == 'y') && order.find(lc) == std::string::npos) order += lc;
  }
  if (order.size() != 3) order = "dmy";
  const AnsiString t = Trim(text);
  std::vector<int> parts;
  std::vector<int> widths;
  size_t i = 0;
  // i may equal the size, so that a separator at the end yields an empty part and "1.2." is
  // refused.
  while (i <= t.size()) {
    size_t end = t.find(fs.DateSeparator, i);
    if (end == AnsiString::npos) end = t.size();
    const std::string_view part = std::string_view(t).substr(i, end - i);
    // At most four digits a part, so stoi can neither fail nor overflow.
    if (part.empty() || part.size() > 4 || part.find_first_not_of("0123456789") != std::string_view::npos) return false;
    parts.push_back(std::stoi(std::string(part)));
    widths.push_back(static_cast<int>(part.size()));
    i = end + 1;
    if (end == t.size()) break;
  }
  if (parts.size() < 2 || parts.size() > 3) return false;
  int d = 0, m = 0, y = CurrentYear();
  size_t k = 0;
  for (char field : order) {
    // With two parts the current year stays and k does not move: in the order y, m, d the first
    // part is then the month.
    if (field == 'y' && parts.size() == 2) continue;
    const int v = parts[k];
    if (field == 'd') d = v;
    if (field == 'm') m = v;
    if (field == 'y') {
      y = v;
      // One or two digits mean the year within the window from 49 years back to 50 ahead. If the
      // current year is 2024, 74 becomes 2074 and 75 becomes 1975.
      if (widths[k] <= 2) {
        const int now = CurrentYear();
        y += (now / 100) * 100;
        if (y > now + 50) y -= 100;
        if (y <= now - 50) y += 100;
      }
    }
    ++k;
  }
  return TryEncodeDate(y, m, d, result);
}

TDateTime StrToDate(std::string_view text, const TFormatSettings& fs) {
  TDateTime r = 0;
  if (!TryStrToDate(text, r, fs)) throw EConvertError("'" + std::string(text) + "' is not a valid date");
  return r;
}

TDateTime StrToTime(std::string_view text, const TFormatSettings& fs) {
  const AnsiString t = Trim(text);
  // Fields that are not given stay 0, so "7:30" is 07:30:00 and "7" is 07:00:00.
  int fields[3] = {0, 0, 0};
  int n = 0;
  size_t i = 0;
  while (n < 3) {
    size_t end = t.find(fs.TimeSeparator, i);
    if (end == AnsiString::npos) end = t.size();
    const std::string_view part = std::string_view(t).substr(i, end - i);
    if (part.empty() || part.size() > 2 || part.find_first_not_of("0123456789") != std::string_view::npos)
      throw EConvertError("'" + std::string(text) + "' is not a valid time");
    fields[n++] = std::stoi(std::string(part));
    if (end == t.size()) break;
    i = end + 1;
    // Reached only when a separator follows the third field, so both "1:2:3:4" and "1:2:3:" are
    // refused.
    if (n == 3) throw EConvertError("'" + std::string(text) + "' is not a valid time");
  }
  // The ranges are checked here: "25:00" passes the digit test, and EncodeTime throws.
  return EncodeTime(fields[0], fields[1], fields[2], 0);
}
