// A batch on a painter canvas paints every call at its end, the wide lines from stamps and the
// halos from pictures made on other threads: the pixels must be those of the calls drawn one by
// one, in order, whatever covers what.

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <string>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/painter_canvas.h"
#include "platform/graphics/qt_bitmap.h"
#include "platform/graphics/recording_canvas.h"
#include "platform/graphics/shaped_text_cache.h"
#include "tests/platform/graphics/differing_pixels.h"

namespace {

constexpr int Width = 320;
constexpr int Height = 240;

// Lines, shapes, texts and pictures over each other, the same line shapes at several places,
// and a pixel read half way whose colour the rest depends on.
void DrawScene(TCanvas& canvas, const TBitmap& picture, int shift) {
  canvas.Brush = TBrush{RGB(250, 245, 230), bsSolid, nullptr};
  canvas.FillRect(TRect{0, 0, Width, Height});
  // A hatch wholly under a later solid rectangle, and one that stays partly seen.
  canvas.Pen = TPen{clOlive, 1, psSolid, pmCopy};
  canvas.Brush = TBrush{clOlive, bsDiagCross, nullptr};
  canvas.Rectangle(20, 20, 120, 90);
  canvas.Rectangle(-50, 150, 200, 400);
  canvas.Brush = TBrush{clWhite, bsSolid, nullptr};
  canvas.Rectangle(10, 10, 130, 100);
  canvas.Brush = TBrush{RGB(200, 230, 200), bsSolid, nullptr};
  const std::vector<TPoint> area = {{150, 20}, {300, 40}, {280, 120}, {170, 100}, {200, 60}};
  canvas.Polygon(area);
  canvas.Ellipse(230, 150, 300, 210);
  for (int k = 0; k < 24; ++k) {
    const int width = 2 + k % 9;
    const int x = 10 + (k * 37 + shift) % 280, y = 15 + (k * 53) % 200;
    const std::vector<TPoint> line = {{x, y}, {x + 12, y + 3}, {x + 12, y + 3}, {x + 25, y - 9 + k % 5}, {x + 31, y + 14}};
    canvas.Pen = TPen{k % 3 == 0 ? clBlack : RGB(40 * (k % 6), 120, 200), width, psSolid, pmCopy};
    canvas.Polyline(line);
    // The same shape elsewhere shares its stamp.
    std::vector<TPoint> moved = line;
    for (TPoint& p : moved) p = TPoint{p.x + 40, p.y + 17};
    canvas.Polyline(moved);
    canvas.MoveTo(x, y + 20);
    canvas.LineTo(x + 9 - k, y + 20 + k);
  }
  // A dot of a wide pen, a long wavy line, thin dashes.
  canvas.Pen = TPen{clRed, 9, psSolid, pmCopy};
  canvas.MoveTo(60, 200);
  canvas.LineTo(60, 200);
  std::vector<TPoint> wave;
  for (int i = 0; i < 90; ++i) wave.push_back({5 + i * 3, 130 + static_cast<int>(20 * std::sin(i / 5.0))});
  canvas.Pen = TPen{clNavy, 4, psSolid, pmCopy};
  canvas.Polyline(wave);
  canvas.Pen = TPen{clBlack, 1, psDash, pmCopy};
  canvas.Polyline(std::vector<TPoint>{{0, 230}, {319, 180}});

  const TColor seen = canvas.Pixel(150 + shift % 20, 132);
  canvas.Brush = TBrush{seen, bsSolid, nullptr};
  canvas.FillRect(TRect{290, 5, 315, 25});

  canvas.Draw(100 + shift, 160, picture);
  canvas.StretchDraw(TRect{250, 60, 290, 110}, picture);
  canvas.SetPixel(3, 3, clRed);

  canvas.Font = TFont{};
  canvas.Font.Size = 11;
  canvas.Brush.Style = bsClear;
  canvas.Font.Color = clBlack;
  canvas.HaloedTextOut(30 + shift, 40, "Horní Lhota", clWhite);
  const TPlacedText twoLines[] = {{140, 150, "Velká"}, {132, 164, "Úpa nad Labem"}};
  canvas.HaloedTextOut(twoLines, RGB(255, 255, 200));
  canvas.TextHaloOut(200, 80, "halo", clYellow);
  canvas.Font.Style = fsBold;
  canvas.HaloedTextOut(30 + shift, 40, "Horní Lhota", clWhite);
  canvas.Font.Orientation = 300;
  canvas.TextOut(40, 230, "turned");
  canvas.Font.Orientation = 0;
  canvas.Font.Style = fsUnderline;
  canvas.HaloedTextOut(180, 200, "underlined", clWhite);
  canvas.Font.Style = 0;
  canvas.Brush = TBrush{clAqua, bsSolid, nullptr};
  canvas.TextOut(10, 105, "boxed");

  // An inverting ruler across everything.
  canvas.Pen = TPen{clBlack, 3, psSolid, pmNot};
  canvas.Polyline(std::vector<TPoint>{{5, 5}, {160, 120}, {160, 120}, {310, 20}});
}

TBitmap Picture() {
  TBitmap picture(16, 12);
  picture.Canvas().Brush = TBrush{clTeal, bsSolid, nullptr};
  picture.Canvas().Ellipse(0, 0, 16, 12);
  return picture;
}

}  // namespace

TEST(PainterCanvasBatch, DrawsTheSamePixelsAsTheCallsOneByOne) {
  const TBitmap picture = Picture();
  for (const int shift : {0, 7}) {
    SCOPED_TRACE(testing::Message() << "shift " << shift);
    TBitmap direct(Width, Height), batched(Width, Height);
    DrawScene(direct.Canvas(), picture, shift);
    {
      const TCanvasBatch batch(batched.Canvas());
      DrawScene(batched.Canvas(), picture, shift);
    }
    EXPECT_EQ(DifferingPixels(BitmapImage(direct), BitmapImage(batched)), 0);
  }
}

TEST(PainterCanvasBatch, DrawingAgainFromKeptStampsAndHalosKeepsThePixels) {
  const TBitmap picture = Picture();
  TBitmap direct(Width, Height), batched(Width, Height);
  // Batches nest; the second drawing finds the first one's stamps and halo pictures.
  for (const int shift : {0, 0, 5}) {
    DrawScene(direct.Canvas(), picture, shift);
    const TCanvasBatch outer(batched.Canvas());
    const TCanvasBatch inner(batched.Canvas());
    DrawScene(batched.Canvas(), picture, shift);
  }
  EXPECT_EQ(DifferingPixels(BitmapImage(direct), BitmapImage(batched)), 0);
}

// Drawings of ever new labels and lines, as at one scale after another, and now and then the
// first drawing's again: the canvas keeps only what recent drawings used, and what it drops it
// frees on other threads meanwhile. Every drawing still has the pixels of the calls one by one.
TEST(PainterCanvasBatch, DrawingsPastWhatIsKeptKeepThePixels) {
  TBitmap direct(Width, Height), batched(Width, Height);
  const auto drawing = [](TCanvas& canvas, int scale) {
    canvas.Brush = TBrush{clWhite, bsSolid, nullptr};
    canvas.FillRect(TRect{0, 0, Width, Height});
    canvas.Pen = TPen{clMaroon, 3 + scale % 4, psSolid, pmCopy};
    for (int i = 0; i < 40; ++i) {
      const int x = (i * 37) % Width, y = (i * 23) % Height;
      canvas.Polyline(std::vector<TPoint>{{x, y}, {x + 10 + scale, y + i % 7}, {x + 20, y + 15 + scale % 5}});
    }
    canvas.Font = TFont{};
    canvas.Font.Size = 7;
    canvas.Brush.Style = bsClear;
    // Together more halos in one font than it keeps.
    const int labels = static_cast<int>(TShapedTextCache::MaxTextsPerFont) / 6;
    for (int i = 0; i < labels; ++i)
      canvas.HaloedTextOut((i * 53) % Width, (i * 31) % Height, std::to_string(scale) + "/" + std::to_string(i), clYellow);
  };
  for (const int scale : {0, 1, 2, 0, 3, 4, 5, 6, 0, 7}) {
    SCOPED_TRACE(testing::Message() << "scale " << scale);
    drawing(direct.Canvas(), scale);
    {
      const TCanvasBatch batch(batched.Canvas());
      drawing(batched.Canvas(), scale);
    }
    ASSERT_EQ(DifferingPixels(BitmapImage(direct), BitmapImage(batched)), 0);
  }
}

TEST(PainterCanvasBatch, NothingIsHeldBackOnceTheBatchHasEnded) {
  TBitmap bitmap(40, 30);
  TCanvas& canvas = bitmap.Canvas();
  canvas.BeginBatch();
  canvas.Brush = TBrush{clRed, bsSolid, nullptr};
  canvas.FillRect(TRect{0, 0, 10, 10});
  EXPECT_EQ(BitmapImage(bitmap).pixel(5, 5), qRgb(255, 255, 255)) << "held back";
  canvas.EndBatch();
  EXPECT_EQ(BitmapImage(bitmap).pixel(5, 5), qRgb(255, 0, 0));
  // An end without a beginning changes nothing.
  canvas.EndBatch();
  canvas.FillRect(TRect{10, 10, 20, 20});
  EXPECT_EQ(BitmapImage(bitmap).pixel(15, 15), qRgb(255, 0, 0));
}

TEST(PainterCanvasBatch, TheRecordingCanvasRecordsTheSameCallsInABatch) {
  const TBitmap picture = Picture();
  TRecordingCanvas plain, batched;
  DrawScene(plain, picture, 3);
  {
    const TCanvasBatch batch(batched);
    DrawScene(batched, picture, 3);
  }
  ASSERT_EQ(plain.Calls().size(), batched.Calls().size());
  for (std::size_t i = 0; i < plain.Calls().size(); ++i) {
    EXPECT_EQ(plain.Calls()[i].Op, batched.Calls()[i].Op) << i;
    EXPECT_EQ(plain.Calls()[i].Points, batched.Calls()[i].Points) << i;
  }
}
