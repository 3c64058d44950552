// Text through the painter canvas is shaped once and then reused: the pixels must stay those
// that Qt's own drawText gives, and a measure must never come from another font.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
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
