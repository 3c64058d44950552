#pragma once
// The small synthetic map the journal replay target starts from; the seed writer writes the
// seed journal against the same map.

#include <memory>

#include "regions/region.h"
#include "tests/support/region_builder.h"

inline std::unique_ptr<TOblast> JournalFuzzMap() {
  TSyntheticRegionSize size;
  size.Places = 24;
  size.ShapePoints = 2;
  size.ProfilePoints = 2;
  size.PlacesPerMedia = 6;
  size.PlacesPerObject = 6;
  std::unique_ptr<TOblast> map = BuildSyntheticRegion(size);
  map->SetFileName("777");
  return map;
}
