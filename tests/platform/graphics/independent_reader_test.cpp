// Our JPEG and BMP files as other programs read them: djpeg and cjpeg of libjpeg-turbo-progs.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/files/folders.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/jpeg.h"

namespace {

// Pixels are stored row by row from the top, three bytes each and without padding: (8, 6) in a
// picture 40 wide starts at byte (6 * 40 + 8) * 3 = 744. At does no range check.
struct TPpm {
  int Width = 0;
  int Height = 0;
  std::string Pixels;  // RGB bytes
  TColor At(int x, int y) const {
    const size_t i = static_cast<size_t>((y * Width + x) * 3);
    // Where char is signed, a byte of 200 would otherwise turn into -56.
    return RGB(static_cast<unsigned char>(Pixels[i]), static_cast<unsigned char>(Pixels[i + 1]),
               static_cast<unsigned char>(Pixels[i + 2]));
  }
};

// A binary PPM (P6, maxval 255) as djpeg writes it.
bool ReadPpm(const std::string& path, TPpm& ppm) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int maxval = 0;
  if (!(in >> magic >> ppm.Width >> ppm.Height >> maxval) || magic != "P6" || maxval != 255) return false;
  // Takes the single whitespace character after maxval. Pixel bytes start right behind it, so
  // skipping more with >> could swallow pixels that look like spaces.
  in.get();
  ppm.Pixels.resize(static_cast<size_t>(ppm.Width * ppm.Height * 3));
  // A file with too few pixel bytes makes read fail, so a truncated picture returns false.
  return static_cast<bool>(in.read(ppm.Pixels.data(), static_cast<std::streamsize>(ppm.Pixels.size())));
}

// The command goes through the shell, hence the quotes around file names at the callers. A program
// that is not installed gives a nonzero status and fails the test.
int RunCommand(const std::string& command) { return std::system(command.c_str()); }

// Red on the left, blue on the right, then green over the bottom third of both. No two halves are
// alike, so a mirrored or upside-down picture is noticed.
TBitmap Picture() {
  TBitmap b(40, 30);
  b.Canvas().Brush.Color = RGB(200, 40, 40);
  b.Canvas().FillRect({0, 0, 20, 30});
  b.Canvas().Brush.Color = RGB(40, 60, 190);
  b.Canvas().FillRect({20, 0, 40, 30});
  b.Canvas().Brush.Color = RGB(30, 180, 50);
  b.Canvas().FillRect({0, 20, 40, 30});
  return b;
}

bool Near(TColor a, TColor b, int tolerance) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

// The picture of Picture() as read back: its size, the blocks and their colours, the rows the
// right way up and the channels in the right order.
void ExpectPicture(const TPpm& ppm, int tolerance) {
  EXPECT_EQ(ppm.Width, 40);
  EXPECT_EQ(ppm.Height, 30);
  // The sample points lie away from the block edges, where JPEG blurs colours. Upside down, row 6
  // would show row 23, which is green.
  EXPECT_TRUE(Near(ppm.At(8, 6), RGB(200, 40, 40), tolerance));
  EXPECT_TRUE(Near(ppm.At(32, 6), RGB(40, 60, 190), tolerance));
  EXPECT_TRUE(Near(ppm.At(20, 27), RGB(30, 180, 50), tolerance));
}

}  // namespace

TEST(IndependentReader, DjpegReadsOurJpeg) {
  const std::string dir = PrivateTempFolder();
  ASSERT_TRUE(SaveJpegFile(Picture(), dir + "ours.jpg", 95));
  ASSERT_EQ(RunCommand("djpeg -pnm -outfile '" + dir + "ours.ppm' '" + dir + "ours.jpg'"), 0) << "djpeg (libjpeg-turbo-progs)";
  TPpm ppm;
  ASSERT_TRUE(ReadPpm(dir + "ours.ppm", ppm));
  ExpectPicture(ppm, 8);
}

TEST(IndependentReader, CjpegReadsOurBmp) {
  const std::string dir = PrivateTempFolder();
  ASSERT_TRUE(Picture().SaveToFile(dir + "ours.bmp"));
  // cjpeg proves that the BMP is readable but writes JPEG, so djpeg has to turn the result into
  // PPM. Quality 100 keeps the added loss small, which allows the tighter tolerance.
  ASSERT_EQ(RunCommand("cjpeg -quality 100 -outfile '" + dir + "bmp.jpg' '" + dir + "ours.bmp'"), 0) << "cjpeg reads BMP";
  ASSERT_EQ(RunCommand("djpeg -pnm -outfile '" + dir + "bmp.ppm' '" + dir + "bmp.jpg'"), 0);
  TPpm ppm;
  ASSERT_TRUE(ReadPpm(dir + "bmp.ppm", ppm));
  ExpectPicture(ppm, 6);
}
