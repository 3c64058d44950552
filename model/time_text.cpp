/*
 * Converts between minute counts and hour:minute text, with 125 giving "2:05".
 */
#include "model/time_text.h"

#include <cstdint>
#include <limits>

#include "platform/text/numbers.h"

AnsiString MinutesToText(double minutes) {
  const int64_t n = Trunc(minutes);
  const int64_t rest = n % 60;
  return IntToStr(n / 60) + ":" + (rest < 10 ? "0" : "") + IntToStr(rest);
}

int TextToMinutes(std::string_view text) {
  // The leading "0" lets an empty part convert and does not change other numbers: "15" becomes
  // "015".
  AnsiString hours = "0";
  AnsiString minutes = "0";
  bool afterColon = false;
  for (char c : text) {
    if (c == ':') {
      afterColon = true;  // later colons separate nothing
      continue;
    }
    (afterColon ? minutes : hours) += (c >= '0' && c <= '9') ? c : '0';
  }
  // Summed in 64 bits so that the range check sees the true total: "35791394:08" is 2147483648,
  // one too many.
  const int64_t total = static_cast<int64_t>(StrToInt(hours)) * 60 + StrToInt(minutes);
  if (total > std::numeric_limits<int>::max()) throw EConvertError("'" + AnsiString(text) + "' is too large a time");
  return static_cast<int>(total);
}
