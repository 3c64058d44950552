#pragma once
// A route written as a navigation file in the format a save dialog's filter entry picks:
// GPX after the export options dialog, KML, KMZ, PLT, or its places as WPT.

#include <QStringList>
#include <optional>

#include "platform/text/ansi_string.h"

class TTrasa;
struct TNazvyKonstant;

// The filter entries, in the order of the formats.
QStringList RouteFileFilters();
// format is the index of the chosen entry. Nothing when the options dialog was cancelled or
// the index names no format; else whether the whole file was written.
std::optional<bool> ExportRouteFile(TTrasa& route, int format, const AnsiString& path, const TNazvyKonstant& names);
