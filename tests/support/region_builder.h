#pragma once
// Maps built in code for tests and benchmarks: a few helpers for hand-made maps, and a
// deterministic synthetic map of any size with places on a grid, ways between neighbours
// with shapes and profiles, media items and map objects.

#include <cstdint>
#include <memory>

#include "platform/text/ansi_string.h"
#include "regions/region.h"

// The map's lists own what these add.
TUzel* AddTestPlace(TOblast& map, int32_t id, const AnsiString& name, double longitude, double latitude);
// A way between two places by ID; nothing is linked.
THrana* AddTestWay(TOblast& map, int32_t id, int32_t place1Id, int32_t place2Id);
// A media item whose bytes are appended to the map's media stream (made when missing).
TData* AddTestMedia(TOblast& map, int32_t id, const AnsiString& fileName, int32_t kind, std::string_view bytes);

struct TSyntheticRegionSize {
  int32_t Places = 1000;
  int32_t ShapePoints = 6;    // per way
  int32_t ProfilePoints = 4;  // per way
  int32_t PlacesPerMedia = 50;
  int32_t PlacesPerObject = 20;
};

// The same map for the same size, every time: IDs from 1, names in name order, places on a
// grid north-east of 49 N 16 E, about 1.5 ways per place, linked.
std::unique_ptr<TOblast> BuildSyntheticRegion(const TSyntheticRegionSize& size);
