#pragma once
// The route search of a map (TOblast::FindRoute, declared with the map) with the way of
// choosing the places to expand passed in, so that another selection can be measured against
// the map's own.

#include <span>

#include "regions/region.h"
#include "routing/route_search_pass.h"

class TProgressBar;

// TOblast::FindRoute with selection driving each pass of the search.
TTrasa* FindRouteWith(TRouteSearchSelection selection, TOblast& map, TUzel* start, TUzel* target,
                      TUkazateleNaUzly* avoid, std::span<const bool> wayTypes, std::span<const bool> markings,
                      bool onlyMarked, int preference, int strength, TUkazateleNaHrany* directWays, bool narrowBox,
                      TProgressBar* progressBar, int progressShare, bool noCycleEntry);
