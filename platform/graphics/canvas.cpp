/*
 * Puts corners in order, skips empty point lists and keeps the pen position, then hands each call
 * to a virtual Do method that paints. Text calls move the pen position by TextWidth once the text
 * is drawn. The default halo methods are built on DoTextOut alone, so a back end that draws plain
 * text gets halos without further work.
 */
#include "platform/graphics/canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

TRect NormalizedRect(int x1, int y1, int x2, int y2) {
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

void TCanvas::LineTo(int x, int y) {
  DoLine(penPos_, {x, y});
  penPos_ = {x, y};
}

void TCanvas::Polyline(std::span<const TPoint> points) {
  if (!points.empty()) DoPolyline(points);
}

void TCanvas::Polygon(std::span<const TPoint> points) {
  if (!points.empty()) DoPolygon(points);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) { DoRectangle(NormalizedRect(x1, y1, x2, y2)); }

void TCanvas::FillRect(const TRect& r) { DoFillRect(NormalizedRect(r.Left, r.Top, r.Right, r.Bottom)); }

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) { DoEllipse(NormalizedRect(x1, y1, x2, y2)); }

void TCanvas::TextOut(int x, int y, const AnsiString& text) {
  DoTextOut(x, y, text);
  penPos_ = {x + TextWidth(text), y};
}

void TCanvas::TextHaloOut(int x, int y, const AnsiString& text, TColor colour) {
  DoTextHaloOut(x, y, text, colour);
  penPos_ = {x + TextWidth(text), y - 1};
}

void TCanvas::HaloedTextOut(std::span<const TPlacedText> lines, TColor haloColour) {
  if (lines.empty()) return;
  DoHaloedTextOut(lines, haloColour);
  penPos_ = {lines.back().X + TextWidth(lines.back().Text), lines.back().Y};
}

void TCanvas::DoHaloedTextOut(std::span<const TPlacedText> lines, TColor haloColour) {
  for (const TPlacedText& line : lines) DoTextHaloOut(line.X, line.Y, line.Text, haloColour);
  for (const TPlacedText& line : lines) DoTextOut(line.X, line.Y, line.Text);
}

void TCanvas::DoTextHaloOut(int x, int y, const AnsiString& text, TColor colour) {
  // DoTextOut takes its colour from Font, so the halo colour is lent to Font and the old one put
  // back.
  const TColor textColour = Font.Color;
  Font.Color = colour;
  DoTextOut(x + 1, y, text);
  DoTextOut(x - 1, y, text);
  DoTextOut(x, y + 1, text);
  DoTextOut(x, y - 1, text);
  Font.Color = textColour;
}

int TextOrientation(double angle) {
  // The screen's y axis points down, so the sign turns: pi/2, straight down, gives -900. The clamp
  // keeps the cast within int, and an infinite or NaN angle gives 0.
  const double tenths = -angle * 1800 / std::numbers::pi;
  return std::isfinite(tenths) ? static_cast<int>(std::trunc(std::fmax(-36000, std::fmin(36000, tenths)))) : 0;
}
