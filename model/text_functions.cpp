/*
 * Splits text into lines, cleans it for searches and file names, and turns switch arrays into text
 * and back. The functions keep no state between calls except the letter map, which
 * RemoveDiacritics builds on first use and then reads only.
 */
#include "model/text_functions.h"

#include <array>

#include "platform/text/encoding.h"

namespace {

struct TPlainLetter {
  char plain;
  const char* accentedUtf8;
};

constexpr TPlainLetter kPlainLetters[] = {
    {'A', "ÁÄ"}, {'C', "ĆČ"}, {'D', "Ď"}, {'E', "ÉËĚ"}, {'I', "Í"}, {'L', "ĽĹ"}, {'N', "ŃŇ"},
    {'O', "ÓÖ"}, {'R', "ŔŘ"}, {'S', "ŠŚ"}, {'T', "Ť"},  {'U', "ŮÚÜ"}, {'Y', "Ý"}, {'Z', "ŽŹ"},
    {'a', "áä"}, {'c', "ćč"}, {'d', "ď"}, {'e', "éëě"}, {'i', "í"}, {'l', "ľĺ"}, {'n', "ńň"},
    {'o', "óö"}, {'r', "ŕř"}, {'s', "šś"}, {'t', "ť"},  {'u', "ůúü"}, {'y', "ý"}, {'z', "žź"},
};

// Byte to byte over Windows-1250, built from the table once.
const std::array<char, 256>& PlainLetterMap() {
  static const std::array<char, 256> map = [] {
    std::array<char, 256> m{};
    // Starts with every byte mapped to itself, so characters missing from the table pass through
    // unchanged.
    for (int b = 0; b < 256; ++b) m[static_cast<size_t>(b)] = static_cast<char>(b);
    for (const TPlainLetter& letter : kPlainLetters) {
      // Conversion makes each accented letter a single byte. The cast to unsigned char matters
      // because those bytes lie above 127 and would be negative indexes where char is signed.
      for (char accented : Utf8ToAnsi(letter.accentedUtf8)) m[static_cast<unsigned char>(accented)] = letter.plain;
    }
    return m;
  }();
  return map;
}

}  // namespace

void TextToLines(std::string_view text, TStringList& lines) {
  lines.Clear();
  while (!text.empty()) {
    const size_t lf = text.find('\n');
    // "a\nb" gives "a" and "b"; "a\n" gives only "a", because nothing remains after the line feed.
    if (lf == std::string_view::npos) {
      lines.Add(AnsiString(text));
      break;
    }
    lines.Add(AnsiString(text.substr(0, lf)));
    text.remove_prefix(lf + 1);
  }
}

AnsiString RemoveDiacritics(std::string_view text) {
  const std::array<char, 256>& map = PlainLetterMap();
  AnsiString result(text);
  for (char& c : result) c = map[static_cast<unsigned char>(c)];
  return result;
}

AnsiString StripFileNameChars(std::string_view text) {
  static constexpr std::string_view kForbidden = "\"\\/*:<>|";
  AnsiString result;
  result.reserve(text.size());
  for (char c : text) {
    if (kForbidden.find(c) == std::string_view::npos) result += c;
  }
  return result;
}

AnsiString BoolsToText(std::span<const bool> bools) {
  AnsiString text;
  text.reserve(bools.size());
  for (bool b : bools) text += b ? '1' : '0';
  return text;
}

void TextToBools(std::string_view text, std::span<bool> bools) {
  // The shorter of the two lengths ends the loop: "10" on three switches sets the first two.
  for (size_t i = 0; i < text.size() && i < bools.size(); ++i) bools[i] = text[i] == '1';
}
