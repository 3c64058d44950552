#pragma once
// The stop a place stands for: the place itself when an allowed way leaves it, else the
// nearest place that one leaves.

#include "routing/route_way_rules.h"

class TUkazateleNaUzly;

// Of the places of the list, the nearest to place (weighted degree distance, the first of
// equally near ones) that is no tourist stamp, has a way the filter allows in either
// direction, and is neither excludedA nor excludedB (either may be null); place itself when it
// qualifies. Null when none does.
TUzel* NearestRoutablePlace(TUkazateleNaUzly& places, TUzel& place, const TUzel* excludedA, const TUzel* excludedB,
                            const TRouteWayFilter& filter);
