#pragma once
// Map 7 "Sedm" of places A-B-C joined by ways 10 and 11, with saved route 1 (one leg) and
// route 2 (both legs), saved in the maps folder.

#include "platform/text/ansi_string.h"

// True when the map and its route list were written.
bool InstallTestMap(const AnsiString& mapsFolder, const AnsiString& route1Name, const AnsiString& route2Name);
