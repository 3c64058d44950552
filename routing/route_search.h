#pragma once
// The route search of a map (TOblast::FindRoute, declared with the map) with its pass passed
// in, so that another way of searching can be measured against the map's own.

#include <cstdint>
#include <memory>
#include <span>

#include "platform/ui/progress_bar.h"
#include "regions/region.h"
#include "routing/route_search_box.h"
#include "routing/route_way_rules.h"

// What a pass of the search works with.
struct TRouteSearchRequest {
  TOblast& Map;
  TUzel& Start;
  TUzel& Target;
  TUkazateleNaUzly* Avoid;  // may be null
  const TRouteWayFilter& Filter;
  int Preference;
  int Strength;
  TProgressShare& Progress;
  int64_t& Expansions;  // places chosen for expansion, counted on from pass to pass

  // One more place chosen for expansion; the bar moves every 100 of them.
  void CountExpansion() const {
    if (++Expansions % 100 == 0) Progress.Step(Expansions, Map.Places->Count());
  }
};

// One pass of the backward search from the target, inside box (null: over the whole map):
// the cheapest leg from the start, or null when it finds none.
using TRouteSearchPass = std::unique_ptr<TTrasa> (*)(const TRouteSearchRequest& request, const TRouteSearchBox* box);

// The pass over the map's search graph, expanding places in the order of their
// cost and, among equal costs, of the place list, and stopping once the start's leg can no
// longer change.
std::unique_ptr<TTrasa> SearchPassOnGraph(const TRouteSearchRequest& request, const TRouteSearchBox* box);

// The same leg as SearchPassOnGraph, from a pass that heads for the start with the bounds of the
// map's landmarks and so expands far fewer places; the map's own pass.
std::unique_ptr<TTrasa> SearchPassTowardStart(const TRouteSearchRequest& request, const TRouteSearchBox* box);

// TOblast::FindRoute with pass searching.
TTrasa* FindRouteWith(TRouteSearchPass pass, TOblast& map, TUzel* start, TUzel* target, TUkazateleNaUzly* avoid,
                      std::span<const bool> wayTypes, std::span<const bool> markings, bool onlyMarked,
                      int preference, int strength, TUkazateleNaHrany* directWays, bool narrowBox,
                      TProgressBar* progressBar, int progressShare, bool noCycleEntry);
