#pragma once
// Places as an OziExplorer waypoint file.

#include "model/place_list.h"
#include "platform/text/ansi_string.h"

// ".wpt" appended by the route writers' file-name rule; true when the whole file was written.
bool ExportPlacesToWpt(const TUkazateleNaUzly& places, const AnsiString& path);
