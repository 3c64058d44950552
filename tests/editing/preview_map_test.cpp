// The editors' preview map: panning by the scroll bars, anti-aliasing only when a pan ends,
// wheel steps, the redraw at the end of a scroll and the marker-drag rectangle.

#include "editing/preview_map.h"

#include <gtest/gtest.h>

#include "mapview/map_view.h"
#include "platform/ui/progress_bar.h"
#include "tests/support/region_builder.h"

namespace {

class PreviewMapTest : public testing::Test {
 protected:
  std::unique_ptr<TOblast> region = BuildSyntheticRegion({.Places = 200});
  TPreviewMap preview;
  TProgressBar progress;
  int draws = 0;
  int changes = 0;

  PreviewMapTest() {
    preview.Progress = &progress;
    preview.Image.SetSize(300, 200);
    preview.Paint = [this](TMapa& map) {
      ++draws;
      progress.SetPosition(40);
      map.Draw(nullptr, nullptr, true, 2);
    };
    preview.Changed = [this] { ++changes; };
    TMapa& map = preview.Create(region.get(), nullptr);
    map.ZoomToWay(region->Ways->First());
  }

  TMapa& Map() { return *preview.Map(); }
};

TEST_F(PreviewMapTest, ANewMapStartsWithoutAntialiasingAndBindsTheBars) {
  EXPECT_FALSE(Map().Antialiasing);
  EXPECT_EQ(Map().HorzBar, &preview.HorzBar);
  EXPECT_EQ(Map().VertBar, &preview.VertBar);
  EXPECT_EQ(Map().Margin, TPreviewMap::Margin);
  EXPECT_TRUE(preview.HorzBar.Enabled() || preview.VertBar.Enabled());
}

TEST_F(PreviewMapTest, ADragPansWithoutAntialiasingAndTheReleaseDrawsWithIt) {
  ASSERT_TRUE(preview.BeginPan(100, 100));
  const double lon = Map().ViewLon;
  const double lat = Map().ViewLat;
  preview.PanTo(80, 90);  // drag left and up: the view moves right and down
  EXPECT_FALSE(Map().Antialiasing);
  EXPECT_EQ(draws, 1);
  if (preview.HorzBar.Enabled()) {
    EXPECT_GT(Map().ViewLon, lon);
  }
  if (preview.VertBar.Enabled()) {
    EXPECT_LT(Map().ViewLat, lat);
  }
  preview.PanTo(80, 90);  // no movement, no drawing
  EXPECT_EQ(draws, 1);
  preview.EndPan();
  EXPECT_TRUE(Map().Antialiasing);
  EXPECT_EQ(draws, 2);
  EXPECT_EQ(progress.Position(), 0);
  EXPECT_FALSE(preview.Panning());
}

TEST_F(PreviewMapTest, NoPanWhileBothBarsAreDisabled) {
  preview.HorzBar.SetEnabled(false);
  preview.VertBar.SetEnabled(false);
  EXPECT_FALSE(preview.BeginPan(10, 10));
  preview.PanTo(0, 0);
  preview.EndPan();
  EXPECT_EQ(draws, 0);
}

TEST_F(PreviewMapTest, EachStartedNotchOfTheWheelZoomsOnce) {
  struct TCase {
    int delta;
    int steps;
  };
  for (const TCase c : {TCase{240, 2}, TCase{60, 1}, TCase{120, 1}, TCase{-130, 2}, TCase{0, 0}}) {
    const double before = Map().ScaleX;
    const int drawn = draws;
    EXPECT_EQ(preview.Wheel(c.delta, 150, 100), c.steps) << c.delta;
    double expected = before;
    for (int i = 0; i < c.steps; ++i) expected = c.delta > 0 ? expected * 1.2 : expected / 1.2;
    EXPECT_NEAR(Map().ScaleX, expected, expected * 1e-9) << c.delta;
    EXPECT_EQ(draws - drawn, c.steps > 0 ? 1 : 0) << c.delta;
  }
}

TEST_F(PreviewMapTest, TheEndOfAScrollAppliesTheBarsAndDraws) {
  const double lon = Map().ViewLon;
  preview.HorzBar.SetPosition(preview.HorzBar.Position() + 30);
  EXPECT_EQ(Map().ViewLon, lon);
  preview.ScrollEnded();
  EXPECT_GT(Map().ViewLon, lon);
  EXPECT_EQ(draws, 1);
}

TEST_F(PreviewMapTest, TheDragRectangleFollowsTheMouseUntilHidden) {
  preview.ShowDragRect(40, 50);
  EXPECT_TRUE(preview.DragRectShown());
  EXPECT_EQ(preview.DragRectX(), 40);
  preview.ShowDragRect(45, 52);
  EXPECT_EQ(preview.DragRectY(), 52);
  preview.HideDragRect();
  EXPECT_FALSE(preview.DragRectShown());
  EXPECT_EQ(changes, 3);
}

TEST_F(PreviewMapTest, AResizeKeepsTheViewAndBindsTheNewSize) {
  const double scale = Map().ScaleX;
  preview.Resize(400, 260);
  EXPECT_EQ(Map().Right, 400);
  EXPECT_EQ(Map().Bottom, 260);
  EXPECT_EQ(Map().ScaleX, scale);
  EXPECT_EQ(preview.Image.Width(), 400);
}

TEST_F(PreviewMapTest, ARenewedMapIsKeptWhileRegionAndSizeStay) {
  TMapa* first = preview.Map();
  first->ShowMarker = true;
  first->Antialiasing = true;
  first->EditedWay = region->Ways->First();
  EXPECT_EQ(&preview.Renew(region.get(), nullptr), first);
  EXPECT_FALSE(first->ShowMarker);
  EXPECT_FALSE(first->Antialiasing);
  EXPECT_EQ(first->EditedWay, nullptr);
  preview.Image.SetSize(320, 200);
  TMapa* resized = &preview.Renew(region.get(), nullptr);
  EXPECT_EQ(resized->Right, 320);
  preview.Free();
  EXPECT_EQ(preview.Map(), nullptr);
  EXPECT_NE(&preview.Renew(region.get(), nullptr), nullptr);
}

}  // namespace
