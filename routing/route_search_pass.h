#pragma once
// One pass of the route search: a shortest-path search backward from the target over the
// search fields of the map's places (TUzel::SearchDone, SearchCost, SearchNext,
// SearchNextWay), inside a box or over the whole map. TRouteSearchPass holds what a pass works
// with and the steps every way of choosing the next place to expand shares; a selection
// function drives them.

#include <cfloat>
#include <cstdint>

#include "model/place_list.h"
#include "platform/ui/progress_bar.h"
#include "routing/route_search_box.h"
#include "routing/route_way_rules.h"

// No cost yet: the single-precision maximum, kept in the double cost field.
inline constexpr double NoSearchCost = FLT_MAX;

// The end of way that is not place (end place 1 for any place that is not end place 1).
inline TUzel* OtherEnd(const THrana& way, const TUzel* place) { return way.Place1 == place ? way.Place2 : way.Place1; }

class TRouteSearchPass {
 public:
  // box null: the whole map. The expansion count runs on from pass to pass of one search.
  TRouteSearchPass(TUkazateleNaUzly& places, TUzel& start, TUzel& target, TUkazateleNaUzly* avoid,
                   const TRouteWayFilter& filter, int preference, int strength, const TRouteSearchBox* box,
                   TProgressShare& progress, int64_t& expansions)
      : places_(places), start_(start), target_(target), avoid_(avoid), filter_(filter), preference_(preference),
        strength_(strength), box_(box), progress_(progress), expansions_(expansions), placeCount_(places.Count()) {}

  TUkazateleNaUzly& Places() const { return places_; }
  TUzel& Start() const { return start_; }
  TUzel& Target() const { return target_; }
  int Preference() const { return preference_; }
  int Strength() const { return strength_; }

  // Every place in list order gets no cost, no next place and its list position; those outside
  // the box start done, and keep(place) sees each of the others. Then the avoided places are
  // done and the target costs 0.
  template <class Keep>
  void Reset(Keep keep) {
    int32_t order = 0;
    for (TUzel* place = places_.First(); place != nullptr; place = places_.Next()) {
      place->SearchCost = NoSearchCost;
      place->SearchNext = nullptr;
      place->SearchNextWay = nullptr;
      place->SearchOrder = order++;
      place->SearchDone = box_ != nullptr && box_->IsOutside(*place);
      if (!place->SearchDone) keep(*place);
    }
    if (avoid_ != nullptr) {
      for (TUzel* place = avoid_->First(); place != nullptr; place = avoid_->Next()) place->SearchDone = true;
    }
    target_.SearchCost = 0;
  }

  // Marks current done and offers each neighbour that may walk its way toward current the
  // cost through current; a strictly cheaper one takes it, done or not, and is passed to
  // improved(neighbour). Ways in the place's stored order, so the first of equal offers stays.
  template <class Improved>
  void Expand(TUzel& current, Improved improved) {
    current.SearchDone = true;
    for (THrana* way : current.Ways) {
      if (way == nullptr) continue;
      TUzel* neighbour = OtherEnd(*way, &current);
      if (neighbour == nullptr || !filter_.Allows(*way, neighbour)) continue;
      const double cost = current.SearchCost + RouteWayCost(*way, &current, preference_, strength_);
      if (cost < neighbour->SearchCost) {
        neighbour->SearchCost = cost;
        neighbour->SearchNext = &current;
        neighbour->SearchNextWay = way;
        improved(*neighbour);
      }
    }
  }

  // One more place chosen for expansion; the bar moves every 100 of them.
  void CountExpansion() {
    if (++expansions_ % 100 == 0) progress_.Step(expansions_, placeCount_);
  }

 private:
  TUkazateleNaUzly& places_;
  TUzel& start_;
  TUzel& target_;
  TUkazateleNaUzly* avoid_;
  const TRouteWayFilter& filter_;
  int preference_;
  int strength_;
  const TRouteSearchBox* box_;
  TProgressShare& progress_;
  int64_t& expansions_;
  int32_t placeCount_;
};

// Chooses the places to expand and drives the pass to its end.
using TRouteSearchSelection = void (*)(TRouteSearchPass& pass);

// Expands places in the order of their cost, the first in list order among equal costs,
// through a priority queue; stops once the start place's cost and next place can no longer
// change (when no way of the pass can cost less than nothing), or when none is left.
void SelectByQueue(TRouteSearchPass& pass);
