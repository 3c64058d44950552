#pragma once
// The object editor's logic without its form: the name display mode a chosen type brings,
// the free IDs that Min and Max propose and the checks of OK.

#include <cstdint>
#include <string_view>

#include "platform/text/ansi_string.h"

class TEntita;
class TUkazateleNaEntity;

// The mode for an area or line type: the named water, military, industrial and glacier areas
// show their names in the middle, other areas hide them, lines show theirs along the line. A
// label, or a type no table holds (a label's -1), keeps the current mode.
int32_t NameDisplayModeFor(int32_t kind, int32_t type, int32_t current);
// The smallest ID from 0 to the number of objects - 2 that no object of the list has (the
// edited one is in the list); the number - 1 when all are taken. One pass.
int32_t LowestFreeObjectId(const TUkazateleNaEntity& objects);
// One more than the highest ID of the other objects; 0 without another.
int32_t NextObjectId(TUkazateleNaEntity& objects, const TEntita* edited);
// "IDNevyplneno" for an empty ID text, "IDExistuje" when another object has the ID; empty when
// the object passes.
std::string_view FirstFailedObjectCheck(const AnsiString& idText, const TEntita& object,
                                        const TUkazateleNaEntity& objects);
