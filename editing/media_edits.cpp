#include "editing/media_edits.h"

#include <memory>

#include "model/media_item.h"
#include "model/media_list.h"
#include "model/media_stream.h"
#include "platform/files/path_names.h"
#include "regions/change_note.h"
#include "regions/journal_lines.h"
#include "regions/region.h"

namespace {

void Journal(TOblast& map, std::string_view prefix, const TData& item) {
  map.AddJournalEntry(AnsiString(prefix) + item.ToText());
}

// Starts a group; ending it drops the start again when nothing was written after it.
class TJournalGroup {
 public:
  explicit TJournalGroup(TOblast& map) : map_(map) {
    map_.AddJournalEntry(AnsiString(JournalGroupStart));
    lines_ = map_.Journal.Count();
  }
  TJournalGroup(const TJournalGroup&) = delete;
  TJournalGroup& operator=(const TJournalGroup&) = delete;
  ~TJournalGroup() {
    if (map_.Journal.Count() == lines_)
      map_.DropLastJournalEntry();
    else
      map_.AddJournalEntry(AnsiString(JournalGroupEnd));
  }

 private:
  TOblast& map_;
  int lines_ = 0;
};

// The file's bytes take the place of the item's; false, with item and stream as they were,
// when the file cannot be read.
bool ReplaceMediaBytes(TOblast& map, TData& item, const AnsiString& path) {
  TData fresh = item;
  fresh.SourcePath.clear();  // the journal's line must name the file the bytes now come from
  if (!fresh.AppendFile(*map.MediaStream, path, item.ID)) return false;
  Journal(map, JournalDeletePrefix, item);
  const TData oldBytes = item;
  item = fresh;
  // Offsets move only when the old bytes really went (a merged map's item may lie elsewhere);
  // the new bytes lie behind them and move down too.
  if (oldBytes.CutFromStream(map.MediaStream)) map.ShiftMediaOffsets(&oldBytes);
  Journal(map, JournalCreatePrefix, item);
  return true;
}

bool NamesClash(const TData& a, const TData& b) {
  // A lookup of b's name would find a, or one of a's name would find b.
  const auto answersTo = [](const TData& item, const AnsiString& name) {
    return item.FileName == name || (item.IsPhoto() && name == item.FileName + ".jpg");
  };
  return answersTo(a, b.FileName) || answersTo(b, a.FileName);
}

}  // namespace

TMediaAttachResult AttachMediaFiles(TOblast& map, const TStringList& paths, const TMediaReplaceQuestion& ask) {
  TMediaAttachResult result;
  if (map.MediaStream == nullptr) return result;
  const TChangeNote changing(map);
  const TJournalGroup group(map);
  bool replaceAll = false;
  for (const AnsiString& path : paths) {
    const AnsiString name = ExtractFileName(path);
    if (TData* existing = map.Media->FindByName(name)) {
      if (!replaceAll) {
        const TMediaReplaceAnswer answer = ask ? ask(name) : TMediaReplaceAnswer::No;
        if (answer == TMediaReplaceAnswer::No) continue;
        replaceAll = answer == TMediaReplaceAnswer::All;
      }
      if (!ReplaceMediaBytes(map, *existing, path)) {
        result.UnreadableFile = path;
        break;
      }
      ++result.Replaced;
      continue;
    }
    auto item = std::make_unique<TData>();
    if (!item->AppendFile(*map.MediaStream, path, map.NextMediaId())) {
      result.UnreadableFile = path;
      break;
    }
    map.Media->Add(item.get());
    Journal(map, JournalCreatePrefix, *item.release());
    ++result.Added;
  }
  return result;
}

void RemoveMediaFromMap(TOblast& map, TData* item) {
  if (item == nullptr) return;
  const TChangeNote changing(map);
  {
    const TJournalGroup group(map);
    map.DetachMediaFromPlaces(item, true);
    // Journalled while its bytes are still in the stream, so that undo can keep them.
    Journal(map, JournalDeletePrefix, *item);
    if (item->CutFromStream(map.MediaStream)) map.ShiftMediaOffsets(item);
    map.Media->Remove(item);
  }
  delete item;
}

TMediaNameCheck CheckMediaName(const TUkazateleNaData& media, const TData& item, const AnsiString& name) {
  if (name.empty()) return TMediaNameCheck::Empty;
  TData renamed = item;
  renamed.FileName = name;
  for (int32_t i = 0; i < media.Count(); ++i) {
    const TData* other = media.Item(i);
    if (other != nullptr && other != &item && NamesClash(*other, renamed)) return TMediaNameCheck::Taken;
  }
  return TMediaNameCheck::Accepted;
}

void ChangeMediaDetail(TOblast& map, TData& item, const AnsiString& fileName, const AnsiString& description) {
  const AnsiString before = item.ToText();
  item.FileName = fileName;
  item.Description = description;
  map.AddJournalEntry(AnsiString(JournalChangePrefix) + before + AnsiString(JournalChangeSeparator) + item.ToText());
}
