// The full reader and the merge reader.

#include <algorithm>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/atomic_file_set.h"
#include "platform/files/file_io.h"
#include "platform/files/native_path.h"
#include "platform/files/page_release.h"
#include "platform/text/numbers.h"
#include "regions/change_note.h"
#include "regions/region.h"
#include "regions/region_files.h"
#include "regions/region_record_reader.h"
#include "routing/route.h"
#include "routing/route_element_lookup.h"
#include "routing/route_record_reader.h"

namespace {

// The media file whole, or null when there is none or it cannot be read.
std::unique_ptr<TMediaStream> ReadMediaFile(const AnsiString& path) {
  FILE* in = std::fopen(NativePath(path).c_str(), "rb");
  if (in == nullptr) return nullptr;
  std::unique_ptr<TMediaStream> stream = TMediaStream::Create();
  const bool read = stream != nullptr && stream->AppendFrom(in) >= 0;
  std::fclose(in);
  return read ? std::move(stream) : nullptr;
}

// The media file's bytes behind every item the region file names belong to no save (a save
// cut short once left them); they are not carried on into later saves.
void DropUnnamedTail(TOblast& map) {
  if (map.MediaStream == nullptr) return;
  int64_t end = 0;
  for (int32_t i = 0; i < map.Media->Count(); ++i) {
    const TData* item = map.Media->Item(i);
    if (item == nullptr || !map.MediaStream->Holds(item->Offset, item->Size)) return;  // not ours to judge
    end = std::max(end, item->Offset + item->Size);
  }
  map.MediaStream->CutAfter(end);
}

int32_t NextMediaIdOf(const TUkazateleNaData& media) {
  int32_t highest = -1;
  for (int32_t i = 0; i < media.Count(); ++i) {
    if (const TData* item = media.Item(i); item != nullptr && item->ID > highest) highest = item->ID;
  }
  return highest + 1;
}

// Copies the bytes of the merged media items (those from index first on) from the other map's
// media file to the end of the map's own stream and points the items at the copies; an item
// whose bytes the other file lacks is dropped, since its offset means nothing here.
void TakeMergedMedia(TOblast& map, const AnsiString& otherMediaFile, int32_t first) {
  if (map.Media->Count() <= first) return;
  const std::unique_ptr<TMediaStream> other = ReadMediaFile(otherMediaFile);
  if (other != nullptr && map.MediaStream == nullptr) map.MediaStream = TMediaStream::Create();
  std::vector<TData*> lost;
  for (int32_t i = first; i < map.Media->Count(); ++i) {
    TData* item = map.Media->Item(i);
    const int64_t offset = map.MediaStream != nullptr ? map.MediaStream->Size() : 0;
    if (other != nullptr && map.MediaStream != nullptr &&
        map.MediaStream->AppendRange(*other, item->Offset, item->Size)) {
      item->Offset = offset;
    } else {
      lost.push_back(item);
    }
  }
  for (TData* item : lost) {
    map.Media->Remove(item);
    delete item;
  }
}

}  // namespace

std::unique_ptr<TTrasa> TOblast::Load(const AnsiString& folder, bool link, bool placesAndWays,
                                      const AnsiString& routeFileName, TProgressBar* progress, int share,
                                      TRegionFileState* state) {
  const TChangeNote changing(*this);
  TRegionFileState found = TRegionFileState::Whole;
  auto report = [state, &found] {
    if (state != nullptr) *state = found;
  };
  const bool regionFile = routeFileName.empty();
  // A save cut short between its renames is finished first, so the pair read is of one save.
  if (regionFile) CompleteInterruptedCommits(MapFilePath(folder, FileStem, RegionFileExtension));
  std::optional<std::string> bytes =
      ReadFileBytes(regionFile ? MapFilePath(folder, FileStem, RegionFileExtension) : routeFileName);
  if (!bytes) {
    found = TRegionFileState::Unreadable;
    report();
    return nullptr;
  }

  TRegionReadRules rules;
  rules.Header = regionFile;
  rules.PlacesAndWays = placesAndWays;
  rules.ReleaseReadBytes = true;
  const int readShare = share * 3 / 6;
  size_t routeAt = std::string_view::npos;
  std::exception_ptr failure;
  TRegionRecordReader reader(*this, rules);
  try {
    routeAt = reader.Read(*bytes, TProgressShare(progress, readShare));
  } catch (const EConvertError&) {
    failure = std::current_exception();  // what was read before it is kept and made whole
    found = TRegionFileState::Damaged;
  }
  if (!failure && reader.CutShort()) found = TRegionFileState::CutShort;
  if (routeAt != std::string_view::npos) {
    // The map part of a stand-alone route file ends here; its route record follows at routeAt.
    if (link && placesAndWays) LinkReferences(progress, share / 2);
    TRouteElementLookup lookup(*Places, *Ways);
    TRouteDataState route = TRouteDataState::Whole;
    std::unique_ptr<TTrasa> read = ReadRouteRecord(std::string_view(*bytes).substr(routeAt), lookup, &route);
    if (route == TRouteDataState::Truncated) found = TRegionFileState::CutShort;
    if (route == TRouteDataState::Damaged) found = TRegionFileState::Damaged;
    report();
    return read;
  }
  // A route file without its route section ended before its route.
  if (!regionFile && found == TRegionFileState::Whole) found = TRegionFileState::CutShort;
  report();
  bytes.reset();  // the file's bytes are not held while linking adds its own memory
  ReleaseFreeHeapPages();
  if (link) LinkReferences(progress, readShare);
  // Only a region file comes with a media file; a route file that ended before its route
  // keeps the map's own media, edited bytes included.
  if (regionFile) MediaStream = ReadMediaFile(MapFilePath(folder, FileStem, MediaFileExtension));
  ReleaseFreeHeapPages();  // what linking used
  if (failure) std::rethrow_exception(failure);
  if (regionFile) DropUnnamedTail(*this);
  return nullptr;
}

void TOblast::MergeRegionFile(TProgressBar* progress, int share, const AnsiString& folder, const AnsiString& mapNumber) {
  const TChangeNote changing(*this);
  CompleteInterruptedCommits(MapFilePath(folder, mapNumber, RegionFileExtension));
  const std::optional<std::string> bytes = ReadFileBytes(MapFilePath(folder, mapNumber, RegionFileExtension));
  if (!bytes) return;

  TRegionReadRules rules;
  rules.Header = false;
  rules.RepairLegacyText = false;
  rules.StopAtRoute = false;
  rules.DefaultNameModes = false;
  // New IDs above the map's own, so that neither a map with high IDs nor a second merge of
  // the same file gives two elements one ID.
  rules.Shift = {Places->MaxId() + 1, Ways->MaxId() + 1, NextMediaIdOf(*Media), Objects->MaxId() + 1};
  const int32_t ownMedia = Media->Count();
  std::exception_ptr failure;
  try {
    TRegionRecordReader(*this, rules).Read(*bytes, TProgressShare(progress, share * 5 / 6));
  } catch (const EConvertError&) {
    failure = std::current_exception();
  }
  TakeMergedMedia(*this, MapFilePath(folder, mapNumber, MediaFileExtension), ownMedia);
  UnlinkReferences();
  LinkReferences(progress, share / 6);
  if (failure) std::rethrow_exception(failure);
}
