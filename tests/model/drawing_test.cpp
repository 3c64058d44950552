/*
 * Checks the drawing helpers mostly through a recording canvas, which logs each call with its pen
 * and points and can be asked for pixels. Plain lines are compared as logged Line calls, and
 * anti-aliased ones as blended pixels. Pattern lines take a phase by reference, the distance
 * already run into the pattern's period, which the caller passes from one segment to the next;
 * crosses leave it alone. A stored picture then guards the look of all patterns together, and a
 * recording printer shows where page texts land.
 */
#include "model/drawing.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "platform/files/file_system.h"
#include "platform/files/folders.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/qt_bitmap.h"
#include "platform/graphics/recording_canvas.h"
#include "tests/support/png_image.h"
#include "tests/support/recording_printer.h"

namespace {

using Lines = std::vector<std::vector<TPoint>>;

// Keeps the points only, in drawing order. Pens are checked through the calls themselves.
Lines LinesOf(const TRecordingCanvas& canvas) {
  Lines lines;
  for (const TCanvasCall& c : canvas.CallsOf(TCanvasOp::Line)) lines.push_back(c.Points);
  return lines;
}

std::vector<TPoint> Segment(int x1, int y1, int x2, int y2) { return {{x1, y1}, {x2, y2}}; }

}  // namespace

// Angles run from the positive x axis toward positive y and stay within 0 to 2 pi, so (0, -1)
// gives 3 pi / 2 and not -pi / 2. The zero vector gives 0. The components are whole numbers, so
// the integer variant can be checked from the same rows.
TEST(VectorAngle, QuadrantsAndAxes) {
  constexpr double pi = std::numbers::pi;
  struct TCase {
    double Dx, Dy, Angle;
  };
  for (const TCase& c : {TCase{0, 0, 0}, TCase{1, 0, 0}, TCase{0, 1, pi / 2}, TCase{-1, 0, pi}, TCase{0, -1, 3 * pi / 2},
                         TCase{1, 1, pi / 4}, TCase{-1, 1, 3 * pi / 4}, TCase{-1, -1, 5 * pi / 4},
                         TCase{1, -1, 7 * pi / 4}}) {
    EXPECT_NEAR(VectorAngle(c.Dx, c.Dy), c.Angle, 1e-12) << c.Dx << "," << c.Dy;
    EXPECT_NEAR(VectorAngleInt(static_cast<int>(c.Dx), static_cast<int>(c.Dy)), c.Angle, 1e-12);
  }
}

TEST(ColourGradient, StepsTruncatedAndOneStepShortOfTheEnd) {
  // Each step adds 200 / 4 = 50, so the last colour is 150 and the end colour is not reached.
  TBarvyLinGrad up = ColourGradient(4, clBlack, RGB(200, 0, 0));
  ASSERT_EQ(up.size(), 4u);
  EXPECT_EQ(up, (TBarvyLinGrad{RGB(0, 0, 0), RGB(50, 0, 0), RGB(100, 0, 0), RGB(150, 0, 0)}));
  // Downward steps truncate toward zero too: 200, 133.3, 66.7.
  EXPECT_EQ(ColourGradient(3, RGB(200, 10, 255), RGB(0, 10, 0)),
            (TBarvyLinGrad{RGB(200, 10, 255), RGB(133, 10, 170), RGB(66, 10, 85)}));
  EXPECT_TRUE(ColourGradient(0, clBlack, clWhite).empty());
  // A count of zero or less gives an empty gradient.
  EXPECT_TRUE(ColourGradient(-2, clBlack, clWhite).empty());
}

TEST(ColourRuns, ColumnAndRowStepTowardTheirEndAndRepeatTheLastColour) {
  TRecordingCanvas canvas;
  // Runs upward from y = 5 to y = 2, four pixels with two colours: red once, then blue for the
  // remaining three.
  DrawColourColumn(canvas, 3, 5, 2, {clRed, clBlue});
  EXPECT_EQ(canvas.Pixel(3, 5), clRed);
  for (int y = 2; y <= 4; ++y) EXPECT_EQ(canvas.Pixel(3, y), clBlue) << y;
  EXPECT_EQ(canvas.CallsOf(TCanvasOp::SetPixel).size(), 4u);

  canvas.ClearCalls();
  // Three pixels for four colours, so the last colour stays unused.
  DrawColourRow(canvas, 1, 3, 9, {clGreen, clYellow, clRed, clBlue});
  EXPECT_EQ(canvas.Pixel(1, 9), clGreen);
  EXPECT_EQ(canvas.Pixel(3, 9), clRed);
  EXPECT_EQ(canvas.CallsOf(TCanvasOp::SetPixel).size(), 3u);

  DrawColourRow(canvas, 7, 7, 0, {clRed});
  EXPECT_EQ(canvas.Pixel(7, 0), clRed) << "one pixel when the ends meet";
}

TEST(BlendPixel, MixesChannelsByCoverageAndSwapsWhenSteep) {
  TRecordingCanvas canvas;
  canvas.SetPixel(4, 6, RGB(200, 100, 0));
  // A coverage of 0.25 keeps three quarters of what is there: 200 becomes 150 and 100 becomes 75.
  // The steep flag in the next call swaps the coordinates, so 3.4, 7.6 lands in column 8, row 3.
  BlendPixel(canvas, 4, 6, 0.25, false, clBlack);
  EXPECT_EQ(canvas.Pixel(4, 6), RGB(150, 75, 0));
  BlendPixel(canvas, 3.4, 7.6, 0.5, true, clBlack);  // (8, 3), rounded
  EXPECT_EQ(canvas.Pixel(8, 3), RGB(128, 128, 128)) << "127.5 rounds up";
  BlendPixel(canvas, -2.5, 0, 1.0, false, clBlue);
  EXPECT_EQ(canvas.Pixel(-3, 0), clBlue) << "halves away from zero";
}

TEST(DrawThickLine, WithoutAntialiasingAPenLineBetweenRoundedPoints) {
  TRecordingCanvas canvas;
  // A leftover pen style that DrawThickLine has to replace with a solid one.
  canvas.Pen.Style = psDot;
  DrawThickLine(canvas, 1.5, 2.4, -1.5, 9.5, clRed, 4, false);
  ASSERT_EQ(LinesOf(canvas), Lines({Segment(2, 2, -2, 10)}));
  EXPECT_EQ(canvas.Calls()[0].Pen, (TPen{clRed, 4, psSolid, pmCopy}));
}

TEST(DrawThickLine, AntialiasedWidthTwoIsTwoEdgeLinesOnly) {
  TRecordingCanvas canvas;
  DrawThickLine(canvas, 0, 10, 20, 10, clBlack, 2, true);
  EXPECT_TRUE(LinesOf(canvas).empty());
  // Edges at y = 9.5 and 10.5: row 10 is half covered by each.
  EXPECT_EQ(canvas.Pixel(10, 9), RGB(128, 128, 128));
  EXPECT_EQ(canvas.Pixel(10, 11), RGB(128, 128, 128));
  // Two half blends in turn: 255 becomes 128, then 64. That is why the middle row is darker than
  // its neighbours although no solid line is drawn.
  EXPECT_EQ(canvas.Pixel(10, 10), RGB(64, 64, 64));
  EXPECT_EQ(canvas.Pixel(10, 12), clWhite);
}

TEST(DrawThickLine, AntialiasedWiderAddsASolidCoreOneNarrower) {
  TRecordingCanvas canvas;
  DrawThickLine(canvas, 5, 0, 5, 30, clBlue, 4, true);
  ASSERT_EQ(LinesOf(canvas), Lines({Segment(5, 0, 5, 30)}));
  // The core is one narrower than the line because the blended edges on both sides make up the
  // rest.
  EXPECT_EQ(canvas.CallsOf(TCanvasOp::Line)[0].Pen.Width, 3);
  // Edges 1.5 either side of x = 5: blended columns 3 and 4, and 6 and 7.
  EXPECT_NE(canvas.Pixel(3, 15), clWhite);
  EXPECT_NE(canvas.Pixel(7, 15), clWhite);
  EXPECT_EQ(canvas.Pixel(2, 15), clWhite);
  EXPECT_EQ(canvas.Pixel(8, 15), clWhite);
}

TEST(DrawAntialiasedLine, HalfwayBetweenRowsBlendsEqualHalves) {
  TBitmap bitmap(20, 20);
  TCanvas& c = bitmap.Canvas();
  DrawAntialiasedLine(c, 2, 10.5, 12, 10.5, clBlack);
  for (int x = 3; x <= 11; ++x) {
    EXPECT_EQ(c.Pixel(x, 10), RGB(128, 128, 128)) << x;
    EXPECT_EQ(c.Pixel(x, 11), RGB(128, 128, 128)) << x;
    EXPECT_EQ(c.Pixel(x, 9), clWhite) << x;
    EXPECT_EQ(c.Pixel(x, 12), clWhite) << x;
  }
  // The ends cover half a pixel: a quarter in each row.
  EXPECT_EQ(c.Pixel(2, 10), RGB(191, 191, 191));
  // A quarter of black over white leaves 255 * 0.75 = 191.25, which rounds to 191.
  EXPECT_EQ(c.Pixel(12, 11), RGB(191, 191, 191));
  EXPECT_EQ(c.Pixel(13, 10), clWhite);
}

TEST(DrawAntialiasedLine, SteepLinesBlendColumnsAndEachStepSumsToOnePixel) {
  TBitmap bitmap(30, 30);
  TCanvas& c = bitmap.Canvas();
  DrawAntialiasedLine(c, 5.5, 2, 5.5, 20, clBlack);
  EXPECT_EQ(c.Pixel(5, 10), RGB(128, 128, 128));
  EXPECT_EQ(c.Pixel(6, 10), RGB(128, 128, 128));
  EXPECT_EQ(c.Pixel(4, 10), clWhite);

  TBitmap diagonal(30, 30);
  DrawAntialiasedLine(diagonal.Canvas(), 25, 3.3, 2, 15.8, RGB(0, 0, 0));  // drawn right to left
  // In each column the coverages should add up to one full pixel, or 255 of ink. The blended
  // pixels are rounded separately, hence the tolerance of 2. Columns near the ends at 2 and 25 are
  // left out, as they are only partly covered. Black on white keeps the channels equal, so red
  // alone is enough.
  for (int x = 4; x <= 23; ++x) {
    int ink = 0;
    for (int y = 0; y < 30; ++y) ink += 255 - GetRValue(diagonal.Canvas().Pixel(x, y));
    EXPECT_NEAR(ink, 255, 2) << x;
  }
}

TEST(DrawPatternLine, DashesCarryTheirPhaseAcrossSegments) {
  TRecordingCanvas canvas;
  int phase = 0;
  // Period 20, width 2: dashes of 20 / 1.2 - 1 = 15.67 pixels every 20 pixels.
  DrawPatternLine(canvas, 0, 0, 30, 0, lpDashed, 2, 20, phase, clRed, false);
  // 30 pixels at period 20 end 10 into the second period. The next segment brings that to 40, a
  // whole number of periods, so the phase returns to 0.
  EXPECT_EQ(phase, 10);
  DrawPatternLine(canvas, 30, 0, 60, 0, lpDashed, 2, 20, phase, clRed, false);
  EXPECT_EQ(phase, 0);
  // The second segment starts 10 into a dash of 15.67, so 5.67 of it remain and the first stroke
  // ends at 35.67, drawn as 36.
  EXPECT_EQ(LinesOf(canvas), Lines({Segment(0, 0, 16, 0), Segment(20, 0, 30, 0),
                                    // the rest of the dash begun at 20, then a dash at 10
                                    Segment(30, 0, 36, 0), Segment(40, 0, 56, 0)}));
  for (const TCanvasCall& call : canvas.Calls()) EXPECT_EQ(call.Pen, (TPen{clRed, 2, psSolid, pmCopy}));
}

TEST(DrawPatternLine, DashesRunBackwardAndDownAlongTheSegment) {
  TRecordingCanvas canvas;
  int phase = 0;
  // The first dash ends 15.67 along the segment, at 60 - 9.4 = 50.6 and 40 - 12.53 = 27.47, which
  // round to (51, 27). The third begins at 40 and is cut off at the segment's end.
  DrawPatternLine(canvas, 60, 40, 30, 0, lpDashed, 2, 20, phase, clBlack, false);  // length 50
  EXPECT_EQ(phase, 10);
  // Along (-0.6, -0.8): 0..15.67, 20..35.67, 40..50.
  EXPECT_EQ(LinesOf(canvas), Lines({Segment(60, 40, 51, 27), Segment(48, 24, 39, 11), Segment(36, 8, 30, 0)}));
}

TEST(DrawPatternLine, ASegmentOfNoLengthCountsAsOnePixel) {
  TRecordingCanvas canvas;
  int phase = 0;
  // The one pixel goes to the right, and the phase moves on by the same 1.
  DrawPatternLine(canvas, 7, 7, 7, 7, lpDashed, 2, 20, phase, clBlack, false);
  EXPECT_EQ(LinesOf(canvas), Lines({Segment(7, 7, 8, 7)}));
  EXPECT_EQ(phase, 1);
}

TEST(DrawPatternLine, DashDotStartsWithTheDashUnlessPastThirteenTwentieths) {
  TRecordingCanvas canvas;
  int phase = 0;
  // Period 20, width 2: long dash 20 / 3 - 1 = 5, the dot 13 after it, the next dash at 20.
  DrawPatternLine(canvas, 0, 0, 50, 0, lpDashDot, 2, 20, phase, clBlack, false);
  EXPECT_EQ(LinesOf(canvas), Lines({Segment(0, 0, 5, 0), Segment(13, 0, 13, 0), Segment(20, 0, 25, 0),
                                    Segment(33, 0, 33, 0), Segment(40, 0, 45, 0)}));
  EXPECT_EQ(phase, 10);

  canvas.ClearCalls();
  // 14 lies past 13, which is thirteen twentieths of the period, so the dot leads and the dash
  // follows 20 - 13 = 7 later. The phase ends at (14 + 10) mod 20 = 4.
  phase = 14;
  DrawPatternLine(canvas, 0, 0, 10, 0, lpDashDot, 2, 20, phase, clBlack, false);
  EXPECT_EQ(LinesOf(canvas), Lines({Segment(0, 0, 0, 0), Segment(7, 0, 9, 0)})) << "dot first; a dash past the end stops at L - 1";
  EXPECT_EQ(phase, 4);
}

TEST(DrawPatternLine, DotsWithoutAntialiasingAreStrokesOfNoLength) {
  TRecordingCanvas canvas;
  // With 3 of 5 already run, the first dot comes after 2 pixels and the next at 7. The one that
  // would fall on 12, the segment's end, is not drawn.
  int phase = 3;
  DrawPatternLine(canvas, 0, 0, 12, 0, lpDotted, 3, 5, phase, clBlack, false);
  EXPECT_EQ(LinesOf(canvas), Lines({Segment(2, 0, 2, 0), Segment(7, 0, 7, 0)}));
  EXPECT_EQ(phase, 0);  // (12 + 3) mod 5
}

TEST(DrawPatternLine, CrossesKeepThePhaseAndFollowTheDirection) {
  TRecordingCanvas canvas;
  int phase = 0;
  // Width 4: arms of 2; each arm ends one past, as the pen leaves out its last pixel.
  DrawPatternLine(canvas, 25, 3, 0, 3, lpCrosses, 4, 10, phase, clGreen, false);
  // The centres lie at x = 25, 15 and 5, counted from the start point leftward. For the first, the
  // arms span 23 to 27, and the stroke is given 28 as its end.
  EXPECT_EQ(phase, 0);
  EXPECT_EQ(LinesOf(canvas), Lines({Segment(23, 1, 28, 6), Segment(23, 5, 28, 0), Segment(13, 1, 18, 6),
                                    Segment(13, 5, 18, 0), Segment(3, 1, 8, 6), Segment(3, 5, 8, 0)}));
  // The requested width of 4 only sets the size of the arms; the pen itself stays at 1.
  EXPECT_EQ(canvas.Calls()[0].Pen, (TPen{clGreen, 1, psSolid, pmCopy}));

  canvas.ClearCalls();
  // Phase 3 of 10 puts the first centre at x = 7. The next would be at 17, beyond the end at 12,
  // so a single cross is drawn. Width 1 still gives arms of 1.
  phase = 3;
  DrawPatternLine(canvas, 0, 0, 12, 0, lpCrosses, 1, 10, phase, clGreen, false);
  EXPECT_EQ(phase, 3);
  EXPECT_EQ(LinesOf(canvas), Lines({Segment(6, -1, 9, 2), Segment(6, 1, 9, -2)}));
}

TEST(DrawPatternLine, SolidAndUnknownPatternsResetThePhase) {
  TRecordingCanvas canvas;
  int phase = 7;
  DrawPatternLine(canvas, 0, 0, 10, 0, lpSolid, 3, 20, phase, clBlack, false);
  EXPECT_EQ(phase, 0);
  EXPECT_EQ(LinesOf(canvas), Lines({Segment(0, 0, 10, 0)}));
  // Codes outside lpSolid to lpCrosses draw nothing but still reset the phase, so a following
  // segment begins a fresh period.
  for (int pattern : {0, 6, -1}) {
    canvas.ClearCalls();
    phase = 7;
    DrawPatternLine(canvas, 0, 0, 10, 0, pattern, 3, 20, phase, clBlack, false);
    EXPECT_EQ(phase, 0) << pattern;
    EXPECT_TRUE(canvas.Calls().empty()) << pattern;
  }
}

// The period is divided by 1.1 here instead of the 1.2 used without anti-aliasing, which would
// give 22 / 1.2 - 1 = 17.3 pixels instead of 19.
TEST(DrawPatternLine, AntialiasedDashesAreLongerAndBlended) {
  TRecordingCanvas canvas;
  int phase = 0;
  // Width 3 anti-aliased: 22 / 1.1 - 1 = 19 pixels, solid core of width 2 plus edge pixels.
  DrawPatternLine(canvas, 0, 10, 30, 10, lpDashed, 3, 22, phase, clBlack, true);
  EXPECT_EQ(LinesOf(canvas), Lines({Segment(0, 10, 19, 10), Segment(22, 10, 30, 10)}));
  EXPECT_FALSE(canvas.CallsOf(TCanvasOp::SetPixel).empty());
  EXPECT_EQ(phase, 8);
}

namespace {

// Every pattern at widths 1, 2, 3 and 5, without and with anti-aliasing, each along a
// zigzag polyline whose phase runs on across its vertices.
TBitmap AllLinePatterns() {
  // The last of the 20 rows starts at y = 10 + 19 * 14.3 = 281.7 and the right-hand polylines end
  // at x = 460, so everything fits. Changing a number here changes the picture, and the stored one
  // must then be written again.
  TBitmap bitmap(480, 300);
  TCanvas& c = bitmap.Canvas();
  const int widths[] = {1, 2, 3, 5};
  const TColor colours[] = {clBlack, RGB(200, 0, 0), RGB(0, 90, 200), RGB(0, 130, 40), RGB(120, 60, 0)};
  for (int pattern = lpSolid; pattern <= lpCrosses; ++pattern) {
    for (int w = 0; w < 4; ++w) {
      const int row = (pattern - 1) * 4 + w;
      const double y = 10 + row * 14.3;
      for (int aa = 0; aa < 2; ++aa) {
        const double x = 10 + aa * 235;
        const double xs[] = {x, x + 55.5, x + 110, x + 150.2, x + 215};
        const double ys[] = {y, y + 7.5, y - 2.2, y + 6, y + 1};
        // Reset once for each polyline and not for each segment, so the pattern has to run on
        // through the corners.
        int phase = 0;
        const int period = 10 + 3 * widths[w];
        for (int i = 0; i + 1 < 5; ++i)
          DrawPatternLine(c, xs[i], ys[i], xs[i + 1], ys[i + 1], pattern, widths[w], period, phase, colours[pattern - 1],
                          aa == 1);
      }
    }
  }
  return bitmap;
}

// Compares a picture with the stored one. Channels may differ by a little and a few pixels
// by more (rasteriser noise along edges); a different drawing does not pass. The stored
// picture is written anew only when SNEHOSTOPY_UPDATE_GOLDEN is set.
void ExpectMatchesGolden(const QImage& actual, const std::string& name) {
  const std::string path = std::string(SNEHOSTOPY_TEST_DATA) + "/golden/" + name + ".png";
  // Update mode returns before any comparison, so such a run passes whatever was drawn. Look at
  // the new picture before keeping it.
  if (std::getenv("SNEHOSTOPY_UPDATE_GOLDEN") != nullptr) {
    ASSERT_TRUE(ForceDirectories(std::string(SNEHOSTOPY_TEST_DATA) + "/golden/"));
    ASSERT_TRUE(WritePngFile(path, actual));
    return;
  }
  QImage golden;
  ASSERT_TRUE(golden.load(QString::fromStdString(path)))
      << path << " is missing; SNEHOSTOPY_UPDATE_GOLDEN=1 writes it from the current drawing";
  // Both pictures go to the same format, so a different pixel layout in the PNG does not count as
  // a difference.
  golden = golden.convertToFormat(QImage::Format_RGB32);
  const QImage image = actual.convertToFormat(QImage::Format_RGB32);
  // Has to hold before the loop, which reads the stored picture at the drawn one's coordinates.
  ASSERT_EQ(image.size(), golden.size());
  int off = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb a = image.pixel(x, y), b = golden.pixel(x, y);
      // The worst of the three channels decides, so a shift in hue counts as much as one in
      // brightness.
      const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
      if (d > 24) ++off;
    }
  // One pixel in a thousand: 480 * 300 / 1000 = 144 for the line patterns.
  const int allowed = image.width() * image.height() / 1000;
  if (off > allowed) {
    // Keeps the drawn picture on failure so that it can be compared with the stored one by eye.
    const std::string seen = PrivateTempFolder() + name + ".png";
    WritePngFile(seen, image);
    ADD_FAILURE() << off << " pixels differ from " << path << " (at most " << allowed << " may); drawn: " << seen;
  }
}

}  // namespace

TEST(DrawPatternLine, AllPatternsLookAsStored) { ExpectMatchesGolden(BitmapImage(AllLinePatterns()), "line_patterns"); }

TEST(PrintTextAt, PlacesTheTextsCornerByPercentOfThePageTruncated) {
  TRecordingPrinter printer;
  printer.canvas.Font.Size = 12;
  PrintTextAt(printer, 10, 33.3, "Trasa");
  // The page is 4961 pixels wide, so 99.99 percent is 4960.5. Rounding up would give 4961, just
  // past the last column; truncation keeps 4960.
  PrintTextAt(printer, 99.99, 0, "x");
  PrintCentredTextAt(printer, 50, 0, "ab");
  const auto texts = printer.canvas.CallsOf(TCanvasOp::TextOut);
  // Stops the test before the indexing below if a text is missing.
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].Points[0], (TPoint{496, 2336}));  // 496.1 and 2336.3
  EXPECT_EQ(texts[0].Text, "Trasa");
  EXPECT_EQ(texts[0].Font.Size, 12) << "in the canvas's current font";
  EXPECT_EQ(texts[1].Points[0], (TPoint{4960, 0}));
  // Two letters of 50 pixels each (12 points at 600 dpi) centred on 2480.
  EXPECT_EQ(texts[2].Points[0], (TPoint{2480 - 50, 0}));
}
