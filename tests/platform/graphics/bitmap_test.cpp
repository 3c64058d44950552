/*
 * Checks that a bitmap owns its pixels and keeps them through resizing, copying and a round trip
 * over a BMP file. Drawing and reading both go through the bitmap's canvas, so the tests also show
 * that the canvas follows the bitmap when its pixels are replaced.
 */
#include "platform/graphics/bitmap.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files/folders.h"

TEST(Bitmap, NewBitmapsAreWhiteAndSetSizeKeepsThePicture) {
  TBitmap b(4, 3);
  EXPECT_EQ(b.Width(), 4);
  EXPECT_EQ(b.Height(), 3);
  EXPECT_EQ(b.Canvas().Pixel(3, 2), clWhite);
  b.Canvas().SetPixel(1, 1, clRed);
  b.Canvas().Pen.Color = clBlue;
  b.SetSize(10, 8);
  EXPECT_EQ(b.Canvas().Pixel(1, 1), clRed);
  EXPECT_EQ(b.Canvas().Pixel(9, 7), clWhite);
  EXPECT_EQ(b.Canvas().Pen.Color, clBlue) << "the canvas keeps its pen";
  // Drawing after the resize must reach the new pixels, at a place that did not exist in the 4 x 3
  // picture.
  b.Canvas().SetPixel(9, 7, clGreen);
  EXPECT_EQ(b.Canvas().Pixel(9, 7), clGreen);
}

TEST(Bitmap, EmptyBitmapDrawsNothingAndDoesNotCrash) {
  TBitmap b;
  EXPECT_TRUE(b.Empty());
  b.Canvas().LineTo(10, 10);
  b.Canvas().TextOut(0, 0, "x");
  EXPECT_EQ(b.Canvas().Pixel(0, 0), clWhite);
  EXPECT_FALSE(b.SaveToFile(PrivateTempFolder() + "empty.bmp"));
}

TEST(Bitmap, CopiesHaveTheirOwnPixels) {
  TBitmap a(5, 5);
  a.Canvas().SetPixel(0, 0, clRed);  // painter active on a
  TBitmap b = a;
  // Drawn after the copy was made, so it must show in "a" alone until the assignment below.
  a.Canvas().SetPixel(1, 1, clBlue);
  EXPECT_EQ(b.Canvas().Pixel(0, 0), clRed);
  EXPECT_EQ(b.Canvas().Pixel(1, 1), clWhite);
  b = a;
  EXPECT_EQ(b.Canvas().Pixel(1, 1), clBlue);
}

TEST(Bitmap, BmpSavesAndLoadsBack) {
  TBitmap a(6, 4);
  // The last column and row with three different channel values would expose a flipped picture or
  // swapped colours.
  a.Canvas().SetPixel(5, 3, RGB(1, 2, 3));
  const AnsiString path = PrivateTempFolder() + "back.bmp";
  ASSERT_TRUE(a.SaveToFile(path));
  TBitmap b;
  ASSERT_TRUE(b.LoadFromFile(path));
  EXPECT_EQ(b.Width(), 6);
  EXPECT_EQ(b.Height(), 4);
  EXPECT_EQ(b.Canvas().Pixel(5, 3), RGB(1, 2, 3));
  EXPECT_FALSE(b.LoadFromFile(PrivateTempFolder() + "missing.bmp"));
  EXPECT_EQ(b.Width(), 6) << "a failed load leaves the bitmap";
  EXPECT_FALSE(a.SaveToFile(PrivateTempFolder() + "no/such/folder/x.bmp"));
}
