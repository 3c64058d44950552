/*
 * Spells a text as a single INI line and reads it back. The encoder first escapes line breaks and
 * ambiguous backslashes, then adds outer quotes where the INI reader would trim or unquote; the
 * decoder undoes the escapes alone.
 */
#include "language/language_value.h"

namespace {

// Without the cast, Windows-1250 letters from 0x80 up would be negative where char is signed and
// would count as blanks.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

bool IsQuote(char c) { return c == '"' || c == '\''; }

// Characters whose spelling a backslash before them would change.
bool EscapedAfterBackslash(char c) { return c == 'n' || c == 'r' || c == '\\' || c == '\n' || c == '\r'; }

}  // namespace

std::string EncodeLanguageValue(std::string_view text) {
  std::string value;
  value.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') {
      value += "\\n";
    } else if (c == '\r') {
      // A backslash is doubled just where it could be misread: C:\new becomes C:\\new, while
      // C:\data stays as it is.
      value += "\\r";
    } else if (c == '\\' && i + 1 < text.size() && EscapedAfterBackslash(text[i + 1])) {
      value += "\\\\";
    } else {
      value += c;
    }
  }
  // Tested after escaping, so a text that starts with a line feed now starts with a backslash and
  // needs no quotes.
  const bool trimmed = !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()));
  const bool unquoted = value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front();
  if (trimmed || unquoted) value = '"' + value + '"';
  return value;
}

AnsiString DecodeLanguageValue(std::string_view value) {
  AnsiString text;
  text.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char next = i + 1 < value.size() ? value[i + 1] : '\0';
    if (value[i] == '\\' && (next == 'n' || next == 'r' || next == '\\')) {
      text += next == 'n' ? '\n' : next == 'r' ? '\r' : '\\';
      ++i;
    } else {
      text += value[i];
    }
  }
  return text;
}
