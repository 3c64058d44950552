/*
 * Builds small maps and GPS catalogues from pixel positions, so that layer tests can state both
 * input and expected drawing in pixels. GeoOf inverts the view's projection for all the builders;
 * its constants must stay equal to the scale and corner set in the constructor. Tests add their
 * data, let the view draw, and pick the recorded calls out with CallsIn.
 */
#include "tests/mapview/layer_fixture.h"

#include "model/map_object.h"
#include "tests/support/region_builder.h"

LayerTest::LayerTest() {
  region->CountryCode = 1;
  view.Region = region.get();
  view.Canvas = &canvas;
  view.Right = 800;
  view.Bottom = 600;
  view.ScaleX = 10000;
  view.ScaleY = 15000;
  view.ViewLon = 16.0;
  view.ViewLat = 49.1;
}

TBod GeoOf(double x, double y) {
  // A hair past the pixel, so that truncation lands on it despite the degrees' rounding.
  return {16.0 + (x + 1e-7) / 10000, 49.1 - (y + 1e-7) / 15000, 0};
}

TUzel* LayerTest::PlaceAt(int32_t id, double x, double y) {
  const TBod at = GeoOf(x, y);
  return AddTestPlace(*region, id, "", at.x, at.y);
}

THrana* LayerTest::WayBetween(int32_t id, int32_t type, TUzel* a, TUzel* b,
                              std::initializer_list<std::pair<double, double>> shape) {
  THrana* way = AddTestWay(*region, id, a->ID, b->ID);
  way->WayType = type;
  way->Place1 = a;
  way->Place2 = b;
  // Both directions are linked by hand: the way points to its places and each place lists the way.
  // The shape holds only the points between them, in order from a to b.
  a->AddWay(way);
  b->AddWay(way);
  for (const auto& [x, y] : shape) {
    const TBod at = GeoOf(x, y);
    way->Shape->Add(at.x, at.y);
  }
  return way;
}

TEntita* LayerTest::ObjectThrough(int32_t kind, int32_t type, std::initializer_list<std::pair<double, double>> pixels) {
  auto* object = new TEntita;
  object->Kind = kind;
  object->Type = type;
  for (const auto& [x, y] : pixels) {
    const TBod at = GeoOf(x, y);
    object->Vertices->Add(at.x, at.y);
  }
  // The list gets the same pointer that is returned, and nothing here deletes it.
  region->Objects->Add(object);
  return object;
}

std::vector<TCanvasCall> LayerTest::CallsIn(TCanvasOp op, TColor colour) const {
  std::vector<TCanvasCall> calls;
  for (const TCanvasCall& call : canvas.Calls()) {
    if (call.Op != op) continue;
    // Text is matched by its font colour, filled rectangles by their brush and all other calls by
    // their pen, so a shape's fill colour is not seen here.
    const TColor drawn = op == TCanvasOp::TextOut ? call.Font.Color : op == TCanvasOp::FillRect ? call.Brush.Color : call.Pen.Color;
    if (drawn == colour) calls.push_back(call);
  }
  return calls;
}

TTrack* AddTrackAt(TStat& catalogue, std::initializer_list<std::pair<double, double>> pixels) {
  auto* track = new TTrack;
  for (const auto& [x, y] : pixels) {
    auto* point = new TPlt;
    const TBod at = GeoOf(x, y);
    point->Longitude = at.x;
    point->Latitude = at.y;
    track->Add(point);
  }
  catalogue.Tracks->Add(track);
  return track;
}

TWpt* AddWaypointAt(TStat& catalogue, double x, double y, int kind) {
  auto* waypoint = new TWpt;
  const TBod at = GeoOf(x, y);
  waypoint->Longitude = at.x;
  waypoint->Latitude = at.y;
  waypoint->CacheKind = kind;
  catalogue.Waypoints->Add(waypoint);
  return waypoint;
}
