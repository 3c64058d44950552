#pragma once
// Names of the route members of a diary archive: the trip's ID in decimal and the lower-case
// extension of the file the route came from ("12.gpx", "7.t").

#include <cstdint>
#include <string_view>

#include "platform/text/ansi_string.h"

// The known extensions: ".t", ".gpx", ".kml", ".kmz", ".plt".
bool IsTripRouteExtension(std::string_view extension);
// Digits, then a known extension; nothing else is ever extracted from an archive.
bool IsTripMemberName(std::string_view name);
AnsiString TripMemberName(int32_t id, std::string_view fileName);
