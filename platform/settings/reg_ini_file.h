#pragma once
// The stand-in for the registry object: the program's key "Software\<maker>\<edition>" is the
// file <config folder>/<maker>/<edition>.ini, private to the user (file 0600, folder 0700).
// Sections stand for subkeys and keys for values; names compare ASCII case-insensitively.
// The file is UTF-8 text with the escapes of settings_text.h, so every value comes back byte
// for byte. Writes are gathered in memory and go to disk, atomically, on Flush or when the
// object is destroyed; they are laid over the file as it is then, so two objects on the same
// key do not undo each other's changes.

#include <vector>

#include "platform/settings/ini_sections.h"
#include "platform/text/ansi_string.h"
#include "platform/text/string_list.h"

class TRegIniFile {
 public:
  explicit TRegIniFile(const AnsiString& keyPath);
  // The same store kept in an explicitly named file.
  TRegIniFile(const AnsiString& keyPath, const AnsiString& fileName);
  ~TRegIniFile();
  TRegIniFile(const TRegIniFile&) = delete;
  TRegIniFile& operator=(const TRegIniFile&) = delete;

  // The file of a key: its last two components below UserConfigFolder(); empty when there
  // is no configuration folder.
  static AnsiString FileNameForKey(const AnsiString& keyPath);
  const AnsiString& KeyPath() const { return keyPath_; }
  const AnsiString& FileName() const { return fileName_; }

  // ReadInteger and ReadBool give the fallback for a missing value or one that is not a
  // number; ReadBool is false for 0 and true for any other number.
  AnsiString ReadString(const AnsiString& section, const AnsiString& key, const AnsiString& fallback) const;
  int ReadInteger(const AnsiString& section, const AnsiString& key, int fallback) const;
  bool ReadBool(const AnsiString& section, const AnsiString& key, bool fallback) const;
  void WriteString(const AnsiString& section, const AnsiString& key, const AnsiString& value);
  void WriteInteger(const AnsiString& section, const AnsiString& key, int value);
  void WriteBool(const AnsiString& section, const AnsiString& key, bool value);

  bool SectionExists(const AnsiString& section) const;
  bool ValueExists(const AnsiString& section, const AnsiString& key) const;
  // The value names of a section, in file order.
  void ReadSection(const AnsiString& section, TStringList& keys) const;
  void EraseSection(const AnsiString& section);
  void DeleteKey(const AnsiString& section, const AnsiString& key);

  // Writes the gathered changes; false when the file could not be written (the changes are
  // kept for the next try, the file stays as it was).
  bool Flush();

 private:
  enum class TChangeKind { Write, DeleteKey, EraseSection };
  struct TChange {
    TChangeKind Kind;
    AnsiString Section;
    AnsiString Key;
    AnsiString Value;
  };

  static void Load(const AnsiString& fileName, TIniSections& into);
  static void Apply(const TChange& change, TIniSections& to);
  void Change(TChange change);

  AnsiString keyPath_;
  AnsiString fileName_;
  TIniSections values_;
  std::vector<TChange> pending_;
};
