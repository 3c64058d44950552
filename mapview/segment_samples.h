#pragma once
// The points at which the hit tests try a straight segment: from its start toward its end at
// a fixed step, the end itself left out (it starts the next segment of the same line). The
// offsets along the segment come from its angle, truncated toward zero for the screen
// segments and kept whole for the editors' finer tests.

#include <algorithm>
#include <cmath>

// Calls visit(x, y) for each sample until it returns true; returns whether one did.
template <class Visit>
bool VisitSegmentSamples(double x1, double y1, double x2, double y2, double step, bool truncate, Visit visit) {
  double length = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
  if (length == 0) length = 1;  // a point is tried at its start only
  // Rounding may carry the cosine a hair past 1.
  const double angle = std::acos(std::clamp((x2 - x1) / length, -1.0, 1.0));
  const double cosine = std::cos(angle);
  const double sine = std::sin(angle);
  for (int k = 0;; ++k) {
    const double t = k * step;
    if (!(t < length)) break;
    double dx = cosine * t;
    double dy = sine * t;
    if (truncate) {
      dx = std::trunc(dx);
      dy = std::trunc(dy);
    }
    if (y2 < y1) dy = -dy;
    if (visit(x1 + dx, y1 + dy)) return true;
  }
  return false;
}
