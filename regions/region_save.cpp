// Saving a map: the region file and the media file are written in full to temporary files
// first and replace the old files only when both were written, so a crash or a full disk
// leaves the old pair in place.

#include <cstdio>
#include <optional>
#include <vector>

#include "model/tagged_field.h"
#include "platform/files/atomic_file.h"
#include "platform/files/file_system.h"
#include "platform/text/numbers.h"
#include "regions/list_walk.h"
#include "regions/region.h"
#include "regions/region_files.h"
#include "regions/region_sections.h"

namespace {

constexpr size_t kWriteBuffer = size_t{1} << 20;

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

// The section byte and the records; the last record ends the section. Nothing for no records.
template <class Element>
void WriteSection(uint8_t section, const std::vector<Element*>& elements, FILE* out) {
  if (elements.empty()) return;
  std::fputc(section, out);
  for (size_t i = 0; i < elements.size(); ++i) {
    elements[i]->WriteRecord(out, i + 1 < elements.size() ? uint8_t{ftNextRecord} : uint8_t{ftEndOfSection});
  }
}

std::vector<TData*> MediaItemsOf(const TUkazateleNaData& media) {
  std::vector<TData*> items;
  for (int32_t i = 0; i < media.Count(); ++i) {
    if (TData* item = media.Item(i)) items.push_back(item);
  }
  return items;
}

// Flushes what the stream still buffers; false when a write failed (a full disk shows here).
bool Flushed(const TAtomicFile& file) { return std::fflush(file.File()) == 0 && std::ferror(file.File()) == 0; }

}  // namespace

bool TOblast::Save(const AnsiString& folder) {
  TAtomicFile regionFile(MapFilePath(folder, FileStem, RegionFileExtension));
  if (!regionFile.IsOpen()) return false;
  std::setvbuf(regionFile.File(), nullptr, _IOFBF, kWriteBuffer);
  ComputeBoundingBox();
  WriteHeader(*this, regionFile.File());
  WriteSection(rsPlaces, ElementsOf(*Places), regionFile.File());
  WriteSection(rsWays, ElementsOf(*Ways), regionFile.File());
  WriteSection(rsMedia, MediaItemsOf(*Media), regionFile.File());
  WriteSection(rsObjects, ElementsOf(*Objects), regionFile.File());
  if (!Flushed(regionFile)) return false;

  std::optional<TAtomicFile> mediaFile;
  if (MediaStream != nullptr) {
    mediaFile.emplace(MapFilePath(folder, FileStem, MediaFileExtension));
    if (!mediaFile->IsOpen() || !MediaStream->CopyRangeTo(0, MediaStream->Size(), mediaFile->File()) ||
        !Flushed(*mediaFile)) {
      return false;
    }
  }
  // The media file goes first: the old region file still fits a media file that only grew.
  if (mediaFile && !mediaFile->Commit()) return false;
  if (!regionFile.Commit()) return false;

  if (BackupMap && ForceDirectories(BackupFolderPath(folder))) {
    CopyFile(MapFilePath(folder, FileStem, RegionFileExtension), BackupFilePath(folder, FileStem, RegionFileExtension),
             true);
    if (mediaFile) {
      CopyFile(MapFilePath(folder, FileStem, MediaFileExtension), BackupFilePath(folder, FileStem, MediaFileExtension),
               true);
    }
  }
  return true;
}
