#include "regions/region_boxes.h"

#include <cmath>
#include <limits>

#include "model/way_polyline.h"
#include "model/place.h"
#include "model/way.h"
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

}  // namespace

TRegionBoxes::TRegionBoxes(TOblast& map) : state_(TMapState::Of(map)) {
  ways_.assign(map.Ways->begin(), map.Ways->end());
  places_.assign(map.Places->begin(), map.Places->end());
  // Each way's points lie in memory of their own: the parts wait on memory side by side.
  const auto boxParts = MakeInParts(ways_.size(), 4096, [this](size_t first, size_t last) {
    std::vector<TBox> boxes;
    boxes.reserve(last - first);
    for (size_t i = first; i < last; ++i) {
      TBox box{kInfinity, kInfinity, -kInfinity, -kInfinity};
      bool notANumber = false, empty = true;
      if (ways_[i] != nullptr) {
        ForEachWayPoint(*ways_[i], [&](double lon, double lat) {
          if (std::isnan(lon) || std::isnan(lat)) notANumber = true;
          empty = false;
          box.West = std::min(box.West, lon);
          box.East = std::max(box.East, lon);
          box.South = std::min(box.South, lat);
          box.North = std::max(box.North, lat);
        });
      }
      // No comparison with a box of not-a-numbers holds: a way without points never meets.
      if (empty) box = {std::nan(""), std::nan(""), std::nan(""), std::nan("")};
      if (notANumber) box = {-kInfinity, -kInfinity, kInfinity, kInfinity};
      boxes.push_back(box);
    }
    return boxes;
  });
  wayBoxes_.reserve(ways_.size());
  for (const auto& part : boxParts) wayBoxes_.insert(wayBoxes_.end(), part.begin(), part.end());
  positions_.reserve(places_.size());
  for (const TUzel* place : places_) {
    positions_.push_back(place != nullptr ? TPosition{place->Longitude, place->Latitude}
                                          : TPosition{std::nan(""), std::nan("")});
  }
}

std::shared_ptr<const TRegionBoxes> TRegionBoxes::Current(TOblast& map) {
  if (map.Boxes == nullptr || !map.Boxes->IsCurrentFor(map)) map.Boxes = std::make_shared<const TRegionBoxes>(map);
  return map.Boxes;
}

void TRegionBoxes::WaysMeeting(const TGeoBox& box, std::vector<THrana*>& ways) const {
  ways.clear();
  const TGeoBox query = QueryBox(box);
  for (size_t i = 0; i < ways_.size(); ++i) {
    const TBox& b = wayBoxes_[i];
    if (b.West <= query.East && query.West <= b.East && b.South <= query.North && query.South <= b.North &&
        ways_[i] != nullptr)
      ways.push_back(ways_[i]);
  }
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
