/*
 * Checks the box that ComputeBoundingBox writes into a map's West, North, East and South. The box
 * is drawn from the places and the ways' shape points, either by walking the map's lists or from
 * the flat copy that TRegionBoxes::Current attaches to the map. Both routes must agree, so the
 * same maps are measured with and without a copy. A copy shows the map as it was when made, so a
 * direct edit has to be followed by NoteChange before the box is computed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "regions/region.h"
#include "regions/region_boxes.h"
#include "tests/support/region_builder.h"

namespace {

struct TPoint {
  double Longitude, Latitude;
};

TEST(ComputeBoundingBox, SpansEveryPlaceAndShapePointAnywhereOnEarth) {
  struct TCase {
    std::string Name;
    std::vector<TPoint> Places;
    std::vector<TPoint> Shape;  // of one way between the first two places
    double West, North, East, South;
  };
  // A side without extent is widened by 0.03 degrees of longitude or 0.02 of latitude each way:
  // 16.5 gives 16.47 to 16.53. On one meridian only the width grows, as the height is already half
  // a degree.
  const TCase cases[] = {
      {"one place grows to a drawable box", {{16.5, 49.2}}, {}, 16.47, 49.22, 16.53, 49.18},
      {"west of Greenwich, south of the equator", {{-70.5, -33.4}, {-70.1, -33.0}}, {}, -70.5, -33.0, -70.1, -33.4},
      {"across the meridian", {{-0.5, 51.4}, {0.25, 51.6}}, {}, -0.5, 51.6, 0.25, 51.4},
      {"shape points widen it", {{16, 49}, {16.2, 49.2}}, {{15.9, 49.3}}, 15.9, 49.3, 16.2, 49},
      {"on one meridian", {{16, 49}, {16, 49.5}}, {}, 15.97, 49.5, 16.03, 49},
  };
  for (const TCase& c : cases) {
    TOblast map;
    map.CountryCode = 1;
    int32_t id = 0;
    for (const TPoint& p : c.Places) AddTestPlace(map, ++id, "P", p.Longitude, p.Latitude);
    if (!c.Shape.empty()) {
      THrana* way = AddTestWay(map, 1, 1, 2);
      for (const TPoint& p : c.Shape) way->Shape->Add(p.Longitude, p.Latitude);
    }
    // Walking the lists and reading the views' flat copy give the same box.
    for (const bool withCopy : {false, true}) {
      // The pass without a copy has to come first, since the copy stays with the map once made.
      if (withCopy) TRegionBoxes::Current(map);
      // 99 wipes out the previous pass's result, which would otherwise satisfy the checks by
      // itself.
      map.West = map.North = map.East = map.South = 99;
      map.ComputeBoundingBox();
      EXPECT_DOUBLE_EQ(map.West, c.West) << c.Name << withCopy;
      EXPECT_DOUBLE_EQ(map.North, c.North) << c.Name << withCopy;
      EXPECT_DOUBLE_EQ(map.East, c.East) << c.Name << withCopy;
      EXPECT_DOUBLE_EQ(map.South, c.South) << c.Name << withCopy;
    }
  }
}

TEST(ComputeBoundingBox, AFlatCopyMadeBeforeAChangeIsNotRead) {
  TOblast map;
  AddTestPlace(map, 1, "A", 16.0, 49.0);
  AddTestPlace(map, 2, "B", 16.5, 49.5);
  THrana* way = AddTestWay(map, 1, 1, 2);
  way->Shape->Add(16.2, 49.2);
  TRegionBoxes::Current(map);
  // This point is in the list but not in the copy; a box read from the old copy would end at 16.5
  // in the east and 49 in the south.
  way->Shape->Add(17.25, 48.5);
  map.NoteChange();
  map.ComputeBoundingBox();
  EXPECT_DOUBLE_EQ(map.East, 17.25);
  EXPECT_DOUBLE_EQ(map.South, 48.5);

  // A place that is not a number leaves the box to the walk of the lists.
  AddTestPlace(map, 3, "C", std::nan(""), 49.1);
  TRegionBoxes::Current(map);
  TGeoBox box;
  EXPECT_FALSE(map.Boxes->PlacesAndWaysBox(box));
}

TEST(ComputeBoundingBox, WithoutPlacesTheCountrysBoxOrTheOldOne) {
  TOblast map;
  map.West = 1, map.North = 2, map.East = 3, map.South = 4;
  // Code 6 brings no box of its own, so the four values set above must survive; code 2 does, and
  // replaces them.
  map.CountryCode = 6;
  map.ComputeBoundingBox();
  EXPECT_EQ(map.West, 1);
  EXPECT_EQ(map.South, 4);
  map.CountryCode = 2;
  map.ComputeBoundingBox();
  EXPECT_DOUBLE_EQ(map.West, 16.834444);
  EXPECT_DOUBLE_EQ(map.East, 22.572222);
  EXPECT_DOUBLE_EQ(map.North, 49.615);
  EXPECT_DOUBLE_EQ(map.South, 47.731944);
}

}  // namespace
