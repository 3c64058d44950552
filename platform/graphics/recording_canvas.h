#pragma once
// A canvas that draws nothing and records every call with its arguments and the pen, brush
// and font at that moment, for tests of drawing code.
//
// Text metrics follow a fixed rule, so that layout is the same on every machine:
//   letter height h = (Size x PixelsPerInch + 36) / 72 (integer division; |Size| is used),
//   TextWidth = number of bytes x max(1, h / 2), TextHeight = h + h / 4 for any text.
// Pixels written with SetPixel are kept and read back by Pixel; every other pixel reads as
// the background colour given to the constructor. Other calls do not change pixels.

#include <map>
#include <span>
#include <utility>
#include <vector>

#include "platform/graphics/canvas.h"

enum class TCanvasOp { Line, Polyline, Polygon, Rectangle, FillRect, Ellipse, TextOut, SetPixel, Draw, StretchDraw };

struct TCanvasCall {
  TCanvasOp Op = TCanvasOp::Line;
  // Line: from and to; Polyline, Polygon: the points; TextOut, SetPixel, Draw: the position.
  std::vector<TPoint> Points;
  // Rectangle, FillRect, Ellipse (normalised), StretchDraw.
  TRect Rect;
  AnsiString Text;     // TextOut
  TColor Colour = 0;   // SetPixel
  int ImageWidth = 0;  // Draw, StretchDraw
  int ImageHeight = 0;
  TPen Pen;
  TBrush Brush;
  TFont Font;
};

class TRecordingCanvas : public TCanvas {
 public:
  explicit TRecordingCanvas(int pixelsPerInch = 96, TColor background = clWhite);

  const std::vector<TCanvasCall>& Calls() const { return calls_; }
  // The calls of one kind, in order.
  std::vector<TCanvasCall> CallsOf(TCanvasOp op) const;
  void ClearCalls() { calls_.clear(); }

  // The letter height of the metrics rule.
  static int LetterHeight(const TFont& font, int pixelsPerInch);

  int TextWidth(const AnsiString& text) override;
  int TextHeight(const AnsiString& text) override;
  TColor Pixel(int x, int y) override;
  void SetPixel(int x, int y, TColor colour) override;
  void Draw(int x, int y, const TBitmap& image) override;
  void StretchDraw(const TRect& r, const TBitmap& image) override;
  int PixelsPerInch() const override { return pixelsPerInch_; }

 protected:
  void DoLine(TPoint from, TPoint to) override;
  void DoPolyline(std::span<const TPoint> points) override;
  void DoPolygon(std::span<const TPoint> points) override;
  void DoRectangle(const TRect& r) override;
  void DoFillRect(const TRect& r) override;
  void DoEllipse(const TRect& r) override;
  void DoTextOut(int x, int y, const AnsiString& text) override;

 private:
  TCanvasCall& Record(TCanvasOp op);

  int pixelsPerInch_;
  TColor background_;
  std::vector<TCanvasCall> calls_;
  std::map<std::pair<int, int>, TColor> pixels_;
};
