// Replaying a journal file onto a map that may be a newer copy of the one it was written for:
// places are matched by position, ways by their end places, created elements renumbered when
// their IDs are taken, and a change is applied field by field only where the map still holds
// the value the user changed.

#include <memory>
#include <utility>
#include <vector>

#include "model/one_line_record.h"
#include "platform/files/file_io.h"
#include "platform/ui/progress_bar.h"
#include "regions/change_note.h"
#include "regions/journal_append.h"
#include "regions/journal_elements.h"
#include "regions/journal_lines.h"
#include "regions/leaving_places.h"
#include "regions/region.h"
#include "regions/region_files.h"

namespace {

// How far a journal's place may lie from the map's place it is taken for. Without a bound a
// line whose place the map no longer has would act on whatever place is nearest.
constexpr double kMatchDistanceKm = 0.1;

// The fields the three-way rule compares, by the records' field numbers.
const std::vector<int> kPlaceFields = {1, 2, 4, 5, 3, 7, 14, 15, 8, 6, 9, 13, 11, 10, 12};
// Name, length, note, texts, way type, main codes, the hiking (17), cycle (19) and ski (20)
// lists, shape and profile; end places are merged apart, times and the special field not.
const std::vector<int> kWayFields = {21, 3, 7, 12, 16, 14, 18, 13, 4, 5, 6, 10, 17, 19, 20, 9, 8};
const std::vector<int> kObjectFields = {1, 5, 2, 3, 6, 4};
const std::vector<int> kMediaFields = {4, 5, 3};

// A journal ID and the ID its element got in the map.
struct TID {
  int32_t JournalId;
  int32_t MapId;
};

class TJournalReplay {
 public:
  TJournalReplay(TOblast& map, TTrasa* route) : map_(map), route_(route) {}

  void Apply(std::string_view text) {
    const TJournalLine line = ParseJournalLine(text);
    switch (line.Action) {
      case TJournalAction::Create: Create(line.Element, line.Record); break;
      case TJournalAction::Delete: Delete(line.Element, line.Record); break;
      case TJournalAction::Change: Change(line.Element, line.OldRecord, line.NewRecord); break;
      case TJournalAction::JoinChange: ChangeJoins(line.OldRecord, line.NewRecord); break;
      case TJournalAction::Other: break;
    }
  }

  bool Changed() const { return !applied_.empty(); }

  // What was applied, as lines that undo and redo act on with the map's own IDs.
  void JournalApplied() {
    AppendJournalLine(map_, AnsiString(JournalSilentGroupStart), -1);
    for (auto& [line, listIndex] : applied_) AppendJournalLine(map_, std::move(line), listIndex);
    AppendJournalLine(map_, AnsiString(JournalSilentGroupEnd), -1);
  }

 private:
  std::vector<TID>& Remaps(TJournalElement element) {
    switch (element) {
      case TJournalElement::Place: return placeIds_;
      case TJournalElement::Way: return wayIds_;
      default: return objectIds_;
    }
  }

  int32_t Remapped(TJournalElement element, int32_t id) {
    for (const TID& pair : Remaps(element)) {
      if (pair.JournalId == id) return pair.MapId;
    }
    return id;
  }

  // A created element whose ID the map has already gets the highest ID plus one.
  template <class List, class Element>
  void GiveFreeId(TJournalElement element, List& list, Element& created) {
    const int32_t journalId = created.ID;
    created.ID = Remapped(element, journalId);
    if (list.FindById(created.ID) == nullptr) return;
    created.ID = list.MaxId() + 1;
    Remaps(element).push_back({journalId, created.ID});
  }

  void Applied(AnsiString prefix, const AnsiString& record, int32_t listIndex = -1) {
    applied_.emplace_back(prefix + record, listIndex);
  }

  void Create(TJournalElement element, std::string_view record) {
    switch (element) {
      case TJournalElement::Place: {
        std::unique_ptr<TUzel> place = ParsePlaceRecord(record, *map_.Media);
        if (place == nullptr) return;
        GiveFreeId(element, *map_.Places, *place);
        map_.Places->InsertSortedByName(place.get());
        Applied(AnsiString(JournalCreatePrefix), place.release()->ToText());
        return;
      }
      case TJournalElement::Way: {
        std::unique_ptr<THrana> way = ParseWayRecord(record, *map_.Places, kMatchDistanceKm);
        if (way == nullptr || !HasBothEnds(*way)) return;
        GiveFreeId(element, *map_.Ways, *way);
        AttachWay(*way);
        map_.Ways->Add(way.get());
        Applied(AnsiString(JournalCreatePrefix), way.release()->ToText());
        return;
      }
      case TJournalElement::Object: {
        std::unique_ptr<TEntita> object = ParseObjectRecord(record);
        if (object == nullptr) return;
        GiveFreeId(element, *map_.Objects, *object);
        map_.Objects->Add(object.get());
        Applied(AnsiString(JournalCreatePrefix), object.release()->ToText());
        return;
      }
      case TJournalElement::Media: {
        std::unique_ptr<TData> item = ParseMediaRecord(record);
        TData* imported = item.get();
        if (item != nullptr && ImportMediaItem(map_, std::move(item))) {
          Applied(AnsiString(JournalCreatePrefix), imported->ToText());
        }
        return;
      }
      case TJournalElement::None: return;
    }
  }

  // The map's way that a journal way stands for: one of the ways at its end place 1 that
  // reach its end place 2, the one with its ID when there is one, else the first.
  THrana* MatchingWay(const THrana& journalWay) {
    if (!HasBothEnds(journalWay)) return nullptr;
    THrana* first = nullptr;
    for (THrana* way : journalWay.Place1->Ways) {
      if (way == nullptr || (way->Place1 != journalWay.Place2 && way->Place2 != journalWay.Place2)) continue;
      if (way->ID == journalWay.ID) return way;
      if (first == nullptr) first = way;
    }
    return first;
  }

  std::unique_ptr<THrana> JournalWay(std::string_view record) {
    std::unique_ptr<THrana> way = ParseWayRecord(record, *map_.Places, kMatchDistanceKm);
    if (way != nullptr) way->ID = Remapped(TJournalElement::Way, way->ID);
    return way;
  }

  void Delete(TJournalElement element, std::string_view record) {
    switch (element) {
      case TJournalElement::Place: {
        std::unique_ptr<TUzel> parsed = ParsePlaceRecord(record, *map_.Media);
        TUzel* place =
            parsed ? PlaceAtPosition(*map_.Places, parsed->Longitude, parsed->Latitude, kMatchDistanceKm) : nullptr;
        // A place that still has ways (the map's own, say) stays with them.
        if (place == nullptr || RouteUsesPlace(route_, *place) || place->WayCount() > 0) return;
        Applied(AnsiString(JournalDeletePrefix), place->ToText(), IndexInList(*map_.Places, place));
        ReleaseRoutesThrough(map_, place, nullptr);
        Leaving.Take(place);
        return;
      }
      case TJournalElement::Way: {
        std::unique_ptr<THrana> parsed = JournalWay(record);
        THrana* way = parsed ? MatchingWay(*parsed) : nullptr;
        if (way == nullptr || RouteUsesWay(route_, *way)) return;
        Applied(AnsiString(JournalDeletePrefix), way->ToText(), IndexInList(*map_.Ways, way));
        DetachWay(*way);
        ReleaseRoutesThrough(map_, nullptr, way);
        map_.Ways->Delete(way);
        return;
      }
      case TJournalElement::Object: {
        std::unique_ptr<TEntita> parsed = ParseObjectRecord(record);
        TEntita* object = parsed ? map_.Objects->FindById(Remapped(element, parsed->ID)) : nullptr;
        if (object == nullptr) return;
        Applied(AnsiString(JournalDeletePrefix), object->ToText(), IndexInList(*map_.Objects, object));
        map_.Objects->Delete(object);
        return;
      }
      case TJournalElement::Media: {
        std::unique_ptr<TData> parsed = ParseMediaRecord(record);
        TData* item = parsed ? FindMediaItem(*map_.Media, parsed->ID) : nullptr;
        if (item == nullptr) return;
        Applied(AnsiString(JournalDeletePrefix), item->ToText());
        RemoveMediaItem(map_, item);
        return;
      }
      case TJournalElement::None: return;
    }
  }

  void Change(TJournalElement element, std::string_view oldRecord, std::string_view newRecord) {
    switch (element) {
      case TJournalElement::Place: ChangePlace(oldRecord, newRecord); return;
      case TJournalElement::Way: ChangeWay(oldRecord, newRecord); return;
      case TJournalElement::Object: {
        std::unique_ptr<TEntita> before = ParseObjectRecord(oldRecord);
        std::unique_ptr<TEntita> after = ParseObjectRecord(newRecord);
        TEntita* object = before && after ? map_.Objects->FindById(Remapped(element, before->ID)) : nullptr;
        if (object == nullptr) return;
        const AnsiString current = object->ToText();
        object->FromText(MergeRecordFields(current, before->ToText(), after->ToText(), ObjectRecordPrefix, kObjectFields));
        AppliedChange(current, object->ToText());
        return;
      }
      case TJournalElement::Media: {
        std::unique_ptr<TData> before = ParseMediaRecord(oldRecord);
        std::unique_ptr<TData> after = ParseMediaRecord(newRecord);
        TData* item = before && after ? FindMediaItem(*map_.Media, before->ID) : nullptr;
        if (item == nullptr) return;
        const AnsiString current = item->ToText();
        item->FromText(MergeRecordFields(current, before->ToText(), after->ToText(), MediaRecordPrefix, kMediaFields));
        AppliedChange(current, item->ToText());
        return;
      }
      case TJournalElement::None: return;
    }
  }

  void AppliedChange(const AnsiString& before, const AnsiString& after) {
    if (before != after) Applied(AnsiString(JournalChangePrefix), before + AnsiString(JournalChangeSeparator) + after);
  }

  void ChangePlace(std::string_view oldRecord, std::string_view newRecord) {
    std::unique_ptr<TUzel> before = ParsePlaceRecord(oldRecord, *map_.Media);
    std::unique_ptr<TUzel> after = ParsePlaceRecord(newRecord, *map_.Media);
    if (before == nullptr || after == nullptr) return;
    TUzel* place = PlaceAtPosition(*map_.Places, before->Longitude, before->Latitude, kMatchDistanceKm);
    if (place == nullptr) return;
    const AnsiString current = place->ToText();
    const AnsiString name = place->DisplayName();
    place->FromText(MergeRecordFields(current, before->ToText(), after->ToText(), PlaceRecordPrefix, kPlaceFields),
                    *map_.Media);
    if (place->DisplayName() != name) ResortPlace(map_, *place);
    AppliedChange(current, place->ToText());
  }

  void ChangeWay(std::string_view oldRecord, std::string_view newRecord) {
    std::unique_ptr<THrana> before = JournalWay(oldRecord);
    std::unique_ptr<THrana> after = JournalWay(newRecord);
    THrana* way = before && after ? MatchingWay(*before) : nullptr;
    if (way == nullptr) return;
    const AnsiString current = way->ToText();
    TUkazateleNaUzly none;
    std::unique_ptr<THrana> merged = ParseWayRecord(
        MergeRecordFields(current, before->ToText(), after->ToText(), WayRecordPrefix, kWayFields), none,
        kMatchDistanceKm, way);
    if (merged == nullptr) return;
    // An end moves where the user moved it, if the way still ends where it did for the user:
    // a place deleted with its two ways merged leaves the merged way at the far place.
    for (int n = 1; n <= 2; ++n) {
      TUzel* end = way->Place(n);
      if (end == nullptr) return;
      if (after->Place(n) != nullptr && after->Place(n) != before->Place(n) && end == before->Place(n)) {
        end = after->Place(n);
      }
      merged->SetPlace(n, end);
      (n == 1 ? merged->Place1Id : merged->Place2Id) = end->ID;
    }
    if (!HasBothEnds(*merged)) return;
    ReleaseRoutesThrough(map_, nullptr, nullptr);
    DetachWay(*way);
    way->CopyTo(*merged, true);
    AttachWay(*way);
    AppliedChange(current, way->ToText());
  }

  void ChangeJoins(std::string_view oldText, std::string_view newText) {
    const AnsiString current = map_.Joins->ToText();
    if (oldText == newText || current != oldText || !ParseJoinsChecked(map_, newText)) return;
    Applied(AnsiString(JournalJoinChangePrefix), current + AnsiString(JournalChangeSeparator) + map_.Joins->ToText());
  }

  TOblast& map_;
  TTrasa* route_;

 public:
  // The deleted places, freed once the replay is over.
  TLeavingPlaces Leaving{map_};

 private:
  std::vector<TID> placeIds_;
  std::vector<TID> wayIds_;
  std::vector<TID> objectIds_;
  std::vector<std::pair<AnsiString, int32_t>> applied_;
};

}  // namespace

bool TOblast::ApplyEditJournalFile(const AnsiString& folder, TTrasa* route, TProgressBar* progress, int share) {
  const TChangeNote changing(*this);
  TStringList lines;
  if (!LoadStringList(MapFilePath(folder, FileStem, JournalFileExtension), lines)) return false;
  TProgressShare bar(progress, share);
  const TUkazateleNaUzly::TNameBatch renames(*Places);
  TJournalReplay replay(*this, route);
  for (int i = 0; i < lines.Count(); ++i) {
    replay.Apply(lines[i]);
    bar.Step(i + 1, lines.Count());
  }
  if (!replay.Changed()) return false;
  replay.JournalApplied();
  replay.Leaving.HandOver();
  return true;
}
