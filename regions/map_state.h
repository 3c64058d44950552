#pragma once
// What a copy made of a map for speed (the route search's graph, the views' boxes) must still
// match to be used: the place and way lists as they stand, the edit journal and the map's
// change stamp.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "regions/region.h"

struct TMapState {
  const void* Places = nullptr;
  uint64_t PlaceStamp = 0;
  const void* Ways = nullptr;
  uint64_t WayStamp = 0;
  uint64_t MapStamp = 0;
  uint64_t JournalledStamp = 0;
  int32_t JournalLines = 0;
  int32_t JournalPosition = 0;
  size_t LastJournalLine = 0;  // hash

  static TMapState Of(const TOblast& map) {
    const int32_t lines = map.Journal.Count();
    return {map.Places.get(),
            map.Places->Stamp(),
            map.Ways.get(),
            map.Ways->Stamp(),
            map.ChangeStamp(),
            map.JournalledChangeStamp(),
            lines,
            map.JournalPosition,
            lines > 0 ? std::hash<std::string>()(map.Journal[lines - 1]) : 0};
  }
  bool operator==(const TMapState&) const = default;
};
