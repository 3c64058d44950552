// Lines through the painter canvas leave out repeated points and keep the Qt pen and brush of
// the last call: the pixels must stay those Qt draws from the points as given.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/painter_canvas.h"
#include "platform/graphics/qt_bitmap.h"
#include "platform/graphics/qt_color.h"
#include "tests/platform/graphics/differing_pixels.h"

namespace {

QImage QtPolyline(const std::vector<TPoint>& points, const TPen& pen, QImage image) {
  QPainter p(&image);
  if (pen.Mode == pmNot) p.setCompositionMode(QPainter::RasterOp_NotDestination);
  p.setPen(TPainterCanvas::MakeQPen(pen, false));
  QPolygon polygon;
  for (const TPoint& point : points) polygon.append(QPoint(point.x, point.y));
  p.drawPolyline(polygon);
  return image;
}

QImage Background() {
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  // Something under the lines for the inverting pen to invert.
  p.fillRect(QRect(0, 0, 20, 30), QColor(40, 90, 160));
  return image;
}

}  // namespace

TEST(PainterCanvasLines, RepeatedPointsDrawAsQtDrawsThem) {
  const std::vector<std::vector<TPoint>> lines = {
      {{3, 3}, {3, 3}, {12, 8}, {12, 8}, {12, 8}, {30, 8}, {30, 20}},
      {{5, 5}, {5, 5}},
      {{5, 5}, {5, 5}, {5, 5}},
      {{20, 15}, {25, 15}, {25, 15}, {20, 15}, {20, 15}},
      {{2, 25}, {36, 4}, {36, 4}},
  };
  const TPen pens[] = {
      {clBlack, 1, psSolid, pmCopy}, {clRed, 1, psDash, pmCopy}, {clNavy, 2, psSolid, pmCopy},
      {clGreen, 5, psSolid, pmCopy}, {clBlack, 7, psDot, pmCopy}, {clBlack, 1, psSolid, pmNot},
      {clBlack, 5, psSolid, pmNot},
  };
  for (std::size_t l = 0; l < std::size(lines); ++l) {
    for (const TPen& pen : pens) {
      SCOPED_TRACE(testing::Message() << "line " << l << ", width " << pen.Width << ", style " << pen.Style
                                      << ", mode " << pen.Mode);
      TBitmap drawn;
      SetBitmapImage(drawn, Background());
      drawn.Canvas().Pen = pen;
      drawn.Canvas().Polyline(lines[l]);
      EXPECT_EQ(DifferingPixels(BitmapImage(drawn), QtPolyline(lines[l], pen, Background())), 0);
    }
  }
}

TEST(PainterCanvasLines, EveryChangeOfPenAndBrushReachesThePainter) {
  TBitmap b(30, 10);
  TCanvas& c = b.Canvas();
  const std::vector<TPoint> line = {{0, 2}, {30, 2}};
  c.Pen = {clRed, 1, psSolid, pmCopy};
  c.Polyline(line);
  EXPECT_EQ(c.Pixel(10, 2), clRed);
  c.Pen.Color = clBlue;
  c.Polyline(line);
  EXPECT_EQ(c.Pixel(10, 2), clBlue);
  c.Pen.Width = 3;
  c.Polyline(line);
  EXPECT_EQ(c.Pixel(10, 3), clBlue);
  c.Pen.Mode = pmNot;
  c.Polyline(line);
  EXPECT_EQ(c.Pixel(10, 3), RGB(255, 255, 0)) << "blue inverted";

  c.Pen = {clBlack, 1, psClear, pmCopy};
  c.Brush = {clGreen, bsSolid, nullptr};
  c.Rectangle(0, 5, 10, 10);
  EXPECT_EQ(c.Pixel(5, 7), clGreen);
  c.Brush.Color = clYellow;
  c.Rectangle(0, 5, 10, 10);
  EXPECT_EQ(c.Pixel(5, 7), clYellow);
  c.Brush.Style = bsClear;
  c.Brush.Color = clRed;
  c.Rectangle(0, 5, 10, 10);
  EXPECT_EQ(c.Pixel(5, 7), clYellow) << "a clear brush fills nothing";
  // Text sets the painter's pen to the font colour; the next line must not keep it.
  c.Pen = {clRed, 1, psSolid, pmCopy};
  c.Font.Color = clBlue;
  c.TextOut(15, 4, "a");
  c.Polyline(std::vector<TPoint>{{12, 9}, {30, 9}});
  EXPECT_EQ(c.Pixel(13, 9), clRed);
}

TEST(PainterCanvasLines, WideLinesOfOneShapeAnywhereDrawAsQtDrawsThem) {
  // One shape again and again (painted from what its first stroke left), across every edge.
  const std::vector<TPoint> shape = {{0, 0}, {6, 2}, {9, 9}, {3, 12}, {-4, 7}};
  const TPoint places[] = {{15, 10}, {25, 12}, {-3, 8}, {36, 5}, {20, -6}, {18, 26}, {-8, -9}, {15, 10}};
  // One canvas for every width: a shape is kept for its width alone.
  TBitmap drawn;
  SetBitmapImage(drawn, Background());
  QImage expected = Background();
  const TColor colours[] = {clRed, clBlue, clGreen, clYellow, clBlack};
  for (int width : {2, 3, 5, 7, 8}) {
    SCOPED_TRACE(testing::Message() << "width " << width);
    const TPen pen{colours[width % 5], width, psSolid, pmCopy};
    drawn.Canvas().Pen = pen;
    for (const TPoint& place : places) {
      std::vector<TPoint> line;
      for (const TPoint& p : shape) line.push_back({p.x + place.x, p.y + place.y});
      drawn.Canvas().Polyline(line);
      drawn.Canvas().MoveTo(place.x, place.y + 3);
      drawn.Canvas().LineTo(place.x + 11, place.y + 1);
      expected = QtPolyline(line, pen, expected);
      expected = QtPolyline({{place.x, place.y + 3}, {place.x + 11, place.y + 1}}, pen, expected);
    }
    EXPECT_EQ(DifferingPixels(BitmapImage(drawn), expected), 0);
  }
}

TEST(PainterCanvasLines, WideLinesKeepToThePaintersClipAndTransform) {
  QImage image(30, 30, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  TPainterCanvas canvas(painter, 96);
  canvas.Pen = {clBlack, 5, psSolid, pmCopy};
  painter.setClipRect(QRect(0, 0, 15, 30));
  canvas.MoveTo(2, 5);
  canvas.LineTo(28, 5);
  painter.setClipping(false);
  painter.translate(0, 15);
  canvas.Polyline(std::vector<TPoint>{{2, 5}, {28, 5}});
  painter.end();
  EXPECT_EQ(image.pixel(10, 5), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(20, 5), qRgb(255, 255, 255)) << "outside the clip";
  EXPECT_EQ(image.pixel(20, 20), qRgb(0, 0, 0)) << "moved by the painter's transform";
  EXPECT_EQ(image.pixel(20, 5 + 1), qRgb(255, 255, 255));
}

TEST(PainterCanvasLines, WideLinesFarBeyondThePictureDrawAsQtDrawsThem) {
  // A view zoomed far in onto a short track: its lines run millions of pixels past the picture,
  // so no picture of a line's whole extent can be made for it.
  const std::vector<std::vector<TPoint>> lines = {{{-3000000, -1000000}, {3000000, 1000020}},
                                                  {{20, -2000000}, {21, 15}, {-2000000, 25}},
                                                  {{5, 5}, {30, 20}}};
  const TPen pen{clRed, 7, psSolid, pmCopy};
  for (const bool batched : {false, true}) {
    SCOPED_TRACE(batched ? "batched" : "call by call");
    TBitmap drawn;
    SetBitmapImage(drawn, Background());
    QImage expected = Background();
    drawn.Canvas().Pen = pen;
    if (batched) drawn.Canvas().BeginBatch();
    for (const std::vector<TPoint>& line : lines) {
      drawn.Canvas().Polyline(line);
      expected = QtPolyline(line, pen, expected);
    }
    if (batched) drawn.Canvas().EndBatch();
    EXPECT_EQ(DifferingPixels(BitmapImage(drawn), expected), 0);
  }
}
