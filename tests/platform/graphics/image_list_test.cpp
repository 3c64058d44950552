/*
 * Checks the list that renders SVG icons to bitmaps and draws them on a canvas. Pictures are
 * rendered at logical size times scale but drawn at logical size. Some tests read pixels from real
 * bitmaps; another uses a recording canvas to see which drawing call the list chose.
 */
#include "platform/graphics/image_list.h"

#include <gtest/gtest.h>

#include "platform/files/file_system.h"
#include "platform/graphics/qt_image_list.h"
#include "platform/graphics/recording_canvas.h"

namespace {

const AnsiString Icons = AnsiString(SNEHOSTOPY_SOURCE_DATA) + "/icons/";
// The rectangle fills the whole view box, so at any size even the corner pixels must be red.
const char* const Square = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">
  <rect x="0" y="0" width="10" height="10" fill="#ff0000"/></svg>)";

}  // namespace

TEST(ImageList, RendersSvgAtSizeTimesScale) {
  TImageList list(16, 16, 2.0);
  EXPECT_TRUE(list.AddSvg(Square));
  ASSERT_EQ(list.Count(), 1);
  TBitmap image = list.Image(0);
  EXPECT_EQ(image.Width(), 32);
  EXPECT_EQ(image.Height(), 32);
  // The last pixel of the 32 x 32 picture; an icon rendered at 16 x 16 into the larger bitmap
  // would not reach it.
  EXPECT_EQ(image.Canvas().Pixel(31, 31), clRed);
  EXPECT_EQ(ImageListPixmap(list, 0).devicePixelRatio(), 2.0);
  EXPECT_TRUE(ImageListPixmap(list, 1).isNull());
}

TEST(ImageList, AFailedPictureKeepsItsPlace) {
  TImageList list(16, 16);
  EXPECT_FALSE(list.AddSvg("not svg"));
  EXPECT_FALSE(list.AddSvgFile(Icons + "no_such_icon.svg"));
  // The two failures hold places 0 and 1, so this picture gets index 2 and callers with fixed icon
  // numbers still find theirs.
  EXPECT_TRUE(list.AddSvg(Square));
  EXPECT_EQ(list.Count(), 3);
  TBitmap blank = list.Image(0);
  TBitmap onWhite(16, 16);
  // Drawing the blank over white shows its transparency: an opaque picture of another colour would
  // change the pixel.
  onWhite.Canvas().Draw(0, 0, blank);
  EXPECT_EQ(onWhite.Canvas().Pixel(8, 8), clWhite) << "transparent";
}

TEST(ImageList, DrawsAtItsLogicalSize) {
  TImageList normal(16, 16);
  normal.AddSvg(Square);
  TImageList dense(16, 16, 2.0);
  dense.AddSvg(Square);
  TRecordingCanvas canvas;
  normal.Draw(canvas, 5, 6, 0);
  dense.Draw(canvas, 5, 6, 0);
  normal.Draw(canvas, 5, 6, 7);  // outside the list: nothing
  ASSERT_EQ(canvas.Calls().size(), 2u);
  EXPECT_EQ(canvas.Calls()[0].Op, TCanvasOp::Draw);
  EXPECT_EQ(canvas.Calls()[0].Points[0], (TPoint{5, 6}));
  // The dense picture has 32 x 32 pixels, so it is stretched into 16 x 16 logical ones: 5 + 16 =
  // 21 and 6 + 16 = 22. The normal one fits as it is and needs only Draw.
  EXPECT_EQ(canvas.Calls()[1].Op, TCanvasOp::StretchDraw);
  EXPECT_EQ(canvas.Calls()[1].Rect, (TRect{5, 6, 21, 22}));

  TBitmap tile;
  dense.GetBitmap(0, tile);
  // GetBitmap returns the logical size, not the 32 pixels stored.
  EXPECT_EQ(tile.Width(), 16);
  EXPECT_EQ(tile.Canvas().Pixel(8, 8), clRed);
}

TEST(ImageList, DisabledPicturesAreGreyAndFaint) {
  TImageList list(16, 16);
  list.AddSvg(Square);
  TBitmap b(16, 16);
  list.Draw(b.Canvas(), 0, 0, 0, false);
  const TColor c = b.Canvas().Pixel(8, 8);
  EXPECT_EQ(GetRValue(c), GetGValue(c));
  EXPECT_EQ(GetGValue(c), GetBValue(c));
  // A grey g mixed evenly with white ends near (g + 255) / 2, so at about 127 or more however dark
  // g is.
  EXPECT_GT(GetRValue(c), 76) << "half transparent over white";
}

TEST(ImageList, MessageIconsRenderInTheirColours) {
  // OnSymbol is in pixels of the 50 x 50 rendering below, so changing that size means choosing
  // these points again.
  struct TCase {
    const char* File;
    TColor Background;
    TPoint OnSymbol;
  };
  for (const TCase& c : {TCase{"message_question.svg", clWhite, {25, 40}}, TCase{"message_warning.svg", clYellow, {25, 40}},
                         TCase{"message_error.svg", clMaroon, {25, 25}}, TCase{"message_information.svg", clBlue, {25, 30}}}) {
    TImageList list(50, 50);
    ASSERT_TRUE(list.AddSvgFile(Icons + c.File)) << c.File;
    TBitmap image = list.Image(0);
    EXPECT_EQ(image.Canvas().Pixel(45, 45), c.Background) << c.File;
    EXPECT_NE(image.Canvas().Pixel(c.OnSymbol.x, c.OnSymbol.y), c.Background) << c.File << ": the symbol is drawn";
  }
}

TEST(ImageList, ProgramDataLiesBesideTheProgram) {
  // This asks for the folder the program itself uses, not the source folder in Icons.
  EXPECT_TRUE(FileExists(ProgramIconFolder() + "message_question.svg")) << ProgramIconFolder();
}
