#pragma once
// An INI file of sections and keys held in memory: language files and colour themes are
// Windows-1250 files of this form. Section and key names compare ASCII case-insensitively.
// Reading follows the Windows profile functions: blanks around names and values trimmed, the
// first of duplicate keys counts, a value wholly inside matching quotes loses them. Comments
// are not kept when the file is written back.

#include <string_view>

#include "platform/settings/ini_sections.h"
#include "platform/text/ansi_string.h"
#include "platform/text/string_list.h"

class TIniFile {
 public:
  TIniFile() = default;
  // Reads the file when it exists; a missing or unreadable file gives an empty INI.
  explicit TIniFile(const AnsiString& fileName);

  const AnsiString& FileName() const { return fileName_; }

  // ReadInteger and ReadBool give the fallback for a missing key or a text that is not a number;
  // ReadBool is false for 0 and true for any other number.
  AnsiString ReadString(const AnsiString& section, const AnsiString& key, const AnsiString& fallback) const;
  int ReadInteger(const AnsiString& section, const AnsiString& key, int fallback) const;
  bool ReadBool(const AnsiString& section, const AnsiString& key, bool fallback) const;
  // Line breaks in a value become blanks: the value could not be read back otherwise.
  void WriteString(const AnsiString& section, const AnsiString& key, const AnsiString& value);
  void WriteInteger(const AnsiString& section, const AnsiString& key, int value);
  void WriteBool(const AnsiString& section, const AnsiString& key, bool value);

  // True when the section holds at least one key.
  bool SectionExists(const AnsiString& section) const;
  bool ValueExists(const AnsiString& section, const AnsiString& key) const;
  void EraseSection(const AnsiString& section);
  void DeleteKey(const AnsiString& section, const AnsiString& key);
  void ReadSections(TStringList& sections) const;
  void ReadSection(const AnsiString& section, TStringList& keys) const;

  // Parses INI text (Windows-1250 bytes); replaces what was held.
  void SetText(std::string_view text);
  // Sections and keys in order, lines ended by "\r\n".
  AnsiString Text() const;
  // Writes the file atomically; false when it could not be written (the old file stays).
  bool UpdateFile() const;

 private:
  AnsiString fileName_;
  TIniSections sections_;
};
