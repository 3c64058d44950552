#pragma once
// The files routes are kept in: a region's route list (records only, in list order), the
// older route file (the records of one route) and the stand-alone route file, which carries
// the route's places and ways so that it can be shown without its maps.
//
// Every write goes through a temporary file renamed over the target: a failed write leaves
// the old file as it was. Readers never write.

#include <cstdint>
#include <memory>

#include "platform/text/ansi_string.h"
#include "routing/progress_step.h"
#include "routing/route.h"
#include "routing/route_element_lookup.h"
#include "routing/route_list.h"
#include "routing/route_record_reader.h"

// In a stand-alone route file the route record follows this section byte, after the map
// header (0), places (1) and ways (2).
inline constexpr uint8_t RouteFileRouteSection = 5;

// Progress reports routes written out of the count.
bool WriteRouteList(const AnsiString& fileName, TUkazateleNaTrasy& routes, const TProgressStep& progress = {});

// Replaces the routes of the list (freeing them) by those of the file, their walks resolved
// through lookup. False, with the list untouched, when the file cannot be read; otherwise the
// state tells whether every record was whole (the routes before a broken one are kept).
bool LoadRouteList(const AnsiString& fileName, TRouteElementLookup& lookup, TUkazateleNaTrasy& routes,
                   TRouteDataState* state = nullptr, const TProgressStep& progress = {});

// An older route file: one route's records and nothing else. Null when the file cannot be
// read or holds no complete record.
std::unique_ptr<TTrasa> LoadRouteRecordFile(const AnsiString& fileName, TRouteElementLookup& lookup,
                                            TRouteDataState* state = nullptr, const TProgressStep& progress = {});

// The stand-alone route file: the map's file-name stem, each distinct place and way of the
// route once (by ID, in route order) as region-file records, then the route record. A section
// without records is left out, so that a reader never takes the next section byte for a tag.
bool WriteRouteFile(const AnsiString& fileName, const AnsiString& fileStem, TTrasa& route);
