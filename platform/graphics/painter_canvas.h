#pragma once
// The canvas over a QPainter: bitmaps, widgets and the printer draw through it.

#include <QFont>
#include <QBrush>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <optional>
#include <span>

#include "platform/graphics/canvas.h"
#include "platform/graphics/shaped_text_cache.h"
#include "platform/graphics/stroke_stamps.h"

class TPainterCanvas : public TCanvas {
 public:
  // Draws through a painter that its owner begins and ends (a widget's paint event).
  TPainterCanvas(QPainter& painter, int pixelsPerInch);
  ~TPainterCanvas() override = default;
  TPainterCanvas(const TPainterCanvas&) = delete;
  TPainterCanvas& operator=(const TPainterCanvas&) = delete;

  int TextWidth(const AnsiString& text) override;
  int TextHeight(const AnsiString& text) override;
  // Pixels are read only from a picture in memory; other devices read as white.
  TColor Pixel(int x, int y) override;
  void SetPixel(int x, int y, TColor colour) override;
  void Draw(int x, int y, const TBitmap& image) override;
  void StretchDraw(const TRect& r, const TBitmap& image) override;
  int PixelsPerInch() const override { return pixelsPerInch_; }

  // The Qt font for a canvas font at a resolution.
  static QFont MakeQFont(const TFont& font, int pixelsPerInch);
  // The Qt pen for a canvas pen; in black for inverting on paper, where nothing inverts.
  static QPen MakeQPen(const TPen& pen, bool blackOnPaper);

 protected:
  explicit TPainterCanvas(int pixelsPerInch);
  // The painter to draw with, active; null when there is nothing to draw on now.
  virtual QPainter* ActivePainter();
  void SetPixelsPerInch(int ppi) { pixelsPerInch_ = ppi; }

  void DoLine(TPoint from, TPoint to) override;
  void DoPolyline(std::span<const TPoint> points) override;
  void DoPolygon(std::span<const TPoint> points) override;
  void DoRectangle(const TRect& r) override;
  void DoFillRect(const TRect& r) override;
  void DoEllipse(const TRect& r) override;
  void DoTextOut(int x, int y, const AnsiString& text) override;
  // On a picture in memory the four copies (and the text) are drawn once into a picture of
  // their own, kept with the font, and laid on the canvas in one go: the same pixels, up to
  // rounding.
  void DoTextHaloOut(int x, int y, const AnsiString& text, TColor colour) override;
  void DoHaloedTextOut(std::span<const TPlacedText> lines, TColor haloColour) override;

 private:
  // The active painter with Pen and Brush applied; null when nothing can be drawn.
  QPainter* Prepared(bool withPen, bool withBrush);
  // The picture that wide lines in Pen may be painted into from stamps: a picture in memory
  // of 32-bit pixels, drawn on as it is (no clip, transform or opacity); null otherwise.
  QImage* StampTarget(QPainter* painter);
  // Paints a wide line in Pen from its stamp where it can be; false: Qt must stroke it.
  bool StampedWide(QPainter& painter, const QPolygon& polygon);
  // The points as a Qt polygon, held for the next call; repeats of a point can be left out.
  const QPolygon& PolygonOf(std::span<const TPoint> points, bool dropRepeats);
  QImage* RasterImage(QPainter* painter) const;
  // Whether halos in the present font and brush can be laid on from kept pictures.
  bool DrawsHaloPictures(QPainter* painter) const;
  // The lines' halos, with the lines on top when they have a colour, from their kept picture.
  void DrawHaloPicture(QPainter& painter, std::span<const TPlacedText> lines, TColor haloColour,
                       std::optional<TColor> textColour);
  // The measures and shaped texts of Font on the painter's device (null: the screen).
  TShapedTextCache::TFontEntry& FontEntry(QPainter* painter);

  QPainter* external_ = nullptr;
  int pixelsPerInch_;
  TShapedTextCache texts_;
  // The Qt pen and brush last made, and what they were made from.
  QPen qpen_;
  TPen qpenOf_;
  bool qpenBlack_ = false;
  bool qpenValid_ = false;
  QBrush qbrush_;
  TBrush qbrushOf_;
  bool qbrushBlack_ = false;
  bool qbrushValid_ = false;
  QPolygon polygon_;
  TStrokeStamps stamps_;
};
