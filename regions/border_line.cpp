#include "regions/border_line.h"

#include <cmath>

#include "regions/region_joins.h"

namespace {

bool AlongLongitude(int side) { return side != jsWest && side != jsEast; }

}  // namespace

double BorderSegmentAngle(const TBod& a, const TBod& b, int side) {
  if (AlongLongitude(side)) return b.x == a.x ? 0.0 : std::atan(std::fabs(a.y - b.y) / (b.x - a.x));
  return b.y == a.y ? 0.0 : std::atan(std::fabs(a.x - b.x) / (b.y - a.y));
}

TBorderTest PointBeyondBorder(const TBod& point, const TBod& a, const TBod& b, int side, double angle) {
  // Along the border u runs over the segment's span and v across it; beyond means a larger v
  // for the north and east sides and a smaller one for the south and west sides.
  const bool alongLongitude = AlongLongitude(side);
  // Values first: the points' fields are packed, so no glvalue of them is chosen between.
  const double px = point.x, py = point.y, ax = a.x, ay = a.y, bx = b.x, by = b.y;
  const double u = alongLongitude ? px : py;
  const double v = alongLongitude ? py : px;
  const double au = alongLongitude ? ax : ay;
  const double av = alongLongitude ? ay : ax;
  const double bu = alongLongitude ? bx : by;
  const double bv = alongLongitude ? by : bx;
  if (u < au || u > bu) return btOutsideSpan;

  const bool beyondIsGreater = side == jsNorth || side == jsEast;
  const auto further = [&](double p, double q) { return beyondIsGreater ? p > q : p < q; };
  if (further(v, av) && further(v, bv)) return btBeyond;
  if (!further(v, av) && !further(v, bv)) return btInside;

  const double slope = u == au ? 0.0 : std::atan(std::fabs(v - av) / (u - au));
  // Between the segment's two levels: beyond when on the far side of the line through it.
  if ((slope < angle && further(av, v)) || (slope > angle && further(v, av))) return btBeyond;
  return btInside;
}
