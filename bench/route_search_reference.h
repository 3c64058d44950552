#pragma once
// The reference the route search is measured against: a pass that works on the places' own
// search fields, runs to its end, and takes as the next place the first of the place list,
// scanned whole each time, that is not done and has the lowest cost.

#include <memory>

#include "routing/route_search.h"

std::unique_ptr<TTrasa> SearchPassByListScan(const TRouteSearchRequest& request, const TRouteSearchBox* box);
