#include "model/record_escape.h"

#include <array>

namespace {

struct TEscapePair {
  char Plain;
  char Code;
  bool Always;  // false: only when the kind names it as a value separator
};

// '@' is special-cased: only an "@" that begins "@@@" is escaped.
constexpr std::array<TEscapePair, 6> kPairs = {{
    {'|', 'p', true},
    {'\r', 'r', true},
    {'\n', 'n', true},
    {RecordEscapeByte, RecordEscapeByte, true},
    {';', 's', false},
    {'\\', 'b', false},
}};
constexpr char kTripleAtCode = 'a';

const TEscapePair* PairOfPlain(char c, std::string_view valueSeparators) {
  for (const TEscapePair& pair : kPairs) {
    if (pair.Plain != c) continue;
    if (pair.Always || valueSeparators.find(c) != std::string_view::npos) return &pair;
    return nullptr;
  }
  return nullptr;
}

}  // namespace

AnsiString EscapeRecordText(std::string_view text, std::string_view valueSeparators) {
  AnsiString out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '@' && text.substr(i, 3) == "@@@") {
      out += RecordEscapeByte;
      out += kTripleAtCode;
    } else if (const TEscapePair* pair = PairOfPlain(c, valueSeparators)) {
      out += RecordEscapeByte;
      out += pair->Code;
    } else {
      out += c;
    }
  }
  return out;
}

AnsiString UnescapeRecordText(std::string_view text) {
  AnsiString out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != RecordEscapeByte || i + 1 == text.size()) {
      out += c;
      continue;
    }
    const char code = text[i + 1];
    char plain = code == kTripleAtCode ? '@' : '\0';
    for (const TEscapePair& pair : kPairs) {
      if (pair.Code == code) plain = pair.Plain;
    }
    if (plain == '\0') {
      out += c;  // not a sequence of ours: the byte stays, the next one is read as usual
      continue;
    }
    out += plain;
    ++i;
  }
  return out;
}
