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
#include "regions/journal_media.h"
#include "regions/region.h"
#include "regions/region_files.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Where a deletion line's element stands now, before the writer takes it out; a media item's
// bytes are kept, as they are gone from the stream once the item is.
TJournalLineMemo MemoOfDeleted(TOblast& map, std::string_view line) {
  TJournalLineMemo memo;
  const TJournalLine parsed = ParseJournalLine(line);
  if (parsed.Action != TJournalAction::Delete) return memo;
  const int32_t id = RecordId(parsed.Record, RecordPrefixOf(parsed.Element), -1);
  switch (parsed.Element) {
    case TJournalElement::Place: memo.ListIndex = IndexInList(*map.Places, map.Places->FindById(id)); break;
    case TJournalElement::Way: memo.ListIndex = IndexInList(*map.Ways, map.Ways->FindById(id)); break;
    case TJournalElement::Object: memo.ListIndex = IndexInList(*map.Objects, map.Objects->FindById(id)); break;
    case TJournalElement::Media:
      if (const TData* item = FindMediaItem(*map.Media, id)) KeepMediaItem(map, *item, memo);
      break;
    case TJournalElement::None: break;
  }
  return memo;
}

void DropRedoTail(TOblast& map) {
  const int keep = std::max(map.JournalPosition + 1, 0);
  while (map.Journal.Count() > keep) {
    map.Journal.Delete(map.Journal.Count() - 1);
    map.JournalMemos.pop_back();
  }
}

void AppendLine(TOblast& map, AnsiString line, const TJournalLineMemo& memo) {
  SyncJournalMemos(map);
  DropRedoTail(map);
  map.Journal.Add(std::move(line));
  map.JournalMemos.push_back(memo);
  map.JournalPosition = map.Journal.Count() - 1;
  ++map.JournalAppends;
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

void SyncJournalMemos(TOblast& map) {
  if (map.JournalMemos.size() != static_cast<size_t>(map.Journal.Count())) {
    map.JournalMemos.assign(static_cast<size_t>(map.Journal.Count()), TJournalLineMemo{});
  }
}

void AppendJournalLine(TOblast& map, AnsiString line, int32_t listIndex) {
  TJournalLineMemo memo;
  memo.ListIndex = listIndex;
  AppendLine(map, std::move(line), memo);
}

void TOblast::AddJournalEntry(const AnsiString& line) { AppendLine(*this, line, MemoOfDeleted(*this, line)); }

void TOblast::DropLastJournalEntry() {
  SyncJournalMemos(*this);
  DropRedoTail(*this);
  if (Journal.Count() > 0) {
    Journal.Delete(Journal.Count() - 1);
    JournalMemos.pop_back();
    if (JournalAppends > 0) --JournalAppends;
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
  JournalMemos.clear();
  JournalKeptMedia.reset();
  if (BackupMap && FileExists(path) && ForceDirectories(BackupFolderPath(folder))) {
    CopyFile(path, BackupFilePath(folder, FileStem, JournalFileExtension), true);
  }
  return true;
}
