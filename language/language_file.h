#pragma once
// One language file, open for one load or one write: a Windows-1250 INI file whose values
// are spelt by EncodeLanguageValue, so that any text survives the round trip.

#include <string_view>

#include "platform/settings/ini_file.h"
#include "platform/text/ansi_string.h"

class TLanguageFile {
 public:
  // A missing or unreadable file reads as empty: every read gives its fallback.
  explicit TLanguageFile(const AnsiString& fileName) : ini_(fileName) {}

  bool HasKey(std::string_view section, std::string_view key) const;
  // The fallback when the key is missing; a key with an empty value gives the empty text.
  AnsiString ReadText(std::string_view section, std::string_view key, const AnsiString& fallback) const;
  // Creates the section and key as needed, or replaces the value in place.
  void WriteText(std::string_view section, std::string_view key, const AnsiString& text);
  // Writes only when the section does not hold the key yet.
  void WriteMissing(std::string_view section, std::string_view key, const AnsiString& text);
  // Writes the file atomically; false when it could not be written (the old file stays).
  bool Save() const { return ini_.UpdateFile(); }

 private:
  TIniFile ini_;
};
