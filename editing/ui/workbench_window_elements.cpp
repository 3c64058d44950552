// The workbench's element commands: create, edit and delete through the editors, map joins,
// the clipboard and the way split.

#include <QLineEdit>
#include <memory>
#include <vector>

#include "editing/clipboard_records.h"
#include "editing/ui/object_dialog.h"
#include "editing/ui/place_dialog.h"
#include "editing/ui/way_dialog.h"
#include "editing/ui/way_split_dialog.h"
#include "editing/ui/workbench_window.h"
#include "editing/way_split_action.h"
#include "editing/workbench_edits.h"
#include "language/message_texts.h"
#include "model/map_object.h"
#include "model/place.h"
#include "model/way.h"
#include "platform/graphics/image_list.h"
#include "platform/graphics/qt_string.h"
#include "platform/ui/qt_list_view.h"
#include "regions/catalogue.h"
#include "regions/region.h"
#include "regions/region_joins.h"
#include "regions/ui/join_dialog.h"

namespace {

constexpr int kQuestionKind = 0;
constexpr int kYesNoButtons = 2;
constexpr int kAnswerYes = 0;

// The row's Data is cast without a check, so T must be the element type the view was filled with.
// Null when no row is selected, which the callers take as nothing to do.
template <class T>
T* SelectedElement(TQtListView& view) {
  const TListItem* row = view.List().Selected();
  return row != nullptr ? static_cast<T*>(row->Data) : nullptr;
}

// The row is looked up by address and the element is not dereferenced here, so this may run after
// the map has deleted it. An element without a row is passed over.
void DeleteRowOf(TListView& list, const void* element) {
  if (TListItem* row = list.FindData(element)) list.Delete(row->Index());
}

// The selected rows' data, in list order, with the rows deleted.
std::vector<void*> TakeSelectedRows(TListView& rows) {
  std::vector<void*> taken;
  rows.BeginUpdate();
  // The index moves on only past a row that is kept, because a deletion brings the next row to the
  // same index. With A and B of A, B, C selected, A goes at 0, then B at 0, and C is kept.
  for (int i = 0; i < rows.Count();) {
    TListItem* row = rows.Item(i);
    if (!row->Selected()) {
      ++i;
      continue;
    }
    taken.push_back(row->Data);
    rows.Delete(i);
  }
  rows.EndUpdate();
  return taken;
}

}  // namespace

// ---- Places.

void TFAdmin::NewPlace() {
  if (FMisto == nullptr) return;
  auto* place = new TUzel;
  // The new place joins the map before the editor opens on it, so a refusal has to delete it
  // again.
  Region->Places->Add(place);
  if (!FMisto->Execute(0, Region, place, Catalogue, Names)) {
    Region->Places->Delete(place);
    return;
  }
  // The name is known only now. The place is taken out and put back, still the same object, so
  // that the map's places stay sorted by name.
  Region->Places->Remove(place);
  Region->Places->InsertSortedByName(place);
  // The row is appended without asking the current filter, so a new place shows even when the
  // filter would hide it.
  place->FillListItem(*LVUzly->List().Add(), *Names);
  SortPlaces();
  Modified = true;
}

void TFAdmin::EditPlace() {
  TUzel* place = SelectedElement<TUzel>(*LVUzly);
  if (place == nullptr || FMisto == nullptr) return;
  if (!FMisto->Execute(1, Region, place, Catalogue, Names)) return;
  // The edit may have changed the name, and with it the position in the sorted places.
  Region->Places->Remove(place);
  Region->Places->InsertSortedByName(place);
  // The row is filled before SortPlaces, while the selection still marks the edited place.
  TListItem* row = LVUzly->List().Selected();
  place->FillListItem(*row, *Names);
  row->Update();
  SortPlaces();
  Modified = true;
}

void TFAdmin::RemovePlace() {
  TUzel* place = SelectedElement<TUzel>(*LVUzly);
  if (place == nullptr) return;
  // On false the list and Modified stay as they are. After a success the place serves only as an
  // address to find its row by.
  if (!Region->DeletePlace(place, Route, MapsFolder(), &ProgressBar, Messages->Text("OdstranMistoVNoveTrase"),
                           Messages->Text("OdstranMistoVarovani"), MessageCall())) {
    return;
  }
  DeleteRowOf(LVUzly->List(), place);
  // The place's ways may have been merged into one or deleted.
  RefillWays(100);
  ProgressBar.SetPosition(0);
  Modified = true;
}

// ---- Ways.

void TFAdmin::NewWay() {
  if (FCesta == nullptr) return;
  auto* way = new THrana;
  Region->Ways->Add(way);
  if (!FCesta->Execute(0, Region, Catalogue, way, Names)) {
    // The editor may have tied the way to its places before it was cancelled. Each end must drop
    // its pointer before the way is deleted, or the place would keep pointing to freed memory; an
    // end not chosen is null.
    for (int n : {1, 2}) {
      if (TUzel* end = way->Place(n); end != nullptr) end->RemoveWay(way);
    }
    Region->Ways->Delete(way);
    return;
  }
  way->FillListItem(*LVHrany->List().Add());
  SortWays();
  Modified = true;
}

// Unlike a place, an edited way keeps its position in the map's list, and only the rows are sorted
// again.
void TFAdmin::EditWay() {
  THrana* way = SelectedElement<THrana>(*LVHrany);
  if (way == nullptr || FCesta == nullptr) return;
  if (!FCesta->Execute(1, Region, Catalogue, way, Names)) return;
  TListItem* row = LVHrany->List().Selected();
  way->FillListItem(*row);
  row->Update();
  SortWays();
  Modified = true;
}

void TFAdmin::RemoveWay() {
  THrana* way = SelectedElement<THrana>(*LVHrany);
  if (way == nullptr) return;
  if (!Region->DeleteWay(way, Route, MapsFolder(), &ProgressBar, Messages->Text("OdstranCestuVNoveTrase"),
                         Messages->Text("OdstranCestuVarovani"), MessageCall())) {
    return;
  }
  DeleteRowOf(LVHrany->List(), way);
  Modified = true;
}

// ---- Objects.

void TFAdmin::NewObject() {
  if (FObjekt == nullptr) return;
  auto* object = new TEntita;
  Region->Objects->Add(object);
  // Mode 0 goes with new and pasted elements, mode 1 with existing ones; a refused new object is
  // deleted from the map here.
  if (!FObjekt->Execute(0, Region, Catalogue, object, Names, ListImages)) {
    Region->Objects->Delete(object);
    return;
  }
  object->FillListItem(*LVEntity->List().Add(), *Names);
  SortObjects();
  Modified = true;
}

void TFAdmin::EditObject() {
  TEntita* object = SelectedElement<TEntita>(*LVEntity);
  if (object == nullptr || FObjekt == nullptr) return;
  if (!FObjekt->Execute(1, Region, Catalogue, object, Names, ListImages)) return;
  TListItem* row = LVEntity->List().Selected();
  object->FillListItem(*row, *Names);
  row->Update();
  SortObjects();
  Modified = true;
}

void TFAdmin::RemoveObjects() {
  if (Ask(Messages->Text("OdstranitObjekt"), kQuestionKind, kYesNoButtons) != kAnswerYes) return;
  std::vector<TEntita*> objects;
  // The rows go before the objects they point to, so the list is not left with pointers to deleted
  // objects.
  for (void* object : TakeSelectedRows(LVEntity->List())) objects.push_back(static_cast<TEntita*>(object));
  // Journalled, so that undo and the saved edits keep the deletion.
  RemoveObjectsJournalled(*Region, objects);
  Modified = true;
}

// ---- Map joins.

void TFAdmin::NewJoin() {
  if (FSpojenaOblast == nullptr) return;
  // The joins as text before the change; JournalJoinChange gets it once the map holds the new
  // state, so it must be taken first.
  const AnsiString old = Region->Joins->ToText();
  // The join stays outside the map until the dialog accepts it, so a cancel frees it on return
  // with nothing to undo.
  auto join = std::make_unique<TSpojOblast>();
  join->Side = 0;
  join->MapId = -1;
  if (!FSpojenaOblast->Execute(*join, Catalogue, *Names)) return;
  TSpojOblast* added = Region->Joins->Add(std::move(join));
  // Stands in when there is no catalogue or it has no headers, as FillListItem needs a reference
  // to something.
  static const THlavicky none;
  added->FillListItem(*LVOblasti->List().Add(), *Names,
                      Catalogue != nullptr && Catalogue->Headers != nullptr ? *Catalogue->Headers : none);
  JournalJoinChange(*Region, old);
  SortJoins();
  Modified = true;
}

void TFAdmin::EditJoin() {
  TSpojOblast* join = SelectedElement<TSpojOblast>(*LVOblasti);
  if (join == nullptr || FSpojenaOblast == nullptr) return;
  // The dialog works on the join itself, so the old text has to be taken before it opens.
  const AnsiString old = Region->Joins->ToText();
  if (!FSpojenaOblast->Execute(*join, Catalogue, *Names)) return;
  static const THlavicky none;
  TListItem* row = LVOblasti->List().Selected();
  join->FillListItem(*row, *Names, Catalogue != nullptr && Catalogue->Headers != nullptr ? *Catalogue->Headers : none);
  row->Update();
  SortJoins();
  JournalJoinChange(*Region, old);
  Modified = true;
}

void TFAdmin::RemoveJoins() {
  if (Ask(Messages->Text("OdstranitOblast"), kQuestionKind, kYesNoButtons) != kAnswerYes) return;
  const AnsiString old = Region->Joins->ToText();
  // All selected rows are gone before the first join is deleted, and one journal call then covers
  // the whole group.
  for (void* join : TakeSelectedRows(LVOblasti->List())) Region->Joins->Delete(static_cast<TSpojOblast*>(join));
  JournalJoinChange(*Region, old);
  Modified = true;
}

// ---- The clipboard.

void TFAdmin::BKopirujUzelClick() {
  // Without a selection the clipboard is left as it was.
  if (const TUzel* place = SelectedElement<TUzel>(*LVUzly)) CopyPlace(ActiveClipboard(), *place);
}

void TFAdmin::BKopirujHranuClick() {
  if (const THrana* way = SelectedElement<THrana>(*LVHrany)) CopyWay(ActiveClipboard(), *way);
}

void TFAdmin::BKopirujEntituClick() {
  if (const TEntita* object = SelectedElement<TEntita>(*LVEntity)) CopyObject(ActiveClipboard(), *object);
}

void TFAdmin::BVlozUzelClick() {
  if (FMisto == nullptr) return;
  // The editor is handed over as a callback that decides whether the pasted place is kept. A null
  // result leaves the list and Modified untouched.
  TUzel* place = PastePlace(ActiveClipboard(), *Region, [this](TUzel& pasted) {
    return FMisto->Execute(0, Region, &pasted, Catalogue, Names);
  });
  if (place == nullptr) return;
  place->FillListItem(*LVUzly->List().Add(), *Names);
  SortPlaces();
  Modified = true;
}

void TFAdmin::BVlozHranuClick() {
  if (FCesta == nullptr) return;
  // As with places, the way editor confirms the pasted way, and a row is made only for a way that
  // comes back.
  THrana* way = PasteWay(ActiveClipboard(), *Region, [this](THrana& pasted) {
    return FCesta->Execute(0, Region, Catalogue, &pasted, Names);
  });
  if (way == nullptr) return;
  way->FillListItem(*LVHrany->List().Add());
  SortWays();
  Modified = true;
}

void TFAdmin::BVlozEntituClick() {
  if (FObjekt == nullptr) return;
  TEntita* object = PasteObject(ActiveClipboard(), *Region, [this](TEntita& pasted) {
    return FObjekt->Execute(0, Region, Catalogue, &pasted, Names, ListImages);
  });
  if (object == nullptr) return;
  object->FillListItem(*LVEntity->List().Add(), *Names);
  SortObjects();
  Modified = true;
}

// ---- The way split.

void TFAdmin::BRozdelitClick() {
  THrana* way = SelectedElement<THrana>(*LVHrany);
  // Both dialogs are needed, so they are checked before the first one opens.
  if (way == nullptr || FRozdeleni == nullptr || FMisto == nullptr) return;
  // The dividing place is entered afterwards.
  if (!FRozdeleni->Execute(way, nullptr)) return;
  const TWaySplitValues values{FRozdeleni->Distance, FRozdeleni->TimeThere, FRozdeleni->TimeBack};
  // The place editor runs inside the split, and a null Place means that no split was made, so no
  // list changes.
  const TWaySplit split = SplitWayAtNewPlace(*Region, *way, values, [this](TUzel& place) {
    return FMisto->Execute(0, Region, &place, Catalogue, Names);
  });
  if (split.Place == nullptr) return;
  split.Place->FillListItem(*LVUzly->List().Add(), *Names);
  SortPlaces();
  // The divided way lives on as one of the two parts, so its row is refilled, not replaced. It is
  // found by address and skipped when the list has none.
  if (TListItem* row = LVHrany->List().FindData(way)) {
    way->FillListItem(*row);
    row->Update();
  }
  // The other part gets a row of its own before the sort, so one sort places both.
  split.NewWay->FillListItem(*LVHrany->List().Add());
  SortWays();
  Modified = true;
}
