#pragma once
// The border line along which a map is trimmed when it is joined to a neighbour: a polyline
// from one corner of the map's box through the map's border places to the opposite corner.
// Each segment decides, for the points within its span, which lie beyond the border, on the
// side where the neighbour lies.

#include "model/point_list.h"

// What PointBeyondBorder finds.
enum TBorderTest : int { btBeyond = 0, btInside = 1, btOutsideSpan = 2 };

// The segment's angle against the border's direction: for the north and south sides
// (TJoinSide) atan(|A.y - B.y| / (B.x - A.x)), for west and east atan(|A.x - B.x| / (B.y - A.y));
// 0 when the divisor's coordinates are equal.
double BorderSegmentAngle(const TBod& a, const TBod& b, int side);

// Where point lies against the segment from a to b (x longitude, y latitude) of a border on
// side, with the segment's angle. The span runs along x for north and south, along y for west
// and east, from a to b.
TBorderTest PointBeyondBorder(const TBod& point, const TBod& a, const TBod& b, int side, double angle);
