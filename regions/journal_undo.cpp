// Undo and redo: the journal's lines taken back or applied again, elements matched by ID.

#include <map>
#include <memory>
#include <vector>

#include "regions/change_note.h"
#include "regions/journal_append.h"
#include "regions/journal_elements.h"
#include "regions/journal_lines.h"
#include "regions/journal_media.h"
#include "regions/leaving_places.h"
#include "regions/region.h"

namespace {

// One undo or redo step over the lines of the journal.
class TJournalStep {
 public:
  TJournalStep(TOblast& map, TTrasa* route) : map_(map), route_(route), leaving_(map) {}

  int32_t Kind = jcNothing;
  TUzel* Place = nullptr;

  // The places the step took off the map, to the map's hook and freed.
  void HandOverLeavingPlaces() { leaving_.HandOver(); }

  // Undo takes line i back; redo applies it again.
  void Undo(int i) { Apply(i, true); }
  void Redo(int i) { Apply(i, false); }

 private:
  void Apply(int i, bool undo) {
    const TJournalLine line = ParseJournalLine(map_.Journal[i]);
    switch (line.Action) {
      case TJournalAction::Create:
        undo ? Remove(line.Element, line.Record, i) : Add(line.Element, line.Record, i);
        break;
      case TJournalAction::Delete:
        undo ? Add(line.Element, line.Record, i) : Remove(line.Element, line.Record, i);
        break;
      case TJournalAction::Change:
        undo ? Change(line.Element, line.NewRecord, line.OldRecord) : Change(line.Element, line.OldRecord, line.NewRecord);
        break;
      case TJournalAction::JoinChange: ChangeJoins(undo ? line.OldRecord : line.NewRecord); break;
      case TJournalAction::Other: break;  // skipped
    }
  }

  TJournalLineMemo& Memo(int i) { return map_.JournalMemos[static_cast<size_t>(i)]; }
  int32_t& ListIndex(int i) { return Memo(i).ListIndex; }

  void Add(TJournalElement element, std::string_view record, int i) {
    switch (element) {
      case TJournalElement::Place: {
        std::unique_ptr<TUzel> place = ParsePlaceRecord(record, *map_.Media);
        if (place == nullptr || map_.Places->FindById(place->ID) != nullptr) return;
        Place = place.release();
        InsertAtIndex(*map_.Places, Place, ListIndex(i));
        Kind = jcPlaceAdded;
        return;
      }
      case TJournalElement::Way: {
        std::unique_ptr<THrana> way = ParseWayRecord(record, *map_.Places, AnyDistanceKm);
        // A way must end at two places: one whose place is gone stays out.
        if (way == nullptr || !HasBothEnds(*way) || map_.Ways->FindById(way->ID) != nullptr) return;
        AttachWay(*way);
        InsertAtIndex(*map_.Ways, way.release(), ListIndex(i));
        Kind = jcWayAdded;
        return;
      }
      case TJournalElement::Object: {
        std::unique_ptr<TEntita> object = ParseObjectRecord(record);
        if (object == nullptr || map_.Objects->FindById(object->ID) != nullptr) return;
        InsertAtIndex(*map_.Objects, object.release(), ListIndex(i));
        Kind = jcObjectAdded;
        return;
      }
      case TJournalElement::Media: {
        std::unique_ptr<TData> item = ParseMediaRecord(record);
        if (item == nullptr) return;
        // Only a line that never took its item out reads the item's file again (under a new ID).
        if (!HasKeptMediaItem(Memo(i))) {
          if (ImportMediaItem(map_, std::move(item))) Kind = jcMediaAdded;
          return;
        }
        const int32_t id = item->ID;
        if (!RestoreMediaItem(map_, std::move(item), Memo(i))) return;
        RelinkMedia(id);
        Kind = jcMediaAdded;
        return;
      }
      case TJournalElement::None: return;
    }
  }

  void Remove(TJournalElement element, std::string_view record, int i) {
    const int32_t id = RecordId(record, RecordPrefixOf(element), -1);
    switch (element) {
      case TJournalElement::Place: {
        TUzel* place = map_.Places->FindById(id);
        if (place == nullptr) return;
        if (RouteUsesPlace(route_, *place)) {
          Place = place;
          return;
        }
        // Ways still ending at the place would be left pointing at nothing.
        if (place->WayCount() > 0) return;
        ListIndex(i) = IndexInList(*map_.Places, place);
        ReleaseRoutesThrough(map_, place, nullptr);
        leaving_.Take(place);
        Place = place;  // only its identity: freed once the step is over
        Kind = jcPlaceRemoved;
        return;
      }
      case TJournalElement::Way: {
        THrana* way = map_.Ways->FindById(id);
        if (way == nullptr || RouteUsesWay(route_, *way)) return;
        ListIndex(i) = IndexInList(*map_.Ways, way);
        DetachWay(*way);
        ReleaseRoutesThrough(map_, nullptr, way);
        map_.Ways->Delete(way);
        Kind = jcWayRemoved;
        return;
      }
      case TJournalElement::Object: {
        TEntita* object = map_.Objects->FindById(id);
        if (object == nullptr) return;
        ListIndex(i) = IndexInList(*map_.Objects, object);
        map_.Objects->Delete(object);
        Kind = jcObjectRemoved;
        return;
      }
      case TJournalElement::Media: {
        TData* item = FindMediaItem(*map_.Media, id);
        if (item == nullptr) return;
        KeepMediaItem(map_, *item, Memo(i));
        NoteShowingPlaces(*item);
        RemoveMediaItem(map_, item);
        Kind = jcMediaRemovedOrGroup;
        return;
      }
      case TJournalElement::None: return;
    }
  }

  // The element with the ID of the record it has now takes the record it gets.
  void Change(TJournalElement element, std::string_view now, std::string_view next) {
    const int32_t id = RecordId(now, RecordPrefixOf(element), -1);
    switch (element) {
      case TJournalElement::Place: {
        Kind = jcPlaceChanged;
        Place = map_.Places->FindById(id);
        if (Place == nullptr) return;
        const AnsiString name = Place->DisplayName();
        if (Place->FromText(next, *map_.Media) && Place->DisplayName() != name) ResortPlace(map_, *Place);
        return;
      }
      case TJournalElement::Way: {
        Kind = jcWayChanged;
        if (THrana* way = map_.Ways->FindById(id)) {
          ReleaseRoutesThrough(map_, nullptr, nullptr);
          LoadWayRecord(*way, next, *map_.Places, AnyDistanceKm);
        }
        return;
      }
      case TJournalElement::Object:
        Kind = jcObjectChanged;
        if (TEntita* object = map_.Objects->FindById(id)) object->FromText(next);
        return;
      case TJournalElement::Media:
        Kind = jcMediaChanged;
        if (TData* item = FindMediaItem(*map_.Media, id)) item->FromText(next);
        return;
      case TJournalElement::None: return;
    }
  }

  void ChangeJoins(std::string_view text) {
    Kind = jcJoinsChanged;
    ParseJoinsChecked(map_, text);
  }

  // A replaced item is taken out and put back within one step, with no lines for the places
  // that show it: they show it again, each at its old position in its list.
  void NoteShowingPlaces(const TData& item) {
    std::vector<TShownMedia>& shown = shownBy_[item.ID];
    shown.clear();
    for (TUzel* place = map_.Places->First(); place != nullptr; place = map_.Places->Next()) {
      const int32_t at = MediaIndex(*place->Media, &item);
      if (at >= 0) shown.push_back({place->ID, at});
    }
  }

  void RelinkMedia(int32_t id) {
    const auto found = shownBy_.find(id);
    TData* item = FindMediaItem(*map_.Media, id);
    if (found == shownBy_.end() || item == nullptr) return;
    for (const TShownMedia& shown : found->second) {
      TUzel* place = map_.Places->FindById(shown.PlaceId);
      if (place != nullptr && MediaIndex(*place->Media, item) < 0) InsertMediaAt(*place->Media, item, shown.Index);
    }
    shownBy_.erase(found);
  }

  struct TShownMedia {
    int32_t PlaceId;
    int32_t Index;
  };

  TOblast& map_;
  TTrasa* route_;
  TLeavingPlaces leaving_;
  std::map<int32_t, std::vector<TShownMedia>> shownBy_;  // by media ID
};

// The steps back over the line or group at the position; the step's places not yet freed.
TUzel* StepBack(TOblast& map, TJournalStep& step, int32_t& kind) {
  TStringList& journal = map.Journal;
  int32_t& position = map.JournalPosition;
  int i = position--;
  const bool group = IsGroupEnd(journal[i]);
  if (group) {
    if (position < 0) return nullptr;
    i = position--;
  }
  while (!IsGroupStart(journal[i])) {
    step.Undo(i);
    if (!group) {
      kind = step.Kind;
      return step.Place;
    }
    if (position < 0) break;  // a group without its start ends with the journal
    i = position--;
  }
  kind = group ? jcMediaRemovedOrGroup : step.Kind;
  return nullptr;
}

TUzel* StepForward(TOblast& map, TJournalStep& step, int32_t& kind) {
  TStringList& journal = map.Journal;
  int32_t& position = map.JournalPosition;
  int i = ++position;
  const bool group = IsGroupStart(journal[i]);
  if (group) {
    if (position + 1 >= journal.Count()) return nullptr;
    i = ++position;
  }
  while (!IsGroupEnd(journal[i])) {
    step.Redo(i);
    if (!group) {
      kind = step.Kind;
      return step.Place;
    }
    if (position + 1 >= journal.Count()) break;  // a group without its end ends with the journal
    i = ++position;
  }
  kind = group ? jcMediaRemovedOrGroup : step.Kind;
  return nullptr;
}

}  // namespace

TUzel* TOblast::Undo(TTrasa* route, int32_t& kind) {
  const TJournalledChangeNote changing(*this);
  SyncJournalMemos(*this);
  kind = jcNothing;
  // Saving empties the journal but keeps the position.
  if (JournalPosition >= Journal.Count()) JournalPosition = Journal.Count() - 1;
  if (JournalPosition < 0) return nullptr;
  TJournalStep step(*this, route);
  TUzel* place = StepBack(*this, step, kind);
  step.HandOverLeavingPlaces();
  return place;
}

TUzel* TOblast::Redo(TTrasa* route, int32_t& kind) {
  const TJournalledChangeNote changing(*this);
  SyncJournalMemos(*this);
  kind = jcNothing;
  if (JournalPosition + 1 >= Journal.Count()) return nullptr;
  TJournalStep step(*this, route);
  TUzel* place = StepForward(*this, step, kind);
  step.HandOverLeavingPlaces();
  return place;
}
