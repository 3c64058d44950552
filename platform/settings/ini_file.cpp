/*
 * Puts typed reads and writes over TIniSections for files whose bytes are used unchanged. Names
 * are trimmed before each lookup, because parsing stores them trimmed. Quotes are taken off only
 * on reading, so a loaded value still has them when the text is written back. Changes stay in
 * memory until UpdateFile writes the whole text.
 */
#include "platform/settings/ini_file.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/files/atomic_file.h"
#include "platform/files/file_io.h"
#include "platform/text/numbers.h"

namespace {

AnsiString AsWritten(std::string_view text) { return AnsiString(text); }

std::string AsStored(std::string_view text, bool /*isName*/) { return std::string(text); }

// Takes off one pair: "a b" in quotes gives a b, and two quotes alone give an empty value. The
// size check keeps a lone quote from being matched with itself.
AnsiString WithoutQuotes(const AnsiString& value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

}  // namespace

// The name is kept even when there is no file, so that UpdateFile can create it.
TIniFile::TIniFile(const AnsiString& fileName) : fileName_(fileName) {
  if (std::optional<std::string> bytes = ReadFileBytes(fileName)) SetText(*bytes);
}

AnsiString TIniFile::ReadString(const AnsiString& section, const AnsiString& key, const AnsiString& fallback) const {
  const AnsiString* value = sections_.Find(Trim(section), Trim(key));
  return value != nullptr ? WithoutQuotes(*value) : fallback;
}

int TIniFile::ReadInteger(const AnsiString& section, const AnsiString& key, int fallback) const {
  const AnsiString* value = sections_.Find(Trim(section), Trim(key));
  // Quotes go first, so a quoted 12 still reads as 12.
  return value != nullptr ? StrToIntDef(WithoutQuotes(*value), fallback) : fallback;
}

bool TIniFile::ReadBool(const AnsiString& section, const AnsiString& key, bool fallback) const {
  // The fallback travels as 1 or 0 and comes back unchanged for a missing key or a text that is no
  // number.
  return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void TIniFile::WriteString(const AnsiString& section, const AnsiString& key, const AnsiString& value) {
  AnsiString oneLine = value;
  // Each character is replaced singly: "\r\n" becomes two blanks.
  std::replace_if(oneLine.begin(), oneLine.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  sections_.Set(Trim(section), Trim(key), std::move(oneLine));
}

void TIniFile::WriteInteger(const AnsiString& section, const AnsiString& key, int value) {
  WriteString(section, key, IntToStr(value));
}

void TIniFile::WriteBool(const AnsiString& section, const AnsiString& key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

bool TIniFile::SectionExists(const AnsiString& section) const { return sections_.HasKeys(Trim(section)); }

bool TIniFile::ValueExists(const AnsiString& section, const AnsiString& key) const {
  return sections_.Find(Trim(section), Trim(key)) != nullptr;
}

void TIniFile::EraseSection(const AnsiString& section) { sections_.EraseSection(Trim(section)); }

void TIniFile::DeleteKey(const AnsiString& section, const AnsiString& key) {
  sections_.DeleteKey(Trim(section), Trim(key));
}

void TIniFile::ReadSections(TStringList& sections) const { sections_.SectionNames(sections); }

void TIniFile::ReadSection(const AnsiString& section, TStringList& keys) const {
  sections_.KeyNames(Trim(section), keys);
}

void TIniFile::SetText(std::string_view text) { sections_.Parse(text, AsWritten); }

AnsiString TIniFile::Text() const { return sections_.Format(AsStored, "\r\n"); }

// An INI made without a file name has nowhere to go and gives false.
bool TIniFile::UpdateFile() const { return !fileName_.empty() && WriteFileAtomic(fileName_, Text()); }
