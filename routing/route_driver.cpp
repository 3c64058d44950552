// Planning the route from the via list, dropping it, and what the driver's operations share.
#include "routing/route_driver.h"

#include "model/place_list.h"
#include "model/way_list.h"
#include "platform/ui/list_view.h"
#include "platform/ui/progress_bar.h"
#include "preferences/preference_values.h"
#include "regions/catalogue.h"
#include "regions/region.h"
#include "routing/ignore_selection.h"
#include "routing/place_rows.h"
#include "routing/route_list.h"
#include "routing/route_window.h"

namespace {

// Of the bar: the searches take 70, the redisplay 30.
constexpr int kSearchShare = 70;
constexpr int kRedisplayShare = 30;

}  // namespace

// map_ and route_ refer to the caller's owning pointers, not to the objects behind them. A map
// exchanged later is therefore seen here, and resetting or filling route_ changes the caller's
// route.
TRouteDriver::TRouteDriver(TRouteWindow& window, TListView& viaList, TListView& avoidList,
                           std::unique_ptr<TOblast>& workingMap, const TStat* catalogue, TNastaveni& settings,
                           std::unique_ptr<TTrasa>& route, bool& ignoreSelection, TProgressBar* progress)
    : window_(window),
      via_(viaList),
      avoid_(avoidList),
      map_(workingMap),
      catalogue_(catalogue),
      settings_(settings),
      route_(route),
      ignoreSelection_(ignoreSelection),
      progress_(progress) {}

TRouteWayFilter TRouteDriver::Filter() const {
  return TRouteWayFilter{settings_.TrasaTyp, settings_.TrasaZnaceni, settings_.TrasaPouzeZnaceneCesty,
                         settings_.TrasaZakaz};
}

bool TRouteDriver::NarrowBox() const { return catalogue_ != nullptr && catalogue_->AllOpenMapsIn171To199(); }

std::unique_ptr<TUkazateleNaUzly> TRouteDriver::AvoidedPlaces() const {
  auto places = std::make_unique<TUkazateleNaUzly>();
  for (int i = 0; i < avoid_.Count(); ++i) places->Add(PlaceOfRow(avoid_, i));
  return places;
}

// Null with two or more directWays means that the choice of way is open, not that the stops are
// unconnected. The owner of a leg varies too, so callers must look at directWays before they keep
// or free it.
TTrasa* TRouteDriver::FindLeg(TUzel* from, TUzel* to, TUkazateleNaUzly& avoid, TUkazateleNaHrany& directWays,
                              int share) {
  return map_->FindRoute(from, to, &avoid, settings_.TrasaTyp, settings_.TrasaZnaceni,
                         settings_.TrasaPouzeZnaceneCesty, settings_.TrasaPreference, settings_.TrasaSilaPreference,
                         &directWays, NarrowBox(), progress_, share, settings_.TrasaZakaz);
}

// The cache takes the leg over. SearchRoute fetches it back with Last() straight afterwards, so
// nothing may be added to the cache in between.
void TRouteDriver::CacheLeg(TUzel* from, THrana* way, TUzel* to) {
  auto leg = std::make_unique<TTrasa>();
  leg->Start(from);
  leg->AppendLeg(way, to);
  map_->LegCache->Add(leg.release());
}

void TRouteDriver::SearchRoute(bool showMessages, bool fit) {
  if (map_ == nullptr) return;
  // Checked for the whole list before any search starts, so a refusal leaves the current route and
  // the leg cache as they were.
  for (int i = 0; i + 1 < via_.Count(); ++i) {
    if (PlaceOfRow(via_, i) != PlaceOfRow(via_, i + 1)) continue;
    if (showMessages) window_.ShowMessage(WithValue(Messages.MistaVTrase, via_.Item(i)->Caption), ErrorMessageKind, OkButtonSet);
    return;
  }

  // Built apart from route_, which stays whole until all legs are searched.
  auto plan = std::make_unique<TTrasa>();
  const std::unique_ptr<TUkazateleNaUzly> avoid = AvoidedPlaces();
  if (progress_ != nullptr) progress_->SetPosition(0);
  const int legs = via_.Count() - 1;
  // With fewer than two stops the loop does not run, so the share is never divided by zero. Three
  // legs get 70 / 3 = 23 each.
  for (int i = 0; i < legs; ++i) {
    TUzel* from = PlaceOfRow(via_, i);
    TUzel* to = PlaceOfRow(via_, i + 1);
    TUkazateleNaHrany directWays;
    TTrasa* leg = FindLeg(from, to, *avoid, directWays, kSearchShare / legs);
    // A single direct way comes as a leg of the caller's; a cached one stays the cache's.
    const std::unique_ptr<TTrasa> owned(leg != nullptr && directWays.Count() == 1 ? leg : nullptr);
    if (leg == nullptr && directWays.Count() >= 2) {
      // When no way is chosen, leg stays null and the stretch becomes a gap like any other.
      if (THrana* chosen = window_.ChooseDirectWay(*map_, directWays)) {
        CacheLeg(from, chosen, to);
        leg = map_->LegCache->Last();
      }
    }
    if (leg != nullptr) {
      plan->AppendRoute(*leg);
    } else {
      // AppendRoute starts an empty plan itself, but a gap as the first leg has to do it here.
      if (plan->Places->Count() == 0) plan->Start(from);
      // The gap still ends at the next stop. Without that, AppendRoute would refuse the following
      // leg, whose first place must be the plan's last.
      plan->AppendLeg(nullptr, to);
      plan->Complete = false;
    }
  }
  // Told once after all legs, however many gaps there are.
  if (!plan->Complete && showMessages) {
    window_.ShowMessage(Messages.SpojeniNenalezeno, InformationMessageKind, OkButtonSet);
  }

  if (plan->Length == 0) {
    // Nothing of it can be shown; what is shown belonged to other stops.
    if (progress_ != nullptr) progress_->SetPosition(0);
    if (route_ != nullptr) {
      route_.reset();
      window_.RouteDropped(false);
    }
    return;
  }
  if (route_ == nullptr) {
    route_ = std::move(plan);
  } else {
    // The same object stays the current route: other windows hold it.
    route_->Clear();
    route_->AppendRoute(*plan);
  }
  window_.RefreshRoute(true, true, fit, progress_, kRedisplayShare);
  window_.RoutePlanned();
  if (progress_ != nullptr) progress_->SetPosition(0);
}

void TRouteDriver::ClearRoute(bool clearLists) {
  if (map_ != nullptr) map_->LegCache->DeleteAll();
  route_.reset();
  if (clearLists) {
    // Covers just the clearing: the guard ends with this block, before the window hears of the
    // changes below.
    const TIgnoreSelection quiet(ignoreSelection_);
    via_.Clear();
    avoid_.Clear();
  }
  window_.RouteDropped(clearLists);
  if (clearLists) {
    window_.ViaListChanged(-1);
    window_.AvoidListChanged();
  }
}

// The count is tested before the deletion, so 2 means that one stop will remain. ClearRoute(false)
// leaves the rows alone, which keeps index valid for the deletion after it, but it empties the leg
// cache as well.
void TRouteDriver::DeleteViaRow(int index) {
  if (via_.Count() == 2 && settings_.TrasaOkamzite) ClearRoute(false);
  via_.Delete(index);
}

bool TRouteDriver::MergeEqualNeighbours() {
  bool merged = false;
  for (int i = 1; i < via_.Count();) {
    // After a deletion the next row has moved to i, so i stays. A, A, A, B loses row 1 twice and
    // ends as A, B; advancing each time would leave a pair of A's behind.
    if (PlaceOfRow(via_, i) == PlaceOfRow(via_, i - 1)) {
      DeleteViaRow(i);
      merged = true;
    } else {
      ++i;
    }
  }
  return merged;
}

void TRouteDriver::HideNewRouteCommandsWhenIdle() {
  if (via_.Count() == 0 && avoid_.Count() == 0 && route_ == nullptr) window_.HideNewRouteCommands();
}
