#pragma once
// Map 7 "Sedm" of places A-B-C joined by ways 10 and 11, with saved route 1 (one leg) and
// route 2 (both legs), saved in the maps folder.

#include <cstdint>

#include "platform/text/ansi_string.h"

// True when the map and its route list were written. Another id makes a map of that number
// with the same places and ways.
bool InstallTestMap(const AnsiString& mapsFolder, const AnsiString& route1Name, const AnsiString& route2Name,
                    int32_t id = 7);
// Route 2 of the map of that number as a stand-alone route file.
bool WriteTestRouteFile(const AnsiString& fileName, int32_t id = 7);
