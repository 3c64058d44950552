#pragma once
// The trivial-reject test of Cohen and Sutherland: a segment (or the box of two corners) is
// certainly invisible when both ends lie beyond the same edge of the box; a point on an edge
// counts as inside. Nothing is cut. Works on degrees and on pixels alike.

// Where a point lies against the box: 8 west of it, else 4 east; plus 2 above it (y beyond
// ymax), else 1 below. A segment may be visible when its ends' codes share no bit.
inline int OutCode(double x, double y, double xmin, double ymin, double xmax, double ymax) {
  int code = 0;
  if (x < xmin) {
    code = 8;
  } else if (x > xmax) {
    code = 4;
  }
  if (y > ymax) {
    code += 2;
  } else if (y < ymin) {
    code += 1;
  }
  return code;
}

bool SegmentMayBeVisible(double x1, double y1, double x2, double y2, double xmin, double ymin, double xmax,
                         double ymax);
