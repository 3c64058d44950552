// The avoid list: places the route must not pass through.
#include "model/place_list.h"
#include "platform/ui/list_view.h"
#include "preferences/preference_values.h"
#include "regions/region.h"
#include "routing/ignore_selection.h"
#include "routing/place_rows.h"
#include "routing/route_driver.h"
#include "routing/route_list.h"
#include "routing/route_window.h"

namespace {

// Compares by ID, so a leg holding another object for the same place still counts.
bool AnyLegPasses(TUkazateleNaTrasy& legs, const TUzel& place) {
  for (TTrasa* leg = legs.First(); leg != nullptr; leg = legs.Next()) {
    if (leg->Places->FindById(place.ID) != nullptr) return true;
  }
  return false;
}

}  // namespace

// Handles the places as one batch: lists and cache are changed place by place, while the window is
// told, and the route searched again, once at the end.
void TRouteDriver::AddAvoidedPlaces(TUkazateleNaUzly& places) {
  bool added = false;
  bool stopsRemoved = false;
  bool replan = false;
  {
    const TIgnoreSelection quiet(ignoreSelection_);
    for (TUzel* place = places.First(); place != nullptr; place = places.Next()) {
      // Places already avoided are skipped whole, so a batch of nothing but those ends without a
      // new search.
      if (avoid_.FindData(place) != nullptr) continue;
      // Backwards, so a deletion does not shift the rows still to be visited; a place may be a
      // stop more than once.
      for (int i = via_.Count() - 1; i >= 0; --i) {
        if (PlaceOfRow(via_, i) != place) continue;
        DeleteViaRow(i);
        stopsRemoved = true;
      }
      // A cached leg through the place could otherwise be used again by the next search.
      if (map_ != nullptr && AnyLegPasses(*map_->LegCache, *place)) map_->LegCache->DeleteAll();
      InsertPlaceRow(avoid_, avoid_.Count(), *place, place->DescriptiveName(true));
      // Only a route that passes through a newly avoided place needs replanning; one that misses
      // them all stays.
      if (settings_.TrasaOkamzite && route_ != nullptr && route_->Places->FindById(place->ID) != nullptr) replan = true;
      added = true;
    }
    // A stop taken out between two equal ones would leave them side by side, which refuses
    // every planning and leaves the route through the avoided place on screen.
    if (stopsRemoved) MergeEqualNeighbours();
  }
  if (stopsRemoved) window_.ViaListChanged(-1);
  if (!added) return;
  window_.AvoidListChanged();
  window_.ShowNewRouteCommands(true);
  if (replan) SearchRoute(false, false);
}

// Gathers the places before anything is deleted, since AddAvoidedPlaces removes rows from via_. A
// place selected in two rows is handed over once.
void TRouteDriver::AvoidSelectedStops() {
  TUkazateleNaUzly places;
  for (int i = 0; i < via_.Count(); ++i) {
    TUzel* place = PlaceOfRow(via_, i);
    if (via_.Item(i)->Selected() && place != nullptr && places.FindById(place->ID) == nullptr) places.Add(place);
  }
  AddAvoidedPlaces(places);
}

// Frees the selected places for routing again.
void TRouteDriver::RemoveSelectedAvoidedPlaces() {
  // Read before the deletions, which may move the current row.
  const int noted = avoid_.ItemIndex();
  {
    const TIgnoreSelection quiet(ignoreSelection_);
    for (int i = avoid_.Count() - 1; i >= 0; --i) {
      if (avoid_.Item(i)->Selected()) avoid_.Delete(i);
    }
    if (noted > 0) {
      avoid_.SetItemIndex(noted - 1);
    } else if (avoid_.Count() > 0) {
      avoid_.SetItemIndex(0);
    }
  }
  window_.AvoidListChanged();
  // Legs cached while the places were barred may be detours, so they are all found anew.
  if (map_ != nullptr) map_->LegCache->DeleteAll();
  HideNewRouteCommandsWhenIdle();
  if (settings_.TrasaOkamzite && route_ != nullptr) SearchRoute(false, false);
}
