#pragma once
// What the character scanners of the small text formats share: the bytes as a text-mode read
// sees them (a carriage return before a line feed dropped), and a number that names its line.

#include <string_view>

#include "gps/import_error.h"
#include "platform/text/numbers.h"

template <class F>
void ForEachTextModeChar(std::string_view bytes, F f) {
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    f(bytes[i]);
  }
}

// StrToFloat with "." as separator; a text that does not convert raises EImportError.
inline double FileNumber(std::string_view text, const AnsiString& fileName, int line) {
  double value = 0;
  if (!TryStrToFloat(text, value)) throw EImportError(fileName, line, "'" + std::string(text) + "' is not a number");
  return value;
}
