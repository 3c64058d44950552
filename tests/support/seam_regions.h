#pragma once
// Neighbouring maps that meet along seams, built in code for the catalogue's tests and
// benchmarks. Each map is a grid of places joined to their neighbours by ways:
//   map 0 lies in the west; map 1 east of it, sharing map 0's east column of places;
//   map 2 south of map 0, sharing its south row.
// The shared places are seam places in both maps, each seamed to its twin, and the maps'
// joins name each other (map 0: map 1 east, map 2 south; map 1: map 0 west; map 2: map 0
// north). Beyond each joined border every map has a few overhanging places, each with a way
// to a border place, and map 0 and map 1 an object lying wholly beyond it: what joining trims.

#include <array>
#include <cstdint>
#include <memory>

#include "platform/text/ansi_string.h"
#include "regions/region.h"

struct TSeamRegionsLayout {
  int32_t Columns = 5;
  int32_t Rows = 4;
  double Step = 0.01;          // degrees between neighbouring places
  int32_t PlacesPerMedia = 3;  // every n-th grid place has a photo; 0: no media
  std::array<int32_t, 3> Ids = {5, 6, 7};
};

// The local ID of a grid place; column 0 is the west column, row 0 the south row.
int32_t SeamGridPlaceId(const TSeamRegionsLayout& layout, int32_t column, int32_t row);
// Overhanging places have the IDs after the grid's.
bool IsOverhangPlaceId(const TSeamRegionsLayout& layout, int32_t id);

// Map index 0, 1 or 2 of the layout, linked, with the decimal ID as its file-name stem.
std::unique_ptr<TOblast> BuildSeamRegion(const TSeamRegionsLayout& layout, int index);
// Saves maps 0 to count - 1 into folder; false when one cannot be saved.
bool WriteSeamRegions(const AnsiString& folder, const TSeamRegionsLayout& layout, int count);
