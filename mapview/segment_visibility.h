#pragma once
// The trivial-reject test of Cohen and Sutherland: a segment (or the box of two corners) is
// certainly invisible when both ends lie beyond the same edge of the box; a point on an edge
// counts as inside. Nothing is cut. Works on degrees and on pixels alike.

bool SegmentMayBeVisible(double x1, double y1, double x2, double y2, double xmin, double ymin, double xmax,
                         double ymax);
