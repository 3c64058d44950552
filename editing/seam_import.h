#pragma once
// Seams copied back from a neighbouring map: each place of the other map that has a seam to a
// place of this map gives that place the matching seam into the other map, and a seam of this
// map that the other map no longer answers is removed. Seams to third maps stay.

#include <cstdint>

#include "platform/text/ansi_string.h"

class TOblast;

// One journal group (none when nothing changed); the seams added, removals not counted. The
// other map is only read.
int32_t ImportSeams(TOblast& region, TOblast& other);

// "Z oblasti " + stem + " zkopírováno do oblasti " + region ID + " celkem " + count + " švů."
AnsiString SeamImportMessage(const AnsiString& otherStem, int32_t regionId, int32_t count);
