#pragma once
// Small steps both generators take: putting a marking on a way and a media item into a map.

#include <cstdint>
#include <string_view>

#include "model/way.h"
#include "platform/text/ansi_string.h"
#include "regions/region.h"

// Adds the code to the way's list of its family (kind: TMarkingKind) once, keeps the main
// code the list's first, and adds the trail's number to the way's numbers once.
void MarkWay(THrana& way, int kind, int32_t code, const AnsiString& trailNumber);

// Appends the bytes to the map's media stream (made when missing) and the item to its media
// list; null, with the map unchanged, when the stream cannot take them.
TData* AddMediaItem(TOblast& map, int32_t id, const AnsiString& fileName, int32_t kind, std::string_view bytes);
