/*
 * Draws small figures, texts and images through a canvas and reads pixels back to pin down which
 * ones are painted. The drawing tests mostly work on a fresh TBitmap, which starts out white, so
 * Inked and InkBox can take whatever is not white as painted. Pen, brush, font and pen position
 * stay on the canvas between calls, so within a test the order of settings and drawing calls
 * matters. The bitmaps are local to their tests, so nothing carries over from one test to the
 * next. Boxes hold their left and top edges but not their right and bottom ones.
 */
#include "platform/graphics/painter_canvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/qt_bitmap.h"

namespace {

// The pixels of a bitmap that are not white, within a box.
int Inked(TBitmap& bitmap, TRect box) {
  // Right and Bottom are exclusive, so an empty or inverted box counts 0.
  int n = 0;
  for (int y = box.Top; y < box.Bottom; ++y)
    for (int x = box.Left; x < box.Right; ++x)
      if (bitmap.Canvas().Pixel(x, y) != clWhite) ++n;
  return n;
}

int Inked(TBitmap& bitmap) { return Inked(bitmap, {0, 0, bitmap.Width(), bitmap.Height()}); }

// The smallest box holding every non-white pixel.
TRect InkBox(TBitmap& bitmap) {
  // Starts inside out, so that the first inked pixel sets all four sides. A wholly white bitmap
  // gives back this inverted box, {width, height, 0, 0}.
  TRect box{bitmap.Width(), bitmap.Height(), 0, 0};
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x)
      if (bitmap.Canvas().Pixel(x, y) != clWhite) {
        box.Left = std::min(box.Left, x);
        box.Top = std::min(box.Top, y);
        // One past the pixel keeps the side exclusive: a single pixel at (3, 4) gives {3, 4, 4,
        // 5}.
        box.Right = std::max(box.Right, x + 1);
        box.Bottom = std::max(box.Bottom, y + 1);
      }
  return box;
}

}  // namespace

TEST(PainterCanvas, ThinLinesLeaveOutTheirLastPixel) {
  TBitmap b(20, 20);
  b.Canvas().Pen.Color = clBlack;
  b.Canvas().MoveTo(2, 5);
  b.Canvas().LineTo(12, 5);
  // Columns 2 to 11 are inked. The pen position still moves to the full end point, so that a
  // following LineTo can paint the pixel left out here.
  EXPECT_EQ(Inked(b), 10);
  EXPECT_EQ(b.Canvas().Pixel(2, 5), clBlack);
  EXPECT_EQ(b.Canvas().Pixel(12, 5), clWhite);
  EXPECT_EQ(b.Canvas().PenPos(), (TPoint{12, 5}));
}

TEST(PainterCanvas, ZeroLengthLineIsNothingThinAndARoundDotWide) {
  TBitmap b(20, 20);
  b.Canvas().MoveTo(5, 5);
  b.Canvas().LineTo(5, 5);
  EXPECT_EQ(Inked(b), 0);
  b.Canvas().Pen.Width = 4;
  // Starts from (5, 5), where the LineTo above left the pen position.
  b.Canvas().LineTo(5, 5);
  // A round dot 4 across covers about 12.6 pixels, and the square around it 16.
  EXPECT_GT(Inked(b), 8);
  EXPECT_LE(Inked(b), 16);
  EXPECT_EQ(b.Canvas().Pixel(5, 5), clBlack);
}

TEST(PainterCanvas, WidePensDrawSolidWhateverTheirDashStyle) {
  TBitmap dashed(40, 10);
  dashed.Canvas().Pen.Style = psDash;
  dashed.Canvas().MoveTo(0, 5);
  dashed.Canvas().LineTo(40, 5);
  TBitmap wide(40, 10);
  wide.Canvas().Pen.Style = psDash;
  wide.Canvas().Pen.Width = 3;
  wide.Canvas().MoveTo(0, 5);
  wide.Canvas().LineTo(40, 5);
  EXPECT_LT(Inked(dashed), 38) << "a thin dashed pen has gaps";
  // The two columns at either end are left out, so the check does not depend on the shape of the
  // line's ends.
  for (int x = 2; x < 38; ++x) EXPECT_EQ(wide.Canvas().Pixel(x, 5), clBlack) << x;
}

TEST(PainterCanvas, RectangleAndEllipseStayInsideLeftToRightMinusOne) {
  TBitmap b(30, 30);
  b.Canvas().Brush.Color = clRed;
  b.Canvas().Rectangle(5, 6, 15, 16);
  EXPECT_EQ(InkBox(b), (TRect{5, 6, 15, 16}));
  EXPECT_EQ(b.Canvas().Pixel(5, 6), clBlack) << "pen outline";
  EXPECT_EQ(b.Canvas().Pixel(10, 10), clRed) << "brush fill";

  TBitmap e(30, 30);
  e.Canvas().Ellipse(4, 4, 24, 14);
  EXPECT_EQ(InkBox(e), (TRect{4, 4, 24, 14}));

  TBitmap f(30, 30);
  f.Canvas().Brush.Color = clBlue;
  f.Canvas().FillRect({3, 3, 7, 5});
  // Columns 3 to 6 by rows 3 and 4: 4 * 2 = 8 pixels, with no outline added.
  EXPECT_EQ(Inked(f), 8);
  EXPECT_EQ(f.Canvas().Pixel(3, 3), clBlue);
}

TEST(PainterCanvas, PolygonsFillEvenOdd) {
  // Three nested squares as one outline: what lies inside an even number of them stays empty.
  TBitmap b(40, 40);
  b.Canvas().Pen.Style = psClear;
  b.Canvas().Brush.Color = clBlack;
  // All three squares run the same way round, so a winding fill would also paint the middle ring;
  // only the even-odd rule leaves (15, 15) empty.
  const std::vector<TPoint> twice = {{0, 0}, {30, 0}, {30, 30}, {0, 30}, {0, 10}, {20, 10}, {20, 20}, {0, 20}, {0, 10},
                                     {10, 10}, {10, 20}, {0, 20}, {0, 0}};
  b.Canvas().Polygon(twice);
  EXPECT_EQ(b.Canvas().Pixel(25, 25), clBlack);
  EXPECT_EQ(b.Canvas().Pixel(15, 15), clWhite) << "inside two of the squares";
  EXPECT_EQ(b.Canvas().Pixel(5, 15), clBlack) << "inside all three";
}

TEST(PainterCanvas, HatchesPaintOnlyTheirLines) {
  TBitmap b(16, 16);
  b.Canvas().Brush.Color = clYellow;
  b.Canvas().FillRect({0, 0, 16, 16});
  b.Canvas().Brush.Color = clBlue;
  b.Canvas().Brush.Style = bsBDiagonal;
  b.Canvas().FillRect({0, 0, 16, 16});
  int blue = 0, yellow = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) (b.Canvas().Pixel(x, y) == clBlue ? blue : yellow) += 1;
  // The 16 by 16 area holds four cells, each with a diagonal of 8 pixels: 4 * 8 = 32.
  EXPECT_EQ(blue, 32) << "one line of an 8-pixel cell";
  EXPECT_EQ(yellow, 256 - 32);
  // Back-diagonal rises to the right: "/".
  EXPECT_EQ(b.Canvas().Pixel(7, 0), clBlue);
  EXPECT_EQ(b.Canvas().Pixel(0, 7), clBlue);
}

TEST(PainterCanvas, TileBrushRepeatsTheImage) {
  // The brush holds a pointer to the tile, so the tile is declared first and outlives the canvas
  // that uses it.
  TBitmap tile(4, 4);
  tile.Canvas().SetPixel(0, 0, clRed);
  TBitmap b(16, 16);
  b.Canvas().Brush.Bitmap = &tile;
  b.Canvas().FillRect({0, 0, 16, 16});
  EXPECT_EQ(b.Canvas().Pixel(0, 0), clRed);
  // The tile repeats every 4 pixels, so (8, 12) falls on its (0, 0) and (9, 12) on its white (1,
  // 0).
  EXPECT_EQ(b.Canvas().Pixel(8, 12), clRed);
  EXPECT_EQ(b.Canvas().Pixel(9, 12), clWhite);
}

TEST(PainterCanvas, NotModeInvertsWhatLiesUnder) {
  TBitmap b(20, 20);
  b.Canvas().Brush.Color = RGB(10, 20, 30);
  b.Canvas().FillRect({0, 0, 20, 20});
  b.Canvas().Pen.Mode = pmNot;
  b.Canvas().Pen.Color = clRed;  // ignored
  b.Canvas().MoveTo(0, 5);
  b.Canvas().LineTo(20, 5);
  // Each channel becomes 255 minus itself: 10, 20, 30 turn into 245, 235, 225.
  EXPECT_EQ(b.Canvas().Pixel(4, 5), RGB(245, 235, 225));
  EXPECT_EQ(b.Canvas().Pixel(4, 6), RGB(10, 20, 30));
  // The first line left the pen position at its end, so the second has to be set back to cover the
  // same pixels.
  b.Canvas().MoveTo(0, 5);
  b.Canvas().LineTo(20, 5);
  EXPECT_EQ(b.Canvas().Pixel(4, 5), RGB(10, 20, 30)) << "twice restores";
}

TEST(PainterCanvas, TextLiesBelowAndRightOfItsCornerWithinItsMetrics) {
  TBitmap b(200, 60);
  TCanvas& c = b.Canvas();
  c.Font.Name = "Calibri";
  c.Font.Size = 20;
  c.Brush.Style = bsClear;
  c.TextOut(30, 10, "Hlava");
  const TRect ink = InkBox(b);
  EXPECT_GE(ink.Left, 30);
  EXPECT_GE(ink.Top, 10);
  // The extra pixel allows the last letter to reach slightly past its advance.
  EXPECT_LE(ink.Right, 30 + c.TextWidth("Hlava") + 1);
  EXPECT_LE(ink.Bottom, 10 + c.TextHeight("Hlava"));
  EXPECT_GT(c.TextWidth("Hlava"), c.TextWidth("H"));
  EXPECT_EQ(c.PenPos(), (TPoint{30 + c.TextWidth("Hlava"), 10}));
}

TEST(PainterCanvas, SolidBrushFillsTheTextCell) {
  TBitmap b(100, 40);
  TCanvas& c = b.Canvas();
  c.Brush.Color = clYellow;
  c.TextOut(10, 5, "ab");
  EXPECT_EQ(InkBox(b), (TRect{10, 5, 10 + c.TextWidth("ab"), 5 + c.TextHeight("ab")}));
}

TEST(PainterCanvas, OrientationTurnsTextCounterclockwiseAboutItsCorner) {
  TBitmap b(100, 100);
  TCanvas& c = b.Canvas();
  c.Brush.Style = bsClear;
  c.Font.Size = 14;
  // Orientation counts tenths of a degree, so 900 is a quarter turn: the text's width now runs up
  // from y = 80 and its height to the right from x = 50.
  c.Font.Orientation = 900;  // reads upward, the letters' feet to the right
  c.TextOut(50, 80, "Brno");
  const TRect ink = InkBox(b);
  EXPECT_LE(ink.Bottom, 81);
  EXPECT_GE(ink.Top, 80 - c.TextWidth("Brno") - 1);
  EXPECT_LT(ink.Top, 80 - c.TextWidth("Brno") + 4);
  EXPECT_GE(ink.Left, 50);
  EXPECT_LE(ink.Right, 50 + c.TextHeight("Brno"));
}

TEST(PainterCanvas, FontsAreSizedByTheCanvasResolution) {
  const QFont screen = TPainterCanvas::MakeQFont(TFont{}, 96);
  const QFont printer = TPainterCanvas::MakeQFont(TFont{}, 600);
  // Both sizes match 10 points at 72 to the inch: 10 * 96 / 72 = 13.3 gives 13, and 10 * 600 / 72
  // = 83.3 gives 83.
  EXPECT_EQ(screen.pixelSize(), 13);
  EXPECT_EQ(printer.pixelSize(), 83);
  TFont bold;
  bold.Style = fsBold | fsUnderline;
  EXPECT_TRUE(TPainterCanvas::MakeQFont(bold, 96).bold());
  EXPECT_TRUE(TPainterCanvas::MakeQFont(bold, 96).underline());
}

TEST(PainterCanvas, CzechTextIsDrawnFromWindows1250) {
  TBitmap b(100, 30);
  TCanvas& c = b.Canvas();
  // "Ř" is not in Latin-1; drawn as a replacement it would match "?" instead.
  EXPECT_NE(c.TextWidth("\xD8"), c.TextWidth("?"));
  c.Brush.Style = bsClear;
  c.TextOut(0, 0, "\xD8");
  EXPECT_GT(Inked(b), 10);
}

TEST(PainterCanvas, DrawsImagesAtTheirSizeAndStretched) {
  TBitmap image(4, 2);
  image.Canvas().Brush.Color = clBlue;
  image.Canvas().FillRect({0, 0, 4, 2});
  TBitmap b(40, 40);
  b.Canvas().Draw(3, 4, image);
  EXPECT_EQ(InkBox(b), (TRect{3, 4, 7, 6}));
  TBitmap s(40, 40);
  s.Canvas().StretchDraw({10, 10, 30, 20}, image);
  EXPECT_EQ(InkBox(s), (TRect{10, 10, 30, 20}));
  EXPECT_EQ(s.Canvas().Pixel(20, 15), clBlue);
}

TEST(PainterCanvas, OverAnotherPaintersImage) {
  QImage image(10, 10, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  TPainterCanvas canvas(painter, 96);
  canvas.SetPixel(2, 3, clGreen);
  EXPECT_EQ(canvas.Pixel(2, 3), clGreen);
  canvas.MoveTo(0, 0);
  canvas.LineTo(5, 0);
  painter.end();
  EXPECT_EQ(image.pixel(4, 0), qRgb(0, 0, 0));
  // The canvas only borrows the painter and may outlive its end; Pixel then answers white,
  // although this pixel was green.
  EXPECT_EQ(canvas.Pixel(2, 3), clWhite) << "nothing to read once the painter has ended";
}

TEST(PainterCanvas, ADiagonalCrossHatchedRectangleLeavesThePixelsBetweenItsLines) {
  TBitmap b(40, 40);
  TCanvas& c = b.Canvas();
  c.Brush.Color = clYellow;
  c.FillRect({0, 0, 40, 40});
  c.Pen = {clOlive, 1, psSolid, pmCopy};
  c.Brush = {clOlive, bsDiagCross, nullptr};
  c.Rectangle(5, 5, 35, 35);
  int olive = 0, yellow = 0, other = 0;
  for (int y = 6; y < 34; ++y)
    for (int x = 6; x < 34; ++x) {
      const TColor p = c.Pixel(x, y);
      (p == clOlive ? olive : p == clYellow ? yellow : other) += 1;
    }
  // Any blended shade at the edge of a hatch line would count here, so the lines must be drawn
  // without smoothing.
  EXPECT_EQ(other, 0);
  // Lines in one direction alone would cover about an eighth of the 784 pixels, 98, so more than
  // that takes both directions.
  EXPECT_GT(olive, 28 * 28 / 8);
  EXPECT_GT(yellow, 28 * 28 / 2) << "the ground shows between the lines";
  EXPECT_EQ(c.Pixel(5, 20), clOlive) << "the outline";
  EXPECT_EQ(c.Pixel(34, 20), clOlive);
  EXPECT_EQ(c.Pixel(35, 20), clYellow);
}

TEST(PainterCanvas, AWideInvertingPolylineDrawnTwiceLeavesThePictureAsItWas) {
  TBitmap b(80, 60);
  TCanvas& c = b.Canvas();
  // A different colour almost everywhere shows up any pixel not restored exactly. The first two
  // channels stay within a byte, at most 79 * 3 = 237 and 59 * 4 = 236; the product has to be
  // wrapped.
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 80; ++x) c.SetPixel(x, y, RGB(x * 3, y * 4, (x * y) % 256));
  // The deep copy keeps the snapshot apart from the pixels that the drawing below changes.
  const QImage before = BitmapImage(b).copy();
  c.Pen = {clBlack, 5, psSolid, pmNot};
  // Crossing itself and turning back on its own pixels.
  const std::vector<TPoint> line = {{5, 5}, {70, 50}, {70, 5}, {5, 50}, {5, 50}, {40, 10}, {30, 10}};
  c.Polyline(line);
  EXPECT_NE(BitmapImage(b), before);
  c.Polyline(line);
  EXPECT_EQ(BitmapImage(b), before);
}

TEST(PainterCanvas, ARotatedHaloLiesAboutTheRotatedText) {
  TBitmap plain(120, 120), haloed(120, 120);
  for (TBitmap* b : {&plain, &haloed}) {
    TCanvas& c = b->Canvas();
    c.Brush.Style = bsClear;
    c.Font.Size = 14;
    c.Font.Orientation = TextOrientation(std::numbers::pi / 4);  // down to the right
  }
  plain.Canvas().TextOut(30, 30, "Brod");
  // With the letters white, InkBox sees only the halo showing around them, and its box can be
  // compared with that of the plain text.
  haloed.Canvas().Font.Color = clWhite;  // the text itself vanishes on white
  haloed.Canvas().HaloedTextOut(30, 30, "Brod", clRed);
  const TRect text = InkBox(plain), halo = InkBox(haloed);
  EXPECT_GT(text.Bottom - text.Top, 20) << "turned down";
  EXPECT_LE(halo.Left, text.Left);
  EXPECT_GE(halo.Right, text.Right);
  EXPECT_LE(halo.Top, text.Top);
  EXPECT_GE(halo.Bottom, text.Bottom);
  // The upper bound catches a halo that is turned or shifted differently from its text, which
  // could still enclose it.
  EXPECT_LE(halo.Right - text.Right, 2);
}
