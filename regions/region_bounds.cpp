#include <vector>

#include "model/constants.h"
#include "model/geo_box.h"
#include "platform/thread/parallel_parts.h"
#include "regions/list_walk.h"
#include "regions/region.h"
#include "regions/region_boxes.h"

namespace {

constexpr size_t kMinWaysPerPart = 10000;

// The shape points of a large map are millions of scattered small objects: the walk is shared
// out among threads.
TGeoBox ShapeBox(const std::vector<THrana*>& ways) {
  const std::vector<TGeoBox> boxes = MakeInParts(ways.size(), kMinWaysPerPart, [&ways](size_t first, size_t last) {
    TGeoBox box;
    for (size_t w = first; w < last; ++w) {
      const TBody& shape = *ways[w]->Shape;
      for (int32_t i = 0; i < shape.Count(); ++i) {
        const TBod* point = shape.Item(i);
        box.Include(point->x, point->y);
      }
    }
    return box;
  });
  TGeoBox box;
  for (const TGeoBox& part : boxes) box.Include(part);
  return box;
}

// A box of one point, or of points on one line, is widened so that it can be drawn.
constexpr double kMinLatitudeHalfSpan = 0.02;
constexpr double kMinLongitudeHalfSpan = 0.03;

}  // namespace

void TOblast::ComputeBoundingBox() {
  TGeoBox box;
  // The flat copy the views keep, when it is current, spans the same points in a fraction of
  // the time a walk of every way's shape takes.
  if (Boxes == nullptr || !Boxes->IsCurrentFor(*this) || !Boxes->PlacesAndWaysBox(box)) {
    box = TGeoBox{};
    ForEachElement(*Places, [&](const TUzel& place) { box.Include(place.Longitude, place.Latitude); });
    if (box.Empty) {
      DefaultBoundingBox();
      return;
    }
    box.Include(ShapeBox(ElementsOf(*Ways)));
  }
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
