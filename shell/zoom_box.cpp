/*
 * Keeps the press corner and moves one coordinate of the other, so the box opens the way it was
 * dragged.
 */
#include "shell/zoom_box.h"

#include <cmath>
#include <cstdlib>

TZoomBox AdjustedZoomBox(int x0, int y0, int x1, int y1, int width, int height) {
  TZoomBox box{x0, y0, x1, y1};
  if (y1 == y0 || width <= 0 || height <= 0) return box;
  const double aspect = static_cast<double>(width) / height;
  const double dx = std::abs(x1 - x0);
  const double dy = std::abs(y1 - y0);
  // On 800 x 400, a drag from (0, 0) to (300, 100) compares 2 with 3: h is 150 and Y1 becomes 150.
  if (aspect < dx / dy) {
    const double h = dx / aspect;
    box.Y1 = static_cast<int>(std::trunc(y1 < y0 ? y0 - h : y0 + h));
  } else if (x1 != x0) {
    const double w = dy * aspect;
    box.X1 = static_cast<int>(std::trunc(x1 < x0 ? x0 - w : x0 + w));
  }
  return box;
}
