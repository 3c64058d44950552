// The place and way bubbles filled from the sample region: window kind, the sizes the layout
// gives, and offscreen screenshots beside the test program to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <iostream>

#include "mapview/pictograms.h"
#include "mapview/ui/object_bubble_window.h"
#include "mapview/ui/place_bubble_window.h"
#include "mapview/ui/region_bubble_window.h"
#include "mapview/ui/way_bubble_window.h"
#include "model/constants.h"
#include "model/map_object.h"
#include "model/map_object_list.h"
#include "model/media_list.h"
#include "model/place.h"
#include "model/place_list.h"
#include "model/way.h"
#include "model/way_list.h"
#include "regions/region.h"
#include "tools/region_generator.h"

namespace {

// The region, the pictograms and the names are built once and shared by the tests, so whatever a
// test writes into the region stays there for the tests after it.
class BubbleWindows : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // release() hands the region over to the raw static pointer, so TearDownTestSuite has to
    // delete it.
    region = GenerateSampleRegion(SampleRegionSeed).release();
    icons = new TImageList(PictogramSize, PictogramSize);
    AddPictograms(*icons);
    names.FillFromFile("/nonexistent-language-file.ini");
  }
  static void TearDownTestSuite() {
    delete region;
    delete icons;
  }
  // The screens override is static and outlives the bubble, so it is cleared after each test;
  // otherwise the screens of one test would decide where the next one's bubbles go.
  void TearDown() override { TBubbleWindow::SetScreensOverride({}); }

  static TUzel* PlaceWithPhoto() {
    for (TUzel* place : *region->Places)
      if (place->Media->PhotoCount() > 0 && !place->Name.empty()) return place;
    return nullptr;
  }
  // Asks for at least two hiking or ski codes together and a trail number, so that the bubble has
  // several marking icons to lay out. Returns null when no way qualifies, which the caller must
  // check.
  static THrana* WayWithMarkings() {
    for (THrana* way : *region->Ways)
      if (way->HikingCodes->Count() + way->SkiCodes->Count() >= 2 && !way->TrailNumbers.empty()) return way;
    return nullptr;
  }

  // The bubble as it lies on the screen, corners see-through.
  static QImage Shot(QWidget& bubble, const char* name) {
    // Pending show and paint events have to run before the window is grabbed.
    QApplication::processEvents();
    const QImage shot = bubble.grab().toImage();
    const QString file = QDir::current().absoluteFilePath(name);
    EXPECT_TRUE(shot.save(file, "PNG"));
    std::cout << "Screenshot: " << file.toStdString() << std::endl;
    return shot;
  }
  // The corner pixels must be fully transparent. The pixel 3 below the top edge at half the width
  // must be opaque and light, which a black background would fail.
  static void ExpectRoundedBubble(const QImage& shot) {
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(qAlpha(shot.pixel(0, 0)), 0) << "the corner is not see-through";
    EXPECT_EQ(qAlpha(shot.pixel(shot.width() - 1, shot.height() - 1)), 0);
    const QRgb inside = shot.pixel(shot.width() / 2, 3);
    EXPECT_EQ(qAlpha(inside), 255);
    EXPECT_GT(qRed(inside), 200) << "no black box";
  }

  static TOblast* region;
  static TImageList* icons;
  static TNazvyKonstant names;
};

TOblast* BubbleWindows::region = nullptr;
TImageList* BubbleWindows::icons = nullptr;
TNazvyKonstant BubbleWindows::names;

// The fixture's helper of the same name stays callable, as gtest names the test's class
// BubbleWindows_PlaceWithPhoto_Test.
TEST_F(BubbleWindows, PlaceWithPhoto) {
  TUzel* place = PlaceWithPhoto();
  ASSERT_NE(place, nullptr);
  place->BriefNote = "Kruhov\xFD rozhled";
  TFBublinaUzlu bubble;
  // The bubble has to float above the map without a frame and without taking the keyboard focus
  // from the window in use.
  EXPECT_TRUE(bubble.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(bubble.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(bubble.windowFlags() & Qt::WindowDoesNotAcceptFocus);
  EXPECT_TRUE(bubble.testAttribute(Qt::WA_ShowWithoutActivating));
  EXPECT_EQ(bubble.DistanceCaption, "Vzd\xE1lenost");
  bubble.move(101, 101);
  bubble.ShowBubble(region, place, nullptr, nullptr, "3.45 km", names, *icons, 96, 0);
  EXPECT_EQ(bubble.size(), QSize(300, 102));
  EXPECT_TRUE(bubble.IFoto->isVisible());
  EXPECT_EQ(bubble.LNazev->text().toStdString().empty(), false);
  ExpectRoundedBubble(Shot(bubble, "bubble_place.png"));
}

TEST_F(BubbleWindows, WayWithMarkingsAndTheScreenEdge) {
  THrana* way = WayWithMarkings();
  ASSERT_NE(way, nullptr);
  TFBublinaHrany bubble;
  EXPECT_EQ(bubble.DescentCaption, "dol\xF9");
  // Two screens side by side. At x = 2550 only 10 pixels are left on the second one, so ShowBubble
  // must move the bubble left until it ends at 2560, while y stays. The override has to be in
  // place before that call.
  TBubbleWindow::SetScreensOverride({TRect{0, 0, 1280, 800}, TRect{1280, 0, 2560, 800}});
  bubble.move(2550, 101);
  bubble.ShowBubble(way, nullptr, "10.3 km", names, *icons, 96);
  EXPECT_EQ(bubble.size(), QSize(bubble.Layout().Width, bubble.Layout().Height));
  EXPECT_EQ(bubble.x() + bubble.width(), 2560);
  EXPECT_EQ(bubble.y(), 101);
  EXPECT_GE(bubble.Layout().MarkingIcons.size(), 2u);
  EXPECT_TRUE(bubble.IZnaceni->isVisible());
  ExpectRoundedBubble(Shot(bubble, "bubble_way.png"));
}

TEST_F(BubbleWindows, RegionAndObject) {
  TFBublinaOblasti regionBubble;
  EXPECT_EQ(regionBubble.MapCaption, "Mapa");
  region->CountryCode = 3;
  region->AdminName = "Jan Nov\xE1k";
  region->AdminEmail = "spravce@example.org";
  regionBubble.move(101, 101);
  regionBubble.ShowBubble(*region, "/nonexistent-maps/", 96);
  EXPECT_TRUE(regionBubble.LStat->isVisible());
  EXPECT_EQ(regionBubble.height(), 110);
  // Real fonts make exact positions vary, so only the order is checked: the place count starts
  // after its caption ends.
  EXPECT_GE(regionBubble.LPocetMist->x(), regionBubble.LPocetMist2->x() + regionBubble.LPocetMist2->width());
  ExpectRoundedBubble(Shot(regionBubble, "bubble_region.png"));

  const TEntita* line = nullptr;
  // The loop runs on after a match and so keeps the last line object; which one it is does not
  // matter here.
  for (const TEntita* object : *region->Objects)
    if (object->Kind == okLine) line = object;
  ASSERT_NE(line, nullptr);
  TFBublinaEntity objectBubble;
  objectBubble.move(101, 101);
  objectBubble.ShowBubble(*line, true, names, 96);
  EXPECT_TRUE(objectBubble.LTyp->isVisible());
  ExpectRoundedBubble(Shot(objectBubble, "bubble_object.png"));
}

}  // namespace
