// The route commands of the main window that build on the stops: closing a circuit, the same
// way back, reversing, and where the profile marker of the selected stop goes.
#include <vector>

#include "model/place.h"
#include "platform/ui/list_view.h"
#include "platform/ui/progress_bar.h"
#include "preferences/preference_values.h"
#include "routing/ignore_selection.h"
#include "routing/list_entries.h"
#include "routing/place_rows.h"
#include "routing/profile.h"
#include "routing/route.h"
#include "routing/route_driver.h"
#include "routing/route_window.h"

namespace {

constexpr int kReverseShare = 100;

}  // namespace

void TRouteDriver::CloseCircuit() {
  if (via_.Count() == 0) return;
  TUzel* first = PlaceOfRow(via_, 0);
  if (first != PlaceOfRow(via_, via_.Count() - 1)) InsertViaPlace(via_.Count(), first);
}

void TRouteDriver::AddWayBack() {
  if (route_ == nullptr) return;
  // The stops met along the route before it first reaches its end place.
  const std::vector<TUzel*> places = EntriesOf(*route_->Places);
  if (places.empty()) return;
  int matched = 0;
  for (const TUzel* place : places) {
    if (place == places.back()) break;
    if (matched < via_.Count() && place == PlaceOfRow(via_, matched)) ++matched;
  }
  if (matched == 0) return;
  {
    const TIgnoreSelection quiet(ignoreSelection_);
    via_.ClearSelection();
    for (int k = matched - 1; k >= 0; --k) {
      TUzel* stop = PlaceOfRow(via_, k);
      InsertPlaceRow(via_, via_.Count(), *stop, stop->DisplayName());
    }
  }
  window_.ViaListChanged(-1);
  SearchRoute(false, false);
  {
    const TIgnoreSelection quiet(ignoreSelection_);
    via_.SetItemIndex(via_.Count() - 1);
  }
  window_.ViaListChanged(via_.Count() - 1);
}

void TRouteDriver::ReverseRoute() {
  {
    const TIgnoreSelection quiet(ignoreSelection_);
    for (int i = 0, j = via_.Count() - 1; i < j; ++i, --j) SwapListItems(*via_.Item(i), *via_.Item(j));
  }
  window_.ViaListChanged(-1);
  route_ = route_ != nullptr ? route_->Reversed() : nullptr;
  if (route_ != nullptr) {
    window_.RefreshRoute(true, settings_.MapaStartTrasy, false, progress_, kReverseShare);
    window_.RouteReversed();
  } else {
    SearchRoute(true, false);
    // Nothing planned: the reversed route that was shown is gone.
    if (route_ == nullptr) window_.RouteDropped(false);
  }
  if (progress_ != nullptr) progress_->SetPosition(0);
}

bool TRouteDriver::ProfileMarkerPosition(const TProfil* profile, int& x, int& y) const {
  if (via_.SelCount() != 1 || route_ == nullptr || profile == nullptr) return false;
  const int selected = via_.ItemIndex();
  const std::vector<TUzel*> places = EntriesOf(*route_->Places);
  const std::vector<THrana*> ways = EntriesOf(*route_->Ways);
  // Each stop is sought from where the one before it was found.
  size_t at = 0;
  double distance = 0;
  for (int row = 0; row <= selected; ++row) {
    const TUzel* stop = PlaceOfRow(via_, row);
    while (at < places.size() && places[at] != stop) {
      if (at < ways.size() && ways[at] != nullptr) distance += ways[at]->Length;
      ++at;
    }
    if (at == places.size()) return false;
  }
  profile->ValuesToPixel(distance, places[at]->Altitude, x, y);
  return true;
}
