#pragma once
// The lines of an OziExplorer track file as the program writes them: the header with the
// point count, and one point row.

#include <string>

#include "platform/text/ansi_string.h"

// The six header lines, the last the number of point rows.
std::string PltHeader(int pointRows);
// flag 1 begins a segment; altitude as OziAltitudeText gives it, or " -777.0" for none.
std::string PltPointRow(double latitude, double longitude, int flag, const AnsiString& altitude);
inline constexpr const char* PltNoAltitude = " -777.0";
