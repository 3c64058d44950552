#pragma once
// The message that names a map or route file read only in part, or not at all, and says what
// became of it.

#include <string_view>

#include "platform/text/ansi_string.h"
#include "regions/region.h"
#include "routing/route_record_reader.h"

class TMessageTexts;

// The file name, ": ", what was wrong with the file, and on the next line the text of
// consequenceKey (none when empty). texts holds the main window's section.
AnsiString FileProblemText(const TMessageTexts& texts, const AnsiString& fileName, TRegionFileState state,
                           std::string_view consequenceKey);
// How far a file of route records was read, as the region reader says it.
TRegionFileState FileStateOf(TRouteDataState state);
