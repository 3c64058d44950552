#include "regions/region_boxes.h"

#include <cmath>
#include <limits>

#include "model/map_object.h"
#include "model/place.h"
#include "model/way.h"
#include "model/way_polyline.h"
#include "platform/thread/parallel_parts.h"
#include "regions/region.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

constexpr TGeoBox kWholePlane{.East = kInfinity, .North = kInfinity, .West = -kInfinity, .South = -kInfinity, .Empty = false};

// A box that is not a number or is turned inside out culls nothing: the callers' own tests
// then decide as they would without the copy.
TGeoBox QueryBox(const TGeoBox& box) {
  return box.West <= box.East && box.South <= box.North ? box : kWholePlane;
}

// The box of the points that forEachPoint(visit) visits: the whole plane when one is not a
// number, and a box of not-a-numbers, which no comparison admits, when there are none.
template <class Box, class ForEachPoint>
Box BoxOf(ForEachPoint forEachPoint) {
  Box box{kInfinity, kInfinity, -kInfinity, -kInfinity};
  bool notANumber = false, empty = true;
  forEachPoint([&](double lon, double lat) {
    if (std::isnan(lon) || std::isnan(lat)) notANumber = true;
    empty = false;
    box.West = std::min(box.West, lon);
    box.East = std::max(box.East, lon);
    box.South = std::min(box.South, lat);
    box.North = std::max(box.North, lat);
  });
  if (empty) return {std::nan(""), std::nan(""), std::nan(""), std::nan("")};
  if (notANumber) return {-kInfinity, -kInfinity, kInfinity, kInfinity};
  return box;
}

// The boxes of the elements, worked out on several threads: each element's points lie in
// memory of their own, and the parts wait on memory side by side.
template <class Box, class Element, class ForEachPoint>
std::vector<Box> BoxesOf(const std::vector<Element*>& elements, ForEachPoint forEachPoint) {
  const auto parts = MakeInParts(elements.size(), 4096, [&](size_t first, size_t last) {
    std::vector<Box> boxes;
    boxes.reserve(last - first);
    for (size_t i = first; i < last; ++i) {
      const Element* element = elements[i];
      boxes.push_back(BoxOf<Box>([&](auto visit) {
        if (element != nullptr) forEachPoint(*element, visit);
      }));
    }
    return boxes;
  });
  std::vector<Box> boxes;
  boxes.reserve(elements.size());
  for (const auto& part : parts) boxes.insert(boxes.end(), part.begin(), part.end());
  return boxes;
}

template <class Box, class Element>
void ListMeeting(const TGeoBox& box, const std::vector<Element*>& elements, const std::vector<Box>& boxes,
                 std::vector<Element*>& meeting) {
  meeting.clear();
  const TGeoBox query = QueryBox(box);
  for (size_t i = 0; i < elements.size(); ++i) {
    const Box& b = boxes[i];
    if (b.West <= query.East && query.West <= b.East && b.South <= query.North && query.South <= b.North &&
        elements[i] != nullptr)
      meeting.push_back(elements[i]);
  }
}

}  // namespace

TRegionBoxes::TRegionBoxes(TOblast& map)
    : state_(TMapState::Of(map)), objectList_(map.Objects.get()), objectStamp_(map.Objects->Stamp()) {
  ways_.assign(map.Ways->begin(), map.Ways->end());
  places_.assign(map.Places->begin(), map.Places->end());
  objects_.assign(map.Objects->begin(), map.Objects->end());
  wayBoxes_ = BoxesOf<TBox>(ways_, [](const THrana& way, auto visit) { ForEachWayPoint(way, visit); });
  objectBoxes_ = BoxesOf<TBox>(objects_, [](const TEntita& object, auto visit) {
    for (int32_t i = 0; i < object.Vertices->Count(); ++i) {
      const TBod* vertex = object.Vertices->Item(i);
      visit(double{vertex->x}, double{vertex->y});
    }
  });
  positions_.reserve(places_.size());
  for (const TUzel* place : places_) {
    positions_.push_back(place != nullptr ? TPosition{place->Longitude, place->Latitude}
                                          : TPosition{std::nan(""), std::nan("")});
  }
}

bool TRegionBoxes::IsCurrentFor(const TOblast& map) const {
  return state_ == TMapState::Of(map) && objectList_ == map.Objects.get() && objectStamp_ == map.Objects->Stamp();
}

std::shared_ptr<const TRegionBoxes> TRegionBoxes::Current(TOblast& map) {
  if (map.Boxes == nullptr || !map.Boxes->IsCurrentFor(map)) map.Boxes = std::make_shared<const TRegionBoxes>(map);
  return map.Boxes;
}

bool TRegionBoxes::PlacesAndWaysBox(TGeoBox& box) const {
  if (positions_.empty()) return false;
  TBox span{kInfinity, kInfinity, -kInfinity, -kInfinity};
  const auto exact = [](double v) { return std::isfinite(v) && v != 0.0; };
  for (const TPosition& p : positions_) {
    if (!exact(p.Longitude) || !exact(p.Latitude)) return false;
    span.West = std::min(span.West, p.Longitude);
    span.East = std::max(span.East, p.Longitude);
    span.South = std::min(span.South, p.Latitude);
    span.North = std::max(span.North, p.Latitude);
  }
  // A way's box also spans its end places, which are places of the list.
  for (const TBox& b : wayBoxes_) {
    if (std::isnan(b.West)) continue;  // a way without points
    if (!exact(b.West) || !exact(b.East) || !exact(b.South) || !exact(b.North)) return false;
    span.West = std::min(span.West, b.West);
    span.East = std::max(span.East, b.East);
    span.South = std::min(span.South, b.South);
    span.North = std::max(span.North, b.North);
  }
  box = TGeoBox{.East = span.East, .North = span.North, .West = span.West, .South = span.South, .Empty = false};
  return true;
}

void TRegionBoxes::WaysMeeting(const TGeoBox& box, std::vector<THrana*>& ways) const {
  ListMeeting(box, ways_, wayBoxes_, ways);
}

void TRegionBoxes::ObjectsMeeting(const TGeoBox& box, std::vector<TEntita*>& objects) const {
  ListMeeting(box, objects_, objectBoxes_, objects);
}

void TRegionBoxes::PlacesWithin(const TGeoBox& box, std::vector<TUzel*>& places) const {
  places.clear();
  const TGeoBox query = QueryBox(box);
  for (size_t i = 0; i < places_.size(); ++i) {
    const TPosition& p = positions_[i];
    const bool within = query.West <= p.Longitude && p.Longitude <= query.East && query.South <= p.Latitude &&
                        p.Latitude <= query.North;
    if ((within || std::isnan(p.Longitude) || std::isnan(p.Latitude)) && places_[i] != nullptr)
      places.push_back(places_[i]);
  }
}
