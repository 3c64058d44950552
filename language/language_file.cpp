/*
 * Puts the value spelling of language_value between callers and the INI store: texts are encoded
 * on the way in and decoded on the way out.
 */
#include "language/language_file.h"

#include "language/language_value.h"

bool TLanguageFile::HasKey(std::string_view section, std::string_view key) const {
  return ini_.ValueExists(AnsiString(section), AnsiString(key));
}

AnsiString TLanguageFile::ReadText(std::string_view section, std::string_view key,
                                   const AnsiString& fallback) const {
  // Testing the key first keeps the fallback away from the decoder, which would turn a backslash
  // and n in it into a line feed.
  if (!HasKey(section, key)) return fallback;
  return DecodeLanguageValue(ini_.ReadString(AnsiString(section), AnsiString(key), AnsiString()));
}

void TLanguageFile::WriteText(std::string_view section, std::string_view key, const AnsiString& text) {
  ini_.WriteString(AnsiString(section), AnsiString(key), EncodeLanguageValue(text));
}

void TLanguageFile::WriteMissing(std::string_view section, std::string_view key, const AnsiString& text) {
  if (!HasKey(section, key)) WriteText(section, key, text);
}
