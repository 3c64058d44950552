// The via list: inserting, removing and moving stops, and the rows of places that leave the
// map.
#include <algorithm>
#include <span>

#include "model/place.h"
#include "platform/ui/list_view.h"
#include "preferences/preference_values.h"
#include "regions/region.h"
#include "routing/ignore_selection.h"
#include "routing/nearest_routable_place.h"
#include "routing/place_rows.h"
#include "routing/route_driver.h"
#include "routing/route_window.h"

// The index is clamped to the list, so 5 in a list of 3 stops appends at 3. A place equal to
// either neighbour is refused with a message, since a stop may not follow itself. What is inserted
// is the place NearestRoutablePlace finds, which may differ from the one asked for. Returns false,
// with both lists untouched, for a null place, an equal neighbour or when no routable place is
// found.
bool TRouteDriver::InsertViaPlace(int index, TUzel* place) {
  if (place == nullptr) return false;
  index = std::clamp(index, 0, via_.Count());
  const TUzel* before = index > 0 ? PlaceOfRow(via_, index - 1) : nullptr;
  const TUzel* after = index < via_.Count() ? PlaceOfRow(via_, index) : nullptr;
  if (place == before || place == after) {
    window_.ShowMessage(Messages.DveStejnaMista, InformationMessageKind, OkButtonSet);
    return false;
  }
  TUkazateleNaUzly none;
  TUzel* stop = NearestRoutablePlace(map_ != nullptr ? *map_->Places : none, *place, before, after, Filter());
  if (stop != nullptr && stop != place && place->WayCount() > 0) {
    window_.ShowMessage(Messages.JinePruchoziMisto, InformationMessageKind, OkButtonSet);
  }
  if (stop == nullptr) return false;

  // A stop must not also be a place to avoid, so its row leaves the avoid list before it enters
  // this one.
  if (const TListItem* avoided = avoid_.FindData(stop)) {
    avoid_.Delete(avoided->Index());
  }
  window_.AvoidListChanged();
  {
    // The inner block ends the guard before the window is told of the change.
    const TIgnoreSelection quiet(ignoreSelection_);
    via_.ClearSelection();
    InsertPlaceRow(via_, index, *stop, stop->DescriptiveName(true))->SetSelected(true);
  }
  window_.ViaListChanged(index);
  if (settings_.TrasaOkamzite && via_.Count() >= 2) SearchRoute(false, false);
  window_.ShowNewRouteCommands(route_ != nullptr);
  return true;
}

// Without a selection the place goes to the end of the list.
bool TRouteDriver::InsertAfterSelectedStop(TUzel* place) {
  const int selected = via_.ItemIndex();
  return InsertViaPlace(selected >= 0 ? selected + 1 : via_.Count(), place);
}

void TRouteDriver::RemoveSelectedViaPlaces() {
  const int noted = via_.ItemIndex();
  {
    const TIgnoreSelection quiet(ignoreSelection_);
    // Running from the end keeps the indexes of the rows still to be checked valid after a
    // deletion.
    for (int i = via_.Count() - 1; i >= 0; --i) {
      if (via_.Item(i)->Selected()) DeleteViaRow(i);
    }
    // Removing B from A, B, A leaves two equal stops side by side.
    MergeEqualNeighbours();
    // The selection stays near its old position: row 4 of five rows becomes row 3 when one row is
    // gone.
    if (noted >= 0 && via_.Count() > 0) via_.SetItemIndex(std::min(noted, via_.Count() - 1));
    HideNewRouteCommandsWhenIdle();
  }
  window_.ViaListChanged(-1);
  if (settings_.TrasaOkamzite && via_.Count() >= 2) SearchRoute(false, false);
}

// Moves a row by inserting a copy and deleting the original. From 1 to 3 the copy goes in at 4 and
// row 1 is deleted, which brings the copy to 3; from 3 to 1 the copy goes in at 1, pushing the
// original to 4, where it is deleted. Indexes outside the list are ignored.
void TRouteDriver::MoveViaRow(int from, int to) {
  if (from < 0 || from >= via_.Count() || to < 0 || to >= via_.Count()) return;
  const TListItem& moved = *via_.Item(from);
  TUzel* place = PlaceOfRow(moved);
  // The contents are copied out first, so nothing is read through the old row once the list has
  // changed.
  const AnsiString caption = moved.Caption;
  const int image = moved.ImageIndex;
  {
    const TIgnoreSelection quiet(ignoreSelection_);
    TListItem* row = via_.Insert(from < to ? to + 1 : to);
    row->Caption = caption;
    row->ImageIndex = image;
    row->Data = place;
    row->Update();
    via_.Delete(from < to ? from : from + 1);
    via_.SetItemIndex(row->Index());
  }
  window_.ViaListChanged(-1);
}

void TRouteDriver::DragViaRow(int target) {
  const int selected = via_.ItemIndex();
  if (selected < 0 || target < 0 || target >= via_.Count()) return;
  MoveViaRow(selected, target);
  if (settings_.TrasaOkamzite && via_.Count() >= 2) SearchRoute(false, false);
}

// A drop on row 2 inserts at 3, just after that row; a drop outside the rows inserts at the start.
bool TRouteDriver::DropPlaceOnViaList(TUzel* place, int target) {
  return InsertViaPlace(target >= 0 && target < via_.Count() ? target + 1 : 0, place);
}

// The offset counts rows, negative towards the start; a move past either end does nothing.
void TRouteDriver::MoveSelectedStop(int offset) {
  const int selected = via_.ItemIndex();
  const int other = selected + offset;
  if (selected < 0 || other < 0 || other >= via_.Count()) return;
  {
    const TIgnoreSelection quiet(ignoreSelection_);
    SwapListItems(*via_.Item(selected), *via_.Item(other));
  }
  window_.ViaListChanged(-1);
}

// Rows are matched by the address of their place. Both lists are cleared under one guard, and the
// window hears only about a list that really lost a row.
void TRouteDriver::RemovePlaceRows(std::span<const TUzel* const> places) {
  const auto leaving = [&](const TListItem& row) {
    return std::find(places.begin(), places.end(), PlaceOfRow(row)) != places.end();
  };
  bool viaChanged = false;
  bool avoidChanged = false;
  {
    const TIgnoreSelection quiet(ignoreSelection_);
    for (int i = via_.Count() - 1; i >= 0; --i) {
      if (!leaving(*via_.Item(i))) continue;
      DeleteViaRow(i);
      viaChanged = true;
    }
    if (viaChanged) MergeEqualNeighbours();
    for (int i = avoid_.Count() - 1; i >= 0; --i) {
      if (!leaving(*avoid_.Item(i))) continue;
      avoid_.Delete(i);
      avoidChanged = true;
    }
  }
  if (viaChanged) window_.ViaListChanged(-1);
  if (avoidChanged) window_.AvoidListChanged();
  if (viaChanged || avoidChanged) HideNewRouteCommandsWhenIdle();
}
