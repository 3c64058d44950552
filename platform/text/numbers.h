#pragma once
// Number texts with the RTL's semantics. Format settings are always passed in; nothing here
// reads or changes process-wide state.

#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "platform/text/ansi_string.h"
#include "platform/text/format_settings.h"

// The conversion error of StrToInt, StrToFloat, StrToDate and friends.
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

AnsiString IntToStr(int64_t value);
// Leading blanks, a sign, decimal digits, or hex after "$" or "0x"; anything else, an empty
// text or a value out of range raises EConvertError.
int StrToInt(std::string_view text);
int64_t StrToInt64(std::string_view text);
int StrToIntDef(std::string_view text, int fallback);
bool TryStrToInt(std::string_view text, int& value);

// Blanks around, a sign, digits with at most one decimal separator, an optional exponent.
// No thousands separators. Anything else raises EConvertError.
double StrToFloat(std::string_view text, const TFormatSettings& fs = FileFormat);
double StrToFloatDef(std::string_view text, double fallback, const TFormatSettings& fs = FileFormat);
bool TryStrToFloat(std::string_view text, double& value, const TFormatSettings& fs = FileFormat);

// General format with 15 significant digits: trailing zeros dropped, a separator only when
// needed, scientific ("1E20", "1.5E-5") from 1e15 up and below 0.0001, as the RTL does.
AnsiString FloatToStr(double value, const TFormatSettings& fs = FileFormat);
// General format with the given precision (1..18 significant digits).
AnsiString FloatToStrG(double value, int precision, const TFormatSettings& fs = FileFormat);
// Fixed format with the given number of decimals (halves away from zero, as printf rounds
// the shortest exact decimal).
AnsiString FloatToStrFixed(double value, int decimals, const TFormatSettings& fs = FileFormat);
// Picture format: '0' digit, '#' optional digit, '.' decimal, ',' thousands, "..."/'...'
// literals, up to three ';'-separated sections (positive; negative; zero). Halves away from zero.
AnsiString FormatFloat(std::string_view format, double value, const TFormatSettings& fs = FileFormat);

// RTL Round: to nearest, halves to even. All three saturate beyond int64 and give 0 for NaN.
int64_t Round(double value);
// Halves away from zero, the rounding the program's drawing and display texts use.
int64_t RoundHalfAway(double value);
// Toward zero.
int64_t Trunc(double value);
