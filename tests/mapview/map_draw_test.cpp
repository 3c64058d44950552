/*
 * Draws a small map on a recording canvas and checks the calls it leaves behind, together with the
 * state that drawing writes back into the view. A case attaches the view to a map and an area,
 * sets a zoom, calls Draw and then reads the recorded operations, the screen lists or the attached
 * controls. Attaching comes first, because a view without a canvas draws nothing. The detail
 * level, scale text, visible places and list marker are also exercised by calling their methods
 * directly.
 */
#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "model/constants.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/list_view.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/shape.h"
#include "tests/mapview/map_view_fixture.h"
#include "tests/support/region_builder.h"

namespace {

using MapDrawing = MapViewTest;

// The scale of 1:n thousand along a top edge on the equator, 800 pixels wide.
double ScaleXFor(double thousands) {
  // ScaleX is pixels per degree of longitude. A degree on the equator is 6378 * 2 * pi / 360,
  // about 111.3 km; times 100 / thousands that is its length on paper in centimetres, about 222.6
  // cm at 1:50.000. The result holds only for a view whose ViewLat is 0.
  return 6378 * 2 * std::numbers::pi * 100 * PixelsPerCm / (360 * thousands);
}

// With no ways to count, zoom, density and resolution are what moves the level. Doubling the
// resolution factor at 1000 raises it from 5 to 6, as a smaller scale would. The huge 1e9 shows
// that the level is held at 0 and does not go negative.
TEST(DetailLevel, TheZoomDensityAndResolutionThinTheMap) {
  struct Case {
    double scaleX;
    int32_t density;
    double dpi;
    int32_t level;
  };
  // One place: the box is widened to be drawn, and there are no ways per area.
  TOblast region;
  region.CountryCode = 1;
  AddTestPlace(region, 1, "A", 16, 49);
  TRecordingCanvas canvas;
  for (const Case c : {Case{1000, 3, 1, 5}, Case{3000, 3, 1, 3}, Case{5000, 3, 1, 0}, Case{0, 3, 1, 7},
                       Case{5000, 1, 1, 3}, Case{5000, 2, 1, 2}, Case{1000, 4, 1, 4}, Case{1000, 5, 1, 4},
                       Case{1000, 9, 1, 5}, Case{1000, 3, 2, 6}, Case{1e9, 3, 1, 0}}) {
    // A fresh view for each case keeps a level or density of the case before from leaking in.
    TMapa view;
    view.Attach(&region, nullptr, &canvas, nullptr, 0, 0, 800, 600, 10, c.dpi, nullptr, nullptr, nullptr, nullptr,
                nullptr, nullptr);
    view.Density = c.density;
    view.ScaleX = c.scaleX;
    view.ComputeDetailLevel();
    EXPECT_EQ(view.DetailLevel, c.level) << c.scaleX << " " << c.density << " " << c.dpi;
  }
}

TEST(DetailLevel, MoreWaysPerSquareDegreeRaiseTheLevel) {
  auto region = BuildSyntheticRegion({.Places = 400});  // about 600 ways on 0.08 x 0.08 degrees
  TMapa view;
  TRecordingCanvas canvas;
  view.Attach(region.get(), nullptr, &canvas, nullptr, 0, 0, 800, 600, 10, 1, nullptr, nullptr, nullptr, nullptr,
              nullptr, nullptr);
  view.ScaleX = 5000;
  view.ComputeDetailLevel();
  const double area = (region->East - region->West) * (region->North - region->South);
  // The expected value is worked out again here from the region's real way count. With about 600
  // ways on 0.0064 square degrees the divisor is 600 / 128 + 8, about 12.7, so q is about 6.1 and
  // the level is 4.9 cut to 4. Without ways the divisor would be 8 and the level 1, which is why
  // the last check asks for more than 1.
  const double q = std::sqrt(6000.0) / (region->Ways->Count() / (area * 20000) + 8);
  EXPECT_EQ(view.DetailLevel, static_cast<int>(11 - q));
  EXPECT_GT(view.DetailLevel, 1);
}

// Ways per area would divide by zero here: 0 / 0 is not a number and 10 / 0 is infinite. Both must
// give the same level 5 that a map without ways gets at this zoom.
TEST(DetailLevel, AMapWithoutAreaFollowsTheZoomAlone) {
  // A foreign map without places keeps a box of no size; its ways have no area to fill.
  for (const int ways : {0, 10}) {
    TOblast region;
    region.CountryCode = 5;
    for (int i = 0; i < ways; ++i) AddTestWay(region, i + 1, 1, 2);
    TMapa view;
    TRecordingCanvas canvas;
    view.Attach(&region, nullptr, &canvas, nullptr, 0, 0, 800, 600, 10, 1, nullptr, nullptr, nullptr, nullptr,
                nullptr, nullptr);
    // Guards the premise: if the box were ever widened, the case would no longer reach the zero
    // area.
    ASSERT_EQ(region.East - region.West, 0);
    view.ScaleX = 1000;
    view.ComputeDetailLevel();
    EXPECT_EQ(view.DetailLevel, 5) << ways;
  }
}

TEST_F(MapDrawing, AnEmptyPictureIsTheBackgroundTheMarkerAndTheTexts) {
  TOblast empty;
  empty.CountryCode = 1;
  view.Attach(&empty, nullptr, &canvas, nullptr, 0, 0, 800, 600, 10, 1, nullptr, nullptr, nullptr, nullptr, nullptr,
              nullptr);
  view.ZoomToRegion();
  view.ShowMarker = true;
  view.ShowWebAddress = true;
  view.Draw(nullptr, nullptr, true, 2);
  std::vector<TCanvasOp> ops;
  for (const TCanvasCall& call : canvas.Calls()) ops.push_back(call.Op);
  using enum TCanvasOp;
  // The order matters as well as the count: the background must come first or it would cover the
  // rest. The five texts are one web address, four halo copies and the text itself.
  EXPECT_EQ(ops, (std::vector<TCanvasOp>{FillRect, Ellipse, TextOut, TextOut, TextOut, TextOut, TextOut}));
  const TCanvasCall& background = canvas.Calls().front();
  EXPECT_EQ(background.Rect, (TRect{0, 0, 800, 600}));
  EXPECT_EQ(background.Brush.Color, clWhite);
  EXPECT_EQ(background.Brush.Style, bsSolid);
}

TEST_F(MapDrawing, TheMarkerIsARedDotDrawnEvenOutsideTheArea) {
  AttachView();
  view.ZoomToRegion();
  view.Draw(nullptr, nullptr, true, 2);
  EXPECT_TRUE(canvas.CallsOf(TCanvasOp::Ellipse).empty());  // not shown

  view.ShowMarker = true;
  view.MarkerPoint = {15.0, 50.0, 0};  // far north-west of the area
  // Drops the first picture's calls, so that the single dot counted below belongs to the second
  // one.
  canvas.ClearCalls();
  view.Draw(nullptr, nullptr, true, 2);
  const auto dots = canvas.CallsOf(TCanvasOp::Ellipse);
  ASSERT_EQ(dots.size(), 1u);
  const TPoint at = Pixel(15.0, 50.0);
  EXPECT_EQ(view.MarkerX, at.x);
  EXPECT_EQ(view.MarkerY, at.y);
  EXPECT_EQ(dots[0].Rect, (TRect{at.x - 5, at.y - 5, at.x + 5, at.y + 5}));
  EXPECT_EQ(dots[0].Brush.Color, clRed);
  EXPECT_EQ(dots[0].Brush.Style, bsSolid);
  EXPECT_EQ(dots[0].Pen, (TPen{clBlack, 1, psSolid, pmCopy}));
}

// The text is set against the right edge of the area, 20 + 800 = 820, less its own width and 5
// pixels, and starts at the area's top. The four copies shifted by one pixel must be written
// before the text, or they would paint over its letters.
TEST_F(MapDrawing, TheWebAddressHasAHaloAndStandsAtTheTopRight) {
  AttachView(800, 600, 20, 15, 1.25);
  view.ZoomToRegion();
  view.ShowWebAddress = true;
  view.LabelBackColour = 0x00EEDD;
  TFont labelFont;
  labelFont.Color = 0x112233;
  view.LabelFont = &labelFont;
  view.Draw(nullptr, nullptr, true, 2);
  const auto texts = canvas.CallsOf(TCanvasOp::TextOut);
  ASSERT_EQ(texts.size(), 5u);
  // The recording canvas measures a letter as half its height in width, in whole pixels, so the
  // text width is the number of characters times that.
  const int width = static_cast<int>(ProductWebAddress.size()) * (TRecordingCanvas::LetterHeight(texts[0].Font, 96) / 2);
  const int x = 820 - width - 5, y = 15;
  const std::vector<TPoint> at = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}, {x, y}};
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i].Points.front(), at[i]) << i;
    EXPECT_EQ(texts[i].Text, ProductWebAddress);
    EXPECT_EQ(texts[i].Font.Name, "Calibri");
    EXPECT_EQ(texts[i].Font.Size, 12);  // 10 x 1.25, truncated
    EXPECT_EQ(texts[i].Font.Color, i < 4 ? 0x00EEDD : 0x112233);
    EXPECT_EQ(texts[i].Brush.Style, bsClear);
  }
}

// Scaling by the factor 3 would give 30 points; on the printer the factor is not applied to this
// text. The marker is drawn first with a solid brush, so the text has to set a clear brush itself
// or it would stand on filled boxes. Without a label font the text is black.
TEST_F(MapDrawing, OnThePrinterTheWebAddressKeepsTenPoints) {
  AttachView(800, 600, 0, 0, 3);
  view.PrinterCanvas = &canvas;
  view.ShowWebAddress = true;
  view.ShowMarker = true;  // leaves a solid brush behind
  view.ZoomToRegion();
  view.Draw(nullptr, nullptr, true, 0);
  const auto texts = canvas.CallsOf(TCanvasOp::TextOut);
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[0].Font.Size, 10);
  EXPECT_EQ(texts[0].Font.Color, clWhite);
  EXPECT_EQ(texts[4].Font.Color, clBlack);
  EXPECT_EQ(texts[0].Brush.Style, bsClear);
}

TEST_F(MapDrawing, TheScaleTextGroupsThousandsOnce) {
  AttachView();
  struct Case {
    double thousands;
    const char* text;
  };
  // 1000 shows that a group of zeros keeps its three digits, and 0.4 that less than one thousand
  // is written as 0 with the fixed ending.
  for (const Case c : {Case{500, "1:500.000"}, Case{1250, "1:1.250.000"}, Case{12, "1:12.000"},
                       Case{1000, "1:1.000.000"}, Case{0.4, "1:0.000"}, Case{12345, "1:12.345.000"}}) {
    // The latitude has to be 0 because ScaleXFor computes for the equator; elsewhere a degree of
    // longitude is shorter and the text would differ.
    view.ViewLat = 0;
    view.ScaleX = ScaleXFor(c.thousands);
    view.ScaleY = 1.5 * view.ScaleX;
    EXPECT_EQ(view.ScaleText(), c.text) << c.thousands;
  }
}

TEST_F(MapDrawing, DrawingWritesTheScaleAndResetsTheProgressBar) {
  AttachView();
  TComboBox scale;
  TProgressBar progress;
  progress.SetPosition(70);
  view.ScaleBox = &scale;
  view.Progress = &progress;
  view.ViewLat = 0;
  view.ScaleX = ScaleXFor(50);
  view.ScaleY = 1.5 * view.ScaleX;
  view.Draw(nullptr, nullptr, true, 2);
  EXPECT_EQ(scale.Text(), "1:50.000");
  EXPECT_EQ(progress.Position(), 0);
}

// Shows which lists survive a repaint. With the third argument false, places, ways and region
// frames are kept from the last full drawing, while objects, tracks and waypoints are emptied.
// With true and frames switched on, the stale ways and frames go too and the places are collected
// anew.
TEST_F(MapDrawing, EachDrawingRebuildsTheScreenListsItOwns) {
  AttachView();
  view.ZoomToRegion();
  TEntita object;
  TTrack* track = nullptr;
  // Puts one stale entry into each list, so that an entry found after drawing proves the list was
  // left alone.
  const auto fill = [&] {
    view.ScreenPlaces.assign(1, {1, 1, west});
    view.ScreenWays.assign(1, {0, 0, 0, 0, westMiddle});
    view.ScreenObjects.assign(1, {0, 0, 0, 0, {}, &object});
    view.ScreenTracks.assign(1, {0, 0, 0, 0, track});
    view.ScreenWaypoints.assign(1, {0, 0, nullptr});
    view.ScreenRegions.assign(1, {0, 0, 0, 0, nullptr});
  };
  fill();
  view.Draw(nullptr, nullptr, false, 2);  // a repaint of the same view
  EXPECT_EQ(view.ScreenPlaces.size(), 1u);
  EXPECT_EQ(view.ScreenPlaces[0].place, west);
  EXPECT_EQ(view.ScreenWays.size(), 1u);
  EXPECT_TRUE(view.ScreenObjects.empty());
  EXPECT_TRUE(view.ScreenTracks.empty());
  EXPECT_TRUE(view.ScreenWaypoints.empty());
  EXPECT_EQ(view.ScreenRegions.size(), 1u);  // frames are not shown

  fill();
  view.ShowRegionFrames = true;
  view.Draw(nullptr, nullptr, true, 2);
  EXPECT_TRUE(view.ScreenWays.empty());
  EXPECT_TRUE(view.ScreenRegions.empty());
  // The whole map is in view: every place, in the map's order.
  ASSERT_EQ(view.ScreenPlaces.size(), 3u);
  EXPECT_EQ(view.ScreenPlaces[0].place, west);
  EXPECT_EQ(view.ScreenPlaces[1].place, east);
  EXPECT_EQ(view.ScreenPlaces[2].place, middle);
}

// Pixels are (lon - ViewLon) * ScaleX and (ViewLat - lat) * ScaleY, without adding Left or Top:
// middle gives 0.1 * 1000 = 100 and 0.05 * 1500 = 75. West falls on x = 0 and east on y = 0, and
// both are left out because the edges do not count as inside.
TEST_F(MapDrawing, VisiblePlacesLieStrictlyInsideAndCountFromTheAreasOrigin) {
  AttachView(800, 600, 40, 30);
  view.ScaleX = 1000;
  view.ScaleY = 1500;
  view.ViewLon = 16.0;  // west lies on the left edge, east on the top edge
  view.ViewLat = 49.1;
  // Would lie at (150, 120), well inside, so its type and the lack of ways are what excludes it.
  TUzel* lone = AddTestPlace(*region, 10, "Samota", 16.15, 49.02);
  lone->PlaceType = 25;  // suppressed, without ways: left out
  middle->PlaceType = 25;  // suppressed, but ways meet there
  AddTestPlace(*region, 11, "Venku", 16.85, 49.05);  // beyond Right (840)
  // Projects to 839.9 and 629.85, cut to 839 and 629, just short of the limits 840 and 630.
  TUzel* inside = AddTestPlace(*region, 12, "", 16.8399, 48.6801);
  view.CollectVisiblePlaces();
  ASSERT_EQ(view.ScreenPlaces.size(), 2u);
  EXPECT_EQ(view.ScreenPlaces[0].place, middle);
  EXPECT_EQ(view.ScreenPlaces[0].x, 100);
  EXPECT_EQ(view.ScreenPlaces[0].y, 75);
  EXPECT_EQ(view.ScreenPlaces[1].place, inside);
  EXPECT_EQ(view.ScreenPlaces[1].x, 839);
  EXPECT_EQ(view.ScreenPlaces[1].y, 629);
}

// The limit is 6 minus the detail level, held at 0: scale 1000 gives level 5 and limit 1. The
// fixed numbers are checked beside the formula, so that a change in the level itself is noticed
// too.
TEST_F(MapDrawing, TheImportanceLimitFollowsTheDetailLevel) {
  AttachView();
  struct Case {
    double scaleX;
    int32_t maxImportance;
  };
  for (const Case c : {Case{5000, 6}, Case{1000, 1}, Case{100, 0}, Case{200000, 6}}) {
    view.ScaleX = c.scaleX;
    view.ScaleY = 1.5 * c.scaleX;
    view.Draw(nullptr, nullptr, true, 2);
    EXPECT_EQ(view.MaxImportance, std::max(0, 6 - view.DetailLevel)) << c.scaleX;
    EXPECT_EQ(view.MaxImportance, c.maxImportance) << c.scaleX;
  }
}

// A view with a via list and a marker shape attached. The rows hold west, middle and east in that
// order, each with its place pointer in Data, so row 1 is the middle place. The marker's odd size
// of 9 x 7 makes the halving visible: 4 and 3 in whole pixels.
class ListMarker : public MapViewTest {
 protected:
  ListMarker() {
    AttachView();
    view.ZoomToRegion();
    via.SetMultiSelect(true);
    for (TUzel* place : {west, middle, east}) via.Add()->Data = place;
    marker.SetBounds(0, 0, 9, 7);
    view.ViaList = &via;
    view.ListMarker = &marker;
  }
  TListView via;
  TShape marker;
};

TEST_F(ListMarker, OneSelectedViaPlaceGetsTheMarkerCentredOnIt) {
  TFont font;
  font.Color = 0x123456;
  view.LabelFont = &font;
  view.PlaceColour = 0x654321;
  via.SetItemIndex(1);
  // Drawing places the marker by itself, without a separate call to UpdateListMarker.
  view.Draw(nullptr, nullptr, true, 2);
  const TPoint at = Pixel(middle->Longitude, middle->Latitude);
  EXPECT_EQ(marker.Left(), at.x - 4);
  EXPECT_EQ(marker.Top(), at.y - 3);
  EXPECT_EQ(marker.BrushColor(), 0x654321);
  EXPECT_EQ(marker.PenColor(), 0x123456);
  EXPECT_TRUE(marker.Visible());
  EXPECT_TRUE(marker.Enabled());
}

// Walks one view through one, two, one and no selected rows, so that the marker has to be switched
// back on as well as off. The first check stops the case if the marker was never visible, since
// hiding it would then prove nothing.
TEST_F(ListMarker, NoneOrSeveralSelectedHideAndDisableIt) {
  via.SetItemIndex(0);
  view.UpdateListMarker();
  ASSERT_TRUE(marker.Visible());
  via.SelectRows({0, 2});
  view.UpdateListMarker();
  EXPECT_FALSE(marker.Visible());
  EXPECT_FALSE(marker.Enabled());
  via.SetItemIndex(2);
  view.UpdateListMarker();
  EXPECT_TRUE(marker.Visible());
  EXPECT_EQ(marker.PenColor(), clBlack);  // no label font
  via.ClearSelection();
  view.UpdateListMarker();
  EXPECT_FALSE(marker.Visible());
  EXPECT_FALSE(marker.Enabled());
}

// The view is deliberately not attached, so it has neither map nor canvas, and Draw has to return
// before it uses either.
TEST_F(MapDrawing, AViewWithoutCanvasDrawsNothing) {
  view.Draw(nullptr, nullptr, true, 2);
  EXPECT_TRUE(canvas.Calls().empty());
}

}  // namespace
