/*
 * Pins down how a zoom value becomes stripe widths and font sizes for the map's layers. Thresholds
 * are probed at and just above their value, which fixes the comparison as strictly greater: a zoom
 * equal to a threshold still takes the smaller size. The size functions work on plain numbers and
 * need no view. One case goes through a view to show how screen and printer feed them different
 * zooms.
 */
#include "mapview/layer_sizes.h"

#include <gtest/gtest.h>

#include "mapview/map_view.h"
#include "platform/graphics/recording_canvas.h"

namespace {

TEST(LayerSizes, MarkingStripesWidenAboveTheirThresholdsOfScaleX) {
  EXPECT_EQ(MarkingStripeWidth(6000), 3);
  EXPECT_EQ(MarkingStripeWidth(6000.5), 4);
  EXPECT_EQ(MarkingStripeWidth(12000), 4);
  EXPECT_EQ(MarkingStripeWidth(12000.5), 5);
}

TEST(LayerSizes, NameFontsGrowWithTheZoomAndVanishAtOrBelow4000) {
  struct Case {
    double zoom;
    int32_t trailNumbers, objectNames, wayNames;
  };
  for (const Case c : {Case{4000, 0, 0, 0}, Case{4001, 7, 8, 8}, Case{7001, 8, 9, 9}, Case{10001, 9, 10, 10},
                       Case{13001, 9, 12, 10}, Case{15001, 10, 12, 10}, Case{20001, 12, 12, 10},
                       Case{100001, 12, 12, 12}}) {
    EXPECT_EQ(TrailNumberFontSize(c.zoom), c.trailNumbers) << c.zoom;
    EXPECT_EQ(ObjectNameFontSize(c.zoom), c.objectNames) << c.zoom;
    EXPECT_EQ(WayNameFontSize(c.zoom), c.wayNames) << c.zoom;
  }
}

// The view counts as printing when Canvas and PrinterCanvas point to the same object; no flag is
// set here. The plain zoom is ScaleX / DpiFactor, and on the printer the symbol zoom is 1.3 times
// that. So 13000 passes the 10000 threshold that 10000 itself does not, and the trail number grows
// from 8 to 9.
TEST(LayerSizes, ThePrinterTakesSymbolSizesOneStepEarlier) {
  TMapa view;
  TRecordingCanvas screen, printer;
  view.Canvas = &screen;
  view.PrinterCanvas = &printer;
  view.ScaleX = 20000;
  view.DpiFactor = 2;  // s = 10000
  EXPECT_DOUBLE_EQ(view.PlainZoom(), 10000);
  EXPECT_DOUBLE_EQ(view.SymbolZoom(), 10000);
  EXPECT_EQ(TrailNumberFontSize(view.SymbolZoom()), 8);
  view.Canvas = &printer;
  EXPECT_DOUBLE_EQ(view.SymbolZoom(), 13000);
  EXPECT_EQ(TrailNumberFontSize(view.SymbolZoom()), 9);
}

TEST(PlaceLabelSizes, EachLabelModeTakesTheFirstRowItsZoomPasses) {
  using Row = TPlaceLabelSizes;
  EXPECT_EQ(*PlaceLabelSizes(2, 0, 100001), (Row{12, 20, 18, 16, 14, 12, 10}));
  EXPECT_EQ(*PlaceLabelSizes(2, 0, 100000), (Row{12, 20, 18, 16, 14, 12, 8}));
  EXPECT_EQ(*PlaceLabelSizes(2, 0, 5000), (Row{8, 17, 14, 12, 10, 0, 0}));
  EXPECT_EQ(*PlaceLabelSizes(2, 0, 251), (Row{8, 8, 0, 0, 0, 0, 0}));
  EXPECT_EQ(*PlaceLabelSizes(2, 0, 250), (Row{8, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(*PlaceLabelSizes(0, 0, 5001), (Row{8, 12, 11, 10, 9, 8, 6}));
  EXPECT_EQ(*PlaceLabelSizes(0, 0, 3500), (Row{8, 9, 8, 7, 6, 0, 0}));
  EXPECT_EQ(*PlaceLabelSizes(0, 0, 700), (Row{8, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(*PlaceLabelSizes(1, 0, 501), (Row{8, 8, 0, 0, 0, 0, 0}));
  EXPECT_EQ(*PlaceLabelSizes(1, 0, 0), (Row{8, 0, 0, 0, 0, 0, 0}));
  // A label mode outside 0..2 has no table and yields null, so the result may be dereferenced only
  // for a known mode.
  EXPECT_EQ(PlaceLabelSizes(3, 50000, 50000), nullptr);
  EXPECT_EQ(PlaceLabelSizes(-1, 50000, 50000), nullptr);
}

TEST(PlaceLabelSizes, TheFirstRowOfLabelModeOneTestsThePlainZoom) {
  using Row = TPlaceLabelSizes;
  // s = 9000 on the printer is r = 11700: the first row does not hold, the second does.
  EXPECT_EQ(*PlaceLabelSizes(1, 9000, 11700), (Row{9, 13, 12, 11, 10, 9, 7}));
  EXPECT_EQ(*PlaceLabelSizes(1, 10001, 10001), (Row{10, 14, 13, 12, 11, 10, 8}));
  // A last argument of 0 would pass no threshold, yet the first row is still taken: that row looks
  // at the second argument alone.
  EXPECT_EQ(*PlaceLabelSizes(1, 10001, 0), (Row{10, 14, 13, 12, 11, 10, 8}));
}

}  // namespace
