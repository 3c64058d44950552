#include <gtest/gtest.h>

#include "platform/ui/scroll_bar.h"
#include "tests/mapview/map_view_fixture.h"

namespace {

class Scrolling : public MapViewTest {
 protected:
  Scrolling() {
    AttachView();
    view.HorzBar = &horz;
    view.VertBar = &vert;
  }
  // A close view of the map's middle, where both bars have room to move.
  void ZoomClose() {
    view.ScaleX = 40000;
    view.ScaleY = 60000;
    view.SetViewBox(16.11, 49.06, 16.09, 49.04);
    view.UpdateScrollBars();
  }
  TScrollBar horz;
  TScrollBar vert;
};

TEST_F(Scrolling, TheBarsCountPixelsOfTheExtentWithTheMargins) {
  ZoomClose();
  ASSERT_TRUE(horz.Enabled());
  ASSERT_TRUE(vert.Enabled());
  EXPECT_EQ(horz.Min(), 16 * 40000 - 10);
  EXPECT_EQ(horz.Max(), static_cast<int>(16.2 * 40000) - (800 - 10));
  EXPECT_EQ(horz.Position(), static_cast<int>(view.ViewLon * 40000));
  EXPECT_EQ(vert.Min(), 49 * 60000 + (600 - 10));
  EXPECT_EQ(vert.Max(), static_cast<int>(49.1 * 60000) + 10);
  EXPECT_EQ(vert.Position(), vert.Min() + vert.Max() - static_cast<int>(view.ViewLat * 60000));
}

TEST_F(Scrolling, TheEndsOfTheBarsAreTheViewsAtTheEdgesOfTheExtent) {
  ZoomClose();
  // North-west corner: the bars stand at their minimum, north at the top.
  view.SetViewBox(16.001, 49.1, 16.0, 49.099);
  view.UpdateScrollBars();
  EXPECT_NEAR(horz.Position(), horz.Min(), 1);
  EXPECT_NEAR(vert.Position(), vert.Min(), 1);
  view.SetViewBox(16.2, 49.001, 16.199, 49.0);
  view.UpdateScrollBars();
  EXPECT_NEAR(horz.Position(), horz.Max(), 1);
  EXPECT_NEAR(vert.Position(), vert.Max(), 1);
}

TEST_F(Scrolling, ABarIsDisabledWhenTheExtentFitsAndKeepsItsRange) {
  ZoomClose();
  const int min = horz.Min(), max = horz.Max(), position = horz.Position();
  view.ZoomToRegion();  // 0.2 degrees take 773 of 800 pixels
  EXPECT_FALSE(horz.Enabled());
  EXPECT_FALSE(vert.Enabled());
  EXPECT_EQ(horz.Min(), min);
  EXPECT_EQ(horz.Max(), max);
  EXPECT_EQ(horz.Position(), position);
}

TEST_F(Scrolling, WithoutBothBarsNothingIsSet) {
  view.VertBar = nullptr;
  ZoomClose();
  EXPECT_EQ(horz.Max(), 100);
  EXPECT_EQ(horz.Position(), 0);
}

TEST_F(Scrolling, ApplyingTheBarsGivesTheViewBack) {
  ZoomClose();
  const double lon = view.ViewLon, lat = view.ViewLat;
  horz.UserScrolled(horz.Position() + 400);
  vert.UserScrolled(vert.Position() + 300);
  view.ApplyScrollBars();
  EXPECT_NEAR(view.ViewLon, lon + 400 / 40000.0, 1 / 40000.0);
  EXPECT_NEAR(view.ViewLat, lat - 300 / 60000.0, 1 / 60000.0);
  // A disabled bar leaves its direction alone.
  vert.SetEnabled(false);
  view.ViewLat = 48;
  view.ApplyScrollBars();
  EXPECT_DOUBLE_EQ(view.ViewLat, 48);
}

TEST_F(Scrolling, ScrollToPlaceCentresAPlaceThatWasNotOnScreen) {
  ZoomClose();
  view.ScreenPlaces.push_back({300, 400, middle});
  const double lon = view.ViewLon;
  view.ScrollToPlace(middle);  // on screen: nothing moves
  view.ScrollToPlace(nullptr);
  EXPECT_DOUBLE_EQ(view.ViewLon, lon);

  view.ScrollToPlace(east);
  // Centred, but not further north-west than the margin allows: east lies at the corner.
  EXPECT_DOUBLE_EQ(view.ViewLon, 16.2 - 800 / 40000.0 / 2);
  EXPECT_DOUBLE_EQ(view.ViewLat, 49.1 + 10 / 60000.0);
  EXPECT_EQ(horz.Position(), horz.Max());  // beyond the east end the bar stops
  view.ScrollToPlace(west);
  EXPECT_DOUBLE_EQ(view.ViewLon, 16.0 - 10 / 40000.0);
  EXPECT_DOUBLE_EQ(view.ViewLat, 49.0 + 600 / 60000.0 / 2);
  EXPECT_DOUBLE_EQ(view.ScaleX, 40000);
}

TEST_F(Scrolling, ScrollToPlaceMovesOnlyAlongEnabledBars) {
  ZoomClose();
  vert.SetEnabled(false);
  const double lat = view.ViewLat;
  view.ScrollToPlace(west);
  EXPECT_DOUBLE_EQ(view.ViewLat, lat);
  EXPECT_DOUBLE_EQ(view.ViewLon, 16.0 - 10 / 40000.0);
}

TEST_F(Scrolling, ScrollToWayCentresOnItsLineNearTheMiddleOfItsEnds) {
  ZoomClose();
  AddScreenWay(view, *westMiddle);
  const double lon = view.ViewLon;
  view.ScrollToWay(westMiddle);  // on screen
  EXPECT_DOUBLE_EQ(view.ViewLon, lon);
  // Of 16.1/49.05, 16.12/49.09, 16.18/49.095 and 16.2/49.1 the first shape point lies
  // nearest the ends' middle 16.15/49.075.
  view.ScrollToWay(middleEast);
  EXPECT_DOUBLE_EQ(view.ViewLon, 16.12 - 800 / 40000.0 / 2);
  EXPECT_DOUBLE_EQ(view.ViewLat, 49.09 + 600 / 60000.0 / 2);
}

}  // namespace
