#pragma once
// The line of a way as the map draws it: end place 1, the shape points in stored order, end
// place 2. A missing end place is left out of the line.

#include "model/place.h"
#include "model/way.h"

// Calls point(lon, lat) for each point of the line in order.
template <class Point>
void ForEachWayPoint(const THrana& way, Point point) {
  if (way.Place1 != nullptr) point(way.Place1->Longitude, way.Place1->Latitude);
  for (int32_t i = 0; i < way.Shape->Count(); ++i) {
    const TBod* shapePoint = way.Shape->Item(i);
    point(double{shapePoint->x}, double{shapePoint->y});
  }
  if (way.Place2 != nullptr) point(way.Place2->Longitude, way.Place2->Latitude);
}

// Calls segment(lon1, lat1, lon2, lat2) for each pair of consecutive points of the line.
template <class Segment>
void ForEachWaySegment(const THrana& way, Segment segment) {
  bool started = false;
  double lon = 0, lat = 0;
  ForEachWayPoint(way, [&](double nextLon, double nextLat) {
    if (started) segment(lon, lat, nextLon, nextLat);
    lon = nextLon;
    lat = nextLat;
    started = true;
  });
}
