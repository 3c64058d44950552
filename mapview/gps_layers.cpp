/*
 * Draws the route, the GPS tracks and the waypoints over the map, and the arrows that show which
 * way routes and tracks run. Longitude and latitude become pixels through the view's origin and
 * scales; y grows downward, so latitude is subtracted from the origin. DrawTrack and DrawWaypoints
 * also append what they draw to ScreenTracks and ScreenWaypoints, which the hit tests search, so
 * whatever is skipped here cannot be picked there. Widths and symbol sizes grow with the zoom
 * through ZoomThickening.
 */
#include <array>
#include <cmath>
#include <unordered_set>
#include <vector>

#include "gps/gps_data.h"
#include "mapview/map_view.h"
#include "mapview/pictograms.h"
#include "mapview/pixel_size.h"
#include "mapview/segment_visibility.h"
#include "model/way_polyline.h"
#include "model/drawing.h"
#include "regions/catalogue.h"
#include "routing/list_entries.h"
#include "routing/route.h"

namespace {

// Kinds from 1 up to this one get an icon in DrawWaypoints.
constexpr int MaxGeocacheKind = 14;

// Compares IDs rather than addresses, so a different object for the same place matches too; a
// missing end never does.
bool EndsAt(const THrana& way, const TUzel& place) {
  return (way.Place1 != nullptr && way.Place1->ID == place.ID) || (way.Place2 != nullptr && way.Place2->ID == place.ID);
}

// The point the way leaves place toward: its first shape point (or its far end) from end
// place 1, its last shape point (or end place 1) from anywhere else. Null without one.
const TBod* FirstStepFrom(const THrana& way, const TUzel& place, TBod& endPoint) {
  const bool fromPlace1 = way.Place1 == &place || (way.Place1 != nullptr && way.Place1->ID == place.ID);
  const int32_t shapeCount = way.Shape->Count();
  if (shapeCount > 0) return way.Shape->Item(fromPlace1 ? 0 : shapeCount - 1);
  const TUzel* other = fromPlace1 ? way.Place2 : way.Place1;
  if (other == nullptr) return nullptr;
  // An end place is not a TBod, so its position goes into the caller's endPoint, which must live
  // as long as the returned pointer is used.
  endPoint = {other->Longitude, other->Latitude, 0};
  return &endPoint;
}

}  // namespace

// Extra line width that grows as the map is zoomed in: a ScaleX of 36000 gives 4 on the screen and
// 2 on a printer.
int32_t TMapa::ZoomThickening() const { return PixelSize(ScaleX / (DrawsOnPrinter() ? 18000 : 9000)); }

double TMapa::PrinterFactor() const { return DrawsOnPrinter() ? DpiFactor * 1.5 : DpiFactor; }

void TMapa::DrawRoute(const TTrasa* route) {
  if (route == nullptr) return;
  // With a printer factor of 1, a RouteWidth of 4 and a thickening of 2, the line is 4 + 2 * 2 = 8
  // pixels wide.
  const int32_t width = PixelSize(PrinterFactor() * RouteWidth + 2 * ZoomThickening());
  // Every piece, on screen or not: a route is short beside the map.
  for (const THrana* way : EntriesOf(*route->Ways)) {
    if (way == nullptr) continue;  // a gap
    ForEachWaySegment(*way, [&](double lon1, double lat1, double lon2, double lat2) {
      DrawThickLine(*Canvas, Left + (lon1 - ViewLon) * ScaleX, Top + (ViewLat - lat1) * ScaleY,
                    Left + (lon2 - ViewLon) * ScaleX, Top + (ViewLat - lat2) * ScaleY, RouteColour, width,
                    Antialiasing);
    });
  }
}

// Modes 3 and 4 draw the selected track alone and without its edge. Other modes draw every track,
// the selected one last so that the others cannot cover it.
void TMapa::DrawTracks(int32_t mode) {
  if (Catalogue == nullptr || Catalogue->Tracks == nullptr) return;
  const bool selectedOnly = mode == 3 || mode == 4;
  const double d = DpiFactor;
  const int32_t e = ZoomThickening();
  Canvas->Pen.Style = psSolid;
  Canvas->Pen.Mode = pmCopy;
  if (!selectedOnly) {
    Canvas->Pen.Width = PixelSize(PrinterFactor() * TrackWidth + 2 * e);
    Canvas->Pen.Color = TrackColour;
    for (int i = 0; i < Catalogue->Tracks->Count(); ++i) {
      TTrack* track = Catalogue->Tracks->Item(i);
      if (track != SelectedTrack) DrawTrack(track);
    }
  }
  if (SelectedTrack == nullptr) return;
  if (!selectedOnly) {
    // A contrasting edge sets the selected track off from the others.
    Canvas->Pen.Width = PixelSize(TrackWidth * d + e + 2);
    Canvas->Pen.Color = TrackColour == clBlack ? clWhite : clBlack;
    DrawTrack(SelectedTrack);
  }
  // Goes over the wider edge drawn just before, which stays visible by about a pixel on either
  // side. In that case the track's pieces are in ScreenTracks twice, which does not change what
  // TrackAt finds.
  Canvas->Pen.Width = PixelSize(TrackWidth * d + e);
  Canvas->Pen.Color = TrackColour;
  DrawTrack(SelectedTrack);
}

// Uses the pen as the caller has set it, so width and colour must be chosen before the call. A
// track of fewer than two points has no segment to draw.
void TMapa::DrawTrack(TTrack* track) {
  if (track == nullptr || track->Count() < 2) return;
  const TGeoBox box = ViewBox();
  for (int i = 1; i < track->Count(); ++i) {
    const TPlt* a = track->Point(i - 1);
    const TPlt* b = track->Point(i);
    // Tested in geographic coordinates, before any conversion to pixels; a rejected segment is
    // neither drawn nor recorded.
    if (!SegmentMayBeVisible(a->Longitude, a->Latitude, b->Longitude, b->Latitude, box.West, box.South, box.East,
                             box.North))
      continue;
    TTrackMapy piece{.track = track};
    GeoToPixel(a->Longitude, a->Latitude, piece.x1, piece.y1);
    GeoToPixel(b->Longitude, b->Latitude, piece.x2, piece.y2);
    Canvas->MoveTo(piece.x1, piece.y1);
    Canvas->LineTo(piece.x2, piece.y2);
    ScreenTracks.push_back(piece);
  }
}

void TMapa::DrawWaypoints() {
  if (Catalogue == nullptr || Catalogue->Waypoints == nullptr) return;
  const int32_t s = PixelSize(WaypointSize * DpiFactor + ZoomThickening());
  Canvas->Pen.Width = 1;
  Canvas->Pen.Style = psSolid;
  Canvas->Pen.Mode = pmCopy;
  Canvas->Brush.Color = WaypointColour;
  Canvas->Brush.Style = bsSolid;
  Canvas->Brush.Bitmap = nullptr;
  const TColor contrast = WaypointColour == clBlack ? clWhite : clBlack;
  for (int i = 0; i < Catalogue->Waypoints->Count(); ++i) {
    TWpt* waypoint = Catalogue->Waypoints->Item(i);
    int32_t x = 0, y = 0;
    GeoToPixel(waypoint->Longitude, waypoint->Latitude, x, y);
    // Judged by the centre alone: a waypoint centred on the border is left out even if part of its
    // symbol would reach into the view.
    if (!(0 < x && x < Right && 0 < y && y < Bottom)) continue;
    const bool selected = waypoint == SelectedWaypoint;
    // A kind the readers do not set is shown as a plain waypoint rather than as some other
    // picture of the icon list.
    const bool geocache = waypoint->CacheKind >= 1 && waypoint->CacheKind <= MaxGeocacheKind;
    if (!geocache || selected) {
      // Only a selected plain waypoint gets the contrasting edge. A selected geocache instead gets
      // an ellipse in WaypointColour, drawn first so that its icon lies on top.
      Canvas->Pen.Color = !geocache && selected ? contrast : WaypointColour;
      Canvas->Ellipse(x - s / 2, y - s / 2, x + s / 2, y + s / 2);
    }
    if (geocache) DrawPictogram(GeocacheIcon(waypoint->CacheKind), x, y);
    ScreenWaypoints.push_back({y, x, waypoint});
  }
}

// Turns an outline that points along +x by angle, in radians, and moves it to (x, y). As y grows
// downward, positive angles turn clockwise: with g = 10 the tip is at (10, 0) for angle 0 and at
// (0, 10), below the point, for a quarter turn.
void TMapa::DrawDirectionArrow(int32_t x, int32_t y, double angle, int32_t g, TColor fill) {
  const int32_t h = g / 2;
  // A shaft g long and 2h wide, then a head g long and 2g wide; the tip g ahead of (x, y).
  const std::array<TPoint, 8> frame = {
      TPoint{-g, -h}, TPoint{0, -h}, TPoint{0, -g}, TPoint{g, 0}, TPoint{0, g}, TPoint{0, h}, TPoint{-g, h}, TPoint{-g, -h}};
  const double c = std::cos(angle), s = std::sin(angle);
  std::array<TPoint, 8> points{};
  for (std::size_t i = 0; i < frame.size(); ++i) {
    const double fx = frame[i].x, fy = frame[i].y;
    points[i] = {x + PixelSize(fx * c - fy * s), y + PixelSize(fx * s + fy * c)};
  }
  // Without a pen the polygon is only filled; its border is drawn afterwards with thick lines,
  // which follow the Antialiasing setting.
  Canvas->Pen.Style = psClear;
  Canvas->Pen.Mode = pmCopy;
  Canvas->Brush.Color = fill;
  Canvas->Brush.Style = bsSolid;
  Canvas->Brush.Bitmap = nullptr;
  Canvas->Polygon(points);
  const int32_t outline = PixelSize(2 * DpiFactor);
  // The eighth point repeats the first, so the seven pairs close the outline.
  for (std::size_t k = 0; k + 1 < points.size(); ++k)
    DrawThickLine(*Canvas, points[k].x, points[k].y, points[k + 1].x, points[k + 1].y, clBlack, outline, Antialiasing);
}

// Puts an arrow at the first place, along the route's first way, and at later places that the
// route passes again. The last place is not visited by the loop, since the route does not go on
// from there.
void TMapa::DrawRouteStart(const TTrasa* route) {
  if (route == nullptr || route->Places->Count() < 2) return;
  const auto places = EntriesOf(*route->Places);
  const auto ways = EntriesOf(*route->Ways);
  if (ways.empty()) return;
  const int32_t g = PixelSize(PrinterFactor() * (RouteWidth / 2) + ZoomThickening());
  for (std::size_t i = 0; i + 1 < places.size(); ++i) {
    if (places[i] == nullptr) continue;  // a place the map lacks
    const TUzel& place = *places[i];
    const THrana* along = nullptr;
    if (i == 0) {
      along = ways.front();
    } else {
      // A place the route passes more than once: three different ways of the route meet it.
      std::vector<const THrana*> meeting;
      std::unordered_set<int32_t> seen;
      // Ways are gathered in route order and counted once per ID, so going back over the same way
      // does not count as another one. Three are enough to decide, hence the early stop.
      for (const THrana* way : ways) {
        if (meeting.size() == 3) break;
        if (way != nullptr && EndsAt(*way, place) && seen.insert(way->ID).second) meeting.push_back(way);
      }
      if (meeting.size() < 3) continue;
      const bool isStart = places.front() != nullptr && place.ID == places.front()->ID;
      // A place in mid-route is entered by the first way found and left by the second: in by A,
      // out by B, back by C gives B. The start has no way in, so out by A, back by B, out by C
      // gives A.
      along = isStart ? meeting[0] : meeting[1];
    }
    // The route's first entry may be a gap, which gives no direction.
    if (along == nullptr) continue;
    TBod end;
    const TBod* toward = FirstStepFrom(*along, place, end);
    if (toward == nullptr) continue;
    int32_t x = 0, y = 0;
    GeoToPixel(place.Longitude, place.Latitude, x, y);
    // Measured in pixels, not degrees, because the two scales may differ and the arrow must lie
    // along the line as drawn; y points down, as DrawDirectionArrow expects.
    const double angle =
        VectorAngle((toward->x - place.Longitude) * ScaleX, (place.Latitude - toward->y) * ScaleY);
    DrawDirectionArrow(x, y, angle, g, RouteColour);
  }
}

void TMapa::DrawTrackStarts(int32_t mode) {
  if (Catalogue == nullptr || Catalogue->Tracks == nullptr) return;
  const int32_t g = PixelSize(PrinterFactor() * (TrackWidth / 2) + ZoomThickening());
  // The first two points alone set the direction, so a shorter track, or no selected track at all,
  // gets no arrow.
  auto arrow = [&](const TTrack* track) {
    if (track == nullptr || track->Count() < 2) return;
    const TPlt* first = track->Point(0);
    const TPlt* second = track->Point(1);
    int32_t x = 0, y = 0;
    GeoToPixel(first->Longitude, first->Latitude, x, y);
    const double angle =
        VectorAngle((second->Longitude - first->Longitude) * ScaleX, (first->Latitude - second->Latitude) * ScaleY);
    DrawDirectionArrow(x, y, angle, g, TrackColour);
  };
  // The same modes in which DrawTracks shows only the selected track.
  if (mode == 3 || mode == 4) {
    arrow(SelectedTrack);
    return;
  }
  for (int i = 0; i < Catalogue->Tracks->Count(); ++i) arrow(Catalogue->Tracks->Item(i));
}
