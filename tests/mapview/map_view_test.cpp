/*
 * Covers the view's state apart from drawing: what attaching computes, what it keeps, and the
 * values of options and defaults. Attaching derives the label mode, the extent and the resolution
 * factor, but leaves a zoom already chosen alone. The extent comes from the catalogue when that
 * has a box, otherwise from the attached map.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "regions/catalogue.h"
#include "tests/mapview/map_view_fixture.h"
#include "tests/support/region_builder.h"

namespace {

using MapView = MapViewTest;

// Up to 40 places of importance 1 give mode 2, up to 200 mode 1, more give mode 0. The three extra
// places of importance 2 must not count: with 40 they would bring the total to 43 and wrongly
// change the mode.
TEST(MapViewLabelMode, TheNumberOfMostImportantPlacesChoosesTheLabelTable) {
  struct Case {
    int mostImportant;
    int32_t labelMode;
  };
  for (const Case c : {Case{0, 2}, Case{40, 2}, Case{41, 1}, Case{200, 1}, Case{201, 0}}) {
    TOblast region;
    for (int i = 0; i < c.mostImportant + 3; ++i) {
      TUzel* place = AddTestPlace(region, i + 1, "m", 16 + i * 0.001, 49);
      place->Importance = i < c.mostImportant ? 1 : 2;
    }
    TMapa view;
    TRecordingCanvas canvas;
    view.Attach(&region, nullptr, &canvas, nullptr, 0, 0, 100, 100, 10, 1.0, nullptr, nullptr, nullptr, nullptr,
                nullptr, nullptr);
    EXPECT_EQ(view.LabelMode, c.labelMode) << c.mostImportant;
  }
}

TEST_F(MapView, AttachingAgainKeepsTheScaleAndTheViewAndTakesTheNewArea) {
  AttachView();
  view.ZoomToRegion();
  const double scale = view.ScaleX, lon = view.ViewLon, lat = view.ViewLat;
  // Lies outside the old box on both axes, so the extent can reach 16.3 and 49.2 only if the box
  // is computed again.
  AddTestPlace(*region, 9, "Nov\xE9", 16.3, 49.2);
  AttachView(1000, 700);
  EXPECT_DOUBLE_EQ(view.ScaleX, scale);
  EXPECT_DOUBLE_EQ(view.ViewLon, lon);
  EXPECT_DOUBLE_EQ(view.ViewLat, lat);
  EXPECT_EQ(view.Right, 1000);
  EXPECT_EQ(view.Bottom, 700);
  EXPECT_DOUBLE_EQ(view.ExtentEast, 16.3);  // the map's box was recomputed
  EXPECT_DOUBLE_EQ(view.ExtentNorth, 49.2);
}

// A catalogue without a box must not drag the extent to zero, so the map's own 16.0 and 49.1 are
// used. Once the catalogue has a box it replaces the map's.
TEST_F(MapView, TheCatalogueGivesTheExtentOnceItHoldsMaps) {
  TStat catalogue;
  // Not scanned yet (all zeros), then scanned without maps: no box either time.
  for (const bool scanned : {false, true}) {
    if (scanned) catalogue.ComputeBoundingBox();
    view.Attach(region.get(), &catalogue, &canvas, nullptr, 0, 0, 800, 600, 10, 1.0, nullptr, nullptr, nullptr,
                nullptr, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(view.ExtentWest, 16.0) << scanned;
    EXPECT_DOUBLE_EQ(view.ExtentNorth, 49.1) << scanned;
  }
  catalogue.West = 12;
  catalogue.East = 19;
  catalogue.South = 48.5;
  catalogue.North = 51;
  // Called without attaching again: the view kept the catalogue's pointer and reads its current
  // box.
  view.UpdateExtent();
  EXPECT_DOUBLE_EQ(view.ExtentWest, 12);
  EXPECT_DOUBLE_EQ(view.ExtentEast, 19);
  EXPECT_DOUBLE_EQ(view.ExtentSouth, 48.5);
  EXPECT_DOUBLE_EQ(view.ExtentNorth, 51);
}

TEST_F(MapView, AFactorThatIsNotPositiveCountsAsOne) {
  // Besides zero and negative values, the list has two that a plain test for "not positive"
  // misses: NaN, which compares false with everything, and HUGE_VAL, which is infinity and
  // positive.
  for (const double factor : {0.0, -1.0, std::nan(""), HUGE_VAL}) {
    AttachView(800, 600, 0, 0, factor);
    EXPECT_DOUBLE_EQ(view.DpiFactor, 1.0);
  }
  AttachView(800, 600, 0, 0, 1.25);
  EXPECT_DOUBLE_EQ(view.DpiFactor, 1.25);
}

// Pixels divided by 2000 with the remainder dropped: 3999 still gives 1, 6500 gives 3. The lower
// bound of 1 keeps a small or zero width from shrinking the map to nothing.
TEST(PrintedMapDpiFactor, WholeMultiplesOf2000PixelsButNeverBelowOne) {
  EXPECT_DOUBLE_EQ(PrintedMapDpiFactor(0), 1);
  EXPECT_DOUBLE_EQ(PrintedMapDpiFactor(1999), 1);
  EXPECT_DOUBLE_EQ(PrintedMapDpiFactor(3999), 1);
  EXPECT_DOUBLE_EQ(PrintedMapDpiFactor(4000), 2);
  EXPECT_DOUBLE_EQ(PrintedMapDpiFactor(6500), 3);
}

TEST(MapViewOptions, EachOptionLandsInItsOwnField) {
  TMapa view;
  const TFont font;
  // The long argument list is positional, so the colours, widths and sizes get the distinct
  // numbers 1 to 8; a swapped pair would show in the checks below.
  view.SetOptions(false, false, true, true, false, false, &font, false, false, 0x000001, 0x000002, 0x000003, 4,
                  0x000005, 6, 0x000007, 8, true, true, true, true, 9, true, true, 5, true);
  EXPECT_FALSE(view.ShowHikingMarkings);
  EXPECT_FALSE(view.ShowCycleMarkings);
  EXPECT_TRUE(view.ShowRegionFrames);
  EXPECT_TRUE(view.ShowScaleBar);
  EXPECT_FALSE(view.ShowCertifiedPlaces);
  EXPECT_FALSE(view.ShowStamps);
  EXPECT_EQ(view.LabelFont, &font);
  EXPECT_FALSE(view.LabelBackground);
  EXPECT_FALSE(view.ShowTrailNumbers);
  EXPECT_EQ(view.LabelBackColour, 1);
  EXPECT_EQ(view.PlaceColour, 2);
  EXPECT_EQ(view.RouteColour, 3);
  EXPECT_EQ(view.RouteWidth, 4);
  EXPECT_EQ(view.TrackColour, 5);
  EXPECT_EQ(view.TrackWidth, 6);
  EXPECT_EQ(view.WaypointColour, 7);
  EXPECT_EQ(view.WaypointSize, 8);
  EXPECT_TRUE(view.EditMode);
  EXPECT_TRUE(view.ShowMarkingObjects);
  EXPECT_TRUE(view.ShowRouteStart);
  EXPECT_TRUE(view.ShowTrackStart);
  EXPECT_EQ(view.SteepSlopeThreshold, 9);
  EXPECT_TRUE(view.ShowMedia);
  EXPECT_TRUE(view.ShowWebAddress);
  EXPECT_EQ(view.Density, 5);
  EXPECT_TRUE(view.Antialiasing);
}

TEST(MapViewDefaults, ANewViewHasThePreviewsDefaults) {
  TMapa view;
  EXPECT_EQ(view.Density, 3);
  EXPECT_EQ(view.LabelMode, 1);
  EXPECT_TRUE(view.ShowHikingMarkings);
  EXPECT_TRUE(view.ShowStamps);
  EXPECT_FALSE(view.ShowRegionFrames);
  EXPECT_EQ(view.SteepSlopeThreshold, 15);
  EXPECT_EQ(view.Background, clWhite);
  EXPECT_EQ(view.RouteColour, 0x0080FF);
  EXPECT_EQ(view.RouteWidth, 20);
  EXPECT_EQ(view.TrackColour, 0x719AF7);
  EXPECT_EQ(view.WaypointColour, 0x00FFFF);
  // The list exists from the start, so it can be used without a null check before the first point
  // is added.
  ASSERT_NE(view.RulerPoints, nullptr);
  EXPECT_EQ(view.RulerPoints->Count(), 0);
}

}  // namespace
