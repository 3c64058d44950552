#pragma once
// Generated places go into the file in the order the region loader keeps its list in,
// ascending display names, so that loading them costs one name comparison per place.

#include <cstdint>
#include <vector>

#include "model/place_list.h"
#include "platform/text/ansi_string.h"

// Reorders the list by display name (Czech collation, case-sensitive); places of equal
// names keep their order. The cursor ends cleared.
void SortPlacesByName(TUkazateleNaUzly& places);

// The position of each name in that order; equal names get the same rank.
std::vector<int32_t> CollationRanks(const std::vector<AnsiString>& names);
