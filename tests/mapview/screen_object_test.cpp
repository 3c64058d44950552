#include "mapview/screen_object.h"

#include <gtest/gtest.h>

#include <vector>

#include "mapview/segment_visibility.h"
#include "model/map_object.h"

TEST(SegmentMayBeVisible, DropsOnlySegmentsWithBothEndsBeyondOneEdge) {
  struct TCase {
    double X1, Y1, X2, Y2;
    bool Visible;
  };
  const TCase cases[] = {
      {1, 1, 5, 5, true},       // inside
      {-3, -2, 13, 12, true},   // both ends outside, through the box
      {-3, 5, 5, 13, true},     // beyond different edges, past the corner: still kept
      {-3, 1, -1, 9, false},    // left of it
      {11, 1, 15, 9, false},    // right
      {1, -5, 9, -1, false},    // above (smaller y)
      {1, 11, 9, 15, false},    // below
      {-5, -5, -1, 20, false},  // left, from above to below
      {0, 0, 0, 10, true},      // on the edge counts as inside
      {10, 10, 12, 12, true},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(SegmentMayBeVisible(c.X1, c.Y1, c.X2, c.Y2, 0, 0, 10, 10), c.Visible)
        << c.X1 << "," << c.Y1 << " - " << c.X2 << "," << c.Y2;
    EXPECT_EQ(SegmentMayBeVisible(c.X2, c.Y2, c.X1, c.Y1, 0, 0, 10, 10), c.Visible) << "reversed";
  }
}

namespace {

constexpr int32_t Right = 100;
constexpr int32_t Bottom = 80;

struct TObject {
  TEntita Object;
  TObject(int32_t kind, int32_t mode) {
    Object.Kind = kind;
    Object.NameDisplayMode = mode;
  }
  std::optional<TEntitaMapy> On(const std::vector<TPoint>& pixels) {
    return ScreenObjectOf(Object, pixels, Right, Bottom);
  }
};

TRect Box(const TEntitaMapy& e) { return {e.left, e.top, e.right, e.bottom}; }

}  // namespace

TEST(ScreenObject, AreasAndLinesAreOffScreenOnlyWhenTheirBoxIsBeyondOneEdge) {
  TObject area(okArea, ndmMiddle);
  EXPECT_FALSE(area.On({{-30, 10}, {-1, 50}, {-20, 70}})) << "all left of the map";
  EXPECT_FALSE(area.On({{10, 81}, {50, 90}, {90, 200}})) << "all below";
  EXPECT_FALSE(area.On({})) << "no vertices";

  // Around the whole map area with no vertex inside: the box of all vertices.
  const auto around = area.On({{-10, -10}, {200, -10}, {200, 100}, {-10, 100}});
  ASSERT_TRUE(around);
  EXPECT_EQ(Box(*around), (TRect{-10, -10, 200, 100}));
  EXPECT_EQ(around->object, &area.Object);

  // With vertices inside, only those make the box; edges are not inside.
  const auto partly = area.On({{-10, 40}, {30, 20}, {60, 50}, {100, 40}, {50, 0}});
  ASSERT_TRUE(partly);
  EXPECT_EQ(Box(*partly), (TRect{30, 20, 60, 50}));

  TObject line(okLine, ndmAlong);
  EXPECT_TRUE(line.On({{-5, 40}, {0, 40}})) << "touching the left edge";
}

TEST(ScreenObject, LabelsOnlyWhenWhollyInside) {
  TObject label(okLabel, ndmMiddle);
  EXPECT_TRUE(label.On({{0, 0}, {Right, Bottom}})) << "edges included";
  EXPECT_FALSE(label.On({{10, 10}, {101, 20}}));
  EXPECT_FALSE(label.On({{-1, 10}, {50, 20}}));
  EXPECT_FALSE(label.On({{10, 10}, {20, 81}}));
}

TEST(ScreenObject, OutlineOfLinesLabelsAndObjectsNamedAlongTheirShape) {
  const std::vector<TPoint> path = {{10, 10}, {50, 10}, {150, 10}, {150, 90}, {120, 90}, {50, 60}};
  const std::vector<TObrysEntityMapy> expected = {
      {10, 10, 10, 50, true},
      {10, 10, 50, 150, false},  // leaves the map area
      // (150, 10) - (150, 90) and (150, 90) - (120, 90) lie right of the area: dropped
      {90, 60, 120, 50, false},
  };
  const auto same = [](const TObrysyEntityMapy& a, const std::vector<TObrysEntityMapy>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (a[i].y1 != b[i].y1 || a[i].y2 != b[i].y2 || a[i].x1 != b[i].x1 || a[i].x2 != b[i].x2 ||
          a[i].inside != b[i].inside)
        return false;
    }
    return true;
  };
  TObject line(okLine, ndmHidden);
  EXPECT_TRUE(same(line.On(path)->outline, expected));
  TObject along(okArea, ndmAlong);
  EXPECT_TRUE(same(along.On(path)->outline, expected)) << "no closing edge for an area";
  TObject middle(okArea, ndmMiddle);
  EXPECT_TRUE(middle.On(path)->outline.empty());
  TObject label(okLabel, ndmMiddle);
  EXPECT_EQ(label.On({{10, 10}, {40, 20}, {70, 30}})->outline.size(), 2u);
}
