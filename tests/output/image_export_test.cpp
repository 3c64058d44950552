/*
 * Checks how a route's map, profile and statistics become pictures and how the pictures reach
 * files. The fixture gathers one set of sources, and Renderer() joins it with the scales as they
 * stand at that moment, so a test sets its scales first and renders afterwards. The render calls
 * fill the bitmaps image and strip, which are reused from call to call. Placement tests compare
 * pixels between the two, and file tests read the written pictures back. Scale tables, margins and
 * file endings are checked without a route.
 */
#include "output/image_export.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "model/place.h"
#include "model/way.h"
#include "platform/graphics/jpeg.h"
#include "platform/ui/progress_bar.h"
#include "tests/output/route_page_fixture.h"

namespace {

TEST(ImageExportScales, ListItemsAndTheirPixelSizes) {
  EXPECT_EQ(ScaleItemText(0), "auto");
  EXPECT_EQ(ScaleItemText(1000), "1 : 1.000");
  EXPECT_EQ(ScaleItemText(100000), "1 : 100.000");
  EXPECT_EQ(ScaleItemText(1000000), "1 : 1.000.000");
  // Index 0 is the automatic scale and has no fixed size, so it gives 0. Index 10 lies past the
  // end of the table and gives 0 as well.
  EXPECT_DOUBLE_EQ(ProfileKmPerPixel(0), 0);
  EXPECT_DOUBLE_EQ(ProfileKmPerPixel(1), 0.0028);
  EXPECT_DOUBLE_EQ(ProfileKmPerPixel(5), 0.028);
  EXPECT_DOUBLE_EQ(ProfileKmPerPixel(9), 0.28);
  EXPECT_DOUBLE_EQ(ProfileKmPerPixel(10), 0);
  EXPECT_DOUBLE_EQ(ProfileMetresPerPixel(4), 2.1);
  EXPECT_DOUBLE_EQ(ProfileMetresPerPixel(9), 28);
  // The margin is 40 pixels at 100 percent, scaled and rounded to the nearest: 104 gives 41.6 and
  // so 42, 111 gives 44.4 and so 44.
  const struct {
    int enlargement, margin;
  } margins[] = {{100, 40}, {110, 44}, {150, 60}, {300, 120}, {104, 42}, {111, 44}, {10, 4}, {26, 10}};
  for (const auto& c : margins) EXPECT_EQ(ProfileMargin(c.enlargement), c.margin) << c.enlargement;
}

TEST(ImageExportFiles, TheEndingChoosesTheFormat) {
  const struct {
    const char* chosen;
    const char* written;
    bool jpeg;
  } cases[] = {
      {"a.jpg", "a.jpg", true},      {"a.JPG", "a.JPG", true},          {"a.bmp", "a.bmp", false},
      {"a.BMP", "a.BMP", false},     {"a.png", "a.png.bmp", false},     {"a", "a.bmp", false},
      {"a.jpeg", "a.jpeg.bmp", false}, {"jpg", "jpg.bmp", false},
  };
  // An ending that is not .jpg or .bmp is kept and .bmp is added, so a.jpeg becomes a.jpeg.bmp.
  // The name "jpg" has no dot and therefore counts as having no ending.
  for (const auto& c : cases) {
    const TImageFile file = ImageFileFor(c.chosen);
    EXPECT_EQ(file.FileName, c.written) << c.chosen;
    EXPECT_EQ(file.Jpeg, c.jpeg) << c.chosen;
  }
}

class ImageExportTest : public RoutePageTest {
 protected:
  ImageExportTest() {
    sources.Route = route.get();
    sources.Region = &map;
    sources.Icons = &icons;
    sources.Settings = &settings;
    sources.Progress = &progress;
    progress.SetRange(0, 100);
  }
  // Builds a new renderer for each call, so a scale changed between two calls takes effect in the
  // second.
  TImageExportRenderer Renderer() const { return TImageExportRenderer(sources, scales); }

  TImageExportSources sources;
  TImageExportScales scales;
  TProgressBar progress;
  TBitmap image;
  TBitmap strip;
};

TEST_F(ImageExportTest, AnAutomaticProfileTakesTheRequestedSizeAFixedOneTheRouteLength) {
  ASSERT_TRUE(Renderer().RenderProfile(image, 600, 200, true, 100, true));
  EXPECT_EQ(image.Width(), 600);
  EXPECT_EQ(image.Height(), 200);
  // 12 km at 0.028 km per pixel: about 429 columns and the frame of 40, whatever was asked.
  const std::vector<TUzel*> places(route->Places->begin(), route->Places->end());
  const std::vector<THrana*> ways(route->Ways->begin(), route->Ways->end());
  // Places and ways were copied into vectors first, because the loop rebuilds this same route from
  // them.
  route->Start(places[0]);
  for (size_t i = 0; i < ways.size(); ++i) {
    // Three ways of 4 km each make the 12 km used in the widths below.
    ways[i]->Length = 4;
    route->AppendLeg(ways[i], places[i + 1]);
  }
  // Index 5 is 0.028 km per pixel, and 12 / 0.028 is about 429 columns.
  scales.ProfileScaleX = 5;
  ASSERT_TRUE(Renderer().RenderProfile(image, 1000, 200, true, 100, true));
  EXPECT_NEAR(image.Width(), 40 + 429, 2);
  EXPECT_EQ(image.Height(), 200);
  // Enlarged by half: the frame is 60.
  scales.ProfileEnlargement = 150;
  ASSERT_TRUE(Renderer().RenderProfile(image, 1000, 200, true, 100, true));
  // The enlargement widens the frame from 40 to 60 but leaves the 429 columns of the route alone,
  // as the scale is fixed.
  EXPECT_NEAR(image.Width(), 60 + 429, 2);
}

TEST_F(ImageExportTest, SizesBelowTheMinimumDrawNothing) {
  // An unusual size serves as a mark: if it is still there at the end, none of the refused calls
  // touched the picture.
  image = TBitmap(321, 123);
  EXPECT_FALSE(Renderer().RenderProfile(image, 99, 200, true, 100, true));
  EXPECT_FALSE(Renderer().RenderMap(image, 0, 0, 600, 99));
  EXPECT_FALSE(Renderer().RenderMapAndProfile(image, strip, 199, 600, 100, ssBottom));
  EXPECT_FALSE(Renderer().RenderMapAndProfile(image, strip, 600, 600, 99, ssBottom));
  // The sizes are large enough here; the call is refused because no side is chosen for the strip.
  EXPECT_FALSE(Renderer().RenderMapAndProfile(image, strip, 600, 600, 200, ssNone));
  EXPECT_FALSE(Renderer().RenderSpeedProfile(image, 600, 200, true, 100, true));  // no track
  EXPECT_EQ(image.Width(), 321);
  EXPECT_EQ(image.Height(), 123);
}

TEST_F(ImageExportTest, TheMapTakesItsPlaceBesideTheOffset) {
  ASSERT_TRUE(Renderer().RenderMap(image, 30, 40, 600, 500));
  // The offset is added to the requested size: 30 + 600 across and 40 + 500 down.
  EXPECT_EQ(image.Width(), 630);
  EXPECT_EQ(image.Height(), 540);
}

// The strip on the right is turned a quarter clockwise: its first column becomes the top row
// of the strip's place, its top row the picture's rightmost column.
TEST_F(ImageExportTest, AStripOnTheRightIsTurnedAQuarterClockwise) {
  ASSERT_TRUE(Renderer().RenderMapAndProfile(image, strip, 800, 600, 200, ssRight));
  ASSERT_EQ(image.Width(), 800);
  ASSERT_EQ(image.Height(), 600);
  // The strip is drawn lying down and turned afterwards, so its width is the picture's height of
  // 600.
  ASSERT_EQ(strip.Width(), 600);
  ASSERT_EQ(strip.Height(), 200);
  // Steps of 7 and 11 sample the whole strip without reading all 120,000 pixels.
  for (int row = 0; row < 200; row += 7)
    for (int col = 0; col < 600; col += 11)
      ASSERT_EQ(image.Canvas().Pixel(799 - row, col), strip.Canvas().Pixel(col, row)) << col << "," << row;
  // The progress bar is back at its start once the picture is done.
  EXPECT_EQ(progress.Position(), 0);
}

TEST_F(ImageExportTest, StripsAboveBelowAndLeftSitInTheirPlaces) {
  ASSERT_TRUE(Renderer().RenderMapAndProfile(image, strip, 700, 500, 150, ssBottom));
  EXPECT_EQ(image.Width(), 700);
  EXPECT_EQ(image.Height(), 500);
  // The strip begins at 500 - 150 = 350; its middle row, 75, therefore lies in picture row 425.
  for (int x = 0; x < 700; x += 13)
    ASSERT_EQ(image.Canvas().Pixel(x, 350 + 75), strip.Canvas().Pixel(x, 75)) << x;
  ASSERT_TRUE(Renderer().RenderMapAndProfile(image, strip, 700, 500, 150, ssTop));
  EXPECT_EQ(image.Height(), 500);
  for (int x = 0; x < 700; x += 13) ASSERT_EQ(image.Canvas().Pixel(x, 75), strip.Canvas().Pixel(x, 75)) << x;
  ASSERT_TRUE(Renderer().RenderMapAndProfile(image, strip, 700, 500, 150, ssLeft));
  EXPECT_EQ(image.Width(), 700);
  // The left strip is turned the same way as a right one: its top row lies at column 149, next to
  // the map, so row 20 is at column 129.
  for (int col = 0; col < 500; col += 13)
    ASSERT_EQ(image.Canvas().Pixel(149 - 20, col), strip.Canvas().Pixel(col, 20)) << col;
}

// Fixed scales make the strip as long as the route needs; it is cut to its place and
// nothing is written beside the picture.
TEST_F(ImageExportTest, AStripLargerThanItsPlaceIsCut) {
  // Index 1 is the finest fixed scale, which makes the strip far longer than any side of the 400 x
  // 300 picture.
  scales.ProfileScaleX = 1;
  scales.ProfileScaleY = 1;
  for (TStripSide side : {ssTop, ssBottom, ssLeft, ssRight}) {
    ASSERT_TRUE(Renderer().RenderMapAndProfile(image, strip, 400, 300, 100, side)) << side;
    // The strip bitmap itself keeps its full length; only the part copied into the picture is cut.
    EXPECT_GT(strip.Width(), 1000) << side;
    EXPECT_EQ(image.Width(), 400) << side;
    EXPECT_EQ(image.Height(), 300) << side;
  }
  // The map on the left of a right strip keeps its pixels.
  ASSERT_TRUE(Renderer().RenderMap(strip, 0, 0, 300, 300));
  // The strip takes 100 of the 400 columns, which leaves the map 300 x 300, the size of the
  // separate map drawn for comparison.
  ASSERT_TRUE(Renderer().RenderMapAndProfile(image, strip, 400, 300, 100, ssRight));
  TBitmap map;
  ASSERT_TRUE(Renderer().RenderMap(map, 0, 0, 300, 300));
  for (int x = 0; x < 300; x += 17)
    for (int y = 0; y < 300; y += 17) ASSERT_EQ(image.Canvas().Pixel(x, y), map.Canvas().Pixel(x, y)) << x << "," << y;
}

TEST_F(ImageExportTest, TheStatisticsTableHasARowPerStatistic) {
  while (statistics.Count() < 14) statistics.Add()->Caption = "x";
  while (statistics.Count() > 14) statistics.Delete(statistics.Count() - 1);
  TFont font;
  font.Name = "Arial";
  ASSERT_TRUE(TImageExportRenderer::RenderStatistics(image, statistics, 600, 20, font, clWhite));
  EXPECT_EQ(image.Width(), 600);
  // Fourteen rows of 20 pixels give 280.
  EXPECT_EQ(image.Height(), 280);
  statistics.Clear();
  // Without rows the table would have no height, so the call refuses it.
  EXPECT_FALSE(TImageExportRenderer::RenderStatistics(image, statistics, 600, 20, font, clWhite));
}

TEST_F(ImageExportTest, PicturesAreWrittenAsJpegOrBitmapAndFailuresReported) {
  ASSERT_TRUE(Renderer().RenderMap(image, 0, 0, 300, 200));
  const TImageFile jpeg = ImageFileFor(dir / "mapa.JPG");
  ASSERT_TRUE(WriteImageFile(jpeg, image, 80));
  // A separate decoder has to accept the file too, so that a shared mistake in the program's own
  // writer and reader cannot hide. The test needs djpeg on the path.
  const std::string check = "djpeg -bmp -outfile " + std::string(dir / "check.bmp") + " " + jpeg.FileName;
  ASSERT_EQ(std::system(check.c_str()), 0);
  TBitmap decoded;
  LoadJpegFile(jpeg.FileName, decoded);
  EXPECT_EQ(decoded.Width(), 300);
  EXPECT_EQ(decoded.Height(), 200);

  const TImageFile bmp = ImageFileFor(dir / "mapa.png");
  ASSERT_TRUE(WriteImageFile(bmp, image, 80));
  TBitmap loaded;
  ASSERT_TRUE(loaded.LoadFromFile(dir / "mapa.png.bmp"));
  // A bitmap loses nothing, so the pixels must match exactly; for the JPEG above only the size can
  // be compared.
  for (int x = 0; x < 300; x += 7)
    for (int y = 0; y < 200; y += 7) ASSERT_EQ(loaded.Canvas().Pixel(x, y), image.Canvas().Pixel(x, y));

  EXPECT_FALSE(WriteImageFile(ImageFileFor(dir / "missing/mapa.jpg"), image, 80));
  EXPECT_FALSE(WriteImageFile(ImageFileFor(dir / "missing/mapa.bmp"), image, 80));
  EXPECT_FALSE(WriteImageFile(ImageFileFor(dir / "empty.bmp"), TBitmap(), 80));
  // The empty bitmap is refused without leaving an empty file behind.
  EXPECT_FALSE(std::filesystem::exists(std::string(dir / "empty.bmp")));
}

}  // namespace
