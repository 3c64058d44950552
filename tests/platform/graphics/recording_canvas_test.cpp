/*
 * Checks the canvas that other tests draw on: it keeps a list of calls, each with a copy of the
 * pen, brush and font as they stood at that moment, and the tests read the list back. Text is
 * measured by a fixed rule rather than a real font, so expected widths can be worked out by hand.
 * The pen position is shared by lines and text, so several tests check where a call leaves it. The
 * rest covers colour values and the conversion of angles to font orientation.
 */
#include "platform/graphics/recording_canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/graphics/bitmap.h"

TEST(RecordingCanvas, RecordsEachCallWithTheStateAtThatCall) {
  TRecordingCanvas canvas;
  canvas.Pen.Color = clRed;
  canvas.Pen.Width = 3;
  canvas.MoveTo(1, 2);
  canvas.LineTo(10, 20);
  canvas.Pen.Style = psClear;
  canvas.Brush.Style = bsBDiagonal;
  canvas.Brush.Color = clBlue;
  const std::vector<TPoint> triangle = {{0, 0}, {5, 0}, {0, 5}};
  canvas.Polygon(triangle);
  // The corners are given in the wrong order on purpose; the recorded rectangle has the smaller
  // coordinates first.
  canvas.Rectangle(8, 9, 2, 3);

  const auto& calls = canvas.Calls();
  // MoveTo adds no call of its own and only supplies the start of the line, so four drawing calls
  // leave three records.
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].Op, TCanvasOp::Line);
  EXPECT_EQ(calls[0].Points, (std::vector<TPoint>{{1, 2}, {10, 20}}));
  // The pen style was changed to psClear after the line, so psSolid here proves that the record is
  // a copy and not a view of the live pen.
  EXPECT_EQ(calls[0].Pen, (TPen{clRed, 3, psSolid, pmCopy}));
  EXPECT_EQ(calls[0].Brush.Style, bsSolid);
  EXPECT_EQ(calls[1].Op, TCanvasOp::Polygon);
  EXPECT_EQ(calls[1].Points, triangle);
  EXPECT_EQ(calls[1].Pen.Style, psClear);
  EXPECT_EQ(calls[1].Brush, (TBrush{clBlue, bsBDiagonal, nullptr}));
  EXPECT_EQ(calls[2].Rect, (TRect{2, 3, 8, 9})) << "rectangles are normalised";
  // Polygon and Rectangle leave the pen where LineTo put it.
  EXPECT_EQ(canvas.PenPos(), (TPoint{10, 20}));
}

TEST(RecordingCanvas, TextFollowsTheFixedMetricsRule) {
  TRecordingCanvas canvas;
  canvas.Font.Size = 10;  // (10 x 96 + 36) / 72 = 13 pixels
  EXPECT_EQ(TRecordingCanvas::LetterHeight(canvas.Font, 96), 13);
  // A letter advances by half the letter height rounded down, 13 / 2 = 6, and a line of text adds
  // a quarter of it, 13 / 4 = 3.
  EXPECT_EQ(canvas.TextWidth("abcd"), 4 * 6);
  EXPECT_EQ(canvas.TextHeight("abcd"), 13 + 3);
  EXPECT_EQ(canvas.TextWidth(""), 0);

  TRecordingCanvas printer(600);
  // (10 x 600 + 36) / 72 = 83, so the advance is 41 and the extra height 20.
  printer.Font.Size = 10;  // 83 pixels at 600 dpi
  EXPECT_EQ(printer.TextWidth("ab"), 2 * 41);
  EXPECT_EQ(printer.TextHeight("x"), 83 + 20);

  // (1 x 96 + 36) / 72 = 1, and half of that rounds down to 0, so the advance needs a lower limit
  // of 1.
  canvas.Font.Size = 1;  // letters of 1 pixel still advance
  EXPECT_EQ(canvas.TextWidth("abc"), 3);
}

TEST(RecordingCanvas, TextOutRecordsTextAndFontAndMovesThePen) {
  TRecordingCanvas canvas;
  canvas.Font.Name = "Arial";
  canvas.Font.Style = fsBold | fsItalic;
  canvas.Font.Orientation = 900;
  canvas.TextOut(5, 7, "\x8A" "kola");
  const auto texts = canvas.CallsOf(TCanvasOp::TextOut);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Text, "\x8A" "kola");
  EXPECT_EQ(texts[0].Points[0], (TPoint{5, 7}));
  EXPECT_EQ(texts[0].Font.Name, "Arial");
  EXPECT_EQ(texts[0].Font.Style, fsBold | fsItalic);
  EXPECT_EQ(texts[0].Font.Orientation, 900);
  // The pen moves right by the unrotated width, although the font is turned by 900 tenths of a
  // degree.
  EXPECT_EQ(canvas.PenPos(), (TPoint{5 + canvas.TextWidth("\x8A" "kola"), 7}));
}

TEST(RecordingCanvas, AHaloIsFourTextsInItsColourAroundThePosition) {
  TRecordingCanvas canvas;
  canvas.Font.Color = clNavy;
  canvas.TextHaloOut(10, 20, "Hora", clYellow);
  const auto texts = canvas.CallsOf(TCanvasOp::TextOut);
  ASSERT_EQ(texts.size(), 4u);
  // The copies go right, left, down and up by one pixel, in this order; the order decides where
  // the pen ends.
  const TPoint expected[] = {{11, 20}, {9, 20}, {10, 21}, {10, 19}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(texts[i].Points[0], expected[i]);
    EXPECT_EQ(texts[i].Text, "Hora");
    EXPECT_EQ(texts[i].Font.Color, clYellow);
  }
  // The halo colour is only borrowed: the caller's font colour must be back afterwards.
  EXPECT_EQ(canvas.Font.Color, clNavy);
  // The last copy is the upper one, so the pen stays at 20 - 1 = 19.
  EXPECT_EQ(canvas.PenPos(), (TPoint{10 + canvas.TextWidth("Hora"), 19}));
}

TEST(RecordingCanvas, AHaloedTextIsTheHaloAndThenTheText) {
  TRecordingCanvas canvas;
  canvas.Font.Color = clNavy;
  canvas.HaloedTextOut(10, 20, "Hora", clYellow);
  const auto texts = canvas.CallsOf(TCanvasOp::TextOut);
  ASSERT_EQ(texts.size(), 5u);
  // Calls 0 to 3 are the halo. The text has to come last, or the halo copies would cover it.
  EXPECT_EQ(texts[3].Font.Color, clYellow);
  EXPECT_EQ(texts[4].Points[0], (TPoint{10, 20}));
  EXPECT_EQ(texts[4].Font.Color, clNavy);
  // The text itself is written at the given position, so the pen is back on 20 and not on the 19
  // the halo left.
  EXPECT_EQ(canvas.PenPos(), (TPoint{10 + canvas.TextWidth("Hora"), 20}));
}

TEST(RecordingCanvas, PixelsReadBackWhatWasWrittenElseTheBackground) {
  TRecordingCanvas canvas(96, clYellow);
  // A pixel nobody has written reads as the background given to the constructor.
  EXPECT_EQ(canvas.Pixel(3, 4), clYellow);
  canvas.SetPixel(3, 4, RGB(1, 2, 3));
  // The rectangle covers (3, 4), yet only SetPixel changes what Pixel returns.
  canvas.FillRect({0, 0, 10, 10});  // does not touch the pixel store
  EXPECT_EQ(canvas.Pixel(3, 4), RGB(1, 2, 3));
  ASSERT_EQ(canvas.CallsOf(TCanvasOp::SetPixel).size(), 1u);
  EXPECT_EQ(canvas.CallsOf(TCanvasOp::SetPixel)[0].Colour, RGB(1, 2, 3));
}

TEST(RecordingCanvas, ImagesAreRecordedWithTheirSize) {
  TRecordingCanvas canvas;
  TBitmap image(7, 5);
  canvas.Draw(1, 2, image);
  canvas.StretchDraw({0, 0, 70, 50}, image);
  ASSERT_EQ(canvas.Calls().size(), 2u);
  EXPECT_EQ(canvas.Calls()[0].Points[0], (TPoint{1, 2}));
  EXPECT_EQ(canvas.Calls()[0].ImageWidth, 7);
  EXPECT_EQ(canvas.Calls()[1].Rect, (TRect{0, 0, 70, 50}));
  // A stretched image is recorded with its own height of 5; the target height of 50 is found only
  // in Rect.
  EXPECT_EQ(canvas.Calls()[1].ImageHeight, 5);
}

TEST(Colour, ChannelsSitRedLowest) {
  // Red fills the lowest byte, green the next and blue the third, so the hex digits read in the
  // reverse order of the arguments.
  EXPECT_EQ(RGB(0x12, 0x34, 0x56), 0x563412);
  EXPECT_EQ(GetRValue(0x563412), 0x12);
  EXPECT_EQ(GetGValue(0x563412), 0x34);
  EXPECT_EQ(GetBValue(0x563412), 0x56);
  EXPECT_EQ(clRed, 0x0000FF);
  EXPECT_EQ(clMaroon, RGB(128, 0, 0));
  // A system colour has to pass through ColorToRGB before it can be compared with a plain one.
  EXPECT_EQ(ColorToRGB(clWindow), clWhite);
  EXPECT_EQ(ColorToRGB(clWindowText), clBlack);
  EXPECT_TRUE(IsSystemColor(clBtnFace));
  EXPECT_FALSE(IsSystemColor(clWhite));
}

TEST(RecordingCanvas, ARotatedHaloIsFourRotatedCopiesAndTheText) {
  TRecordingCanvas canvas;
  canvas.Font.Orientation = TextOrientation(std::numbers::pi / 2);
  canvas.Font.Color = clBlack;
  canvas.HaloedTextOut(10, 20, "Les", clWhite);
  const auto texts = canvas.CallsOf(TCanvasOp::TextOut);
  ASSERT_EQ(texts.size(), 5u);
  // The halo copies and the text must share one orientation, or the halo would not lie around the
  // turned letters.
  for (const TCanvasCall& text : texts) EXPECT_EQ(text.Font.Orientation, -900);
}

TEST(RecordingCanvas, HatchedBrushesAndTheInvertingPenAreRecorded) {
  TRecordingCanvas canvas;
  canvas.Brush = {clOlive, bsDiagCross, nullptr};
  canvas.Pen = {clBlack, 5, psSolid, pmNot};
  canvas.Rectangle(0, 0, 10, 10);
  ASSERT_EQ(canvas.Calls().size(), 1u);
  EXPECT_EQ(canvas.Calls()[0].Brush.Style, bsDiagCross);
  EXPECT_EQ(canvas.Calls()[0].Pen.Mode, pmNot);
}

TEST(TextOrientation, TurnsScreenAnglesIntoTenthsOfADegreeCounterclockwise) {
  struct Case {
    double Angle;
    int Tenths;
  };
  // The result is the angle in tenths of a degree with its sign reversed, and it is not reduced to
  // half a turn: 315 degrees gives -3150, not 450.
  const Case cases[] = {{0, 0},
                        {std::numbers::pi / 2, -900},  // downward on screen
                        {std::numbers::pi, -1800},
                        {2 * std::numbers::pi - std::numbers::pi / 4, -3150},
                        {0.00049, 0},  // 0.028 degree truncates to 0
                        {-std::numbers::pi / 6, 300}};
  for (const Case& c : cases) EXPECT_EQ(TextOrientation(c.Angle), c.Tenths) << c.Angle;
  // Converting NaN to an integer is undefined in C++, so it needs a result of its own, 0.
  EXPECT_EQ(TextOrientation(std::nan("")), 0);
}
