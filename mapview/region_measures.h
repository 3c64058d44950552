#pragma once
// What binding a map view measures of its map: the map's bounding box, the place-label table
// and the seam chains. Measuring walks every place and every shape point, which a large map
// makes slow, and an editor's preview binds a new view at every opening of the editor: the
// preview keeps the measures here and hands them to each view it binds, which takes them
// over while the map stands as it did when they were taken.

#include <cstdint>
#include <memory>
#include <vector>

#include "model/place_list.h"
#include "platform/text/ansi_string.h"
#include "regions/map_state.h"

class TOblast;

struct TRegionMeasures {
  bool Taken = false;
  // The map as it stood: its lists, journal and change stamp, its joins and country (the
  // box of a map without places is its country's), and the box measuring gave it.
  TMapState State;
  AnsiString Joins;
  int32_t CountryCode = 0;
  double West = 0;
  double North = 0;
  double East = 0;
  double South = 0;
  int32_t LabelMode = 1;
  std::vector<std::unique_ptr<TUkazateleNaUzly>> SeamChains;

  // Whether map is still the map measured, unchanged, with the box it got then.
  bool IsCurrentFor(const TOblast& map) const;
  // Takes the measures of map, whose box was just computed.
  void Take(const TOblast& map, int32_t labelMode, const std::vector<std::unique_ptr<TUkazateleNaUzly>>& chains);
};
