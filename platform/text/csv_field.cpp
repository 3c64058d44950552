/*
 * Wraps a field in quotes only when needed: x"y becomes "x""y", while xy stays.
 */
#include "platform/text/csv_field.h"

AnsiString CsvField(std::string_view text) {
  if (text.find_first_of(";\"\r\n") == std::string_view::npos) return AnsiString(text);
  AnsiString quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}
