// The two pictures of a map: the close-up and the whole map at the map's shape.

#include "output/generators/map_pictures.h"

#include <gtest/gtest.h>

#include "platform/graphics/canvas.h"
#include "platform/graphics/image_list.h"
#include "platform/graphics/jpeg.h"
#include "preferences/preference_values.h"
#include "regions/region.h"
#include "tests/output/test_icons.h"
#include "tests/platform/files/scratch_folder.h"
#include "tests/support/region_builder.h"

namespace {

TEST(RegionPictureHeight, FollowsTheMapsShapeAndSquaresAMapWithoutWidth) {
  const struct {
    double north, south, east, west;
    int height;
  } cases[] = {
      {49.2, 49.0, 16.1, 16.0, 1890},  // twice as tall as wide
      {49.1, 49.0, 16.2, 16.0, 472},   // 0.1 x 1.5 / 0.2 x 630 = 472.5
      {49.0, 49.0, 16.0, 16.0, 630},   // one place
      {49.5, 49.0, 16.0, 16.0, 630},   // one meridian
      {49.0, 49.0, 16.5, 16.0, 1},     // one parallel
      {50.0, 49.0, 16.001, 16.0, MaxRegionPictureHeight},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RegionPictureHeight(c.north, c.south, c.east, c.west), c.height) << c.north << " " << c.east;
}

// Takes the top left pixel as background and looks at every third pixel both ways, so a mark lying
// wholly between the samples is not noticed.
bool HasDrawing(TBitmap& picture) {
  TCanvas& canvas = picture.Canvas();
  const TColor background = canvas.Pixel(0, 0);
  for (int y = 0; y < picture.Height(); y += 3) {
    for (int x = 0; x < picture.Width(); x += 3) {
      if (canvas.Pixel(x, y) != background) return true;
    }
  }
  return false;
}

class MapPictures : public ::testing::Test {
 protected:
  MapPictures() { FillTestIcons(icons, 100); }
  void Draw() {
    // The ways are added by place numbers, so the references have to be linked before anything is
    // drawn.
    map.LinkReferences(nullptr, 0);
    DrawMapPictures({&map, nullptr, &icons, &settings, 1.0, nullptr}, closeUp, wholeMap);
  }
  TOblast map;
  TBitmap closeUp;
  TBitmap wholeMap;
  TNastaveni settings;
  TImageList icons{16, 16};
  TScratchFolder dir;
};

TEST_F(MapPictures, AMapTwiceAsTallAsWideGivesASquareAndA630By1890Picture) {
  AddTestPlace(map, 1, "Jih", 16.0, 49.0);
  AddTestPlace(map, 2, "Sever", 16.1, 49.2);
  AddTestPlace(map, 3, "Stred", 16.05, 49.1);
  AddTestWay(map, 1, 1, 3);
  AddTestWay(map, 2, 3, 2);
  Draw();
  EXPECT_EQ(closeUp.Width(), 630);
  EXPECT_EQ(closeUp.Height(), 630);
  EXPECT_EQ(wholeMap.Width(), 630);
  EXPECT_EQ(wholeMap.Height(), 1890);
  EXPECT_TRUE(HasDrawing(closeUp));
  EXPECT_TRUE(HasDrawing(wholeMap));

  std::vector<AnsiString> failed;
  // The folder "out" does not exist yet, so the writing has to create it.
  WriteMapPictures(closeUp, dir / "out/map105.jpg", wholeMap, dir / "out/obl105.jpg", failed);
  EXPECT_TRUE(failed.empty());
  TBitmap read;
  LoadJpegFile(dir / "out/obl105.jpg", read);
  EXPECT_EQ(read.Height(), 1890);
  // A folder that cannot be made is reported, file by file.
  WriteNative(dir / "blocked", "");
  // "blocked" is an ordinary file, so no folder of that name can be made and both paths are
  // reported in order.
  WriteMapPictures(closeUp, dir / "blocked/a.jpg", wholeMap, dir / "blocked/b.jpg", failed);
  EXPECT_EQ(failed, (std::vector<AnsiString>{dir / "blocked/a.jpg", dir / "blocked/b.jpg"}));
}

// One place spans no width and no height, and the picture still comes out square.
TEST_F(MapPictures, AMapOfOnePlaceGetsTwoSquarePictures) {
  AddTestPlace(map, 1, "Samota", 16.0, 49.0);
  Draw();
  EXPECT_EQ(wholeMap.Width(), 630);
  EXPECT_EQ(wholeMap.Height(), 630);
}

}  // namespace
