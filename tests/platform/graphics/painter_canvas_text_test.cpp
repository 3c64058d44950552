// Text through the painter canvas is shaped once and then reused: the pixels must stay those
// that Qt's own drawText gives, and a measure must never come from another font.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/painter_canvas.h"
#include "platform/graphics/qt_bitmap.h"
#include "platform/graphics/qt_color.h"
#include "platform/graphics/qt_string.h"
#include "platform/graphics/shaped_text_cache.h"
#include "tests/platform/graphics/differing_pixels.h"

namespace {

struct TTextCase {
  const char* Name;
  TFont Font;
  TBrushStyle Brush;
  const char* Text;
};

TFont MakeFont(int size, TFontStyles style, int orientation, TColor colour = clNavy) {
  TFont font;
  font.Size = size;
  font.Style = style;
  font.Orientation = orientation;
  font.Color = colour;
  return font;
}

// The text as QPainter writes it unshaped: the cell filled, the baseline at the ascent.
void DrawWithQt(QImage& image, int x, int y, const TTextCase& c) {
  QPainter p(&image);
  const QFont font = TPainterCanvas::MakeQFont(c.Font, 96);
  const QFontMetrics metrics(font, &image);
  const QString text = ToQString(c.Text);
  p.translate(x, y);
  if (c.Font.Orientation != 0) p.rotate(-c.Font.Orientation / 10.0);
  if (c.Brush != bsClear) p.fillRect(QRect(0, 0, metrics.horizontalAdvance(text), metrics.height()), ToQColor(clYellow));
  p.setFont(font);
  p.setPen(ToQColor(c.Font.Color));
  p.drawText(QPoint(0, metrics.ascent()), text);
}

}  // namespace

TEST(PainterCanvasText, CachedTextDrawsQtsOwnPixels) {
  const TTextCase cases[] = {
      {"plain", MakeFont(10, 0, 0), bsClear, "Misto 0038961"},
      {"bold on a cell", MakeFont(14, fsBold, 0), bsSolid, "Hlava"},
      {"italic", MakeFont(12, fsItalic, 0), bsClear, "Brno"},
      {"underlined", MakeFont(12, fsUnderline, 0), bsClear, "pod"},
      {"struck out", MakeFont(12, fsStrikeOut, 0), bsSolid, "p\xF8" "es"},
      {"Czech", MakeFont(24, 0, 0), bsClear, "\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2"},
      {"turned upward", MakeFont(14, 0, 900), bsClear, "Brno"},
      {"turned a little", MakeFont(11, fsBold, 300), bsSolid, "Sn\xEChov\xE1"},
  };
  for (const TTextCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TBitmap drawn(240, 160);
    TCanvas& canvas = drawn.Canvas();
    canvas.Font = c.Font;
    canvas.Brush.Style = c.Brush;
    canvas.Brush.Color = clYellow;
    // The second copy is drawn from what the first one shaped.
    canvas.TextOut(20, 100, c.Text);
    canvas.TextOut(130, 110, c.Text);
    QImage expected(240, 160, QImage::Format_RGB32);
    expected.fill(Qt::white);
    DrawWithQt(expected, 20, 100, c);
    DrawWithQt(expected, 130, 110, c);
    EXPECT_EQ(DifferingPixels(BitmapImage(drawn), expected), 0);
  }
}

TEST(PainterCanvasText, MeasuresFollowEveryChangeOfTheFont) {
  TBitmap b(10, 10);
  TCanvas& c = b.Canvas();
  auto qtWidth = [](const TFont& font, const char* text) {
    QImage image(1, 1, QImage::Format_RGB32);
    return QFontMetrics(TPainterCanvas::MakeQFont(font, 96), &image).horizontalAdvance(ToQString(text));
  };
  const TFont fonts[] = {MakeFont(10, 0, 0), MakeFont(20, 0, 0), MakeFont(10, fsBold, 0), MakeFont(10, fsItalic, 0)};
  for (int round = 0; round < 2; ++round) {
    for (const TFont& font : fonts) {
      c.Font = font;
      EXPECT_EQ(c.TextWidth("Wolfsberg"), qtWidth(font, "Wolfsberg")) << font.Size << " " << font.Style;
    }
  }
  c.Font = MakeFont(10, 0, 0);
  const int small = c.TextHeight("x");
  c.Font.Name = "DejaVu Sans";
  c.Font.Size = 30;
  EXPECT_GT(c.TextHeight("x"), small);
  EXPECT_EQ(c.TextWidth("Wolfsberg"), qtWidth(c.Font, "Wolfsberg"));
  // Colour and orientation do not change a measure.
  const int width = c.TextWidth("Wolfsberg");
  c.Font.Color = clRed;
  c.Font.Orientation = 900;
  EXPECT_EQ(c.TextWidth("Wolfsberg"), width);
}

TEST(PainterCanvasText, MoreTextsThanTheCacheHoldsStayRight) {
  TBitmap b(60, 20);
  TCanvas& c = b.Canvas();
  c.Brush.Style = bsClear;
  const int first = c.TextWidth("0");
  const int wide = c.TextWidth("WWWWWWWW");
  for (std::size_t i = 0; i < TShapedTextCache::MaxTextsPerFont + 10; ++i) {
    const std::string text = std::to_string(i);
    c.TextOut(0, 0, text);
    ASSERT_EQ(c.PenPos().x, c.TextWidth(text)) << text;
  }
  EXPECT_EQ(c.TextWidth("0"), first);
  EXPECT_EQ(c.TextWidth("WWWWWWWW"), wide);
  for (int size = 1; size <= static_cast<int>(TShapedTextCache::MaxFonts) + 4; ++size) {
    c.Font.Size = size;
    c.TextOut(0, 0, "Aa");
  }
  c.Font.Size = 10;
  EXPECT_EQ(c.TextWidth("0"), first);
}

namespace {

// The most any channel of two pictures of one size differs by.
int LargestChannelDifference(const QImage& a, const QImage& b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))});
    }
  }
  return largest;
}

// A background with something to show through: a band of colour and a dark line.
void PaintBackground(TCanvas& canvas) {
  canvas.Brush.Style = bsSolid;
  canvas.Brush.Color = RGB(120, 200, 140);
  canvas.FillRect(TRect{0, 40, 240, 80});
  canvas.Pen = TPen{clBlack, 3, psSolid, pmCopy};
  canvas.MoveTo(0, 10);
  canvas.LineTo(240, 150);
}

}  // namespace

// A halo drawn from its kept picture looks as the four copies written one by one would, on
// any background, for the first text and for its repeats.
TEST(PainterCanvasText, HalosLookAsTheirFourCopies) {
  const TTextCase cases[] = {
      {"plain", MakeFont(10, 0, 0), bsClear, "Misto 0038961"},
      {"bold", MakeFont(14, fsBold, 0), bsClear, "Hlava"},
      {"italic reaching out of its cell", MakeFont(16, fsItalic, 0), bsClear, "jf Wolf"},
      {"Czech capitals", MakeFont(24, 0, 0), bsClear, "\x8Elu\x9Dou\xE8k\xFD \xC8\xD8\x8E"},
      {"on a solid brush", MakeFont(12, 0, 0), bsSolid, "Brno"},
      {"turned", MakeFont(12, 0, 450), bsClear, "Brno"},
  };
  for (const TTextCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TBitmap halo(240, 160), copies(240, 160);
    PaintBackground(halo.Canvas());
    PaintBackground(copies.Canvas());
    for (TCanvas* canvas : {&halo.Canvas(), &copies.Canvas()}) {
      canvas->Font = c.Font;
      canvas->Brush.Style = c.Brush;
      canvas->Brush.Color = clYellow;
    }
    const TColor haloColour = RGB(255, 250, 200);
    // The halo alone and then the text, and twice the two in one call, the second time from
    // the kept picture.
    for (const TPoint at : {TPoint{20, 30}, TPoint{110, 60}, TPoint{20, 30}, TPoint{60, 100}}) {
      TCanvas& drawn = halo.Canvas();
      const int width = drawn.TextWidth(c.Text);
      if (at.y == 60 || at.y == 100) {
        drawn.HaloedTextOut(at.x, at.y, c.Text, haloColour);
        EXPECT_EQ(drawn.PenPos(), (TPoint{at.x + width, at.y}));
      } else {
        drawn.TextHaloOut(at.x, at.y, c.Text, haloColour);
        EXPECT_EQ(drawn.PenPos(), (TPoint{at.x + width, at.y - 1}));
        drawn.TextOut(at.x, at.y, c.Text);
      }
      EXPECT_EQ(drawn.Font.Color, c.Font.Color);

      TCanvas& plain = copies.Canvas();
      plain.Font.Color = haloColour;
      plain.TextOut(at.x + 1, at.y, c.Text);
      plain.TextOut(at.x - 1, at.y, c.Text);
      plain.TextOut(at.x, at.y + 1, c.Text);
      plain.TextOut(at.x, at.y - 1, c.Text);
      plain.Font.Color = c.Font.Color;
      plain.TextOut(at.x, at.y, c.Text);
    }
    // Blending the copies into a picture of their own first rounds differently, by a few
    // levels at the edges of the letters; a copy cut off or misplaced differs by far more.
    EXPECT_LE(LargestChannelDifference(BitmapImage(halo), BitmapImage(copies)), 6);
  }
}

// A label of two lines close enough for the second line's halo to reach the first line's
// letters: both halos lie under both lines, from the kept picture as from the copies.
TEST(PainterCanvasText, ALabelOfTwoLinesHasBothHalosUnderBothLines) {
  TBitmap halo(240, 160), copies(240, 160);
  PaintBackground(halo.Canvas());
  PaintBackground(copies.Canvas());
  const AnsiString first = "L\xEDpy", second = "Lhota u Jihlavy";
  const TColor haloColour = RGB(250, 240, 120);
  for (TCanvas* canvas : {&halo.Canvas(), &copies.Canvas()}) {
    canvas->Font = MakeFont(14, 0, 0);
    canvas->Brush.Style = bsClear;
  }
  const int offset = halo.Canvas().TextHeight(first) * 9 / 10;
  for (const TPoint at : {TPoint{40, 20}, TPoint{30, 90}}) {
    const TPlacedText lines[] = {{at.x + 30, at.y, first}, {at.x, at.y + offset, second}};
    halo.Canvas().HaloedTextOut(lines, haloColour);
    EXPECT_EQ(halo.Canvas().PenPos(), (TPoint{at.x + halo.Canvas().TextWidth(second), at.y + offset}));

    TCanvas& plain = copies.Canvas();
    plain.Font.Color = haloColour;
    for (const TPlacedText& line : lines) {
      plain.TextOut(line.X + 1, line.Y, line.Text);
      plain.TextOut(line.X - 1, line.Y, line.Text);
      plain.TextOut(line.X, line.Y + 1, line.Text);
      plain.TextOut(line.X, line.Y - 1, line.Text);
    }
    plain.Font.Color = clNavy;
    for (const TPlacedText& line : lines) plain.TextOut(line.X, line.Y, line.Text);
  }
  EXPECT_LE(LargestChannelDifference(BitmapImage(halo), BitmapImage(copies)), 6);
}

// More halos than the pictures kept, by count in one font and by bytes in large ones: each
// still looks as its copies.
TEST(PainterCanvasText, MoreHalosThanAreKeptStayRight) {
  struct TCase {
    int Size;
    std::size_t Texts;
    const char* Prefix;
  };
  // 40 pictures of about a megabyte each in the large font.
  for (const TCase c : {TCase{8, TShapedTextCache::MaxTextsPerFont + 5, ""}, TCase{120, 40, "WWWWWWWW"}}) {
    SCOPED_TRACE(c.Size);
    TBitmap halo(400, 200), copies(400, 200);
    for (TCanvas* canvas : {&halo.Canvas(), &copies.Canvas()}) {
      canvas->Font = MakeFont(c.Size, 0, 0);
      canvas->Brush.Style = bsClear;
    }
    for (std::size_t i = 0; i < c.Texts; ++i) halo.Canvas().HaloedTextOut(0, 0, c.Prefix + std::to_string(i), clYellow);
    halo.Canvas().Brush = TBrush{};
    halo.Canvas().Brush.Color = clWhite;
    halo.Canvas().FillRect(TRect{0, 0, 400, 200});
    PaintBackground(halo.Canvas());
    PaintBackground(copies.Canvas());
    for (TCanvas* canvas : {&halo.Canvas(), &copies.Canvas()}) {
      canvas->Font = MakeFont(c.Size, 0, 0);
      canvas->Brush.Style = bsClear;
    }
    const std::string text = c.Prefix + std::to_string(c.Texts - 1);
    halo.Canvas().HaloedTextOut(10, 10, text, clYellow);
    TCanvas& plain = copies.Canvas();
    plain.Font.Color = clYellow;
    plain.TextOut(11, 10, text);
    plain.TextOut(9, 10, text);
    plain.TextOut(10, 11, text);
    plain.TextOut(10, 9, text);
    plain.Font.Color = clNavy;
    plain.TextOut(10, 10, text);
    EXPECT_LE(LargestChannelDifference(BitmapImage(halo), BitmapImage(copies)), 6);
  }
}
