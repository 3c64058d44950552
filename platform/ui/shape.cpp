/*
 * Stores the marker's state and announces changes through OnChange; setting values it already has
 * returns early and causes no notification.
 */
#include "platform/ui/shape.h"

// The four values are stored before one notification, so a listener does not see a half-moved
// shape.
void TShape::SetBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Changed();
}

void TShape::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  Changed();
}

void TShape::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Changed();
}

void TShape::SetColours(TColor brush, TColor pen) {
  if (brush == brushColor_ && pen == penColor_) return;
  brushColor_ = brush;
  penColor_ = pen;
  Changed();
}

void TShape::Changed() {
  if (OnChange) OnChange(*this);
}
