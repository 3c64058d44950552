#pragma once
// The map's ways and map objects as OziExplorer track files, each way or object a segment of
// its own. ".plt" is appended by the route writers' file-name rule. True when the whole file
// was written; false, with any old file kept, when it could not be.

#include "model/map_object_list.h"
#include "model/way_list.h"
#include "platform/text/ansi_string.h"

// Per way its end place 1, its shape and its end place 2, the ends with their heights. A way
// without both end places has no ends to write and is left out.
bool ExportWaysToPlt(const TUkazateleNaHrany& ways, const AnsiString& fileName);

// The selector chooses the objects: 0 to 14 the lines of that line type, 15 to 36 the areas of
// area type selector - 15, 37 the labels.
inline constexpr int LabelObjectSelector = 37;
inline constexpr int FirstAreaObjectSelector = 15;
bool ExportObjectsToPlt(const TUkazateleNaEntity& objects, const AnsiString& fileName, int selector);
