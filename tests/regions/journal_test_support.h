#pragma once
// Helpers of the journal tests: what a map's saved files hold, how its references stand, and
// the journal lines of edits written the way the program's editors write them.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "model/media_stream.h"
#include "platform/text/numbers.h"
#include "regions/journal_lines.h"
#include "regions/region.h"
#include "regions/region_files.h"
#include "tests/platform/files/scratch_folder.h"

// The region file and the media file the map saves now, in one text; the journal is left
// as it is.
inline std::string SavedFiles(TOblast& map) {
  TScratchFolder folder;
  const bool backup = map.BackupMap;
  const bool journal = map.KeepJournal;
  map.BackupMap = false;
  map.KeepJournal = false;
  const bool saved = map.Save(folder.Path());
  map.BackupMap = backup;
  map.KeepJournal = journal;
  if (!saved) return "<not saved>";
  return ReadNative(MapFilePath(folder.Path(), map.FileStem, RegionFileExtension)) + "\n<media>\n" +
         ReadNative(MapFilePath(folder.Path(), map.FileStem, MediaFileExtension));
}

// The ways at each place (by ID, sorted) and the ends of each way: what the files do not show.
inline std::string References(TOblast& map) {
  std::string text;
  for (TUzel* place = map.Places->First(); place != nullptr; place = map.Places->Next()) {
    std::vector<int32_t> ways;
    for (const THrana* way : place->Ways) ways.push_back(way->ID);
    std::sort(ways.begin(), ways.end());
    text += "place " + std::to_string(place->ID) + ":";
    for (int32_t id : ways) text += " " + std::to_string(id);
    text += "\n";
  }
  for (THrana* way = map.Ways->First(); way != nullptr; way = map.Ways->Next()) {
    text += "way " + std::to_string(way->ID) + ": " + std::to_string(way->Place1 ? way->Place1->ID : -1) + "/" +
            std::to_string(way->Place1Id) + " " + std::to_string(way->Place2 ? way->Place2->ID : -1) + "/" +
            std::to_string(way->Place2Id) + "\n";
  }
  return text;
}

// Writes edits and their journal lines as the editors do.
class TJournalWriter {
 public:
  explicit TJournalWriter(TOblast& map) : map_(map) {}

  // "ZACATEK", the body's lines and "KONEC"; the "ZACATEK" alone is dropped again.
  void Group(const std::function<void()>& body) {
    map_.AddJournalEntry(AnsiString(JournalGroupStart));
    const int opened = map_.Journal.Count();
    body();
    if (map_.Journal.Count() == opened) {
      map_.DropLastJournalEntry();
    } else {
      map_.AddJournalEntry(AnsiString(JournalGroupEnd));
    }
  }

  void Change(const AnsiString& before, const AnsiString& after) {
    map_.AddJournalEntry(AnsiString(JournalChangePrefix) + before + AnsiString(JournalChangeSeparator) + after);
  }

  // A place edited in its dialog, placed by name again when its name changed.
  void ChangePlace(TUzel& place, const std::function<void(TUzel&)>& edit) {
    const AnsiString before = place.ToText();
    const AnsiString name = place.DisplayName();
    edit(place);
    if (place.DisplayName() != name) {
      map_.Places->Remove(&place);
      map_.Places->InsertSortedByName(&place);
    }
    Change(before, place.ToText());
  }
  void ChangeWay(THrana& way, const std::function<void(THrana&)>& edit) {
    const AnsiString before = way.ToText();
    edit(way);
    Change(before, way.ToText());
  }
  void ChangeObject(TEntita& object, const std::function<void(TEntita&)>& edit) {
    const AnsiString before = object.ToText();
    edit(object);
    Change(before, object.ToText());
  }
  void ChangeMedia(TData& item, const std::function<void(TData&)>& edit) {
    const AnsiString before = item.ToText();
    edit(item);
    Change(before, item.ToText());
  }
  void ChangeJoins(const AnsiString& joinText) {
    const AnsiString before = map_.Joins->ToText();
    map_.Joins->Parse(joinText);
    map_.AddJournalEntry(AnsiString(JournalJoinChangePrefix) + before + AnsiString(JournalChangeSeparator) +
                         map_.Joins->ToText());
  }

  TUzel* CreatePlace(const AnsiString& name, double longitude, double latitude) {
    auto place = std::make_unique<TUzel>();
    place->ID = map_.Places->MaxId() + 1;
    place->Name = name;
    place->Longitude = longitude;
    place->Latitude = latitude;
    map_.Places->InsertSortedByName(place.get());
    Created(place->ToText());
    return place.release();
  }
  THrana* CreateWay(TUzel& from, TUzel& to, double length) {
    auto way = std::make_unique<THrana>();
    way->ID = map_.Ways->MaxId() + 1;
    way->SetPlace(1, &from);
    way->SetPlace(2, &to);
    way->Place1Id = from.ID;
    way->Place2Id = to.ID;
    way->Length = length;
    from.AddWay(way.get());
    to.AddWay(way.get());
    map_.Ways->Add(way.get());
    Created(way->ToText());
    return way.release();
  }
  TEntita* CreateObject(const AnsiString& name, double longitude, double latitude) {
    auto object = std::make_unique<TEntita>();
    object->ID = map_.Objects->MaxId() + 1;
    object->Name = name;
    object->Kind = okArea;
    object->NameDisplayMode = ndmMiddle;
    for (int i = 0; i < 3; ++i) object->Vertices->Add(longitude + i * 0.001, latitude + (i % 2) * 0.001);
    map_.Objects->Add(object.get());
    Created(object->ToText());
    return object.release();
  }
  // The file at path added as a new media item; null when it cannot be read.
  TData* CreateMedia(const AnsiString& path) {
    if (map_.MediaStream == nullptr) map_.MediaStream = TMediaStream::Create();
    auto item = std::make_unique<TData>();
    if (!item->AppendFile(*map_.MediaStream, path, map_.NextMediaId())) return nullptr;
    map_.Media->Add(item.get());
    Created(item->ToText());
    return item.release();
  }
  // The split tool: a new place on the way, the way cut there, as one group.
  THrana* SplitWay(THrana& way, const AnsiString& placeName) {
    THrana* rest = nullptr;
    Group([&] {
      // Off the middle by a step of its own, so that two splits never share a position.
      const double longitude =
          (way.Place1->Longitude + way.Place2->Longitude) / 2 + 0.0001 + map_.Places->MaxId() * 1e-7;
      const double latitude = (way.Place1->Latitude + way.Place2->Latitude) / 2;
      TUzel* place = CreatePlace(placeName, longitude, latitude);
      const AnsiString before = way.ToText();
      rest = map_.SplitWayAtPlace(&way, place, way.Length / 2, way.TimeThere / 2, way.TimeBack / 2);
      Change(before, way.ToText());
      Created(rest->ToText());
    });
    return rest;
  }

 private:
  void Created(const AnsiString& record) { map_.AddJournalEntry(AnsiString(JournalCreatePrefix) + record); }

  TOblast& map_;
};

// Undoes (or redoes) until there is nothing left; the number of steps.
inline int UndoAll(TOblast& map) {
  int steps = 0;
  int32_t kind = 0;
  while (map.JournalPosition >= 0) {
    map.Undo(nullptr, kind);
    ++steps;
  }
  return steps;
}
inline int RedoAll(TOblast& map) {
  int steps = 0;
  int32_t kind = 0;
  while (map.JournalPosition < map.Journal.Count() - 1) {
    map.Redo(nullptr, kind);
    ++steps;
  }
  return steps;
}
