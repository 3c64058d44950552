#pragma once
// The padded fields of OziExplorer files, and the file-name rule of the route writers.

#include <string_view>

#include "platform/text/ansi_string.h"

// Degrees with 6 decimals, spaces in front to at least 11 characters.
AnsiString OziCoordinateText(double degrees);
// Metres as feet with 1 decimal, spaces in front to at least 7 characters.
AnsiString OziAltitudeText(double metres);
// Diacritics removed, the first width characters without their commas, padded with spaces to
// width (in front when alignRight).
AnsiString OziTextField(std::string_view text, int width, bool alignRight);
// Diacritics and every comma removed, cut or padded behind to 40 characters.
AnsiString OziDescriptionText(std::string_view text);

// The path with ext appended, unless the first occurrence of ext in the lower-cased path
// ends the path.
AnsiString RouteFileName(std::string_view path, std::string_view ext);
