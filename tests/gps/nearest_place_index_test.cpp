// The nearest-place index against the place list's own search, on a grid with equally near
// places, tourist stamps and points outside the map.

#include "gps/nearest_place_index.h"

#include <gtest/gtest.h>

#include <random>

#include "model/place_list.h"
#include "tests/support/region_builder.h"

namespace {

TEST(NearestPlaceIndex, FindsWhatTheListFinds) {
  TOblast map;
  // A grid of 0.01 degrees with doubled places (equally near: the first in the list wins)
  // and every seventh a tourist stamp.
  int id = 1;
  for (int i = 0; i < 30; ++i) {
    for (int j = 0; j < 30; ++j) {
      TUzel* place = AddTestPlace(map, id, "", 16 + i * 0.01, 49 + j * 0.01);
      if (id % 7 == 0) place->PlaceType = TouristStampPlaceType;
      if (id % 11 == 0) AddTestPlace(map, 10000 + id, "", place->Longitude, place->Latitude);
      ++id;
    }
  }
  const TNearestPlaceIndex index(*map.Places);
  std::mt19937 random(5);
  std::uniform_real_distribution<double> lon(15.8, 16.5), lat(48.8, 49.5);
  for (int k = 0; k < 3000; ++k) {
    const double x = k % 3 == 0 ? 16 + (k % 30) * 0.01 + 0.005 : lon(random);  // halfway: ties
    const double y = lat(random);
    ASSERT_EQ(index.Nearest(x, y), map.Places->Nearest(x, y)) << x << " " << y;
  }
  TOblast empty;
  AddTestPlace(empty, 1, "", 16, 49)->PlaceType = TouristStampPlaceType;
  EXPECT_EQ(TNearestPlaceIndex(*empty.Places).Nearest(16, 49), nullptr);
}

}  // namespace
