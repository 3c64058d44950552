/*
 * Turns the program's text into one line of UTF-8 for the settings file, and back again. Both
 * directions walk the bytes once: plain stretches go through the code page conversion in runs, and
 * the escapes between them are written or read as ASCII. An escaped byte thus bypasses the
 * conversion, which is how bytes without a Unicode form survive the round trip.
 */
#include "platform/settings/settings_text.h"

#include "platform/text/encoding.h"

namespace {

// Backslash, line feed and carriage return do not get this far: the encoder gives them their short
// escapes first.
bool NeedsHexEscape(unsigned char c, bool atEdge, bool isName) {
  if (c < 0x20 || c == 0x7F) return true;
  if (c == 0x81 || c == 0x83 || c == 0x88 || c == 0x90 || c == 0x98) return true;  // no Unicode form
  if (c == ' ' && atEdge) return true;
  return isName && (c == '=' || c == ';' || c == '[' || c == ']');
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string EncodeSettingsText(std::string_view text, bool isName) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  size_t runStart = 0;  // plain bytes go through the UTF-8 conversion in runs
  auto flushRun = [&](size_t end) {
    out += AnsiToUtf8(text.substr(runStart, end - runStart));
    // Steps over the one byte at end, which the caller writes as an escape.
    runStart = end + 1;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\\' || c == '\n' || c == '\r') {
      flushRun(i);
      out += c == '\\' ? "\\\\" : c == '\n' ? "\\n" : "\\r";
    } else if (NeedsHexEscape(c, i == 0 || i + 1 == text.size(), isName)) {
      flushRun(i);
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  if (runStart < text.size()) out += AnsiToUtf8(text.substr(runStart));
  return out;
}

AnsiString DecodeSettingsText(std::string_view fileText) {
  AnsiString out;
  size_t runStart = 0;
  auto flushRun = [&](size_t end, size_t next) {
    out += Utf8ToAnsi(fileText.substr(runStart, end - runStart));
    runStart = next;
  };
  // Stops one byte early because an escape needs two; a lone backslash at the end stays in the
  // last run and is kept.
  for (size_t i = 0; i + 1 < fileText.size(); ++i) {
    if (fileText[i] != '\\') continue;
    char e = fileText[i + 1];
    if (e == '\\' || e == 'n' || e == 'r') {
      flushRun(i, i + 2);
      out += e == '\\' ? '\\' : e == 'n' ? '\n' : '\r';
      // Skips the escape's second character, so that an escaped backslash followed by n is not
      // read as a line feed.
      ++i;
    } else if (e == 'x' && i + 3 < fileText.size() && HexDigit(fileText[i + 2]) >= 0 &&
               HexDigit(fileText[i + 3]) >= 0) {
      flushRun(i, i + 4);
      // The digits 3 and D give 3 * 16 + 13 = 61, the byte "=".
      out += static_cast<char>(HexDigit(fileText[i + 2]) * 16 + HexDigit(fileText[i + 3]));
      i += 3;
    }
  }
  if (runStart < fileText.size()) out += Utf8ToAnsi(fileText.substr(runStart));
  return out;
}
