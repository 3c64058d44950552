#pragma once
// Reading route records: the walk of each record is rebuilt in the map it is read into, so
// length, climb, descent and profile come from the map's ways, and an ID the map lacks
// becomes a gap or a missing place.
//
// Nothing here throws on bad data: a record cut short by the end of the data, or one with a
// number that does not convert, is dropped from a list (a lone route keeps it), reading stops
// there and the state says so; everything read before it is kept.

#include <memory>
#include <string_view>

#include "routing/progress_step.h"
#include "routing/route.h"
#include "routing/route_element_lookup.h"
#include "routing/route_list.h"

enum class TRouteDataState {
  Whole,      // every record was complete
  Truncated,  // the data ended inside a record
  Damaged,    // a number did not convert
};

// Records one after another, as in a region's route list: each complete record becomes a new
// route appended to routes. Progress reports bytes every 100 bytes.
TRouteDataState ReadRouteRecords(std::string_view data, TRouteElementLookup& lookup, TUkazateleNaTrasy& routes,
                                 const TProgressStep& progress = {});

// Data that holds one route: an older route file, or what follows the route section byte of
// a stand-alone route file. Of several records the last complete one counts; without one, the
// record cut short or damaged as far as it was read (state then says which). Null when no
// record was begun.
std::unique_ptr<TTrasa> ReadRouteRecord(std::string_view data, TRouteElementLookup& lookup,
                                        TRouteDataState* state = nullptr, const TProgressStep& progress = {});
