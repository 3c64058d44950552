/*
 * Keeps each drawing call as an entry in calls_ instead of painting it. The overrides go through
 * Record, which stores the operation with the current pen, brush and font, and then fill in just
 * the fields that operation has. SetPixel also writes pixels_, which Pixel reads back, so the two
 * stores are separate and ClearCalls leaves the pixels as they are.
 */
#include "platform/graphics/recording_canvas.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "platform/graphics/bitmap.h"

TRecordingCanvas::TRecordingCanvas(int pixelsPerInch, TColor background)
    : pixelsPerInch_(pixelsPerInch), background_(background) {}

std::vector<TCanvasCall> TRecordingCanvas::CallsOf(TCanvasOp op) const {
  std::vector<TCanvasCall> out;
  std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(out), [op](const TCanvasCall& c) { return c.Op == op; });
  return out;
}

int TRecordingCanvas::LetterHeight(const TFont& font, int pixelsPerInch) {
  // Adding 36, half the divisor, rounds to the nearest pixel: size 10 at 96 gives (960 + 36) / 72
  // = 13, and a size of -10 gives the same.
  return (std::abs(font.Size) * pixelsPerInch + 36) / 72;
}

int TRecordingCanvas::TextWidth(const AnsiString& text) {
  // At a letter height of 13 a byte is 6 wide, so five bytes measure 30. The lower bound of 1
  // keeps text from having no width in a tiny font.
  return static_cast<int>(text.size()) * std::max(1, LetterHeight(Font, pixelsPerInch_) / 2);
}

int TRecordingCanvas::TextHeight(const AnsiString&) {
  const int h = LetterHeight(Font, pixelsPerInch_);
  return h + h / 4;
}

TColor TRecordingCanvas::Pixel(int x, int y) {
  auto it = pixels_.find({x, y});
  return it == pixels_.end() ? background_ : it->second;
}

void TRecordingCanvas::SetPixel(int x, int y, TColor colour) {
  TCanvasCall& c = Record(TCanvasOp::SetPixel);
  c.Points = {{x, y}};
  c.Colour = colour;
  pixels_[{x, y}] = colour;
}

void TRecordingCanvas::Draw(int x, int y, const TBitmap& image) {
  TCanvasCall& c = Record(TCanvasOp::Draw);
  c.Points = {{x, y}};
  c.ImageWidth = image.Width();
  c.ImageHeight = image.Height();
}

void TRecordingCanvas::StretchDraw(const TRect& r, const TBitmap& image) {
  TCanvasCall& c = Record(TCanvasOp::StretchDraw);
  c.Rect = r;
  c.ImageWidth = image.Width();
  c.ImageHeight = image.Height();
}

void TRecordingCanvas::DoLine(TPoint from, TPoint to) { Record(TCanvasOp::Line).Points = {from, to}; }

void TRecordingCanvas::DoPolyline(std::span<const TPoint> points) {
  Record(TCanvasOp::Polyline).Points.assign(points.begin(), points.end());
}

void TRecordingCanvas::DoPolygon(std::span<const TPoint> points) {
  Record(TCanvasOp::Polygon).Points.assign(points.begin(), points.end());
}

void TRecordingCanvas::DoRectangle(const TRect& r) { Record(TCanvasOp::Rectangle).Rect = r; }

void TRecordingCanvas::DoFillRect(const TRect& r) { Record(TCanvasOp::FillRect).Rect = r; }

void TRecordingCanvas::DoEllipse(const TRect& r) { Record(TCanvasOp::Ellipse).Rect = r; }

void TRecordingCanvas::DoTextOut(int x, int y, const AnsiString& text) {
  TCanvasCall& c = Record(TCanvasOp::TextOut);
  c.Points = {{x, y}};
  c.Text = text;
}

TCanvasCall& TRecordingCanvas::Record(TCanvasOp op) {
  // The returned reference points into calls_, so it must be filled in before the next Record or
  // ClearCalls. Pen, brush and font are copied, so later changes to the canvas leave this entry
  // alone.
  TCanvasCall& c = calls_.emplace_back();
  c.Op = op;
  c.Pen = Pen;
  c.Brush = Brush;
  c.Font = Font;
  return c;
}
