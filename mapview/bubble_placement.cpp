/*
 * Finds the screen under the cursor, then pulls the bubble's corner back until it ends there.
 */
#include "mapview/bubble_placement.h"

TRect ScreenHolding(TPoint point, std::span<const TRect> screens) {
  // Right and Bottom are excluded, so a point on the seam of two adjoining screens matches only
  // one.
  for (const TRect& screen : screens)
    if (point.x >= screen.Left && point.x < screen.Right && point.y >= screen.Top && point.y < screen.Bottom)
      return screen;
  return screens.empty() ? TRect{} : screens.front();
}

TPoint KeepBubbleInside(TPoint topLeft, int width, int height, const TRect& screen) {
  // With Right 1920 and width 200, a corner at 1800 moves to 1720.
  if (topLeft.x + width > screen.Right) topLeft.x = screen.Right - width;
  if (topLeft.y + height > screen.Bottom) topLeft.y = screen.Bottom - height;
  return topLeft;
}

TPoint BubblePosition(TPoint cursor, int width, int height, std::span<const TRect> screens) {
  return KeepBubbleInside({cursor.x + 1, cursor.y + 1}, width, height, ScreenHolding(cursor, screens));
}
