// Adding a single way to the route: straight on from the stop it starts at, or reached from
// the stop by the shorter of the two approaches to its ends.
#include <limits>
#include <memory>
#include <vector>

#include "model/place_list.h"
#include "model/way_list.h"
#include "platform/ui/list_view.h"
#include "platform/ui/progress_bar.h"
#include "preferences/preference_values.h"
#include "regions/region.h"
#include "routing/place_rows.h"
#include "routing/route_driver.h"
#include "routing/route_list.h"
#include "routing/route_window.h"

namespace {

constexpr int kApproachShare = 20;

// A leg from the anchor stop toward one end of the way, and where it meets the way.
struct TApproach {
  TTrasa* Leg = nullptr;
  std::unique_ptr<TTrasa> Owned;  // set when the leg is not (or no longer) the cache's
  TUzel* Entry = nullptr;         // the end of the way the approach reaches
  TUzel* Exit = nullptr;          // the other end
  double Rating = std::numeric_limits<double>::infinity();
  bool Usable = false;
};

bool UsesWay(TTrasa& leg, int32_t wayId) { return leg.Ways->FindById(wayId) != nullptr; }

}  // namespace

void TRouteDriver::AddWayToRoute(THrana* way) {
  if (way == nullptr || map_ == nullptr) return;
  TUzel* p1 = way->Place1;
  TUzel* p2 = way->Place2;
  const int selected = via_.ItemIndex();
  TUzel* anchor = selected >= 0 ? PlaceOfRow(via_, selected)
                                : via_.Count() > 0 ? PlaceOfRow(via_, via_.Count() - 1) : nullptr;
  const int insertAt = selected >= 0 ? selected + 1 : via_.Count();

  // Legs along the way may walk it in a direction no longer wanted.
  std::vector<TTrasa*> through;
  for (TTrasa* leg = map_->LegCache->First(); leg != nullptr; leg = map_->LegCache->Next()) {
    if (UsesWay(*leg, way->ID)) through.push_back(leg);
  }
  for (TTrasa* leg : through) map_->LegCache->Delete(leg);

  const TRouteWayFilter filter = Filter();
  if (anchor != nullptr && anchor == p1 && filter.Allows(*way, p1)) {
    CacheLeg(p1, way, p2);
    InsertViaPlace(insertAt, p2);
    return;
  }
  if (anchor != nullptr && anchor == p2 && filter.Allows(*way, p2)) {
    CacheLeg(p2, way, p1);
    InsertViaPlace(insertAt, p1);
    return;
  }

  const std::unique_ptr<TUkazateleNaUzly> avoid = AvoidedPlaces();
  const auto approach = [&](TUzel* end, TUzel* other) {
    TApproach a;
    TUkazateleNaHrany directWays;
    const int cachedBefore = map_->LegCache->Count();
    a.Leg = FindLeg(anchor, end, *avoid, directWays, kApproachShare);
    if (a.Leg == nullptr) return a;
    if (directWays.Count() == 1) {
      a.Owned.reset(a.Leg);
    } else if (map_->LegCache->Count() > cachedBefore) {
      // Searched now: kept aside until the choice is made.
      map_->LegCache->Remove(a.Leg);
      a.Owned.reset(a.Leg);
    }
    if (a.Leg->Places->Count() < 2) return a;
    if (a.Leg->Ways->Last() == way) {
      // It came along the way itself: it meets the way at the other end and walks it to this one.
      if (a.Owned == nullptr) {
        a.Owned = a.Leg->Clone(true);
        a.Leg = a.Owned.get();
      }
      a.Rating = a.Leg->Length;
      a.Leg->RemoveLastLeg();
      a.Entry = other;
      a.Exit = end;
      a.Usable = true;
    } else {
      a.Entry = end;
      a.Exit = other;
      a.Usable = filter.Allows(*way, end);
      if (a.Usable) a.Rating = a.Leg->Length;
    }
    return a;
  };
  TApproach toP1 = approach(p1, p2);
  TApproach toP2 = approach(p2, p1);

  TApproach* chosen = toP1.Usable && toP1.Rating < toP2.Rating ? &toP1 : toP2.Usable ? &toP2 : nullptr;
  if (chosen == nullptr) {
    if (progress_ != nullptr) progress_->SetPosition(0);
    window_.ShowMessage(Messages.NepovolenaCesta, InformationMessageKind, OkButtonSet);
    return;
  }
  if (chosen->Owned != nullptr && chosen->Leg->Places->Count() >= 2) map_->LegCache->Add(chosen->Owned.release());
  CacheLeg(chosen->Entry, way, chosen->Exit);
  int at = insertAt;
  if (chosen->Entry != anchor) {
    const bool instant = settings_.TrasaOkamzite;
    settings_.TrasaOkamzite = false;
    if (InsertViaPlace(at, chosen->Entry)) ++at;
    settings_.TrasaOkamzite = instant;
  }
  InsertViaPlace(at, chosen->Exit);
}
