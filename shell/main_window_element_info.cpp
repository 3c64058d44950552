// The main window's ways into the place and object dialogs: the "Informace" items of the map
// and profile pop-ups, of the itinerary and of the places, via and avoid lists, and the double
// click on the itinerary, the via and the avoid list; to edit in edit mode, else to view.

#include <QAction>
#include <QMenu>

#include "editing/ui/object_dialog.h"
#include "editing/ui/place_dialog.h"
#include "mapview/map_view.h"
#include "model/map_object.h"
#include "model/place.h"
#include "model/way.h"
#include "platform/graphics/qt_string.h"
#include "platform/ui/qt_list_view.h"
#include "routing/place_rows.h"
#include "shell/component_state.h"
#include "shell/main_window.h"

namespace {

// The view mode of the element dialogs.
constexpr int kViewMode = 2;

// Works from the list's selection, not from the clicked row, so a double click and a menu item can
// share one handler. Null means no row is selected or the row stands for no place; the callers
// test for it before opening anything.
TUzel* RowPlace(TQtListView* list) {
  const TListItem* row = list->List().Selected();
  return row != nullptr ? PlaceOfRow(*row) : nullptr;
}

}  // namespace

// Opens the place to view, never to edit. The bubbles are hidden before the tests, so they go away
// even when no dialog can open.
void TForm1::ShowPlace(TUzel* place) {
  HideBubbles();
  if (FMisto == nullptr || WorkingMap == nullptr || place == nullptr) return;
  FMisto->Execute(kViewMode, WorkingMap.get(), place, Catalogue.get(), &Names);
}

// Works as ShowPlace does, with the itinerary's icon list added. Mind the argument order: here the
// catalogue comes before the object, there it follows the place.
void TForm1::ShowObject(TEntita* object) {
  HideBubbles();
  if (FObjekt == nullptr || WorkingMap == nullptr || object == nullptr) return;
  FObjekt->Execute(kViewMode, WorkingMap.get(), Catalogue.get(), object, &Names, &ILItinerar);
}

// The index is the place's position when the menu was filled, while the list is read again at the
// click. The range test covers a list that has since shrunk or gone: index 2 in a list of two
// opens nothing. The menu flag is cleared first, so it falls in that case too.
void TForm1::PopUpMapaInfoUzelClick(int index) {
  ContextMenuOpen = false;
  if (PlacesUnderCursor != nullptr && index >= 0 && index < PlacesUnderCursor->Count())
    OpenPlace(PlacesUnderCursor->Item(index));
}

void TForm1::PopUpMapaInfoHranaClick(int index) {
  ContextMenuOpen = false;
  if (WaysUnderCursor != nullptr && index >= 0 && index < WaysUnderCursor->Count())
    OpenWay(WaysUnderCursor->Item(index));
}

void TForm1::PopUpMapaInfoEntitaClick(int index) {
  ContextMenuOpen = false;
  if (ObjectsUnderCursor != nullptr && index >= 0 && index < ObjectsUnderCursor->Count())
    OpenObject(ObjectsUnderCursor->Item(index));
}

// Appends places, then ways, then objects to the menu. Each action captures its index by value and
// holds no element pointer, so the click handlers look the element up again.
void TForm1::AddInformationItems(bool withObjects) {
  const bool editMode = IsEnabled(MUpravy);
  // The null test stands in the loop condition, so a missing list simply adds no items.
  for (int i = 0; PlacesUnderCursor != nullptr && i < PlacesUnderCursor->Count(); ++i) {
    const TUzel* place = PlacesUnderCursor->Item(i);
    QAction* item = MLocalInformace->addAction(ToQString(editMode ? place->DisplayName() : place->DescriptiveName(true)));
    connect(item, &QAction::triggered, this, [this, i] { PopUpMapaInfoUzelClick(i); });
  }
  for (int i = 0; WaysUnderCursor != nullptr && i < WaysUnderCursor->Count(); ++i) {
    QAction* item = MLocalInformace->addAction(ToQString(WaysUnderCursor->Item(i)->DisplayName()));
    connect(item, &QAction::triggered, this, [this, i] { PopUpMapaInfoHranaClick(i); });
  }
  // Without withObjects the objects are left out, while the places and ways above are still
  // listed.
  for (int i = 0; withObjects && ObjectsUnderCursor != nullptr && i < ObjectsUnderCursor->Count(); ++i) {
    const TEntita* object = ObjectsUnderCursor->Item(i);
    const AnsiString type = object->TypeName(Names);
    // An object "A" of type "B" reads "A [B]"; with an empty type name it is just "A", without
    // empty brackets.
    QAction* item = MLocalInformace->addAction(
        ToQString(type.empty() ? object->DisplayName() : object->DisplayName() + " [" + type + "]"));
    connect(item, &QAction::triggered, this, [this, i] { PopUpMapaInfoEntitaClick(i); });
  }
}

void TForm1::LVItinerarDblClick() {
  if (TUzel* place = RowPlace(LVItinerar)) OpenPlace(place);
}

void TForm1::BZobrazInfoClick() {
  if (TUzel* place = RowPlace(LVMista)) OpenPlace(place);
}

void TForm1::LVPruchoziMistaDblClick() {
  if (TUzel* place = RowPlace(LVPruchoziMista)) OpenPlace(place);
}

void TForm1::LVZakazanaMistaDblClick() {
  if (TUzel* place = RowPlace(LVZakazanaMista)) OpenPlace(place);
}

// The three items need a selected row to act on, so they show and hide together with the
// selection.
void TForm1::UpdateItineraryItems() {
  SetVisibleAll(LVItinerar->List().Selected() != nullptr, MInformace2, MOznacitVMape2, MZakazanyUzel4);
}

void TForm1::ConnectElementInfo() {
  // The menu item and the double click below run the same slot. It takes no arguments, so Qt drops
  // the signals' checked state and model index.
  connect(MInformace2, &QAction::triggered, this, &TForm1::LVItinerarDblClick);
  connect(LVItinerar, &QAbstractItemView::doubleClicked, this, &TForm1::LVItinerarDblClick);
  connect(MInformaceMista, &QAction::triggered, this, &TForm1::BZobrazInfoClick);
  connect(MInformacePruchozi, &QAction::triggered, this, &TForm1::LVPruchoziMistaDblClick);
  connect(LVPruchoziMista, &QAbstractItemView::doubleClicked, this, &TForm1::LVPruchoziMistaDblClick);
  connect(MInformaceZakazane, &QAction::triggered, this, &TForm1::LVZakazanaMistaDblClick);
  connect(LVZakazanaMista, &QAbstractItemView::doubleClicked, this, &TForm1::LVZakazanaMistaDblClick);
  LVItinerar->List().OnSelectItem = [this](TListItem* item, bool selected) { LVItinerarSelectItem(item, selected); };
  // A refill empties the itinerary without a selection change: the menu checks again as it opens.
  connect(PopUpItinerar, &QMenu::aboutToShow, this, &TForm1::UpdateItineraryItems);
  // Sets the items' first state, before any selection or opening of the menu has called for it.
  UpdateItineraryItems();
}
