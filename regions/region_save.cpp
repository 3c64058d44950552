// Saving a map: the region file and the media file are written in full to temporary files
// first and replace the old files together, only when both were written, so a crash or a
// full disk leaves the old pair or the new one; then the backup pair likewise, and the edit
// journal is appended.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdio_ext.h>
#include <future>
#include <new>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "model/tagged_field.h"
#include "platform/files/atomic_file.h"
#include "platform/files/atomic_file_set.h"
#include "platform/files/file_system.h"
#include "platform/text/numbers.h"
#include "regions/list_walk.h"
#include "regions/region.h"
#include "regions/region_files.h"
#include "regions/region_sections.h"

namespace {

constexpr size_t kWriteBuffer = size_t{1} << 20;
constexpr size_t kMaxFormatThreads = 8;
constexpr size_t kMinRecordsPerPart = 2000;

void WriteHeader(const TOblast& map, FILE* out) {
  std::fputc(rsHeader, out);
  WriteTaggedField(rhId, IntToStr(map.ID), ftNextField, out);
  WriteTaggedField(rhCountry, IntToStr(map.CountryCode), ftNextField, out);
  WriteTaggedField(rhName, map.Name, ftNextField, out);
  WriteTaggedField(rhAdminName, map.AdminName, ftNextField, out);
  WriteTaggedField(rhAdminEmail, map.AdminEmail, ftNextField, out);
  WriteTaggedField(rhNote, map.Note, ftNextField, out);
  // Counts of what is written, not the members, which keep what was read.
  WriteTaggedField(rhPlaceCount, IntToStr(map.Places->Count()), ftNextField, out);
  WriteTaggedField(rhWayCount, IntToStr(map.Ways->Count()), ftNextField, out);
  WriteTaggedField(rhSummerPhotoCount, IntToStr(map.Media->SummerPhotoCount()), ftNextField, out);
  WriteTaggedField(rhWinterPhotoCount, IntToStr(map.Media->WinterPhotoCount()), ftNextField, out);
  WriteTaggedField(rhTextCount, IntToStr(map.Media->TextCount()), ftNextField, out);
  WriteTaggedField(rhObjectCount, IntToStr(map.Objects->Count()), ftNextField, out);
  WriteTaggedField(rhWest, FloatToStr(map.West), ftNextField, out);
  WriteTaggedField(rhNorth, FloatToStr(map.North), ftNextField, out);
  WriteTaggedField(rhEast, FloatToStr(map.East), ftNextField, out);
  WriteTaggedField(rhSouth, FloatToStr(map.South), ftNextField, out);
  WriteTaggedField(rhKeyword, map.KeywordText, ftNextField, out);
  WriteTaggedField(rhJoins, map.Joins->ToText(), ftEndOfSection, out);
}

// The records of elements[first, last); the last record of the section ends it.
template <class Element>
std::string FormatRecords(const std::vector<Element*>& elements, size_t first, size_t last) {
  char* buffer = nullptr;
  size_t size = 0;
  FILE* out = open_memstream(&buffer, &size);
  if (out == nullptr) throw std::bad_alloc();
  __fsetlocking(out, FSETLOCKING_BYCALLER);  // one thread owns it; records write it byte by byte
  for (size_t i = first; i < last; ++i) {
    elements[i]->WriteRecord(out, i + 1 < elements.size() ? uint8_t{ftNextRecord} : uint8_t{ftEndOfSection});
  }
  std::fclose(out);
  std::string bytes(buffer, size);
  std::free(buffer);
  return bytes;
}

// One section's records, formatted in the background from construction on. Turning numbers
// into text is most of the work of a save, so all sections are formatted at once, a large one
// in parts on several threads (the records only read their elements), while the parts are
// written in order as they become ready.
template <class Element>
class TFormattedSection {
 public:
  TFormattedSection(uint8_t section, const std::vector<Element*>& elements)
      : section_(section), elements_(elements) {
    if (elements.empty()) return;
    const size_t threads = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMaxFormatThreads);
    const size_t parts = std::clamp<size_t>(elements.size() / kMinRecordsPerPart, 1, threads);
    for (size_t part = 0; part < parts; ++part) {
      const size_t first = elements.size() * part / parts;
      const size_t last = elements.size() * (part + 1) / parts;
      parts_.push_back(std::async(parts > 1 ? std::launch::async : std::launch::deferred,
                                  [this, first, last] { return FormatRecords(elements_, first, last); }));
    }
  }

  // The section byte and the records; nothing for a section without records. Each part goes
  // to the disk while the next ones are formatted.
  void WriteTo(TAtomicFile& file) {
    if (elements_.empty()) return;
    std::fputc(section_, file.File());
    for (auto& part : parts_) {
      file.Write(part.get());
      file.StartWriteback();
    }
  }

 private:
  uint8_t section_;
  const std::vector<Element*>& elements_;
  std::vector<std::future<std::string>> parts_;
};

std::vector<TData*> MediaItemsOf(const TUkazateleNaData& media) {
  std::vector<TData*> items;
  for (int32_t i = 0; i < media.Count(); ++i) {
    if (TData* item = media.Item(i)) items.push_back(item);
  }
  return items;
}

// Flushes what the stream still buffers; false when a write failed (a full disk shows here).
bool Flushed(const TAtomicFile& file) { return std::fflush(file.File()) == 0 && std::ferror(file.File()) == 0; }

// The backups of the pair just saved, as one pair, so that a backup region file never meets
// a media file of another save. A backup that fails is not reported.
void SaveBackupPair(const AnsiString& folder, const AnsiString& stem, bool withMedia) {
  const AnsiString backupFolder = BackupFolderPath(folder);
  if (!ForceDirectories(backupFolder) || !CompleteInterruptedCommits(MapFilePath(backupFolder, stem, RegionFileExtension)))
    return;
  std::optional<TAtomicFile> media;
  if (withMedia) {
    media.emplace(MapFilePath(backupFolder, stem, MediaFileExtension));
    if (!CopyFileInto(MapFilePath(folder, stem, MediaFileExtension), *media)) return;
  }
  TAtomicFile region(MapFilePath(backupFolder, stem, RegionFileExtension));
  if (!CopyFileInto(MapFilePath(folder, stem, RegionFileExtension), region)) return;
  std::vector<TAtomicFile*> pair;
  if (media) pair.push_back(&*media);
  pair.push_back(&region);
  CommitTogether(pair);
}

}  // namespace

bool TOblast::Save(const AnsiString& folder) {
  // Replacing a file through its folder would get past its own protection.
  if (FileIsReadOnly(MapFilePath(folder, FileStem, RegionFileExtension)) ||
      (MediaStream != nullptr && FileIsReadOnly(MapFilePath(folder, FileStem, MediaFileExtension))))
    return false;
  // What a killed save left here goes first; a pair whose commit cannot be finished must not
  // be finished later over this save's files.
  RemoveInterruptedWrites(folder);
  if (BackupMap && DirectoryExists(BackupFolderPath(folder))) RemoveInterruptedWrites(BackupFolderPath(folder));
  if (!CompleteInterruptedCommits(MapFilePath(folder, FileStem, RegionFileExtension))) return false;
  TAtomicFile regionFile(MapFilePath(folder, FileStem, RegionFileExtension));
  if (!regionFile.IsOpen()) return false;
  __fsetlocking(regionFile.File(), FSETLOCKING_BYCALLER);
  std::setvbuf(regionFile.File(), nullptr, _IOFBF, kWriteBuffer);
  const std::vector<TUzel*> places = ElementsOf(*Places);
  const std::vector<THrana*> ways = ElementsOf(*Ways);
  const std::vector<TData*> media = MediaItemsOf(*Media);
  const std::vector<TEntita*> objects = ElementsOf(*Objects);
  TFormattedSection placeRecords(rsPlaces, places);
  TFormattedSection wayRecords(rsWays, ways);
  TFormattedSection mediaRecords(rsMedia, media);
  TFormattedSection objectRecords(rsObjects, objects);
  // The header's box is computed while the records are formatted; they do not depend on it.
  ComputeBoundingBox();
  WriteHeader(*this, regionFile.File());
  placeRecords.WriteTo(regionFile);
  wayRecords.WriteTo(regionFile);
  mediaRecords.WriteTo(regionFile);
  objectRecords.WriteTo(regionFile);
  if (!Flushed(regionFile)) return false;

  std::optional<TAtomicFile> mediaFile;
  if (MediaStream != nullptr) {
    mediaFile.emplace(MapFilePath(folder, FileStem, MediaFileExtension));
    if (!mediaFile->IsOpen() || !MediaStream->CopyRangeTo(0, MediaStream->Size(), mediaFile->File()) ||
        !Flushed(*mediaFile)) {
      return false;
    }
  }
  // The two files are one save: a reader finds both old or both new.
  std::vector<TAtomicFile*> pair;
  if (mediaFile) pair.push_back(&*mediaFile);
  pair.push_back(&regionFile);
  if (!CommitTogether(pair)) return false;

  if (BackupMap) SaveBackupPair(folder, FileStem, mediaFile.has_value());
  // A journal that cannot be written stays in memory for the next save, and the save says so.
  return SaveJournal(folder);
}
