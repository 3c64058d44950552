/*
 * Holds the settings of one backslash-separated key path in an INI file of its own. Reads are
 * answered from values_, loaded at construction. A change is applied to values_ at once and also
 * queued in pending_. Flush reads the file again, replays the queue over it and writes the result,
 * so what another instance saved meanwhile under other keys survives. The destructor flushes what
 * is left.
 */
#include "platform/settings/reg_ini_file.h"

#include <optional>
#include <string>

#include "platform/files/atomic_file.h"
#include "platform/files/file_io.h"
#include "platform/files/file_system.h"
#include "platform/files/folders.h"
#include "platform/files/path_names.h"
#include "platform/settings/settings_text.h"
#include "platform/text/numbers.h"

namespace {

// A settings file is small; reading stops here so that a runaway file cannot exhaust memory.
constexpr size_t MaxSettingsBytes = 16 * 1024 * 1024;

// Octal: the owner may read and write, nobody else may do either.
constexpr unsigned PrivateFileMode = 0600;
// A folder also needs the execute bit, or its owner could not enter it.
constexpr unsigned PrivateFolderMode = 0700;

// Parse skips ';' lines, so the header is not read back and does not pile up from one Flush to the
// next.
const char FileHeader[] =
    "; Settings of Snehostopy. UTF-8; in names and values \\\\ is a backslash, \\n a line feed,\n"
    "; \\r a carriage return and \\xHH the Windows-1250 byte HH.\n";

// One key component as a file or folder name.
AnsiString ComponentName(AnsiString component) {
  // A slash would split the name into folders, and "." or ".." would lead to another one: "a/b"
  // becomes "a_b".
  for (char& c : component)
    if (c == '/') c = '_';
  if (component == "." || component == "..") component = "_";
  return component;
}

}  // namespace

TRegIniFile::TRegIniFile(const AnsiString& keyPath) : TRegIniFile(keyPath, FileNameForKey(keyPath)) {}

TRegIniFile::TRegIniFile(const AnsiString& keyPath, const AnsiString& fileName)
    : keyPath_(keyPath), fileName_(fileName) {
  Load(fileName_, values_);
}

// A failure is lost here; a caller who needs to know must call Flush first.
TRegIniFile::~TRegIniFile() {
  try {
    Flush();
  } catch (...) {
    // Nothing can be reported from here; the file stays as it was.
  }
}

// Only the last two components count: "\Software\Foo\Bar" gives the file Bar.ini in the folder
// Foo, and paths that differ only further up share a file. Empty components, as before a leading
// backslash, are skipped. With no folder or no component the name is empty, and Flush then fails.
AnsiString TRegIniFile::FileNameForKey(const AnsiString& keyPath) {
  std::vector<AnsiString> components;
  size_t start = 0;
  while (start <= keyPath.size()) {
    size_t end = keyPath.find('\\', start);
    if (end == AnsiString::npos) end = keyPath.size();
    if (end > start) components.push_back(ComponentName(keyPath.substr(start, end - start)));
    start = end + 1;
  }
  AnsiString folder = UserConfigFolder();
  if (folder.empty() || components.empty()) return AnsiString();
  // The parts are joined straight on, so UserConfigFolder has to end with a delimiter.
  if (components.size() >= 2) folder += components[components.size() - 2] + PathDelim;
  return folder + components.back() + ".ini";
}

void TRegIniFile::Load(const AnsiString& fileName, TIniSections& into) {
  std::optional<std::string> bytes;
  if (!fileName.empty()) bytes = ReadFileBytes(fileName, MaxSettingsBytes);
  // With no bytes the empty text still clears whatever was held.
  into.Parse(bytes ? *bytes : std::string(), DecodeSettingsText);
}

// Used both for the values in memory and for the replay in Flush, so that the two come out alike.
void TRegIniFile::Apply(const TChange& change, TIniSections& to) {
  switch (change.Kind) {
    case TChangeKind::Write:
      to.Set(change.Section, change.Key, change.Value);
      break;
    case TChangeKind::DeleteKey:
      to.DeleteKey(change.Section, change.Key);
      break;
    case TChangeKind::EraseSection:
      to.EraseSection(change.Section);
      break;
  }
}

void TRegIniFile::Change(TChange change) {
  // Applied before the move below empties the change.
  Apply(change, values_);
  pending_.push_back(std::move(change));
}

AnsiString TRegIniFile::ReadString(const AnsiString& section, const AnsiString& key,
                                   const AnsiString& fallback) const {
  const AnsiString* value = values_.Find(section, key);
  return value != nullptr ? *value : fallback;
}

int TRegIniFile::ReadInteger(const AnsiString& section, const AnsiString& key, int fallback) const {
  const AnsiString* value = values_.Find(section, key);
  return value != nullptr ? StrToIntDef(*value, fallback) : fallback;
}

bool TRegIniFile::ReadBool(const AnsiString& section, const AnsiString& key, bool fallback) const {
  return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void TRegIniFile::WriteString(const AnsiString& section, const AnsiString& key, const AnsiString& value) {
  Change({TChangeKind::Write, section, key, value});
}

void TRegIniFile::WriteInteger(const AnsiString& section, const AnsiString& key, int value) {
  WriteString(section, key, IntToStr(value));
}

void TRegIniFile::WriteBool(const AnsiString& section, const AnsiString& key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

// True also for a section without keys, unlike TIniFile::SectionExists.
bool TRegIniFile::SectionExists(const AnsiString& section) const { return values_.HasSection(section); }

bool TRegIniFile::ValueExists(const AnsiString& section, const AnsiString& key) const {
  return values_.Find(section, key) != nullptr;
}

void TRegIniFile::ReadSection(const AnsiString& section, TStringList& keys) const {
  values_.KeyNames(section, keys);
}

// The queue keeps its order, so a key written after the erase survives the replay.
void TRegIniFile::EraseSection(const AnsiString& section) { Change({TChangeKind::EraseSection, section, {}, {}}); }

void TRegIniFile::DeleteKey(const AnsiString& section, const AnsiString& key) {
  Change({TChangeKind::DeleteKey, section, key, {}});
}

bool TRegIniFile::Flush() {
  if (pending_.empty()) return true;
  // The changes stay queued and can still be read from values_.
  if (fileName_.empty()) return false;
  TIniSections current;
  Load(fileName_, current);
  for (const TChange& change : pending_) Apply(change, current);
  AnsiString folder = ExtractFilePath(fileName_);
  if (!folder.empty() && !DirectoryExists(folder) && !ForceDirectories(folder, PrivateFolderMode)) return false;
  std::string text = FileHeader + current.Format(EncodeSettingsText, "\n");
  // A failure returns before the queue is cleared, so the next Flush tries the same changes again.
  if (!WriteFileAtomic(fileName_, text, PrivateFileMode)) return false;
  // From here reads also see what others had saved in the file.
  values_ = std::move(current);
  pending_.clear();
  return true;
}
