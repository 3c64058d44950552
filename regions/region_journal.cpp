// Appending to the edit journal, dropping its last line, and writing it to the journal file.

#include <algorithm>
#include <optional>
#include <string>

#include "platform/files/atomic_file.h"
#include "platform/files/file_io.h"
#include "platform/files/file_system.h"
#include "regions/journal_append.h"
#include "regions/journal_elements.h"
#include "regions/journal_lines.h"
#include "regions/region.h"
#include "regions/region_files.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Where a deletion line's element stands now, before the writer takes it out.
int32_t ListIndexOfDeleted(TOblast& map, std::string_view line) {
  const TJournalLine parsed = ParseJournalLine(line);
  if (parsed.Action != TJournalAction::Delete) return -1;
  const int32_t id = RecordId(parsed.Record, RecordPrefixOf(parsed.Element), -1);
  switch (parsed.Element) {
    case TJournalElement::Place: return IndexInList(*map.Places, map.Places->FindById(id));
    case TJournalElement::Way: return IndexInList(*map.Ways, map.Ways->FindById(id));
    case TJournalElement::Object: return IndexInList(*map.Objects, map.Objects->FindById(id));
    default: return -1;
  }
}

void DropRedoTail(TOblast& map) {
  const int keep = std::max(map.JournalPosition + 1, 0);
  while (map.Journal.Count() > keep) {
    map.Journal.Delete(map.Journal.Count() - 1);
    map.JournalListIndex.pop_back();
  }
}

// The lines the journal file gets: the applied ones, without group markers and without the
// groups that are never written.
std::string LinesToWrite(const TOblast& map) {
  std::string text;
  bool silent = false;
  const int last = std::min(map.JournalPosition, map.Journal.Count() - 1);
  for (int i = 0; i <= last; ++i) {
    const AnsiString& line = map.Journal[i];
    if (line == JournalSilentGroupStart) {
      silent = true;
    } else if (line == JournalSilentGroupEnd) {
      silent = false;
    } else if (!silent && line != JournalGroupStart && line != JournalGroupEnd) {
      text += line;
      text += kLineEnd;
    }
  }
  return text;
}

}  // namespace

void SyncJournalListIndex(TOblast& map) {
  if (map.JournalListIndex.size() != static_cast<size_t>(map.Journal.Count())) {
    map.JournalListIndex.assign(static_cast<size_t>(map.Journal.Count()), -1);
  }
}

void AppendJournalLine(TOblast& map, AnsiString line, int32_t listIndex) {
  SyncJournalListIndex(map);
  DropRedoTail(map);
  map.Journal.Add(std::move(line));
  map.JournalListIndex.push_back(listIndex);
  map.JournalPosition = map.Journal.Count() - 1;
}

void TOblast::AddJournalEntry(const AnsiString& line) { AppendJournalLine(*this, line, ListIndexOfDeleted(*this, line)); }

void TOblast::DropLastJournalEntry() {
  SyncJournalListIndex(*this);
  DropRedoTail(*this);
  if (Journal.Count() > 0) {
    Journal.Delete(Journal.Count() - 1);
    JournalListIndex.pop_back();
  }
  JournalPosition = Journal.Count() - 1;
}

bool TOblast::SaveJournal(const AnsiString& folder) {
  if (!KeepJournal) return true;
  const std::string lines = LinesToWrite(*this);
  const AnsiString path = MapFilePath(folder, FileStem, JournalFileExtension);
  if (!lines.empty()) {
    std::string text;
    if (FileExists(path)) {
      std::optional<std::string> old = ReadFileBytes(path);
      if (!old) return false;
      text = std::move(*old);
      // A last line cut short by an earlier crash must not swallow the first new one.
      if (!text.empty() && text.back() != '\n') text += kLineEnd;
    }
    text += lines;
    if (!WriteFileAtomic(path, text)) return false;
  }
  Journal.Clear();
  JournalListIndex.clear();
  if (BackupMap && FileExists(path) && ForceDirectories(BackupFolderPath(folder))) {
    CopyFile(path, BackupFilePath(folder, FileStem, JournalFileExtension), true);
  }
  return true;
}
