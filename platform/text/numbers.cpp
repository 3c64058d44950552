/*
 * Turns number texts into integers and doubles and back, with the separators taken from the
 * settings passed in. ParseInt64 and ParseFloat do the reading and report failure as false; the
 * public readers around them raise, return false or fall back to a default. For general output
 * ToDecimal breaks a double into digits and an exponent, which FloatToStrG lays out. Picture
 * output goes through SplitSections, ParseSection and Digits in turn, with FormatFloat choosing
 * the section by the value's sign and by whether it rounds to zero.
 */
#include "platform/text/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace {

[[noreturn]] void Fail(std::string_view what, std::string_view text) {
  throw EConvertError("'" + std::string(text) + "' is not a valid " + std::string(what));
}

// Reads the digits as an unsigned magnitude and applies the sign last, so "-$10" gives -16. value
// is written only on success.
bool ParseInt64(std::string_view text, int64_t& value) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16, ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16, i += 2;
  }
  if (i >= text.size()) return false;
  uint64_t magnitude = 0;
  const char* first = text.data() + i;
  const char* last = text.data() + text.size();
  // For an unsigned target from_chars takes no sign, so "--5" fails here; the check on end rejects
  // anything after the digits, trailing blanks included.
  const auto [end, ec] = std::from_chars(first, last, magnitude, base);
  if (ec != std::errc() || end != last) return false;
  // The negative side reaches one further: 2^63 is accepted after a minus, 2^63 - 1 otherwise.
  const uint64_t limit = negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
  if (magnitude > limit) return false;
  // Negating while still unsigned keeps -2^63 free of signed overflow.
  value = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
  return true;
}

// Copies the number into plain with '.' as its separator, then lets from_chars convert it, which
// ignores the process locale.
bool ParseFloat(std::string_view text, double& value, char separator) {
  size_t b = 0, e = text.size();
  while (b < e && static_cast<unsigned char>(text[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ') --e;
  std::string plain;
  size_t i = b;
  if (i < e && (text[i] == '+' || text[i] == '-')) {
    // A leading '+' is dropped because from_chars does not accept one.
    if (text[i] == '-') plain += '-';
    ++i;
  }
  int digits = 0;
  bool point = false;
  for (; i < e; ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      plain += c, ++digits;
    } else if (c == separator && !point) {
      plain += '.', point = true;
    } else {
      // A second separator or a foreign character stops the scan; unless it starts an exponent,
      // the check that i reached e then fails the text.
      break;
    }
  }
  // A lone sign or separator has no digits and is no number, while "5." and ".5" both pass.
  if (digits == 0) return false;
  if (i < e && (text[i] == 'e' || text[i] == 'E')) {
    plain += 'e';
    ++i;
    if (i < e && (text[i] == '+' || text[i] == '-')) plain += text[i++];
    int expDigits = 0;
    for (; i < e && text[i] >= '0' && text[i] <= '9'; ++i) plain += text[i], ++expDigits;
    if (expDigits == 0) return false;
  }
  if (i != e) return false;
  const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (ec == std::errc::result_out_of_range) {
    // Underflow reads as zero; overflow is an error, as the RTL has it.
    const size_t ePos = plain.find('e');
    // from_chars reports both directions with the same error, so the text itself decides: "1e-400"
    // reads as 0, "1e400" fails.
    const size_t intEnd = std::min(plain.find('.'), ePos);
    const bool tiny = (ePos != std::string::npos && plain.compare(ePos, 2, "e-") == 0) ||
                      plain.find_first_not_of("-0", 0) >= intEnd;
    if (!tiny) return false;
    value = 0;
    return true;
  }
  return ec == std::errc() && end == plain.data() + plain.size() && std::isfinite(value);
}

// Fixed buffers: region files write millions of numbers, each without a heap allocation.
struct Decimal {
  bool negative = false;
  // FloatToStrG caps the precision at 18, so 24 places are enough.
  char digits[24];  // significant digits, no trailing zeros, at least one
  int count = 0;
  // For example, 123.45 is held as "12345" with exponent 3, and 0.0012 as "12" with exponent -2.
  int exponent = 0;  // value = 0.d1d2d3... * 10^exponent
};

// Splits a value rounded to precision significant digits.
Decimal ToDecimal(double value, int precision) {
  // value must be finite: the digit loop below ends at the 'e', which "inf" and "nan" do not have.
  Decimal d;
  char buf[64];
  // The shortest digits that read back as the value are the rounded ones whenever there are at
  // most 15 of them: every decimal of 15 digits survives the trip through a double. Most
  // numbers of a region file are short, and the shortest form is the cheap one.
  auto written = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  // Characters before the 'e', less the sign and the point: "-1.25e+00" has 5 - 1 - 1 = 3 digits.
  const auto shortestDigits = std::find(buf, written.ptr, 'e') - buf - (value < 0) - (written.ptr - buf > 2 && buf[(value < 0) + 1] == '.');
  // Above 15 digits the shortest form can differ from the rounded one: 0.1 to 18 digits ends in a
  // 6.
  if (precision > 15 || shortestDigits > precision) {
    // The digits printf's "%.*e" gives, without its locale and multi-precision machinery.
    written = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, precision - 1);
  }
  const char* p = buf;
  if (*p == '-') d.negative = true, ++p;
  for (; *p != 'e'; ++p)
    if (*p != '.') d.digits[d.count++] = *p;
  ++p;
  const bool negativeExponent = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  int exp10 = 0;
  std::from_chars(p, written.ptr, exp10);
  // One more than the printed exponent, since the point moves in front of the first digit:
  // 1.2345e+02 becomes 0.12345 * 10^3.
  d.exponent = (negativeExponent ? -exp10 : exp10) + 1;
  while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
  return d;
}

}  // namespace

AnsiString IntToStr(int64_t value) { return std::to_string(value); }

// Parses in 64 bits first, so a text such as "3000000000" raises when it does not fit an int
// instead of wrapping.
int StrToInt(std::string_view text) {
  int64_t v = 0;
  if (!ParseInt64(text, v) || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
    Fail("integer value", text);
  return static_cast<int>(v);
}

int64_t StrToInt64(std::string_view text) {
  int64_t v = 0;
  if (!ParseInt64(text, v)) Fail("integer value", text);
  return v;
}

bool TryStrToInt(std::string_view text, int& value) {
  int64_t v = 0;
  if (!ParseInt64(text, v) || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
    return false;
  value = static_cast<int>(v);
  return true;
}

int StrToIntDef(std::string_view text, int fallback) {
  int v = 0;
  return TryStrToInt(text, v) ? v : fallback;
}

double StrToFloat(std::string_view text, const TFormatSettings& fs) {
  double v = 0;
  if (!ParseFloat(text, v, fs.DecimalSeparator)) Fail("floating point value", text);
  return v;
}

// value keeps its old content when the text is rejected.
bool TryStrToFloat(std::string_view text, double& value, const TFormatSettings& fs) {
  double v = 0;
  if (!ParseFloat(text, v, fs.DecimalSeparator)) return false;
  value = v;
  return true;
}

double StrToFloatDef(std::string_view text, double fallback, const TFormatSettings& fs) {
  double v = 0;
  return TryStrToFloat(text, v, fs) ? v : fallback;
}

AnsiString FloatToStrG(double value, int precision, const TFormatSettings& fs) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (precision < 1) precision = 1;
  if (precision > 18) precision = 18;
  // Also catches negative zero, which therefore prints without a sign.
  if (value == 0) return "0";
  const Decimal d = ToDecimal(value, precision);
  // The longest result is 25 characters: sign, 18 digits, separator, 'E' and "-324".
  char out[64];
  char* o = out;
  if (d.negative) *o++ = '-';
  const int n = d.count;
  // With precision 15, 1e15 has exponent 16 and turns scientific, while 123456789012345 has 15 and
  // stays plain. At the low end 0.0001 has exponent -3 and stays plain; 0.00001 has -4 and gives
  // "1E-5".
  if (d.exponent > precision || d.exponent < -3) {
    *o++ = d.digits[0];
    if (n > 1) {
      *o++ = fs.DecimalSeparator;
      o = std::copy(d.digits + 1, d.digits + n, o);
    }
    *o++ = 'E';
    o = std::to_chars(o, out + sizeof out, d.exponent - 1).ptr;
  } else if (d.exponent <= 0) {
    *o++ = '0';
    *o++ = fs.DecimalSeparator;
    // 0.0012 has exponent -2, so two zeros go between the separator and "12".
    o = std::fill_n(o, -d.exponent, '0');
    o = std::copy(d.digits, d.digits + n, o);
  } else if (n <= d.exponent) {
    o = std::copy(d.digits, d.digits + n, o);
    // Puts back the zeros ToDecimal stripped: 1200 is "12" with exponent 4 and gets two.
    o = std::fill_n(o, d.exponent - n, '0');
  } else {
    o = std::copy(d.digits, d.digits + d.exponent, o);
    *o++ = fs.DecimalSeparator;
    o = std::copy(d.digits + d.exponent, d.digits + n, o);
  }
  return AnsiString(out, o);
}

AnsiString FloatToStr(double value, const TFormatSettings& fs) { return FloatToStrG(value, 15, fs); }

AnsiString FloatToStrFixed(double value, int decimals, const TFormatSettings& fs) {
  if (!std::isfinite(value)) return FloatToStr(value, fs);
  if (decimals < 0) decimals = 0;
  if (decimals > 18) decimals = 18;
  // The largest double has 309 integer digits; sign, point, 18 decimals and the terminator still
  // fit.
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  AnsiString out(buf);
  for (char& c : out)
    if (c == '.') c = fs.DecimalSeparator;
  // Drops the sign of a value that rounded to nothing: -0.001 with two decimals gives "0.00".
  if (out.size() > 1 && out[0] == '-' && out.find_first_not_of("0.,", 1) == AnsiString::npos) out.erase(0, 1);
  return out;
}

namespace {

// A whole double as an integer; values beyond the range saturate and NaN gives 0, where a
// plain conversion would be undefined (a number read from a file can be anything).
int64_t SaturatedWhole(double whole) {
  if (std::isnan(whole)) return 0;
  // 2^63 is the first double too large for int64, hence >=; -2^63 itself still fits, hence the
  // strict < below.
  if (whole >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
  if (whole < -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(whole);
}

}  // namespace

// nearbyint follows the current rounding mode; under the default one 2.5 gives 2 and 3.5 gives 4.
int64_t Round(double value) { return SaturatedWhole(std::nearbyint(value)); }

int64_t RoundHalfAway(double value) { return SaturatedWhole(std::round(value)); }

int64_t Trunc(double value) { return SaturatedWhole(std::trunc(value)); }

namespace {

// "0.0#" parses to minInt 1, minFrac 1 and maxFrac 2.
struct PictureSection {
  std::string prefix, suffix;
  int minInt = 0;       // '0' placeholders before the decimal point
  int minFrac = 0;      // fraction digits always shown
  int maxFrac = 0;      // fraction digits at most
  bool thousands = false;
  bool hasPoint = false;
};

// Quotes stay in the pieces because ParseSection reads them again; a ';' inside them does not
// split. There is at least one section, even for an empty format.
std::vector<std::string> SplitSections(std::string_view format) {
  std::vector<std::string> sections(1);
  char quote = 0;
  for (char c : format) {
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == ';') {
      sections.emplace_back();
      continue;
    }
    sections.back() += c;
  }
  return sections;
}

// Moves from prefix to number to suffix and not back: once the suffix has begun, further
// placeholders are literal, so "0 m 0" has the suffix " m 0".
PictureSection ParseSection(std::string_view f) {
  PictureSection p;
  bool inNumber = false, afterNumber = false, afterPoint = false;
  int fracSeen = 0;
  char quote = 0;
  for (char c : f) {
    std::string& literal = afterNumber ? p.suffix : p.prefix;
    if (quote) {
      if (c == quote) {
        quote = 0;
      } else {
        (inNumber ? p.suffix : literal) += c;
        if (inNumber) afterNumber = true, inNumber = false;
      }
      continue;
    }
    if (c == '"' || c == '\'') {
      quote = c;
      continue;
    }
    const bool placeholder = c == '0' || c == '#';
    if (!afterNumber && (placeholder || ((c == '.' || c == ',') && inNumber) || (c == '.' && !inNumber))) {
      inNumber = true;
      if (c == '.') {
        p.hasPoint = afterPoint = true;
      } else if (c == ',') {
        if (!afterPoint) p.thousands = true;
      } else if (afterPoint) {
        ++fracSeen;
        p.maxFrac = fracSeen;
        // The last '0' sets the minimum, so "0.#0" shows two decimals.
        if (c == '0') p.minFrac = fracSeen;
      } else if (c == '0') {
        ++p.minInt;
      }
      continue;
    }
    if (inNumber) afterNumber = true, inNumber = false;
    (afterNumber ? p.suffix : p.prefix) += c;
  }
  return p;
}

// Scales the magnitude to a whole number and cuts its digits in two: 1234.5 under "#,##0.00"
// becomes 123450, then "1234" and "50", and with a blank as thousands separator "1 234.50".
std::string Digits(double magnitude, const PictureSection& p, const TFormatSettings& fs) {
  const double scale = std::pow(10.0, p.maxFrac);
  const double rounded = std::trunc(magnitude * scale + 0.5);
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.0f", rounded);
  std::string all(buf);
  // Leaves at least one digit before the cut: 0.05 with two decimals is "5", padded to "005".
  if (static_cast<int>(all.size()) <= p.maxFrac) all.insert(0, static_cast<size_t>(p.maxFrac + 1 - all.size()), '0');
  std::string intPart = all.substr(0, all.size() - static_cast<size_t>(p.maxFrac));
  std::string frac = all.substr(all.size() - static_cast<size_t>(p.maxFrac));
  while (static_cast<int>(frac.size()) > p.minFrac && frac.back() == '0') frac.pop_back();
  // An integer part of zeros vanishes entirely, so "#.##" shows 0.5 as ".5"; minInt then restores
  // the zeros asked for.
  intPart.erase(0, std::min(intPart.find_first_not_of('0'), intPart.size()));
  if (static_cast<int>(intPart.size()) < p.minInt) intPart.insert(0, static_cast<size_t>(p.minInt) - intPart.size(), '0');
  if (p.thousands) {
    // Working from the right keeps the positions still to come valid.
    for (int at = static_cast<int>(intPart.size()) - 3; at > 0; at -= 3)
      intPart.insert(static_cast<size_t>(at), 1, fs.ThousandSeparator);
  }
  if (!frac.empty()) intPart += fs.DecimalSeparator + frac;
  return intPart;
}

}  // namespace

AnsiString FormatFloat(std::string_view format, double value, const TFormatSettings& fs) {
  if (!std::isfinite(value)) return FloatToStr(value, fs);
  if (format.empty()) return FloatToStr(value, fs);
  const auto sections = SplitSections(format);
  PictureSection p = ParseSection(sections[0]);
  const double scale = std::pow(10.0, p.maxFrac);
  // Judged with the first section's decimals, so -0.004 under "0.00" prints "0.00" without a
  // minus.
  const bool roundsToZero = std::trunc(std::abs(value) * scale + 0.5) == 0;
  bool sign = value < 0 && !roundsToZero;
  if (roundsToZero && sections.size() > 2 && !sections[2].empty()) {
    p = ParseSection(sections[2]);
    sign = false;
  } else if (value < 0 && sections.size() > 1 && !sections[1].empty()) {
    p = ParseSection(sections[1]);
    // The negative section supplies its own marking: -1.5 under "0.00;(0.00)" gives "(1.50)".
    sign = false;
  }
  return (sign ? "-" : "") + p.prefix + Digits(std::abs(value), p, fs) + p.suffix;
}
