/*
 * Builds the screen record of an object from its projected vertices. One pass collects the box of
 * all vertices and that of the vertices strictly inside the area; the first decides whether the
 * object is on screen, the second is preferred for the record.
 */
#include "mapview/screen_object.h"

#include <algorithm>

#include "mapview/segment_visibility.h"
#include "model/map_object.h"

namespace {

struct TPixelBox {
  int32_t MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
  // Zero is a real pixel position, so the flag, not the values, tells an unused box; otherwise
  // every box would stretch to the origin.
  bool Empty = true;

  void Include(TPoint p) {
    if (Empty) {
      MinX = MaxX = p.x;
      MinY = MaxY = p.y;
      Empty = false;
      return;
    }
    MinX = std::min(MinX, p.x);
    MaxX = std::max(MaxX, p.x);
    MinY = std::min(MinY, p.y);
    MaxY = std::max(MaxY, p.y);
  }
};

bool StrictlyInside(TPoint p, int32_t right, int32_t bottom) {
  return p.x > 0 && p.x < right && p.y > 0 && p.y < bottom;
}

// A label may touch the edges but not cross them. Other kinds need only pass the reject test, so a
// box surrounding the whole screen counts.
bool OnScreen(const TEntita& object, const TPixelBox& box, int32_t right, int32_t bottom) {
  if (object.Kind == okLabel) return box.MinX >= 0 && box.MinY >= 0 && box.MaxX <= right && box.MaxY <= bottom;
  return SegmentMayBeVisible(box.MinX, box.MinY, box.MaxX, box.MaxY, 0, 0, right, bottom);
}

}  // namespace

std::optional<TEntitaMapy> ScreenObjectOf(TEntita& object, std::span<const TPoint> pixels, int32_t right,
                                          int32_t bottom) {
  TPixelBox all, inside;
  for (const TPoint& p : pixels) {
    all.Include(p);
    if (StrictlyInside(p, right, bottom)) inside.Include(p);
  }
  if (all.Empty || !OnScreen(object, all, right, bottom)) return std::nullopt;

  // With right at 250, vertices at x -50, 100, 200 and 300, all at a height inside the area, give
  // left 100 and right 200.
  const TPixelBox& box = inside.Empty ? all : inside;
  TEntitaMapy element;
  element.top = box.MinY;
  element.bottom = box.MaxY;
  element.left = box.MinX;
  element.right = box.MaxX;
  element.object = &object;
  if (object.Kind == okLine || object.Kind == okLabel || object.NameDisplayMode == ndmAlong) {
    for (std::size_t i = 1; i < pixels.size(); ++i) {
      const TPoint a = pixels[i - 1];
      const TPoint b = pixels[i];
      // Edges that pass are stored whole, not cut at the screen's edge.
      if (!SegmentMayBeVisible(a.x, a.y, b.x, b.y, 0, 0, right, bottom)) continue;
      element.outline.push_back(TObrysEntityMapy{a.y, b.y, a.x, b.x,
                                                 StrictlyInside(a, right, bottom) && StrictlyInside(b, right, bottom)});
    }
  }
  return element;
}
