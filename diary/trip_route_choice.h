#pragma once
// What the trip editor does with the trip's stored route on OK: none, the stored one kept, a
// saved map route or a route file copied in as the trip's member of the working copy.

#include "platform/text/ansi_string.h"

class TProgressBar;
class TTripRouteFiles;
class TVylet;

enum class TTripRouteChoice { None, Stored, Map, File };

// The trip's MapId, RouteId and RouteFilePath are already set for Map and File. The working
// copy is created when missing. routeChanged tells whether the stored route was replaced or
// removed. False when the working copy could not be updated; the trip's member is then as
// it was.
bool ApplyTripRouteChoice(const AnsiString& workingCopyPath, TVylet& trip, TTripRouteChoice choice,
                          TTripRouteFiles& files, TProgressBar* progress, bool& routeChanged);
