#include "model/constants.h"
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
};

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
  ForEachElement(*Ways, [&](const THrana& way) {
    for (int32_t i = 0; i < way.Shape->Count(); ++i) {
      const TBod* point = way.Shape->Item(i);
      box.Add(point->x, point->y);
    }
  });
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
