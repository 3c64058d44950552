#pragma once
// The steps of joining several maps into one working map, after the maps are loaded: trim
// each pair of joined maps along their border, stitch their seams, merge them into the new
// map under joined IDs.

#include <cstdint>
#include <memory>
#include <vector>

#include "regions/region.h"

// In a map joined from several maps every element ID is map ID x 100000 + its own ID.
inline constexpr int32_t JoinedIdFactor = 100000;

// The joined ID of a map's element. IDs too large for the joined form wrap, so that bad data
// cannot make the arithmetic overflow.
int32_t JoinedId(int32_t mapId, int32_t localId);

// One map to be joined, loaded and unlinked. Its ID is the one its joined IDs are made of (a
// map with ID 0 counts as 1); StoredId is the ID in its file, by which the joins and seams of
// the other maps name it.
struct TJoinSource {
  std::unique_ptr<TOblast> Map;
  int32_t StoredId = 0;
};

// Trims every pair of maps that a join of the first ties together, each along its side of the
// border, and drops the partner's join back, so that each pair is handled once.
void TrimAlongJoins(std::vector<TJoinSource>& sources);
// For each joined pair left by the trimming, the second map's ways that end at a seam place
// of the second map end at the first map's place instead (by joined ID), and the second
// map's seam places are freed.
void StitchSeams(std::vector<TJoinSource>& sources);
// Moves every element of the sources, the last source first, into the joined map under
// joined IDs, with the media items and their bytes, freeing each source after it is taken.
// The joined map is not linked.
void MergeSources(std::vector<TJoinSource>& sources, TOblast& joined);
