/*
 * Checks JPEG encoding and decoding in memory and through files. Most tests encode a bitmap of
 * plain colours, decode it and compare pixels within a tolerance, since JPEG is lossy. Grey and
 * CMYK inputs are written directly with libjpeg, and broken inputs must throw and leave the target
 * bitmap as it was. The last tests cover fitting a photo into a box and decoding at a reduced
 * size.
 */
#include "platform/graphics/jpeg.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <string>
#include <vector>

#include "platform/files/folders.h"

namespace {

// Four blocks of plain colour: red, green, blue, grey.
TBitmap Blocks() {
  TBitmap b(64, 48);
  const TColor colours[] = {RGB(220, 30, 30), RGB(30, 200, 40), RGB(20, 40, 210), RGB(128, 128, 128)};
  for (int i = 0; i < 4; ++i) {
    b.Canvas().Brush.Color = colours[i];
    // i % 2 picks the column and i / 2 the row: i = 3 gives the grey block from (32, 24) to (64,
    // 48).
    b.Canvas().FillRect({(i % 2) * 32, (i / 2) * 24, (i % 2) * 32 + 32, (i / 2) * 24 + 24});
  }
  return b;
}

bool Near(TColor a, TColor b, int tolerance) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

// A JPEG written straight through libjpeg with the given colour space and pixel bytes.
std::string Compress(J_COLOR_SPACE space, int components, int width, int height, const std::vector<unsigned char>& pixels) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  // The error handler must be in place before jpeg_create_compress, which already reports through
  // it. The standard one ends the process on a fatal error.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // Given a null buffer and size 0, libjpeg allocates the memory itself and the caller has to free
  // it.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = components;
  info.in_color_space = space;
  // The defaults depend on in_color_space, so that is set before; they also reset the quality, so
  // that is set after.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 100, TRUE);
  jpeg_start_compress(&info, TRUE);
  for (int y = 0; y < height; ++y) {
    // libjpeg's row type is not const, but compressing only reads the pixels.
    JSAMPROW row = const_cast<JSAMPROW>(pixels.data() + static_cast<size_t>(y * width * components));
    jpeg_write_scanlines(&info, &row, 1);
  }
  // Finishing flushes the last bytes and sets the final buffer and size, so neither may be read
  // earlier.
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::string out(reinterpret_cast<const char*>(buffer), size);
  std::free(buffer);
  return out;
}

}  // namespace

TEST(Jpeg, EncodesAndDecodesAPicture) {
  const TBitmap blocks = Blocks();
  const std::string bytes = EncodeJpeg(blocks, 95);
  ASSERT_GT(bytes.size(), 100u);
  // FF D8 opens every JPEG file. Without the cast a signed char would compare as -1.
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);
  EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xD8);
  TBitmap decoded;
  DecodeJpeg(bytes, decoded);
  ASSERT_EQ(decoded.Width(), 64);
  ASSERT_EQ(decoded.Height(), 48);
  // The source is const, so its pixels are read through a copy.
  TBitmap original = blocks;
  // The centres of the four 32 x 24 blocks, far from edges where neighbouring colours bleed into
  // each other.
  for (TPoint p : {TPoint{16, 12}, TPoint{48, 12}, TPoint{16, 36}, TPoint{48, 36}})
    EXPECT_TRUE(Near(decoded.Canvas().Pixel(p.x, p.y), original.Canvas().Pixel(p.x, p.y), 6)) << p.x << "," << p.y;
}

TEST(Jpeg, LowerQualityGivesFewerBytes) {
  TBitmap b(64, 64);
  // Every pixel differs from its neighbours, which gives the lower quality detail to throw away.
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) b.Canvas().SetPixel(x, y, RGB(x * 4, y * 4, (x * y) % 256));
  EXPECT_LT(EncodeJpeg(b, 10).size(), EncodeJpeg(b, 95).size());
  EXPECT_EQ(EncodeJpeg(b, 0), EncodeJpeg(b, 1)) << "quality is clamped to 1..100";
}

TEST(Jpeg, RejectsWhatIsNotAPictureAndLeavesTheBitmap) {
  TBitmap b(3, 3);
  const std::string good = EncodeJpeg(Blocks());
  // Nothing at all, plain text, and a real JPEG cut off inside its header.
  for (const std::string& bad : {std::string(), std::string("not a jpeg at all"), good.substr(0, 20)}) {
    EXPECT_THROW(DecodeJpeg(bad, b), EJPEGError) << bad.size();
    EXPECT_EQ(b.Width(), 3);
  }
  EXPECT_THROW(LoadJpegFile(PrivateTempFolder() + "missing.jpg", b), EJPEGError);
  EXPECT_THROW(EncodeJpeg(TBitmap()), EJPEGError);
  // Saving reports an empty bitmap by returning false, where encoding throws.
  EXPECT_FALSE(SaveJpegFile(TBitmap(), PrivateTempFolder() + "empty.jpg"));
}

TEST(Jpeg, RejectsAHeaderThatDeclaresAHugePicture) {
  std::string bytes = EncodeJpeg(TBitmap(8, 8));
  // FF C0 starts the frame header of a baseline JPEG. Two marker bytes, two of length and one of
  // precision put the height at sof + 5 and the width at sof + 7.
  const size_t sof = bytes.find("\xFF\xC0");
  ASSERT_NE(sof, std::string::npos);
  // Height and width follow the length and precision: 65535 x 65535 pixels.
  for (size_t i = sof + 5; i < sof + 9; ++i) bytes[i] = '\xFF';
  TBitmap b;
  // The declared size is 4294836225 pixels, more than a 32-bit int holds, although the file is
  // tiny. It has to be refused by its header.
  EXPECT_THROW(DecodeJpeg(bytes, b), EJPEGError);
}

TEST(Jpeg, DecodesGreyAndAdobeCmykPictures) {
  TBitmap b;
  DecodeJpeg(Compress(JCS_GRAYSCALE, 1, 8, 8, std::vector<unsigned char>(64, 100)), b);
  EXPECT_TRUE(Near(b.Canvas().Pixel(3, 3), RGB(100, 100, 100), 2));

  // Adobe's CMYK is stored inverted: red (C 0, M 255, Y 255, K 0) is written 255, 0, 0, 255.
  std::vector<unsigned char> red;
  for (int i = 0; i < 64; ++i) red.insert(red.end(), {255, 0, 0, 255});
  // libjpeg's defaults for CMYK write the Adobe marker, by which a decoder can recognise such
  // files.
  DecodeJpeg(Compress(JCS_CMYK, 4, 8, 8, red), b);
  EXPECT_TRUE(Near(b.Canvas().Pixel(3, 3), RGB(255, 0, 0), 3)) << std::hex << b.Canvas().Pixel(3, 3);
}

TEST(Jpeg, FileRoundTrip) {
  const AnsiString path = PrivateTempFolder() + "round.jpg";
  ASSERT_TRUE(SaveJpegFile(Blocks(), path, 90));
  TBitmap b;
  LoadJpegFile(path, b);
  EXPECT_EQ(b.Width(), 64);
  EXPECT_TRUE(Near(b.Canvas().Pixel(16, 12), RGB(220, 30, 30), 8));
}

TEST(Jpeg, APhotoFitsIntoABox) {
  // A landscape photo 200 x 100 in a box of 100 x 100: 100 x 50, centred at (0, 25).
  TBitmap photo(200, 100);
  photo.Canvas().Brush.Color = RGB(200, 30, 30);
  photo.Canvas().FillRect({0, 0, 100, 100});
  photo.Canvas().Brush.Color = RGB(30, 30, 200);
  photo.Canvas().FillRect({100, 0, 200, 100});
  TBitmap decoded;
  DecodeJpeg(EncodeJpeg(photo, 90), decoded);
  TBitmap box(100, 100);
  // The target is worked out by hand: 200 x 100 halves to 100 x 50, and (100 - 50) / 2 = 25 rows
  // stay free above and below. The bottom edge 75 is exclusive, so row 74 is the photo's last.
  box.Canvas().StretchDraw({0, 25, 100, 75}, decoded);
  EXPECT_TRUE(Near(box.Canvas().Pixel(25, 50), RGB(200, 30, 30), 10));
  EXPECT_TRUE(Near(box.Canvas().Pixel(75, 50), RGB(30, 30, 200), 10));
  EXPECT_TRUE(Near(box.Canvas().Pixel(25, 25), RGB(200, 30, 30), 12)) << "the photo reaches its top";
  EXPECT_EQ(box.Canvas().Pixel(25, 24), clWhite);
  EXPECT_EQ(box.Canvas().Pixel(25, 75), clWhite);
}

// A thumbnail decodes at the largest reduction that still fills its fitted size.
TEST(Jpeg, DecodesForABoxAtAReducedScaleNeverSmallerThanShown) {
  const std::string bytes = EncodeJpeg(TBitmap(800, 600), 80);
  struct TCase {
    int BoxWidth, BoxHeight, Width, Height;
  };
  // The reductions are 1, 1/2, 1/4 and 1/8. A box of 150 shows 800 x 600 as 150 x 112; 1/8 gives
  // only 100 x 75, so 1/4 is taken. A box of 500 x 600 needs a width of 500, more than the 400 of
  // one half, so the full size stays. A zero box means no reduction, and a larger box never
  // enlarges.
  const TCase cases[] = {{100, 100, 100, 75}, {150, 150, 200, 150}, {400, 400, 400, 300},
                         {500, 600, 800, 600}, {0, 0, 800, 600}, {1000, 1000, 800, 600}};
  for (const TCase& c : cases) {
    TBitmap decoded;
    DecodeJpegForBox(bytes, decoded, c.BoxWidth, c.BoxHeight);
    EXPECT_EQ(decoded.Width(), c.Width) << c.BoxWidth;
    EXPECT_EQ(decoded.Height(), c.Height) << c.BoxWidth;
  }
}
