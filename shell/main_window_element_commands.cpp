// The edit commands on single map elements: "Odstranit", "Kopírovat" and "Rozdělit cestu
// místem" of the map and profile pop-ups, "Odstranit" of the places list, and pasting an
// element from the clipboard. Each ends with the refresh of what it changed.

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

#include "editing/clipboard_records.h"
#include "editing/ui/clipboard_edit.h"
#include "editing/ui/object_dialog.h"
#include "editing/ui/place_dialog.h"
#include "editing/ui/way_dialog.h"
#include "editing/ui/way_split_dialog.h"
#include "editing/ui/workbench_window.h"
#include "editing/way_split_action.h"
#include "language/message_texts.h"
#include "mapview/ui/ruler_window.h"
#include "model/map_object.h"
#include "model/one_line_record.h"
#include "model/place.h"
#include "model/way.h"
#include "platform/graphics/qt_string.h"
#include "platform/ui/qt_list_view.h"
#include "preferences/ui/settings_dialog.h"
#include "regions/journal_lines.h"
#include "routing/place_rows.h"
#include "routing/route_list.h"
#include "shell/component_state.h"
#include "shell/main_window.h"

namespace {

// The first way-type pictogram of the icon list.
constexpr int WayTypeIcons = 133;

// Returns the list, not the item, so that a caller can test both the list and the index at once.
// With 3 items, index 2 passes and index 3 gives null. A menu item made for an earlier result thus
// finds nothing once the lists have been emptied.
template <class T>
T* At(const std::unique_ptr<T>& list, int index) {
  return list != nullptr && index >= 0 && index < list->Count() ? list.get() : nullptr;
}

}  // namespace

void TForm1::CreateElementCommands() {
  // The three submenus go before this entry in the order they are made. They start hidden and
  // empty; AddEditItems fills them and decides which are seen.
  QAction* before = MOtevritRychleOblast->menuAction();
  const auto submenu = [this, before](const char* name, const char* caption) {
    QMenu* menu = Named(new QMenu(QString::fromUtf8(caption), PopUpMapa), name);
    PopUpMapa->insertMenu(before, menu);
    menu->menuAction()->setVisible(false);
    return menu;
  };
  MLocalOdstranit = submenu("MLocalOdstranit", "Odstranit");
  MRozdelitCestuMistem = submenu("MRozdelitCestuMistem", "Rozdělit cestu místem");
  MLocalKopirovat = submenu("MLocalKopirovat", "Kopírovat");
  MOdstranit = Named(PopUpMista->addAction(QString::fromUtf8("Odstranit")), "MOdstranit");
  MOdstranit->setVisible(false);
  connect(MOdstranit, &QAction::triggered, this, &TForm1::MOdstranitClick);
  // CreateEditCommands makes MVlozit, so it must have run before.
  connect(MVlozit, &QAction::triggered, this, &TForm1::MVlozitClick);
  ESchranka = TEditClipboard::NewCarrier(this);
  // The clipboard object works through the carrier by reference, so the carrier is made first and
  // has to outlive it.
  ElementClipboard = std::make_unique<TEditClipboard>(*ESchranka);
  // The texts of the delete questions for the time when there is no workbench window to take them
  // from; see DeleteTexts.
  AdminTexts = new TMessageTexts("FAdmin", this);
}

// Builds the submenus anew from the last cursor query. The items keep a position in the result
// lists and not a pointer, so the lists must stay unchanged until an item is clicked or the menus
// are built again.
void TForm1::AddEditItems(bool withObjects) {
  for (QMenu* menu : {MLocalOdstranit, MRozdelitCestuMistem, MLocalKopirovat}) {
    for (QAction* item : menu->actions()) {
      // Taken out at once, because the emptiness test at the end counts what is in the menu. The
      // deletion itself waits for the event loop, so an item whose click is still being handled is
      // not destroyed under it.
      menu->removeAction(item);
      item->deleteLater();
    }
  }
  if (EditingEnabled()) {
    // Each place gets an item for deleting and one for copying, both with the same index. Only
    // ways also get an item for splitting.
    for (int i = 0; PlacesUnderCursor != nullptr && i < PlacesUnderCursor->Count(); ++i) {
      const TUzel* place = PlacesUnderCursor->Item(i);
      connect(ElementItem(MLocalOdstranit, place->DisplayName(), &ILItinerar, place->PlaceType, i), &QAction::triggered,
              this, [this, i] { PopUpMapaSmazUzelClick(i); });
      connect(ElementItem(MLocalKopirovat, place->DisplayName(), &ILItinerar, place->PlaceType, i), &QAction::triggered,
              this, [this, i] { PopUpMapaKopirujUzelClick(i); });
    }
    for (int i = 0; WaysUnderCursor != nullptr && i < WaysUnderCursor->Count(); ++i) {
      const THrana* way = WaysUnderCursor->Item(i);
      const AnsiString caption = way->DisplayName() + " [" + Messages->Text("Cesta") + "]";
      // Way type 3 gives picture 136. A type below 1 has no pictogram and passes -1, as the
      // objects below do.
      const int image = way->WayType >= 1 ? WayTypeIcons + way->WayType : -1;
      connect(ElementItem(MLocalOdstranit, caption, &ILItinerar, image, i), &QAction::triggered, this,
              [this, i] { PopUpMapaSmazHranuClick(i); });
      connect(ElementItem(MLocalKopirovat, caption, &ILItinerar, image, i), &QAction::triggered, this,
              [this, i] { PopUpMapaKopirujHranuClick(i); });
      // The caption goes without the bracketed word, since this submenu holds ways only. In the
      // other two it tells ways from places and objects.
      connect(ElementItem(MRozdelitCestuMistem, way->DisplayName(), &ILItinerar, image, i), &QAction::triggered, this,
              [this, i] { PopUpMapaRozdelHranuClick(i); });
    }
    // The flag stands in the loop's condition: when it is false the loop does not run at all, and
    // objects are left out of both submenus.
    for (int i = 0; withObjects && ObjectsUnderCursor != nullptr && i < ObjectsUnderCursor->Count(); ++i) {
      const TEntita* object = ObjectsUnderCursor->Item(i);
      const AnsiString type = object->TypeName(Names);
      const AnsiString caption = type.empty() ? object->DisplayName() : object->DisplayName() + " [" + type + "]";
      connect(ElementItem(MLocalOdstranit, caption, nullptr, -1, i), &QAction::triggered, this,
              [this, i] { PopUpMapaSmazEntituClick(i); });
      connect(ElementItem(MLocalKopirovat, caption, nullptr, -1, i), &QAction::triggered, this,
              [this, i] { PopUpMapaKopirujEntituClick(i); });
    }
  }
  // A submenu without items is hidden. With editing off all three are empty here, so all three go.
  for (QMenu* menu : {MLocalOdstranit, MRozdelitCestuMistem, MLocalKopirovat})
    SetVisible(menu, !menu->actions().isEmpty());
}

// Puts empty lists in place of the old ones, not null, since code such as LetPlacesGo uses them
// without a check. Commands that delete or split elements call this so that no list keeps a
// pointer to one that is gone.
void TForm1::ForgetCursorResults() {
  PlacesUnderCursor = std::make_unique<TVektorUzlu>();
  WaysUnderCursor = std::make_unique<TVektorHran>();
  ObjectsUnderCursor = std::make_unique<TVektorEntit>();
}

bool TForm1::DeletePlaceOfMap(TUzel* place) {
  if (!EditingEnabled() || WorkingMap == nullptr || place == nullptr) return false;
  // The map is given the route, the question texts and a way to ask, and may end without deleting;
  // then nothing is refreshed. On success the place may no longer be read: the refresh below takes
  // the pointer only to find its row in the places list.
  const bool deleted = WorkingMap->DeletePlace(
      place, Route.get(), FNast->ProstrediSlozkaMap, &Progress, DeleteTexts().Text("OdstranMistoVNoveTrase"),
      DeleteTexts().Text("OdstranMistoVarovani"), [this](const AnsiString& text, int kind, int buttons) {
        return Ask(text, kind, buttons);
      });
  if (!deleted) return false;
  // The last queries may hold the place, and a way merged away with it.
  ForgetCursorResults();
  RefreshAfterPlaceDelete(place);
  return true;
}

void TForm1::PopUpMapaSmazUzelClick(int index) {
  // Cleared before any early return. While it is set, ArmBubbles does not start the timer, so a
  // flag left behind would keep the hover bubbles away.
  ContextMenuOpen = false;
  if (At(PlacesUnderCursor, index) != nullptr) DeletePlaceOfMap(PlacesUnderCursor->Item(index));
}

void TForm1::MOdstranitClick() {
  const TListItem* row = LVMista->List().Selected();
  // Works from the selected row and not from the cursor results. A row without a place gives null,
  // which DeletePlaceOfMap refuses.
  if (row != nullptr) DeletePlaceOfMap(PlaceOfRow(*row));
}

void TForm1::PopUpMapaSmazHranuClick(int index) {
  ContextMenuOpen = false;
  if (!EditingEnabled() || At(WaysUnderCursor, index) == nullptr) return;
  // Like deleting a place, this can ask and be declined. The refresh after it searches the route
  // again, because the way may have been part of it.
  const bool deleted = WorkingMap->DeleteWay(
      WaysUnderCursor->Item(index), Route.get(), FNast->ProstrediSlozkaMap, &Progress,
      DeleteTexts().Text("OdstranCestuVNoveTrase"), DeleteTexts().Text("OdstranCestuVarovani"),
      [this](const AnsiString& text, int kind, int buttons) { return Ask(text, kind, buttons); });
  if (!deleted) return;
  ForgetCursorResults();
  RefreshAfterWayEdit();
}

void TForm1::PopUpMapaSmazEntituClick(int index) {
  ContextMenuOpen = false;
  if (!EditingEnabled() || At(ObjectsUnderCursor, index) == nullptr) return;
  // Deleting an object takes no route and asks no question here, and its refresh only redraws the
  // map.
  if (!WorkingMap->DeleteObject(ObjectsUnderCursor->Item(index))) return;
  ForgetCursorResults();
  RefreshAfterObjectEdit();
}

void TForm1::PopUpMapaKopirujUzelClick(int index) {
  ContextMenuOpen = false;
  // Copying leaves the map unchanged, so there is no refresh and the cursor results stay valid.
  if (At(PlacesUnderCursor, index) != nullptr) CopyPlace(*ElementClipboard, *PlacesUnderCursor->Item(index));
}

void TForm1::PopUpMapaKopirujHranuClick(int index) {
  ContextMenuOpen = false;
  if (At(WaysUnderCursor, index) != nullptr) CopyWay(*ElementClipboard, *WaysUnderCursor->Item(index));
}

void TForm1::PopUpMapaKopirujEntituClick(int index) {
  ContextMenuOpen = false;
  if (At(ObjectsUnderCursor, index) != nullptr) CopyObject(*ElementClipboard, *ObjectsUnderCursor->Item(index));
}

void TForm1::MVlozitClick() {
  if (!EditingEnabled() || WorkingMap == nullptr) return;
  // The text's prefix picks the kind of element, and with it the dialog; text with none of the
  // three prefixes is ignored. The dialogs run with mode 0, as for a newly created element, not
  // with the 1 used for editing.
  const AnsiString text = ElementClipboard->Paste();
  TOblast& map = *WorkingMap;
  if (HasRecordPrefix(text, PlaceRecordPrefix)) {
    if (FMisto == nullptr) return;
    // The dialog is passed as a callback, so the paste can act on its answer. A null result means
    // no place was added, and the map is not marked as edited.
    TUzel* place = PastePlace(*ElementClipboard, map, [this](TUzel& pasted) {
      return FMisto->Execute(0, WorkingMap.get(), &pasted, Catalogue.get(), &Names);
    });
    if (place != nullptr) RefreshAfterPlaceCreate(place);
  } else if (HasRecordPrefix(text, WayRecordPrefix)) {
    if (FCesta == nullptr) return;
    if (PasteWay(*ElementClipboard, map, [this](THrana& pasted) {
          return FCesta->Execute(0, WorkingMap.get(), Catalogue.get(), &pasted, &Names);
        }) != nullptr)
      RefreshAfterWayEdit();
  } else if (HasRecordPrefix(text, ObjectRecordPrefix)) {
    if (FObjekt == nullptr) return;
    if (PasteObject(*ElementClipboard, map, [this](TEntita& pasted) {
          return FObjekt->Execute(0, WorkingMap.get(), Catalogue.get(), &pasted, &Names, &ILItinerar);
        }) != nullptr)
      RefreshAfterObjectEdit();
  }
}

// Gives the place that can split the way without the creation tool, or null. Exactly one place
// must be under the cursor, as with two or more the choice would be unclear.
TUzel* TForm1::DirectSplitPlace(const THrana& way) const {
  if (PlacesUnderCursor == nullptr || PlacesUnderCursor->Count() != 1) return nullptr;
  TUzel* place = PlacesUnderCursor->Item(0);
  // Neither an end of the way nor joined by a way to one of its ends.
  for (int i = 1; i <= place->WayCount(); ++i) {
    const THrana* joined = place->Way(i);
    // For a way from A to B and a place C with a way from C to B, the second ends match and the
    // result is null. A itself is caught as well, because the way is among its own ways. A place
    // without ways passes.
    for (int n : {1, 2})
      for (int m : {1, 2})
        if (joined->Place(n) == way.Place(m)) return nullptr;
  }
  return place;
}

void TForm1::PopUpMapaRozdelHranuClick(int index) {
  ContextMenuOpen = false;
  if (!EditingEnabled() || At(WaysUnderCursor, index) == nullptr) return;
  THrana* way = WaysUnderCursor->Item(index);
  // Stored before the branch: with the tool, the split happens at a later click, and
  // FinishWaySplit finds the way only here.
  WayToSplit = way;
  TUzel* place = DirectSplitPlace(*way);
  if (place == nullptr) {
    StartSplitTool();
    return;
  }
  // The dialog comes before the first journal entry, so cancelling it leaves the journal and the
  // map untouched.
  if (FRozdeleni == nullptr || !FRozdeleni->Execute(way, place)) return;
  const TWaySplitValues values{FRozdeleni->Distance, FRozdeleni->TimeThere, FRozdeleni->TimeBack};
  // The start and end entries enclose what the split writes to the journal. There is no return
  // between them, so a group is not left open.
  WorkingMap->AddJournalEntry(AnsiString(JournalGroupStart));
  SplitWayJournalled(*WorkingMap, *way, *place, values);
  WorkingMap->AddJournalEntry(AnsiString(JournalGroupEnd));
  // The route's legs found before went along the whole way.
  if (Route != nullptr && Route->Ways->FindById(way->ID) != nullptr) WorkingMap->LegCache->DeleteAll();
  // The results describe the way as it was before the split, so they are dropped before the
  // refresh.
  ForgetCursorResults();
  RefreshAfterWayEdit();
}

// Mode 4 makes the next map click create a place and hand it to FinishWaySplit.
void TForm1::StartSplitTool() { ShowCreationTool(4); }

// With a map 800 pixels wide and a tool 200 wide with its frame, the tool's left edge stands at
// 600 in the map.
void TForm1::ShowCreationTool(int mode) {
  if (FPravitko == nullptr || MapView == nullptr) return;
  // The top right corner of the map.
  FPravitko->move(PBMapa->mapToGlobal(QPoint(PBMapa->width() - FPravitko->frameGeometry().width(), 0)));
  // A function and not a pointer, so the tool asks for the route when it needs it and does not
  // keep one that has since been replaced.
  FPravitko->CurrentRoute = [this] { return Route.get(); };
  FPravitko->ShowTool(mode, MPravitko, BPravitko, MapView.get(), nullptr, &Progress);
  // Gives the activation back to the main window after the tool is shown. The hover bubbles also
  // depend on it, as TBublinaTimer passes the active state to its gate.
  activateWindow();
}

// The workbench's own texts when that window exists, otherwise those CreateElementCommands loaded.
// It must therefore have run before the first deletion.
const TMessageTexts& TForm1::DeleteTexts() const { return FAdmin != nullptr ? *FAdmin->Messages : *AdminTexts; }
