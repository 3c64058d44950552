/*
 * Finds the map elements at or near a pixel. Most queries search the Screen lists, so they know
 * only what has been recorded there, while PointNear and the two segment queries convert
 * geographic points themselves. Lines are tested through points sampled along them. Queries for
 * one element pass every candidate through TNearest and give null when none qualifies; queries for
 * several collect matches in list order and give an empty list instead.
 */
#include <cmath>
#include <vector>

#include "mapview/map_view.h"
#include "mapview/segment_samples.h"

namespace {

// Screen segments are tried every 5 pixels, the editors' segments every pixel.
constexpr double ScreenSampleStep = 5;
constexpr double EditorSampleStep = 1;

// The largest finite single-precision value: every real distance beats it.
constexpr double NoDistance = 3.4028234663852886e38;

// All four sides are excluded: around x = 100 with r = 5, whole pixels 96 to 104 count, 95 and 105
// do not. With r = 0 nothing matches.
bool InSquare(double px, double py, int32_t x, int32_t y, int32_t r) {
  return x - r < px && px < x + r && y - r < py && py < y + r;
}

// The nearest of the candidates offered, the first of equally near ones.
template <class T>
class TNearest {
 public:
  // fallback is the result when nothing is offered.
  TNearest(int32_t x, int32_t y, T fallback = T{}) : x_(x), y_(y), element_(fallback) {}
  void Offer(double px, double py, T element) {
    const double distance = std::sqrt((px - x_) * (px - x_) + (py - y_) * (py - y_));
    // Strictly less, so the order of the list decides between equals; a distance that is not a
    // number is never taken.
    if (distance < best_) {
      best_ = distance;
      element_ = element;
    }
  }
  T Result() const { return element_; }

 private:
  int32_t x_;
  int32_t y_;
  T element_;
  // Kept from one Offer to the next, so a single object compares the samples of many segments and
  // elements.
  double best_ = NoDistance;
};

// Offers the samples of a screen segment that lie within r.
template <class T>
void OfferSegment(TNearest<T>& nearest, double x1, double y1, double x2, double y2, int32_t x, int32_t y, int32_t r,
                  T element) {
  // Every sample is offered, as a later one may be nearer than the first inside the square.
  VisitSegmentSamples(x1, y1, x2, y2, ScreenSampleStep, true, [&](double px, double py) {
    if (InSquare(px, py, x, y, r)) nearest.Offer(px, py, element);
    return false;
  });
}

// Asks only whether some sample lies in the square, not how near it is, which is enough for the
// queries that collect.
bool SegmentHit(double x1, double y1, double x2, double y2, int32_t x, int32_t y, int32_t r) {
  return VisitSegmentSamples(x1, y1, x2, y2, ScreenSampleStep, true,
                             [&](double px, double py) { return InSquare(px, py, x, y, r); });
}

// A limit of zero or less means no limit.
bool Full(int32_t count, int32_t limit) { return limit > 0 && count >= limit; }

// The frame's own border does not count as inside.
bool FrameContains(const TOblastMapy& frame, int32_t x, int32_t y) {
  return frame.left < x && x < frame.right && frame.top < y && y < frame.bottom;
}

// The number of the segment, among the consecutive pixel points, whose samples come nearest;
// segment i runs from point i - 1 to point i, and a closed outline's last segment back to
// point 0 takes the number of points.
int32_t NearestSegment(const std::vector<TBod>& points, bool closed, int32_t x, int32_t y, int32_t none) {
  // There is no radius here, so some segment wins however far away the pixel is; none comes back
  // only when there is no segment, as with a single open point.
  TNearest<int32_t> nearest(x, y, none);
  const auto count = static_cast<int32_t>(points.size());
  const int32_t segments = closed ? count : count - 1;
  for (int32_t i = 1; i <= segments; ++i) {
    const TBod& from = points[static_cast<size_t>(i - 1)];
    // The remainder matters only for a closed outline: with 4 points, segment 4 runs from point 3
    // to point 4 % 4 = 0. Without points the loop does not run, so nothing is divided by zero.
    const TBod& to = points[static_cast<size_t>(i % count)];
    VisitSegmentSamples(from.x, from.y, to.x, to.y, EditorSampleStep, false, [&](double px, double py) {
      nearest.Offer(px, py, i);
      return false;
    });
  }
  return nearest.Result();
}

}  // namespace

THrana* TMapa::WayAt(int32_t x, int32_t y, int32_t r) const {
  // One TNearest serves all pieces, so a way made of many pieces competes through its closest
  // sample.
  TNearest<THrana*> nearest(x, y);
  for (const THranaMapy& piece : ScreenWays) OfferSegment(nearest, piece.x1, piece.y1, piece.x2, piece.y2, x, y, r, piece.way);
  return nearest.Result();
}

TEntita* TMapa::ObjectAt(int32_t x, int32_t y, int32_t r) const {
  TNearest<TEntita*> nearest(x, y);
  for (const TEntitaMapy& object : ScreenObjects) {
    // Only lines can be picked as the nearest object; labels and areas are found through
    // ObjectsAt.
    if (object.object == nullptr || object.object->Kind != okLine) continue;
    for (const TObrysEntityMapy& piece : object.outline) {
      OfferSegment(nearest, piece.x1, piece.y1, piece.x2, piece.y2, x, y, r, object.object);
    }
  }
  return nearest.Result();
}

TTrack* TMapa::TrackAt(int32_t x, int32_t y, int32_t r) const {
  TNearest<TTrack*> nearest(x, y);
  for (const TTrackMapy& piece : ScreenTracks) OfferSegment(nearest, piece.x1, piece.y1, piece.x2, piece.y2, x, y, r, piece.track);
  return nearest.Result();
}

TWpt* TMapa::WaypointAt(int32_t x, int32_t y, int32_t r) const {
  TNearest<TWpt*> nearest(x, y);
  for (const TWptMapy& point : ScreenWaypoints) {
    if (InSquare(point.x, point.y, x, y, r)) nearest.Offer(point.x, point.y, point.waypoint);
  }
  return nearest.Result();
}

TUzel* TMapa::PlaceAt(int32_t x, int32_t y, int32_t r, bool admitUnnamed, bool admitWithoutWays,
                      bool admitAboveImportanceLimit) const {
  TNearest<TUzel*> nearest(x, y);
  for (const TUzelMapy& point : ScreenPlaces) {
    const TUzel& place = *point.place;
    // The filters come before the distance, so a rejected place cannot hide an admitted one: with
    // unnamed places refused, a named place 6 pixels away wins over an unnamed one 2 pixels away.
    if (!admitUnnamed && place.Name.empty()) continue;
    if (!admitAboveImportanceLimit && place.Importance > MaxImportance) continue;
    if (!admitWithoutWays && place.WayCount() == 0) continue;
    if (InSquare(point.x, point.y, x, y, r)) nearest.Offer(point.x, point.y, point.place);
  }
  return nearest.Result();
}

THlavickaOblasti* TMapa::RegionAt(int32_t x, int32_t y) const {
  TNearest<THlavickaOblasti*> nearest(x, y);
  for (const TOblastMapy& frame : ScreenRegions) {
    if (!FrameContains(frame, x, y)) continue;
    // Where frames overlap, the one whose centre is nearest wins. For frames of equal height
    // spanning 0 to 100 and 0 to 40, x = 30 is 20 from the first centre and 10 from the second, so
    // on the line of the centres the smaller frame is chosen.
    nearest.Offer(frame.left + (frame.right - frame.left) / 2, frame.top + (frame.bottom - frame.top) / 2, frame.header);
  }
  return nearest.Result();
}

// With a limit, the result holds the first matches in list order, not the nearest ones. Unlike in
// PlaceAt, unnamed places and places without ways are always admitted.
std::unique_ptr<TVektorUzlu> TMapa::PlacesAt(int32_t x, int32_t y, int32_t r, int32_t limit,
                                             bool admitAboveImportanceLimit) const {
  auto found = std::make_unique<TVektorUzlu>();
  for (const TUzelMapy& point : ScreenPlaces) {
    if (Full(found->Count(), limit)) break;
    if (!InSquare(point.x, point.y, x, y, r)) continue;
    if (!admitAboveImportanceLimit && point.place->Importance > MaxImportance) continue;
    found->Add(point.place);
  }
  return found;
}

std::unique_ptr<TVektorHran> TMapa::WaysAt(int32_t x, int32_t y, int32_t r, int32_t limit) const {
  auto found = std::make_unique<TVektorHran>();
  for (const THranaMapy& piece : ScreenWays) {
    if (Full(found->Count(), limit)) break;
    // A way can have several pieces on the screen; this keeps it in the result once and saves
    // sampling the rest after a hit.
    if (found->Contains(piece.way)) continue;
    if (SegmentHit(piece.x1, piece.y1, piece.x2, piece.y2, x, y, r)) found->Add(piece.way);
  }
  return found;
}

std::unique_ptr<TVektorEntit> TMapa::ObjectsAt(int32_t x, int32_t y, int32_t r, int32_t limit) const {
  auto found = std::make_unique<TVektorEntit>();
  for (const TEntitaMapy& object : ScreenObjects) {
    if (Full(found->Count(), limit)) break;
    if (object.object == nullptr) continue;
    bool hit = false;
    // Lines and labels are hit through their outline, and one piece is enough. An object of a kind
    // not handled here is never found.
    if (object.object->Kind == okLine || object.object->Kind == okLabel) {
      for (const TObrysEntityMapy& piece : object.outline) {
        if ((hit = SegmentHit(piece.x1, piece.y1, piece.x2, piece.y2, x, y, r))) break;
      }
    } else if (object.object->Kind == okArea) {
      // The screen box, not the polygon: touching edges count.
      hit = x - r <= object.right && object.left <= x + r && y - r <= object.bottom && object.top <= y + r;
    }
    if (hit) found->Add(object.object);
  }
  return found;
}

std::unique_ptr<TVektorOblasti> TMapa::RegionsAt(int32_t x, int32_t y) const {
  auto found = std::make_unique<TVektorOblasti>();
  for (const TOblastMapy& frame : ScreenRegions) {
    if (FrameContains(frame, x, y)) found->Add(frame.header);
  }
  return found;
}

// First and Next keep their position in the list itself, so this walk disturbs one that the caller
// has under way on the same points.
TBod* TMapa::PointNear(int32_t x, int32_t y, TBody* points, int32_t r) const {
  if (points == nullptr) return nullptr;
  TNearest<TBod*> nearest(x, y);
  for (TBod* point = points->First(); point != nullptr; point = points->Next()) {
    int32_t px = 0, py = 0;
    GeoToPixel(point->x, point->y, px, py);
    if (InSquare(px, py, x, y, r)) nearest.Offer(px, py, point);
  }
  return nearest.Result();
}

// Counts from 0: with two shape points there are three segments, 0 from end place 1 to the first
// shape point and 2 from the last one to end place 2. A way lacking an end place also gives 0, so
// that result alone does not prove a segment exists.
int32_t TMapa::NearestWaySegment(int32_t x, int32_t y, const THrana* way) const {
  if (way == nullptr || way->Place1 == nullptr || way->Place2 == nullptr) return 0;
  const auto pixel = [&](double lon, double lat) {
    return TBod{Left + (lon - ViewLon) * ScaleX, Top + (ViewLat - lat) * ScaleY, 0};
  };
  std::vector<TBod> points;
  points.push_back(pixel(way->Place1->Longitude, way->Place1->Latitude));
  for (int32_t i = 0; i < way->Shape->Count(); ++i) points.push_back(pixel(way->Shape->Item(i)->x, way->Shape->Item(i)->y));
  points.push_back(pixel(way->Place2->Longitude, way->Place2->Latitude));
  // Segment i ends at shape point i (0-based), the last one at end place 2.
  return NearestSegment(points, false, x, y, 1) - 1;
}

// Counts from 1, unlike NearestWaySegment. An area is closed, so with 4 vertices it can give 4,
// the side back to vertex 0, while a line gives 3 at most. Without an object or vertices the
// result is 1.
int32_t TMapa::NearestObjectSegment(int32_t x, int32_t y, const TEntita* object) const {
  if (object == nullptr) return 1;
  std::vector<TBod> points;
  for (int32_t i = 0; i < object->Vertices->Count(); ++i) {
    const TBod& vertex = *object->Vertices->Item(i);
    points.push_back({Left + (vertex.x - ViewLon) * ScaleX, Top + (ViewLat - vertex.y) * ScaleY, 0});
  }
  if (points.empty()) return 1;
  return NearestSegment(points, object->Kind == okArea, x, y, 1);
}
