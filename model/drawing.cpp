/*
 * Draws lines, pixel runs and gradients on a canvas and places text on printed pages. A patterned
 * segment is cut into strokes by distance from its start, and each stroke goes through
 * DrawThickLine; crosses use the pen directly. Anti-aliased strokes end in BlendPixel, which mixes
 * with the pixel already there, so whatever lies beneath a line must be drawn before it. The
 * caller's phase is the only state carried from one segment to the next.
 */
#include "model/drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/constants.h"
#include "platform/text/numbers.h"

namespace {

// Pixel positions round half away from zero.
int Pixel(double v) { return static_cast<int>(RoundHalfAway(v)); }

// The part after the point, toward zero, and what is left of 1.
double Frac(double v) { return v - std::trunc(v); }
double RFrac(double v) { return 1.0 - Frac(v); }

// A segment walked by distance from its start.
struct TSegment {
  double X1, Y1;
  double Length;  // 1 for a segment of no length
  double Cos, Sin;

  TSegment(double x1, double y1, double x2, double y2) : X1(x1), Y1(y1) {
    Length = std::hypot(x2 - x1, y2 - y1);
    // Avoids a division by zero. The segment then points right with length 1, so it still moves
    // the phase on by one pixel.
    if (Length == 0) Length = 1;
    // The clamp keeps a rounding error from pushing the ratio past 1, where asin gives NaN. asin
    // cannot tell left from right, so the sign of the cosine comes from the x order: (0, 0) to
    // (-3, 4) gives Cos -0.6 and Sin 0.8.
    const double angle = std::asin(std::clamp((y2 - y1) / Length, -1.0, 1.0));
    Cos = x2 < x1 ? -std::cos(angle) : std::cos(angle);
    Sin = std::sin(angle);
  }
  double X(double t) const { return X1 + Cos * t; }
  double Y(double t) const { return Y1 + Sin * t; }
};

// Draws the part of a segment between two distances from its start. It holds references, so the
// canvas and the segment must outlive it.
struct TStroke {
  TCanvas& Canvas;
  const TSegment& Segment;
  TColor Colour;
  int Width;
  bool Antialiased;
  void operator()(double from, double to) const {
    DrawThickLine(Canvas, Segment.X(from), Segment.Y(from), Segment.X(to), Segment.Y(to), Colour, Width, Antialiased);
  }
  void FromStart(double to) const {
    DrawThickLine(Canvas, Segment.X1, Segment.Y1, Segment.X(to), Segment.Y(to), Colour, Width, Antialiased);
  }
};

// The fraction of the length is dropped: length 25.7 with phase 4 and period 10 gives 29 % 10 = 9.
int AdvancedPhase(const TSegment& s, int phase, int period) {
  return (static_cast<int>(std::trunc(s.Length)) + phase) % period;
}

// Dashes of length dash every period, the first finishing the one the last segment began.
void Dashes(const TStroke& stroke, double dash, int period, int phase) {
  const double length = stroke.Segment.Length;
  // With dash 6, period 10 and phase 3, the rest of the old dash covers 0 to 3 and the next dash
  // starts at 7. From phase 6 on the segment opens inside a gap, so nothing is drawn here.
  if (phase > 0 && phase < dash) stroke.FromStart(std::min(dash - phase, length));
  for (double t = (period - phase) % period; t < length; t += period) stroke(t, std::min(t + dash, length));
}

// Alternates dashes and dots. Period 20 gives a step of 13 after a dash and 7 after a dot. The
// phase only chooses which of the two opens the segment; either one starts right at distance 0.
void DashDots(const TStroke& stroke, int period, int phase, int half) {
  const double length = stroke.Segment.Length;
  const int dash = stroke.Antialiased ? period / 3 : period / 3 - half;
  const int dashStep = period * 13 / 20;
  const int dotStep = period * 7 / 20;
  bool dot = phase > dashStep;
  for (double t = 0; t < length; dot = !dot) {
    if (!dot) {
      stroke(t, t + dash < length ? t + dash : length - 1);
      t += dashStep;
    } else {
      // A dot is a stroke of no length, except that wide anti-aliased lines stretch it to half
      // their width.
      stroke(t, stroke.Antialiased && stroke.Width >= 5 ? t + half : t);
      t += dotStep;
    }
  }
}

void Crosses(TCanvas& canvas, const TSegment& s, int width, int period, int phase, TColor colour) {
  canvas.Pen.Style = psSolid;
  canvas.Pen.Color = colour;
  canvas.Pen.Width = 1;
  // Half the size of a cross, rounded up: width 5 gives arms of 3 pixels around the centre.
  const int g = (width + 1) / 2;
  const double cosAbs = std::fabs(s.Cos);
  for (double t = (period - phase) % period; t < s.Length; t += period) {
    const double along = std::trunc(t * cosAbs);
    const double cx = s.Cos < 0 ? s.X1 - along : s.X1 + along;
    const double cy = s.Y1 + std::trunc(t * s.Sin);
    const auto trunc = [](double v) { return static_cast<int>(std::trunc(v)); };
    canvas.MoveTo(trunc(cx - g), trunc(cy - g));
    canvas.LineTo(trunc(cx + g + 1), trunc(cy + g + 1));
    canvas.MoveTo(trunc(cx - g), trunc(cy + g));
    canvas.LineTo(trunc(cx + g + 1), trunc(cy - g - 1));
  }
}

}  // namespace

void DrawPatternLine(TCanvas& canvas, double x1, double y1, double x2, double y2, int pattern, int width, int period,
                     int& phase, TColor colour, bool antialiased) {
  const TSegment segment(x1, y1, x2, y2);
  const TStroke stroke{canvas, segment, colour, width, antialiased};
  const int half = width / 2;
  switch (pattern) {
    case lpSolid:
      DrawThickLine(canvas, x1, y1, x2, y2, colour, width, antialiased);
      phase = 0;
      return;
    case lpDashed: {
      // The dash gets shorter as the line gets wider, which keeps the gaps open. Anti-aliased,
      // period 22 and width 8 give 20 - 7 = 13; at width 3 only 1 is taken off, giving 19.
      const double rounding = width < 5 ? half : (antialiased ? width - 1 : width);
      Dashes(stroke, period / (antialiased ? 1.1 : 1.2) - rounding, period, phase);
      break;
    }
    case lpDotted:
      if (antialiased) {
        Dashes(stroke, width < 5 ? width - 2 : half, period, phase);
      } else {
        for (double t = (period - phase) % period; t < segment.Length; t += period) stroke(t, t);
      }
      break;
    case lpDashDot:
      DashDots(stroke, period, phase, half);
      break;
    case lpCrosses:
      // Each segment starts its crosses at the same offset: the phase stays.
      Crosses(canvas, segment, width, period, phase, colour);
      return;
    default:
      phase = 0;
      return;
  }
  // Reached by dashed, dotted and dash-dot lines only; the other cases return with the phase reset
  // or untouched.
  phase = AdvancedPhase(segment, phase, period);
}

void DrawThickLine(TCanvas& canvas, double x1, double y1, double x2, double y2, TColor colour, int width,
                   bool antialiased) {
  if (!antialiased) {
    canvas.Pen.Style = psSolid;
    canvas.Pen.Width = width;
    canvas.Pen.Color = colour;
    canvas.MoveTo(Pixel(x1), Pixel(y1));
    canvas.LineTo(Pixel(x2), Pixel(y2));
    return;
  }
  if (width <= 1) {
    DrawAntialiasedLine(canvas, x1, y1, x2, y2, colour);
    return;
  }
  // The solid core goes first because the edge lines blend with what the canvas holds; drawn
  // later, it would paint over them. Width 5 gives a core of 4 and edges 2 pixels either side of
  // the axis, while width 2 has no core, just two lines half a pixel off it.
  if (width > 2) {
    canvas.Pen.Style = psSolid;
    canvas.Pen.Width = width - 1;
    canvas.Pen.Color = colour;
    canvas.MoveTo(Pixel(x1), Pixel(y1));
    canvas.LineTo(Pixel(x2), Pixel(y2));
  }
  const double a = VectorAngle(x2 - x1, y2 - y1);
  const double h = (width - 1) / 2.0;
  const double sx = std::sin(a) * h;
  const double cy = std::cos(a) * h;
  DrawAntialiasedLine(canvas, x1 - sx, y1 + cy, x2 - sx, y2 + cy, colour);
  DrawAntialiasedLine(canvas, x1 + sx, y1 - cy, x2 + sx, y2 - cy, colour);
}

void DrawAntialiasedLine(TCanvas& canvas, double x1, double y1, double x2, double y2, TColor colour) {
  double dx = x2 - x1;
  double dy = y2 - y1;
  // From here x is the axis the line runs along further, so each step along x needs just two
  // pixels across. BlendPixel swaps the coordinates back when steep is set.
  const bool steep = std::fabs(std::trunc(dx)) < std::fabs(std::trunc(dy));
  if (steep) {
    std::swap(x1, y1);
    std::swap(x2, y2);
    std::swap(dx, dy);
  }
  if (x2 < x1) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  // Swapping the ends above leaves dx and dy as they were, since their ratio is the same in both
  // directions. dx is 0 only for a line shorter than a pixel, as a longer upright one has been
  // turned.
  const double gradient = dx == 0 ? 0 : dy / dx;

  const int xe = Pixel(x1);
  const double ye = y1 + gradient * (xe - x1);
  // The share of the end pixel that the line covers: a start at 2.3 covers 0.2 of pixel 2, which
  // reaches to 2.5. Each position is then split between two neighbours, so 4.25 gives 0.75 to row
  // 4 and 0.25 to row 5.
  double gap = RFrac(x1 + 0.5);
  BlendPixel(canvas, xe, std::floor(ye), RFrac(ye) * gap, steep, colour);
  BlendPixel(canvas, xe, std::floor(ye) + 1, Frac(ye) * gap, steep, colour);
  double y = ye + gradient;

  const int xe2 = Pixel(x2);
  const double ye2 = y2 + gradient * (xe2 - x2);
  gap = Frac(x2 + 0.5);
  BlendPixel(canvas, xe2, std::floor(ye2), RFrac(ye2) * gap, steep, colour);
  BlendPixel(canvas, xe2, std::floor(ye2) + 1, Frac(ye2) * gap, steep, colour);

  // Both end pixels are already blended, so the loop leaves them out; blending them again would
  // make them too strong.
  for (int x = xe + 1; x <= xe2 - 1; ++x) {
    BlendPixel(canvas, x, std::floor(y), RFrac(y), steep, colour);
    BlendPixel(canvas, x, std::floor(y) + 1, Frac(y), steep, colour);
    y += gradient;
  }
}

double VectorAngle(double dx, double dy) {
  constexpr double pi = std::numbers::pi;
  if (dx == 0) return dy > 0 ? pi / 2 : (dy < 0 ? 3 * pi / 2 : 0.0);
  // atan covers only the right half plane, so the quadrant is restored below: (-1, -1) gives pi/4
  // + pi, and (1, -1) gives -pi/4 + 2 pi.
  double angle = std::atan(dy / dx);
  if (dx < 0) angle += pi;
  if (dx > 0 && dy < 0) angle += 2 * pi;
  return angle;
}

double VectorAngleInt(int dx, int dy) { return VectorAngle(dx, dy); }

void BlendPixel(TCanvas& canvas, double a, double b, double coverage, bool steep, TColor colour) {
  const int x = Pixel(steep ? b : a);
  const int y = Pixel(steep ? a : b);
  const TColor old = ColorToRGB(canvas.Pixel(x, y));
  const TColor rgb = ColorToRGB(colour);
  const auto mix = [coverage](int was, int with) {
    // For example, 200 blended with 0 at coverage 0.25 gives 150. The clamp keeps the result
    // within a byte.
    return std::clamp(Pixel(was * (1 - coverage) + with * coverage), 0, 255);
  };
  canvas.SetPixel(x, y, RGB(mix(GetRValue(old), GetRValue(rgb)), mix(GetGValue(old), GetGValue(rgb)),
                            mix(GetBValue(old), GetBValue(rgb))));
}

namespace {

// The pixels from one end to the other, stepping toward the second: pixel i takes colour i,
// the pixels past the vector's end its last colour.
template <typename Put>
void ColourRun(int from, int to, const TBarvyLinGrad& colours, Put put) {
  // Without colours, size() - 1 below would wrap around to a huge index.
  if (colours.empty()) return;
  const int step = to < from ? -1 : 1;
  for (size_t i = 0;; ++i, from += step) {
    put(from, colours[std::min(i, colours.size() - 1)]);
    // Tested after drawing, so both ends are included and equal ends give one pixel. From 5 to 2
    // with two colours, pixel 5 takes the first and 4, 3 and 2 the second.
    if (from == to) break;
  }
}

}  // namespace

void DrawColourColumn(TCanvas& canvas, int x, int y1, int y2, const TBarvyLinGrad& colours) {
  ColourRun(y1, y2, colours, [&](int y, TColor colour) { canvas.SetPixel(x, y, colour); });
}

void DrawColourRow(TCanvas& canvas, int x1, int x2, int y, const TBarvyLinGrad& colours) {
  ColourRun(x1, x2, colours, [&](int x, TColor colour) { canvas.SetPixel(x, y, colour); });
}

TBarvyLinGrad ColourGradient(int count, TColor startColour, TColor endColour) {
  TBarvyLinGrad colours;
  if (count <= 0) return colours;
  const TColor s = ColorToRGB(startColour);
  const TColor e = ColorToRGB(endColour);
  const double stepR = (GetRValue(e) - GetRValue(s)) / static_cast<double>(count);
  const double stepG = (GetGValue(e) - GetGValue(s)) / static_cast<double>(count);
  const double stepB = (GetBValue(e) - GetBValue(s)) / static_cast<double>(count);
  colours.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    // Worked out from the start each time, so truncation errors do not add up. Four colours from 0
    // to 100 give 0, 25, 50 and 75.
    const auto channel = [i](int start, double step) { return static_cast<int>(std::trunc(start + i * step)); };
    colours.push_back(RGB(channel(GetRValue(s), stepR), channel(GetGValue(s), stepG), channel(GetBValue(s), stepB)));
  }
  return colours;
}

void PrintTextAt(TPrinter& printer, double xPercent, double yPercent, const AnsiString& text) {
  const int x = static_cast<int>(std::trunc(printer.PageWidth() * xPercent / 100));
  const int y = static_cast<int>(std::trunc(printer.PageHeight() * yPercent / 100));
  printer.Canvas().TextOut(x, y, text);
}

void PrintCentredTextAt(TPrinter& printer, double xPercent, double yPercent, const AnsiString& text) {
  const int x = static_cast<int>(std::trunc(printer.PageWidth() * xPercent / 100));
  const int y = static_cast<int>(std::trunc(printer.PageHeight() * yPercent / 100));
  // The width is measured in the canvas's current font, so the font must be set before the call.
  printer.Canvas().TextOut(x - printer.Canvas().TextWidth(text) / 2, y, text);
}

AnsiString PrintJobTitle(const AnsiString& name) {
  AnsiString title = EditionTitle + " " + VersionText;
  if (!name.empty()) title += " : " + name;
  return title;
}
