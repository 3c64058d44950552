/*
 * Moves the view to a chosen subject or steps the scale about a pixel. The fitting methods gather
 * a geographic box from the subject's points and mostly pass it to FitBox, which sets the scale,
 * then the origin, then the bars. Without a usable subject, the object, way and track methods show
 * the whole map, while the point, route and place methods leave the view as it is.
 */
#include "gps/gps_data.h"
#include "model/geo_box.h"
#include "mapview/map_view.h"
#include "model/constants.h"
#include "regions/region.h"
#include "routing/list_entries.h"
#include "routing/route.h"

namespace {

// One step of the zoom buttons and the wheel.
constexpr double ZoomStep = 1.2;

void IncludeShape(TGeoBox& box, const TBody& shape) {
  for (int32_t i = 0; i < shape.Count(); ++i) box.Include(shape.Item(i)->x, shape.Item(i)->y);
}

void IncludePlace(TGeoBox& box, const TUzel* place) {
  if (place != nullptr) box.Include(place->Longitude, place->Latitude);
}

bool Outside(int32_t x, int32_t y, int32_t right, int32_t bottom) { return x < 0 || x > right || y < 0 || y > bottom; }

}  // namespace

void TMapa::FitBox(double east, double north, double west, double south) {
  // The order matters: SetViewBox places the box at the current scale, and the bars are computed
  // from both scale and origin.
  FitScale(east, north, west, south, true);
  SetViewBox(east, north, west, south);
  UpdateScrollBars();
}

void TMapa::ZoomToRegion() {
  if (Region == nullptr) return;
  FitBox(Region->East, Region->North, Region->West, Region->South);
}

void TMapa::ZoomToPixelRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  TGeoBox box;
  double lon = 0, lat = 0;
  // Both corners are converted before FitScale, since the conversion depends on the old scale and
  // origin. The box sorts them, so the rectangle may be dragged in either direction.
  PixelToGeo(x1, y1, lon, lat);
  box.Include(lon, lat);
  PixelToGeo(x2, y2, lon, lat);
  box.Include(lon, lat);
  FitScale(box.East, box.North, box.West, box.South, false);
  // The rectangle's north-west corner becomes the area's top-left corner.
  ViewLon = box.West;
  ViewLat = box.North;
  UpdateScrollBars();
}

void TMapa::ZoomToPoint(const TPlt* point) {
  if (point == nullptr) return;
  // Gives the point a box 0.02 degrees wide and high: longitude 15 yields 14.99 to 15.01.
  FitBox(point->Longitude + 0.01, point->Latitude + 0.01, point->Longitude - 0.01, point->Latitude - 0.01);
}

void TMapa::ZoomToRoute(TTrasa* route) {
  if (route == nullptr || route->Places->Count() < 2) return;
  TGeoBox box;
  // Gaps and missing places are null entries; the walk goes past them.
  for (const TUzel* place : EntriesOf(*route->Places)) IncludePlace(box, place);
  for (const THrana* way : EntriesOf(*route->Ways)) {
    if (way != nullptr) IncludeShape(box, *way->Shape);
  }
  // The count of places includes null entries, so two or more of them can still leave nothing to
  // fit.
  if (box.Empty) return;
  FitBox(box.East, box.North, box.West, box.South);
}

void TMapa::ZoomToObject(const TEntita* object) {
  if (object == nullptr || object->Vertices->Count() <= 1) {
    ZoomToRegion();
    return;
  }
  TGeoBox box;
  IncludeShape(box, *object->Vertices);
  FitBox(box.East, box.North, box.West, box.South);
}

void TMapa::ZoomToWay(const THrana* way) {
  TGeoBox box;
  if (way != nullptr) {
    IncludePlace(box, way->Place1);
    IncludeShape(box, *way->Shape);
    IncludePlace(box, way->Place2);
  }
  if (box.Empty) {
    ZoomToRegion();
    return;
  }
  FitBox(box.East, box.North, box.West, box.South);
}

void TMapa::ZoomToTrack(const TTrack* track) {
  if (track == nullptr || track->Count() < 2) {
    ZoomToRegion();
    return;
  }
  TGeoBox box;
  for (int i = 0; i < track->Count(); ++i) box.Include(track->Point(i)->Longitude, track->Point(i)->Latitude);
  FitBox(box.East, box.North, box.West, box.South);
}

void TMapa::ZoomToPlace(const TUzel* place) {
  if (place == nullptr) return;
  TGeoBox box;
  IncludePlace(box, place);
  for (const THrana* way : place->Ways) {
    // Takes the way's other end, so the box spans the place and its direct neighbours. A place
    // without ways leaves a box of one point, which gets the zoom limit.
    if (way != nullptr) IncludePlace(box, way->Place1 == place ? way->Place2 : way->Place1);
  }
  FitBox(box.East, box.North, box.West, box.South);
}

void TMapa::ZoomIn(int32_t x, int32_t y) {
  // The limit here is the screen's, whatever the DPI factor.
  if (ScaleX >= MaxPixelsPerDegree) return;
  const double kx = ZoomStep * ScaleX;
  const double ky = LatitudeScaleRatio * kx;
  if (Outside(x, y, Right, Bottom)) {
    ViewLon += (Right / ScaleX - Right / kx) / 2;
    ViewLat -= (Bottom / ScaleY - Bottom / ky) / 2;
  } else {
    // Keeps the geographic point under the pixel in place. At 1000 pixels per degree, pixel 600
    // lies 0.6 degrees from the left edge; at 1200 it lies 0.5, so the edge moves east by 0.1.
    ViewLon += x / ScaleX - x / kx;
    ViewLat -= y / ScaleY - y / ky;
  }
  ScaleX = kx;
  ScaleY = ky;
  UpdateScrollBars();
}

void TMapa::ZoomOut(int32_t x, int32_t y) {
  // Once the whole extent fits both ways there is nothing further out to see.
  if (!(Right / ScaleX < ExtentEast - ExtentWest || Bottom / ScaleY < ExtentNorth - ExtentSouth)) return;
  const double kx = ScaleX / ZoomStep;
  const double ky = LatitudeScaleRatio * kx;
  double left = 0, top = 0;
  if (Outside(x, y, Right, Bottom)) {
    left = ViewLon - (Right / kx - Right / ScaleX) / 2;
    top = ViewLat + (Bottom / ky - Bottom / ScaleY) / 2;
  } else {
    left = ViewLon - (x / kx - x / ScaleX);
    top = ViewLat + (y / ky - y / ScaleY);
  }
  ScaleX = kx;
  ScaleY = ky;
  // Passing the new view through SetViewBox keeps it within the extent, so near the border the
  // point under the pixel may shift.
  SetViewBox(left + Right / kx, top, left, top - Bottom / ky);
  UpdateScrollBars();
}
