#pragma once
// Sections of keys and values in file order, the common core of the INI reader and the
// settings store. Names compare ASCII case-insensitively; a name keeps the spelling it was
// first given.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/text/ansi_string.h"
#include "platform/text/string_list.h"

class TIniSections {
 public:
  // Turns a name or value as written in the file into the program's text, and back.
  using Decoder = AnsiString (*)(std::string_view fileText);
  using Encoder = std::string (*)(std::string_view text, bool isName);

  // The value of the first such key; nullptr when absent.
  const AnsiString* Find(std::string_view section, std::string_view key) const;
  // Changes the first such key, or appends it (and the section) at the end.
  void Set(std::string_view section, std::string_view key, AnsiString value);
  bool HasSection(std::string_view section) const;
  bool HasKeys(std::string_view section) const;
  void EraseSection(std::string_view section);
  void DeleteKey(std::string_view section, std::string_view key);
  void SectionNames(TStringList& names) const;
  void KeyNames(std::string_view section, TStringList& keys) const;

  // Reads "[section]" and "key=value" lines ("\r\n" or "\n"): blanks around names and values
  // trimmed, ';' lines, blank lines, lines before the first section and lines without "="
  // skipped; of duplicate keys the first counts, repeated sections are merged.
  void Parse(std::string_view text, Decoder decode);
  // Every section and key in order, each line ended by newline, a blank line between sections.
  std::string Format(Encoder encode, std::string_view newline) const;

 private:
  struct TEntry {
    AnsiString Key;
    AnsiString Value;
  };
  struct TSection {
    AnsiString Name;
    std::vector<TEntry> Entries;
    std::unordered_map<std::string, size_t> Index;  // folded key -> first entry
    void Reindex();
  };

  static std::string FoldName(std::string_view name);
  const TSection* FindSection(std::string_view name) const;
  size_t AddSection(std::string_view name);  // index of the found or new section
  void ReindexSections();

  std::vector<TSection> sections_;
  std::unordered_map<std::string, size_t> sectionIndex_;  // folded name -> section
};
