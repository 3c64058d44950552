#pragma once
// Where a bubble goes: at the cursor plus one pixel, moved left or up just enough to end
// inside the screen that holds the cursor (never right or down).

#include <span>

#include "platform/graphics/rect.h"

// The screen rectangle holding point; the first screen when none does; an empty rectangle
// without screens.
TRect ScreenHolding(TPoint point, std::span<const TRect> screens);

// The top-left corner of a bubble of the size whose wanted corner is topLeft.
TPoint KeepBubbleInside(TPoint topLeft, int width, int height, const TRect& screen);

// Both steps for a bubble shown at the cursor.
TPoint BubblePosition(TPoint cursor, int width, int height, std::span<const TRect> screens);
