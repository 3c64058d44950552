#include <vector>

#include "model/constants.h"
#include "platform/thread/parallel_parts.h"
#include "regions/list_walk.h"
#include "regions/region.h"

namespace {

// Grows as points come in; the first point is the box.
struct TBox {
  bool Empty = true;
  double West = 0, North = 0, East = 0, South = 0;

  void Add(double longitude, double latitude) {
    if (Empty) {
      West = East = longitude;
      North = South = latitude;
      Empty = false;
      return;
    }
    if (longitude < West) West = longitude;
    if (longitude > East) East = longitude;
    if (latitude > North) North = latitude;
    if (latitude < South) South = latitude;
  }

  void Add(const TBox& other) {
    if (other.Empty) return;
    Add(other.West, other.North);
    Add(other.East, other.South);
  }
};

constexpr size_t kMinWaysPerPart = 10000;

// The shape points of a large map are millions of scattered small objects: the walk is shared
// out among threads.
TBox ShapeBox(const std::vector<THrana*>& ways) {
  const std::vector<TBox> boxes = MakeInParts(ways.size(), kMinWaysPerPart, [&ways](size_t first, size_t last) {
    TBox box;
    for (size_t w = first; w < last; ++w) {
      const TBody& shape = *ways[w]->Shape;
      for (int32_t i = 0; i < shape.Count(); ++i) {
        const TBod* point = shape.Item(i);
        box.Add(point->x, point->y);
      }
    }
    return box;
  });
  TBox box;
  for (const TBox& part : boxes) box.Add(part);
  return box;
}

// A box of one point, or of points on one line, is widened so that it can be drawn.
constexpr double kMinLatitudeHalfSpan = 0.02;
constexpr double kMinLongitudeHalfSpan = 0.03;

}  // namespace

void TOblast::ComputeBoundingBox() {
  TBox box;
  ForEachElement(*Places, [&](const TUzel& place) { box.Add(place.Longitude, place.Latitude); });
  if (box.Empty) {
    DefaultBoundingBox();
    return;
  }
  box.Add(ShapeBox(ElementsOf(*Ways)));
  if (box.South == box.North) {
    box.South -= kMinLatitudeHalfSpan;
    box.North += kMinLatitudeHalfSpan;
  }
  if (box.West == box.East) {
    box.West -= kMinLongitudeHalfSpan;
    box.East += kMinLongitudeHalfSpan;
  }
  West = box.West;
  North = box.North;
  East = box.East;
  South = box.South;
}

void TOblast::DefaultBoundingBox() {
  const TCountryBox* box = FindDefaultCountryBox(CountryCode);
  if (box == nullptr) return;
  West = box->West;
  East = box->East;
  North = box->North;
  South = box->South;
}
