#pragma once
// The coordinate pairs of a GPS Utility ".gps" file as a point list: "N49,123456 E016,654321 "
// gives x = 16.654321, y = 49.123456 ("S" and "W" negative). A number needs 1 to 4 characters
// before its comma, exactly 6 decimals and a space behind; anything else is passed over.

#include "model/point_list.h"
#include "platform/text/ansi_string.h"

// Appends the pairs to points; without keepEnds the file's first and last pair are left out.
// A file that cannot be opened adds nothing.
void ImportShapeFromGps(TBody& points, const AnsiString& fileName, bool keepEnds);
