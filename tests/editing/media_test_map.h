#pragma once
// A small map with media for the media tests: two winter photos, a summer photo, a plain and
// an RTF text, the first photo shown by two places, and files to attach in a scratch folder.

#include <map>
#include <memory>
#include <string>

#include "model/media_item.h"
#include "model/media_stream.h"
#include "model/place.h"
#include "regions/region.h"
#include "tests/platform/files/scratch_folder.h"
#include "tests/support/region_builder.h"

class TMediaTestMap {
 public:
  TScratchFolder folder;
  std::unique_ptr<TOblast> map = std::make_unique<TOblast>();

  // IDs 1 a.jpg, 2 b.txt, 3 leto.jpg (summer), 4 c.rtf, 5 d.jpg; places 1 and 2 show a.jpg.
  TMediaTestMap() {
    map->SetFileName("8");
    map->ID = 8;
    map->BackupMap = false;
    map->KeepJournal = false;
    AddTestPlace(*map, 1, "Alpha", 16.1, 49.1)->MediaIds = {1, 5};
    AddTestPlace(*map, 2, "Beta", 16.2, 49.1)->MediaIds = {1};
    AddTestPlace(*map, 3, "Gama", 16.3, 49.1)->MediaIds = {4};
    Add(1, "a.jpg", mkWinterPhoto, "photo A bytes");
    Add(2, "b.txt", mkPlainText, "plain text");
    Add(3, "leto.jpg", mkSummerPhoto, "summer");
    Add(4, "c.rtf", mkRtfText, "{\\rtf1 rich}");
    Add(5, "d.jpg", mkWinterPhoto, "photo D");
    map->Media->Item(0)->Description = "first photo";
    map->LinkReferences(nullptr, 0);
  }

  void Add(int32_t id, const char* name, int32_t kind, const std::string& bytes) {
    AddTestMedia(*map, id, name, kind, bytes);
    bytes_[id] = bytes;
  }

  // A file to attach, with its path.
  AnsiString File(const char* name, const std::string& bytes) const {
    WriteNative(folder / name, bytes);
    return folder / name;
  }

  TData* Item(int32_t id) const {
    for (int32_t i = 0; i < map->Media->Count(); ++i)
      if (map->Media->Item(i)->ID == id) return map->Media->Item(i);
    return nullptr;
  }

  TUzel* Place(int32_t id) const {
    for (TUzel* place : *map->Places)
      if (place->ID == id) return place;
    return nullptr;
  }

  static std::string BytesOf(const TOblast& region, const TData& item) {
    std::string bytes;
    if (region.MediaStream == nullptr || !region.MediaStream->ReadRange(item.Offset, item.Size, bytes)) return "<none>";
    return bytes;
  }
  std::string BytesOf(const TData& item) const { return BytesOf(*map, item); }

  // The bytes each item was made with, unless told otherwise.
  std::map<int32_t, std::string>& Expected() { return bytes_; }

  // Every item's bytes read from the stream, against what each should hold.
  std::map<int32_t, std::string> Actual() const {
    std::map<int32_t, std::string> actual;
    for (int32_t i = 0; i < map->Media->Count(); ++i) actual[map->Media->Item(i)->ID] = BytesOf(*map->Media->Item(i));
    return actual;
  }

  std::vector<std::string> JournalLines() const {
    std::vector<std::string> lines;
    for (const AnsiString& line : map->Journal) lines.push_back(line);
    return lines;
  }

 private:
  std::map<int32_t, std::string> bytes_;
};
