#pragma once
// An INI file of sections and keys held in memory: language files and colour themes are
// Windows-1250 files of this form. Section and key names compare ASCII case-insensitively.

#include "platform/text/ansi_string.h"
#include "platform/text/string_list.h"

class TIniFile {
 public:
  TIniFile() = default;
  // Reads the file when it exists; a missing or unreadable file gives an empty INI.
  explicit TIniFile(const AnsiString& fileName);

  const AnsiString& FileName() const { return fileName_; }

  AnsiString ReadString(const AnsiString& section, const AnsiString& key, const AnsiString& fallback) const;
  int ReadInteger(const AnsiString& section, const AnsiString& key, int fallback) const;
  bool ReadBool(const AnsiString& section, const AnsiString& key, bool fallback) const;
  void WriteString(const AnsiString& section, const AnsiString& key, const AnsiString& value);
  void WriteInteger(const AnsiString& section, const AnsiString& key, int value);
  void WriteBool(const AnsiString& section, const AnsiString& key, bool value);

  bool SectionExists(const AnsiString& section) const;
  bool ValueExists(const AnsiString& section, const AnsiString& key) const;
  void EraseSection(const AnsiString& section);
  void DeleteKey(const AnsiString& section, const AnsiString& key);
  void ReadSections(TStringList& sections) const;
  void ReadSection(const AnsiString& section, TStringList& keys) const;

  // Parses INI text (Windows-1250 bytes); replaces what was held.
  void SetText(std::string_view text);
  AnsiString Text() const;
  // Writes the file atomically; false when it could not be written (the old file stays).
  bool UpdateFile() const;

 private:
  // The implementation keeps sections and keys in file order.
  AnsiString fileName_;
};
