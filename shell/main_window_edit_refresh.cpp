// After an edit of the working map: the map view bound to the changed map and drawn, the
// route searched again where places or ways changed, the places list following a place's
// name, the save and undo commands; and the rows of places leaving the map.

#include <QAction>
#include <QToolButton>
#include <algorithm>

#include "platform/ui/qt_list_view.h"
#include "routing/place_rows.h"
#include "routing/route_driver.h"
#include "shell/bitmap_view.h"
#include "shell/component_state.h"
#include "shell/main_window.h"

namespace {

bool Leaving(std::span<const TUzel* const> places, const TUzel* place) {
  return std::find(places.begin(), places.end(), place) != places.end();
}

}  // namespace

void TForm1::ReattachMapView() {
  // The box, the scroll extent and the seams from the changed map; origin and scale stay.
  AttachMapView();
}

void TForm1::MarkMapEdited() {
  SetMapModified(true);
  SetEnabledAll(true, MZpet, BZpet);
  SetEnabledAll(false, MVpred, BVpred);
}

void TForm1::RefreshJoins() {
  if (MapView == nullptr) return;
  ReattachMapView();
  RedrawMap(true);
  BuildJoinMenu();
}

void TForm1::RefreshAll() {
  if (MapView == nullptr) return;
  CancelRuler();
  RefreshPlaceCaptions(LVPruchoziMista->List());
  RefreshPlaceCaptions(LVZakazanaMista->List());
  RedrawEditedMap(true);
  BuildJoinMenu();
  Progress.SetPosition(0);
}

void TForm1::RedrawEditedMap(bool search) {
  CancelRuler();
  ReattachMapView();
  MapView->UpdateScrollBars();
  if (search && Route != nullptr)
    SearchRoute(false, false);
  else
    RedrawMap(true);
}

void TForm1::RefreshAfterPlaceEdit(TUzel* place) {
  if (MapView == nullptr) return;
  if (place != nullptr) {
    WorkingMap->Places->Remove(place);
    WorkingMap->Places->InsertSortedByName(place);
  }
  RedrawEditedMap(true);
  if (place != nullptr) {
    // Its row moves to its new name's place, and a place the list did not show gets one.
    TListView& found = LVMista->List();
    if (TListItem* row = found.FindData(place)) found.Delete(row->Index());
    InsertPlaceRowByName(found, *place);
  }
  RefreshPlaceCaptions(LVPruchoziMista->List());
  RefreshPlaceCaptions(LVZakazanaMista->List());
  MarkMapEdited();
}

void TForm1::RefreshAfterPlaceDelete(const TUzel* place) {
  if (MapView == nullptr) return;
  RedrawEditedMap(false);
  TListView& found = LVMista->List();
  if (TListItem* row = found.FindData(place)) found.Delete(row->Index());
  MarkMapEdited();
}

void TForm1::RefreshAfterPlaceCreate(TUzel* place) {
  if (MapView == nullptr) return;
  RedrawEditedMap(false);
  if (place != nullptr) InsertPlaceRowByName(LVMista->List(), *place);
  MarkMapEdited();
}

void TForm1::RefreshAfterWayEdit() {
  if (MapView == nullptr) return;
  RedrawEditedMap(true);
  MarkMapEdited();
}

void TForm1::RefreshAfterObjectEdit() {
  if (MapView == nullptr) return;
  RedrawEditedMap(false);
  MarkMapEdited();
}

void TForm1::LetPlacesGo(std::span<const TUzel* const> places) {
  Driver().RemovePlaceRows(places);
  TListView& found = LVMista->List();
  for (int i = found.Count() - 1; i >= 0; --i) {
    if (Leaving(places, PlaceOfRow(found, i))) found.Delete(i);
  }
  // The pop-up's items index the results by position, so they all go; an item left over
  // then finds nothing.
  const bool shown = std::any_of(places.begin(), places.end(),
                                 [this](const TUzel* place) { return PlacesUnderCursor->Contains(place); });
  if (shown) {
    PlacesUnderCursor->Clear();
    WaysUnderCursor->Clear();
    ObjectsUnderCursor->Clear();
  }
}
