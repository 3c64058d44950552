#pragma once
// The drawing surface all drawing code writes to. The pen, brush and font are plain values
// that the back end reads at each call, so code sets them and draws, as on a GDI canvas.
// Coordinates are device pixels; lines leave out their last pixel, rectangles and ellipses
// cover Left..Right-1 and Top..Bottom-1, polygons fill even-odd.

#include <span>

#include "platform/graphics/color.h"
#include "platform/graphics/rect.h"
#include "platform/text/ansi_string.h"

class TBitmap;

// Dash styles apply only to pens one pixel wide; wider pens draw solid with round ends.
enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };
// pmNot inverts what lies under the stroke or fill and ignores the colour.
enum TPenMode { pmCopy, pmNot };

struct TPen {
  TColor Color = clBlack;
  int Width = 1;  // 0 counts as 1
  TPenStyle Style = psSolid;
  TPenMode Mode = pmCopy;
  bool operator==(const TPen&) const = default;
};

// Hatches paint only their lines; the pixels between keep what was there.
enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
  // A tile image, not owned; when set it fills instead of Color and Style.
  const TBitmap* Bitmap = nullptr;
  bool operator==(const TBrush&) const = default;
};

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;

struct TFont {
  AnsiString Name = "Calibri";
  // Points; the pixel height of the letters is Size x PixelsPerInch / 72.
  int Size = 10;
  TColor Color = clBlack;
  TFontStyles Style = 0;
  int Charset = 238;  // kept for callers; every font draws all of Windows-1250
  // Counterclockwise, in tenths of a degree, about the text's top-left corner.
  int Orientation = 0;
  bool operator==(const TFont&) const = default;
};

// A line of text with its top-left corner.
struct TPlacedText {
  int X;
  int Y;
  const AnsiString& Text;
};

class TCanvas {
 public:
  virtual ~TCanvas() = default;

  TPen Pen;
  TBrush Brush;
  TFont Font;

  TPoint PenPos() const { return penPos_; }
  void MoveTo(int x, int y) { penPos_ = {x, y}; }
  // A pen line from the pen position; the pen position becomes (x, y).
  void LineTo(int x, int y);
  void Polyline(std::span<const TPoint> points);
  void Polygon(std::span<const TPoint> points);  // pen outline, brush fill, closed
  void Rectangle(int x1, int y1, int x2, int y2);
  void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  void FillRect(const TRect& r);  // brush only
  void Ellipse(int x1, int y1, int x2, int y2);
  // Text in Font with its top-left corner at (x, y) (before rotation). Unless the brush is
  // clear, the text's cell is filled with the brush colour first. The pen position moves to
  // (x + TextWidth, y).
  void TextOut(int x, int y, const AnsiString& text);
  // The halo that keeps a text written at (x, y) legible on any background: the text in
  // colour four times, one pixel to the right, left, below and above, as four TextOut calls
  // would write it; Font.Color is left as it was and the pen position moves to the last
  // copy's end, (x + TextWidth, y - 1).
  void TextHaloOut(int x, int y, const AnsiString& text, TColor colour);
  // A label of one or more lines: every line's halo (TextHaloOut), then every line in the
  // font's colour; the pen position as after the last line's TextOut.
  void HaloedTextOut(std::span<const TPlacedText> lines, TColor haloColour);
  void HaloedTextOut(int x, int y, const AnsiString& text, TColor haloColour) {
    const TPlacedText line{x, y, text};
    HaloedTextOut(std::span(&line, 1), haloColour);
  }

  virtual int TextWidth(const AnsiString& text) = 0;
  virtual int TextHeight(const AnsiString& text) = 0;

  // Pixels ignore the pen and brush.
  virtual TColor Pixel(int x, int y) = 0;
  virtual void SetPixel(int x, int y, TColor colour) = 0;

  // An image at its own size with its top-left corner at (x, y); transparent parts of the
  // image let the canvas show through.
  virtual void Draw(int x, int y, const TBitmap& image) = 0;
  // An image scaled into the rectangle.
  virtual void StretchDraw(const TRect& r, const TBitmap& image) = 0;

  // The resolution fonts are sized by: 96 for bitmaps, the printer's for the printer.
  virtual int PixelsPerInch() const = 0;

  // Between these a canvas may hold the drawing back and paint it all at the end, in the
  // order of the calls and with the same pixels, its costly parts (wide lines, halos) made
  // side by side on several threads first. Pixel reads in between see everything drawn so
  // far. Batches nest; only the outermost end paints. Images drawn in a batch must live
  // until its end. By default nothing is held back.
  virtual void BeginBatch() {}
  virtual void EndBatch() {}

 protected:
  // The rectangles and ellipses come normalised (Left <= Right, Top <= Bottom).
  virtual void DoLine(TPoint from, TPoint to) = 0;
  virtual void DoPolyline(std::span<const TPoint> points) = 0;
  virtual void DoPolygon(std::span<const TPoint> points) = 0;
  virtual void DoRectangle(const TRect& r) = 0;
  virtual void DoFillRect(const TRect& r) = 0;
  virtual void DoEllipse(const TRect& r) = 0;
  virtual void DoTextOut(int x, int y, const AnsiString& text) = 0;
  // The four copies through DoTextOut; a canvas may draw the same pixels a faster way.
  virtual void DoTextHaloOut(int x, int y, const AnsiString& text, TColor colour);
  virtual void DoHaloedTextOut(std::span<const TPlacedText> lines, TColor haloColour);

 private:
  TPoint penPos_;
};

// A batch for the life of a scope.
class TCanvasBatch {
 public:
  explicit TCanvasBatch(TCanvas& canvas) : canvas_(canvas) { canvas_.BeginBatch(); }
  ~TCanvasBatch() { canvas_.EndBatch(); }
  TCanvasBatch(const TCanvasBatch&) = delete;
  TCanvasBatch& operator=(const TCanvasBatch&) = delete;

 private:
  TCanvas& canvas_;
};

// Left <= Right and Top <= Bottom.
TRect NormalizedRect(int x1, int y1, int x2, int y2);

// The font orientation that writes text along a screen direction (radians from the x axis
// toward y, which points down): tenths of a degree counterclockwise, truncated toward zero.
int TextOrientation(double angle);
