#pragma once
// Drawing functions shared by the map, the legend, the elevation profile and the diary's
// charts: patterned line segments whose pattern runs on across the vertices of a polyline,
// thick and anti-aliased lines, runs of single pixels and linear colour gradients. Positions
// are canvas pixels as doubles, rounded half away from zero; colours are 0x00BBGGRR.

#include <cstdint>
#include <vector>

#include "platform/graphics/canvas.h"
#include "platform/graphics/color.h"
#include "platform/printer/printer.h"
#include "platform/text/ansi_string.h"

// Colours of a gradient, in order.
using TBarvyLinGrad = std::vector<std::int32_t>;

// Line patterns of DrawPatternLine.
enum TLinePattern { lpSolid = 1, lpDashed = 2, lpDotted = 3, lpDashDot = 4, lpCrosses = 5 };

// One segment of a patterned line. phase is the caller's, 0 before the first segment of a
// polyline and passed to each of its segments: how far, in whole pixels modulo period, the
// pattern has advanced. Any other pattern draws nothing and sets phase to 0. period > 0.
void DrawPatternLine(TCanvas& canvas, double x1, double y1, double x2, double y2, int pattern, int width, int period,
                     int& phase, TColor colour, bool antialiased);

// A straight line of the width; without anti-aliasing a solid pen line (the pen is changed),
// with it built from anti-aliased edge lines.
void DrawThickLine(TCanvas& canvas, double x1, double y1, double x2, double y2, TColor colour, int width,
                   bool antialiased);

// A one-pixel line whose pixels are blended with what the canvas holds (Wu's algorithm).
void DrawAntialiasedLine(TCanvas& canvas, double x1, double y1, double x2, double y2, TColor colour);

// The direction of (dx, dy) in radians, 0 .. 2 pi, from the x axis toward the y axis
// (downward on screen); 0 for (0, 0).
double VectorAngle(double dx, double dy);
double VectorAngleInt(int dx, int dy);

// The pixel at (a, b), or at (b, a) when steep, becomes old x (1 - coverage) + colour x
// coverage, channel by channel.
void BlendPixel(TCanvas& canvas, double a, double b, double coverage, bool steep, TColor colour);

// Pixels (x, y1) .. (x, y2) stepping toward y2: pixel i takes colour i, and the pixels past
// the vector's end its last colour; no colours draw nothing.
void DrawColourColumn(TCanvas& canvas, int x, int y1, int y2, const TBarvyLinGrad& colours);
// The same along the row y, from x1 to x2.
void DrawColourRow(TCanvas& canvas, int x1, int x2, int y, const TBarvyLinGrad& colours);

// count colours from start toward end: the first is start, the last one step short of end.
// count <= 0 gives no colours.
TBarvyLinGrad ColourGradient(int count, TColor startColour, TColor endColour);

// The title of a print job: the edition and version, and " : " and name when there is one.
AnsiString PrintJobTitle(const AnsiString& name);

// Writes text in the printer canvas's current font with its top-left corner at xPercent of
// the page width and yPercent of the page height, truncated to whole printer pixels.
void PrintTextAt(TPrinter& printer, double xPercent, double yPercent, const AnsiString& text);
// The same with the top of the text centred on xPercent.
void PrintCentredTextAt(TPrinter& printer, double xPercent, double yPercent, const AnsiString& text);
