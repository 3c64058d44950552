/*
 * Copies a media item's bytes aside before it is taken out, and later rebuilds the media stream
 * and list with the item in its old place. The memo links the two steps: it holds the list index,
 * the stream offset and size, and where the copy begins in the map's kept media. KeepMediaItem
 * must run while the item and its bytes are still in the map.
 */
#include "regions/journal_media.h"

#include <utility>
#include <vector>

#include "model/media_item.h"
#include "model/media_list.h"
#include "model/media_stream.h"
#include "regions/journal_elements.h"

namespace {

// The stream with size bytes of kept at keptOffset put in at offset; null when a range is
// missing or a copy fails.
std::unique_ptr<TMediaStream> StreamWithBytesAt(const TMediaStream* stream, int64_t offset, const TMediaStream& kept,
                                                int64_t keptOffset, int64_t size) {
  const int64_t length = stream != nullptr ? stream->Size() : 0;
  // Without a stream the length is 0, so only offset 0 passes. With 100 bytes, offset 40 and size
  // 10, the parts are 40, 10 and 60 bytes; the old stream is only read, so a failure leaves it
  // whole.
  if (offset < 0 || offset > length || !kept.Holds(keptOffset, size)) return nullptr;
  std::unique_ptr<TMediaStream> rebuilt = TMediaStream::Create();
  if (rebuilt == nullptr) return nullptr;
  if (stream != nullptr && !rebuilt->AppendRange(*stream, 0, offset)) return nullptr;
  if (!rebuilt->AppendRange(kept, keptOffset, size)) return nullptr;
  if (stream != nullptr && !rebuilt->AppendRange(*stream, offset, length - offset)) return nullptr;
  return rebuilt;
}

}  // namespace

void KeepMediaItem(TOblast& map, const TData& item, TJournalLineMemo& memo) {
  memo.ListIndex = MediaIndex(*map.Media, &item);
  // Compared before MediaSize is overwritten below. The offset is noted anew even when the copy is
  // reused, since other cuts may have moved the item.
  const bool sameBytesKept = memo.KeptOffset >= 0 && memo.MediaSize == item.Size;
  memo.MediaOffset = item.Offset;
  memo.MediaSize = item.Size;
  if (sameBytesKept) return;
  memo.KeptOffset = -1;
  if (map.MediaStream == nullptr || !map.MediaStream->Holds(item.Offset, item.Size)) return;
  if (map.JournalKeptMedia == nullptr) map.JournalKeptMedia = TMediaStream::Create();
  const int64_t at = map.JournalKeptMedia != nullptr ? map.JournalKeptMedia->Size() : 0;
  if (map.JournalKeptMedia != nullptr && map.JournalKeptMedia->AppendRange(*map.MediaStream, item.Offset, item.Size)) {
    memo.KeptOffset = at;
  } else {
    memo.MediaOffset = -1;  // nothing kept: the bytes cannot come back from here
  }
}

// KeptOffset is no test here: it is -1 too for an item whose bytes were not in the stream, which
// can still return to the list.
bool HasKeptMediaItem(const TJournalLineMemo& memo) { return memo.MediaOffset >= 0; }

bool RestoreMediaItem(TOblast& map, std::unique_ptr<TData> item, const TJournalLineMemo& memo) {
  if (!HasKeptMediaItem(memo) || FindMediaItem(*map.Media, item->ID) != nullptr) return false;
  if (memo.KeptOffset >= 0) {
    if (map.JournalKeptMedia == nullptr) return false;
    std::unique_ptr<TMediaStream> rebuilt = StreamWithBytesAt(map.MediaStream.get(), memo.MediaOffset,
                                                              *map.JournalKeptMedia, memo.KeptOffset, memo.MediaSize);
    if (rebuilt == nullptr) return false;
    map.MediaStream = std::move(rebuilt);
    // The reverse of the shift at the cut: what lay behind the bytes moves up again.
    for (int32_t i = 0; i < map.Media->Count(); ++i) {
      TData* other = map.Media->Item(i);
      // An item that stood at 50 behind 10 bytes cut at 40 now stands at 40, so an equal offset
      // must move too. The restored item is not in the list yet and keeps its offset.
      if (other != nullptr && other->Offset >= memo.MediaOffset) other->Offset += memo.MediaSize;
    }
  }
  item->Offset = memo.MediaOffset;
  item->Size = memo.MediaSize;
  InsertMediaAt(*map.Media, item.release(), memo.ListIndex);
  return true;
}

int32_t MediaIndex(const TUkazateleNaData& list, const TData* item) {
  for (int32_t i = 0; i < list.Count(); ++i) {
    if (list.Item(i) == item) return i;
  }
  return -1;
}

// Clear must leave the items alive, as the same pointers are added back.
void InsertMediaAt(TUkazateleNaData& list, TData* item, int32_t index) {
  std::vector<TData*> items;
  for (int32_t i = 0; i < list.Count(); ++i) items.push_back(list.Item(i));
  if (index < 0 || index > static_cast<int32_t>(items.size())) index = static_cast<int32_t>(items.size());
  items.insert(items.begin() + index, item);
  list.Clear();
  for (TData* each : items) list.Add(each);
}
