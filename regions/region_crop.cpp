// Trimming a map along the border line of a join.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "regions/change_note.h"
#include "regions/border_line.h"
#include "regions/list_prune.h"
#include "regions/region.h"

namespace {

// The places sorted along the border, so that a segment visits only the places within its
// span. Places whose coordinate along the border is not a number pass every span test; they
// are kept apart and always visited.
class TPlacesAlongBorder {
 public:
  TPlacesAlongBorder(const std::vector<TUzel*>& places, bool alongLongitude) : alongLongitude_(alongLongitude) {
    for (TUzel* place : places) (std::isnan(Along(*place)) ? unordered_ : sorted_).push_back(place);
    std::stable_sort(sorted_.begin(), sorted_.end(),
                     [this](const TUzel* a, const TUzel* b) { return Along(*a) < Along(*b); });
  }

  // Calls visit for every place that may lie within the span from a to b along the border.
  template <class Visit>
  void ForEachWithin(double a, double b, Visit visit) const {
    if (std::isnan(a) || std::isnan(b)) {
      for (TUzel* place : sorted_) visit(*place);
    } else if (a <= b) {
      const auto first = std::lower_bound(sorted_.begin(), sorted_.end(), a,
                                          [this](const TUzel* p, double value) { return Along(*p) < value; });
      for (auto at = first; at != sorted_.end() && !(Along(**at) > b); ++at) visit(**at);
    }
    for (TUzel* place : unordered_) visit(*place);
  }

 private:
  double Along(const TUzel& place) const { return alongLongitude_ ? place.Longitude : place.Latitude; }

  bool alongLongitude_;
  std::vector<TUzel*> sorted_;
  std::vector<TUzel*> unordered_;
};

// The border places that a segment does not test: the places at its ends, except that the
// first segment spares only the first place and the last one the last two.
bool SparedBySegment(const std::vector<TUzel*>& border, size_t segment, const TUzel* place) {
  const size_t n = border.size();
  if (n == 0) return false;
  if (segment == 0) return place == border[0];
  if (segment == n) return place == border[n - 1] || (n >= 2 && place == border[n - 2]);
  return place == border[segment - 1] || place == border[segment];
}

bool WhollyBeyond(const TBody& vertices, const TBod& a, const TBod& b, int side, double angle) {
  for (int32_t i = 0; i < vertices.Count(); ++i) {
    if (PointBeyondBorder(*vertices.Item(i), a, b, side, angle) != btBeyond) return false;
  }
  return true;
}

}  // namespace

void TOblast::CropAtBorder(const std::vector<TUzel*>& borderPlaces, int side, double lowEnd, double highEnd) {
  const TChangeNote changing(*this);
  const bool alongLongitude = side != jsWest && side != jsEast;
  std::vector<TBod> line;
  if (alongLongitude) {
    const double latitude = side == jsNorth ? North : South;
    line.push_back({std::max(lowEnd, West), latitude, 0});
    for (const TUzel* place : borderPlaces) line.push_back({place->Longitude, place->Latitude, 0});
    line.push_back({std::min(highEnd, East), latitude, 0});
  } else {
    const double longitude = side == jsWest ? West : East;
    line.push_back({longitude, std::max(lowEnd, South), 0});
    for (const TUzel* place : borderPlaces) line.push_back({place->Longitude, place->Latitude, 0});
    line.push_back({longitude, std::min(highEnd, North), 0});
  }

  const TPlacesAlongBorder places(ElementsOf(*Places), alongLongitude);
  std::unordered_set<const TUzel*> deadPlaces;
  std::unordered_set<int32_t> deadIds;
  std::unordered_set<const TEntita*> deadObjects;
  const std::vector<TEntita*> objects = ElementsOf(*Objects);
  for (size_t segment = 0; segment + 1 < line.size(); ++segment) {
    const TBod& a = line[segment];
    const TBod& b = line[segment + 1];
    const double angle = BorderSegmentAngle(a, b, side);
    const double from = alongLongitude ? double{a.x} : double{a.y};
    const double to = alongLongitude ? double{b.x} : double{b.y};
    places.ForEachWithin(from, to, [&](TUzel& place) {
      if (SparedBySegment(borderPlaces, segment, &place)) return;
      if (PointBeyondBorder({place.Longitude, place.Latitude, 0}, a, b, side, angle) != btBeyond) return;
      deadPlaces.insert(&place);
      deadIds.insert(place.ID);
    });
    for (const TEntita* object : objects) {
      if (WhollyBeyond(*object->Vertices, a, b, side, angle)) deadObjects.insert(object);
    }
  }

  DeleteWhere(*Ways, [&](THrana& way) {
    if (!deadIds.contains(way.Place1Id) && !deadIds.contains(way.Place2Id)) return false;
    // A linked way leaves the places it was attached to.
    for (int n = 1; n <= 2; ++n) {
      if (TUzel* place = way.Place(n)) place->RemoveWay(&way);
    }
    return true;
  });
  DeleteWhere(*Places, [&](const TUzel& place) { return deadPlaces.contains(&place); });
  DeleteWhere(*Objects, [&](const TEntita& object) { return deadObjects.contains(&object); });
}
