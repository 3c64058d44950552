/*
 * Converts between degrees and pixels and decides which part of the map the view shows. ViewLon
 * and ViewLat are the coordinates at pixel Left, Top, and ScaleX and ScaleY are pixels per degree;
 * every conversion rests on these. FitScale changes just the scale and SetViewBox just the corner,
 * reading the scale, so the scale has to be set first. SetScale does both in that order.
 */
#include "mapview/map_view.h"

#include <cmath>

#include "model/constants.h"
#include "model/coordinates.h"
#include "preferences/whole_number.h"
#include "regions/region.h"

// Pixels grow downwards and latitude upwards, hence the reversed difference for y. With Left = 0,
// ViewLon = 14 and ScaleX = 1000, longitude 14.5 falls on x = 500.
void TMapa::GeoToPixel(double lon, double lat, int32_t& x, int32_t& y) const {
  x = WholePart(Left + (lon - ViewLon) * ScaleX);
  y = WholePart(Top + (ViewLat - lat) * ScaleY);
}

// Both scales must be non-zero. Since GeoToPixel yields whole pixels, a trip there and back does
// not restore the exact coordinates.
void TMapa::PixelToGeo(int32_t x, int32_t y, double& lon, double& lat) const {
  lon = (x - Left) / ScaleX + ViewLon;
  lat = (Top - y) / ScaleY + ViewLat;
}

double TMapa::PixelDistanceKm(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const {
  double lon1 = 0, lat1 = 0, lon2 = 0, lat2 = 0;
  PixelToGeo(x1, y1, lon1, lat1);
  PixelToGeo(x2, y2, lon2, lat2);
  return DistanceKm(lon1, lat1, lon2, lat2);
}

void TMapa::FitScale(double east, double north, double west, double south, bool withMargin) {
  const double limit = MaxPixelsPerDegree * DpiFactor;
  // A single point has no extent to fit, so it gets the largest scale allowed.
  if (east == west && north == south) {
    ScaleX = limit;
    ScaleY = LatitudeScaleRatio * limit;
    return;
  }
  double w = Right - Left;
  double h = Bottom - Top;
  if (withMargin) {
    w -= 2 * Margin;
    h -= 2 * Margin;
  }
  double kx = 0;
  // The tighter direction decides. For an area 2 degrees wide and 1 high, a ratio of 1.5 and a
  // view of 800 by 800, 1 <= 1.33, so the width gives 400 pixels per degree and the height needs
  // 600. Testing north == south first avoids dividing by zero.
  if (north == south || w / h <= (east - west) / ((north - south) * LatitudeScaleRatio)) {
    kx = w / (east - west);
  } else {
    kx = h / (north - south) / LatitudeScaleRatio;
  }
  // An area without room leaves the scale as it was rather than making it 0 or negative.
  if (!(kx > 0)) return;
  ScaleX = kx < limit ? kx : limit;
  ScaleY = LatitudeScaleRatio * ScaleX;
}

void TMapa::SetViewBox(double east, double north, double west, double south) {
  const double viewWidth = (Right - Left) / ScaleX;
  const double marginX = Margin / ScaleX;
  double left = 0;
  // A map wider than the view is centred on the box, then held within the extent plus a margin.
  // One that fits is centred as a whole, and the box plays no part.
  if ((ExtentEast - ExtentWest) * ScaleX > Right - Left) {
    left = west - (viewWidth - (east - west)) / 2;
    if (left < ExtentWest - marginX) {
      left = ExtentWest - marginX;
    } else if (left > ExtentEast - viewWidth + marginX) {
      left = ExtentEast - viewWidth + marginX;
    }
  } else {
    left = ExtentWest - (viewWidth - (ExtentEast - ExtentWest)) / 2;
  }

  const double viewHeight = (Bottom - Top) / ScaleY;
  const double marginY = Margin / ScaleY;
  double top = 0;
  if ((ExtentNorth - ExtentSouth) * ScaleY > Bottom - Top) {
    top = north + (viewHeight - (north - south)) / 2;
    if (top > ExtentNorth + marginY) {
      top = ExtentNorth + marginY;
    } else if (top < ExtentSouth + viewHeight - marginY) {
      top = ExtentSouth + viewHeight - marginY;
    }
  } else {
    top = ExtentNorth + (viewHeight - (ExtentNorth - ExtentSouth)) / 2;
  }

  // A box that spans the map across and lies within it up and down: an edge of the map that
  // the view cuts into on one side only is moved back to the area's edge.
  if (Region != nullptr && east >= Region->East && west <= Region->West && south >= Region->South &&
      north <= Region->North) {
    // All four cuts are determined before anything moves, so one correction cannot influence
    // another. When both opposite sides are cut, neither is moved.
    const bool cutWest = left < Region->West;
    const bool cutEast = left + viewWidth > Region->East;
    const bool cutSouth = top - viewHeight < Region->South;
    const bool cutNorth = top > Region->North;
    if (cutWest && !cutEast) left = Region->West;
    if (cutEast && !cutWest) left = Region->East - viewWidth;
    if (cutSouth && !cutNorth) top = Region->South + viewHeight;
    if (cutNorth && !cutSouth) top = Region->North;
  }
  ViewLon = left;
  ViewLat = top;
}

void TMapa::SetScale(double n) {
  if (!(n > 0)) return;
  // The number n is the scale's denominator: 50000 means 0.5 km per centimetre. Its width in
  // degrees is taken at the latitude of the view's top edge.
  const double degreesPerCm = KmToLongitudeDegrees(n / 100000, ViewLat);
  const double kx = PixelsPerCm / degreesPerCm;
  const double ky = LatitudeScaleRatio * kx;
  if (!(kx > 0) || !std::isfinite(kx)) return;
  double left = ViewLon;
  double top = ViewLat;
  // The centre stays where it was; a view without a scale yet keeps its corner.
  if (ScaleX > 0) {
    // Half the change in visible width goes to each side: 800 pixels going from 100 to 200 per
    // degree show 4 degrees instead of 8, so the left edge moves 2 degrees east.
    left = ViewLon - (Right / kx - Right / ScaleX) / 2;
    top = ViewLat + (Bottom / ky - Bottom / ScaleY) / 2;
  }
  ScaleX = kx;
  ScaleY = ky;
  SetViewBox(left + Right / kx, top, left, top - Bottom / ky);
  UpdateScrollBars();
}

bool TMapa::IsInsideRegion(int32_t x, int32_t y) const {
  if (Region == nullptr) return false;
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  GeoToPixel(Region->West, Region->North, left, top);
  GeoToPixel(Region->East, Region->South, right, bottom);
  return left < x && x < right && top < y && y < bottom;
}

// The strict limits accept up to 4 pixels either way from the marker.
bool TMapa::IsOnMarker(int32_t x, int32_t y) const {
  return MarkerX - 5 < x && x < MarkerX + 5 && MarkerY - 5 < y && y < MarkerY + 5;
}

// This changes the geographic position alone; MarkerX and MarkerY keep their old values until
// UpdateMarkerPixel runs, which is also needed after the view moves or is rescaled.
TBod TMapa::SetMarkerFromPixel(int32_t x, int32_t y) {
  double lon = 0, lat = 0;
  PixelToGeo(x, y, lon, lat);
  MarkerPoint.x = lon;
  MarkerPoint.y = lat;
  return MarkerPoint;
}

void TMapa::UpdateMarkerPixel() { GeoToPixel(MarkerPoint.x, MarkerPoint.y, MarkerX, MarkerY); }
