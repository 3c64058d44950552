#pragma once
// The pens of the way types and the stripes of the trail markings, by code. THrana's own
// LineStyle, DrawMarking, DrawPoleMarking and MapLabel (model/way.h) are defined with these;
// a layer that draws every code of a way's list passes each code here, so that painting
// never changes the way.

#include <cstdint>

#include "platform/graphics/canvas.h"
#include "platform/graphics/color.h"

struct TMarkingStyle {
  int Pattern = 0;  // a TLinePattern; 0 for a code that is not drawn as a stripe
  TColor Colour = clBlack;
};

// The pattern and colour of a marking code of a TMarkingKind; the second palette has the
// lighter tones the map's stripes use.
TMarkingStyle MarkingStyle(int kind, int32_t code, bool secondPalette);

// The pattern period of a stripe of the width: 0 for a solid line; never below 1 for the
// others, which divide by it.
int32_t MarkingPeriod(int pattern, int32_t width);

// One segment of the stripe of code; a code without a stripe draws nothing and sets phase
// to 0.
void DrawMarkingCode(TCanvas& canvas, int kind, int32_t code, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                     int32_t width, int32_t& phase, bool secondPalette, bool antialiased);

// One segment of a pass of a way line in the pen THrana::LineStyle gave: dashed with period
// 1.5 x dash, or solid when dash is 0.
void DrawWayLinePass(TCanvas& canvas, double x1, double y1, double x2, double y2, int32_t width, int32_t dash,
                     TColor colour, int32_t& phase, bool antialiased);
