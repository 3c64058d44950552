#include <cstdio>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gps/gps_data.h"
#include "mapview/pictograms.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/image_list.h"
#include "regions/catalogue.h"
#include "routing/route.h"
#include "tests/mapview/layer_fixture.h"

namespace {

class GpsLayers : public LayerTest {
 protected:
  GpsLayers() { view.Catalogue = &catalogue; }

  TTrack* AddTrack(std::initializer_list<std::pair<double, double>> pixels) { return AddTrackAt(catalogue, pixels); }
  TWpt* AddWaypoint(double x, double y, int kind) { return AddWaypointAt(catalogue, x, y, kind); }

  TStat catalogue;
};

TEST_F(GpsLayers, TheRouteBandWidensWithTheZoomAndOnThePrinterAndSkipsGaps) {
  TUzel* a = PlaceAt(1, 100, 100);
  TUzel* b = PlaceAt(2, 300, 100);
  TUzel* far = PlaceAt(3, 5000, 5000);  // far off the area: drawn all the same
  TTrasa route;
  route.Places->Add(a);
  route.Places->Add(b);
  route.Places->Add(a);
  route.Places->Add(far);
  route.Ways->Add(WayBetween(1, 1, a, b, {{200, 150}}));
  route.Ways->Add(nullptr);  // a gap
  route.Ways->Add(WayBetween(2, 1, a, far));
  view.ScaleX = 20000;
  view.ScaleY = 30000;
  struct Case {
    bool printer;
    int width;
  };
  // 20 + 2 x trunc(20000 / 9000) on screen; 1.5 x 20 + 2 x trunc(20000 / 18000) printed.
  for (const Case c : {Case{false, 24}, Case{true, 32}}) {
    canvas.ClearCalls();
    view.PrinterCanvas = c.printer ? &canvas : nullptr;
    view.DrawRoute(&route);
    const auto band = CallsIn(TCanvasOp::Line, view.RouteColour);
    ASSERT_EQ(band.size(), 3u) << c.printer;
    for (const TCanvasCall& line : band) EXPECT_EQ(line.Pen.Width, c.width) << c.printer;
  }
  canvas.ClearCalls();
  view.DrawRoute(nullptr);
  EXPECT_TRUE(canvas.Calls().empty());
}

TEST_F(GpsLayers, TheSelectedTrackIsDrawnLastWithAContrastingCasing) {
  TTrack* other = AddTrack({{100, 100}, {300, 100}, {900, 900}, {950, 950}});
  TTrack* selected = AddTrack({{100, 250}, {300, 250}});
  AddTrack({{50, 50}});  // one point: nothing
  view.SelectedTrack = selected;
  view.ScaleX = 20000;  // positions double; e = 2
  view.ScaleY = 30000;
  struct Case {
    int32_t mode;
    TColor colour;
    std::vector<std::pair<int, TColor>> pens;  // width and colour of each line drawn
  };
  const TColor orange = 0x719AF7;
  // The other track's third piece lies wholly beyond the bottom right corner.
  for (const Case& c : {Case{2, orange, {{19, orange}, {19, orange}, {19, clBlack}, {17, orange}}},
                        Case{2, clBlack, {{19, clBlack}, {19, clBlack}, {19, clWhite}, {17, clBlack}}},
                        Case{3, orange, {{17, orange}}}}) {
    canvas.ClearCalls();
    view.ClearScreenTracks();
    view.TrackColour = c.colour;
    view.DrawTracks(c.mode);
    std::vector<std::pair<int, TColor>> pens;
    for (const TCanvasCall& line : canvas.CallsOf(TCanvasOp::Line)) pens.push_back({line.Pen.Width, line.Pen.Color});
    EXPECT_EQ(pens, c.pens) << c.mode;
  }
  // The pieces that may be seen are recorded: the other track's two, then the selected one's twice.
  view.ClearScreenTracks();
  view.DrawTracks(2);
  ASSERT_EQ(view.ScreenTracks.size(), 4u);
  EXPECT_EQ(view.ScreenTracks[0].track, other);
  EXPECT_EQ(view.ScreenTracks[0].x1, 200);
  EXPECT_EQ(view.ScreenTracks[0].x2, 600);
  EXPECT_EQ(view.ScreenTracks[1].track, other);
  EXPECT_EQ(view.ScreenTracks[1].y2, 1800);
  EXPECT_EQ(view.ScreenTracks[2].track, selected);
  EXPECT_EQ(view.ScreenTracks[3].track, selected);

  view.Catalogue = nullptr;
  canvas.ClearCalls();
  view.DrawTracks(2);
  EXPECT_TRUE(canvas.Calls().empty());
}

TEST_F(GpsLayers, WaypointsInsideTheAreaAreDiscsOrIconsAndAreRecorded) {
  TImageList icons(16, 16);
  for (int i = 0; i < PictogramCount; ++i) icons.AddSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16"/>)");
  view.Icons = &icons;
  TWpt* plain = AddWaypoint(100, 100, 0);
  TWpt* cache = AddWaypoint(200, 100, 3);
  AddWaypoint(0, 100, 0);    // on the left edge: neither drawn nor recorded
  AddWaypoint(300, 600, 2);  // on the bottom edge
  struct Case {
    TWpt* selected;
    TColor colour;
    std::vector<TColor> discPens;  // in drawing order
  };
  const TColor yellow = 0x00FFFF;
  for (const Case& c : {Case{nullptr, yellow, {yellow}}, Case{plain, yellow, {clBlack}},
                        Case{plain, clBlack, {clWhite}}, Case{cache, yellow, {yellow, yellow}}}) {
    canvas.ClearCalls();
    view.ClearScreenWaypoints();
    view.SelectedWaypoint = c.selected;
    view.WaypointColour = c.colour;
    view.DrawWaypoints();
    const auto discs = canvas.CallsOf(TCanvasOp::Ellipse);
    std::vector<TColor> pens;
    for (const TCanvasCall& disc : discs) {
      pens.push_back(disc.Pen.Color);
      EXPECT_EQ(disc.Brush.Color, c.colour);
      EXPECT_EQ(disc.Brush.Style, bsSolid);
    }
    EXPECT_EQ(pens, c.discPens);
    // 15 + trunc(10000 / 9000) = 16 across.
    EXPECT_EQ(discs.front().Rect, (TRect{92, 92, 108, 108}));
    if (c.selected == cache) {
      EXPECT_EQ(discs.back().Rect, (TRect{192, 92, 208, 108}));
    }
    const auto pictures = canvas.CallsOf(TCanvasOp::Draw);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].Points.front(), (TPoint{192, 92}));
    ASSERT_EQ(view.ScreenWaypoints.size(), 2u);
    EXPECT_EQ(view.ScreenWaypoints[0].waypoint, plain);
    EXPECT_EQ(view.ScreenWaypoints[1].waypoint, cache);
    EXPECT_EQ(view.ScreenWaypoints[1].x, 200);
  }
}

// A list whose picture i is a square of a colour that tells i.
TImageList IndexColouredIcons() {
  TImageList icons(16, 16);
  for (int i = 0; i < PictogramCount; ++i) {
    char svg[200];
    std::snprintf(svg, sizeof svg,
                  R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16"><rect width="16" height="16" fill="#%02x%02x80"/></svg>)",
                  i, 255 - i);
    icons.AddSvg(svg);
  }
  return icons;
}

TEST_F(GpsLayers, EachGeocacheKindShowsItsOwnIcon) {
  TImageList icons = IndexColouredIcons();
  TBitmap bitmap(800, 600);
  view.Canvas = &bitmap.Canvas();
  view.Icons = &icons;
  view.WaypointColour = clBlack;
  for (int kind = 0; kind <= 15; ++kind) AddWaypoint(20 + kind * 40, 300, kind);
  view.DrawWaypoints();
  for (int kind = 0; kind <= 15; ++kind) {
    const TColor seen = bitmap.Canvas().Pixel(20 + kind * 40, 300);
    // Kind 1 is any other geocache, 83; 2..14 follow from 147; plain and unknown kinds are discs.
    const int icon = kind == 1 ? 83 : 145 + kind;
    const bool disc = kind == 0 || kind == 15;
    EXPECT_EQ(seen, disc ? clBlack : RGB(icon, 255 - icon, 128)) << kind;
  }
}

TEST_F(GpsLayers, ArrowsMarkTheRouteStartAndThePlacesItPassesAgain) {
  // A, B, on to C and back to B along the same way, then to D.
  TUzel* a = PlaceAt(1, 100, 300);
  TUzel* b = PlaceAt(2, 300, 300);
  TUzel* c = PlaceAt(3, 300, 100);
  TUzel* d = PlaceAt(4, 500, 300);
  THrana* ab = WayBetween(1, 1, a, b);
  THrana* bc = WayBetween(2, 1, b, c);
  THrana* bd = WayBetween(3, 1, b, d);
  TTrasa route;
  for (TUzel* place : {a, b, c, b, d}) route.Places->Add(place);
  for (THrana* way : {ab, bc, bc, bd}) route.Ways->Add(way);
  view.DrawRouteStart(&route);
  const auto arrows = canvas.CallsOf(TCanvasOp::Polygon);
  // g = trunc(20 div 2 + trunc(10000 / 9000)) = 11: the tip 11 ahead along the way.
  ASSERT_EQ(arrows.size(), 3u);
  EXPECT_EQ(arrows[0].Points[3], (TPoint{111, 300}));  // A, east along A-B
  EXPECT_EQ(arrows[1].Points[3], (TPoint{300, 289}));  // B, north along B-C
  EXPECT_EQ(arrows[2].Points[3], (TPoint{300, 289}));  // B again
  EXPECT_EQ(arrows[0].Brush.Color, view.RouteColour);
  EXPECT_EQ(arrows[0].Pen.Style, psClear);

  // A round trip back to its start: only the start's own arrow.
  TTrasa round;
  THrana* ca = WayBetween(4, 1, c, a);
  for (TUzel* place : {a, b, c, a}) round.Places->Add(place);
  for (THrana* way : {ab, bc, ca}) round.Ways->Add(way);
  canvas.ClearCalls();
  view.DrawRouteStart(&round);
  ASSERT_EQ(canvas.CallsOf(TCanvasOp::Polygon).size(), 1u);

  // One place: no arrow.
  TTrasa single;
  single.Places->Add(a);
  canvas.ClearCalls();
  view.DrawRouteStart(&single);
  EXPECT_TRUE(canvas.Calls().empty());
}

TEST_F(GpsLayers, ATrackStartArrowIsAShaftAndAHeadOutlinedInBlack) {
  TTrack* first = AddTrack({{100, 100}, {200, 100}});
  AddTrack({{100, 300}, {100, 400}});
  view.SelectedTrack = first;
  view.ScaleX = 9000;  // e = 1: g = 15 div 2 + 1 = 8
  view.ScaleY = 13500;
  view.ShowTrackStart = true;
  view.DrawTrackStarts(2);
  const auto arrows = canvas.CallsOf(TCanvasOp::Polygon);
  ASSERT_EQ(arrows.size(), 2u);
  const int x = 90, y = 90;  // (100, 100) at 0.9 of the fixture's scale
  EXPECT_EQ(arrows[0].Points, (std::vector<TPoint>{{x - 8, y - 4}, {x, y - 4}, {x, y - 8}, {x + 8, y},
                                                   {x, y + 8}, {x, y + 4}, {x - 8, y + 4}, {x - 8, y - 4}}));
  EXPECT_EQ(arrows[0].Brush.Color, view.TrackColour);
  const auto outline = canvas.CallsOf(TCanvasOp::Line);
  ASSERT_EQ(outline.size(), 14u);
  EXPECT_EQ(outline[0].Pen.Color, clBlack);
  EXPECT_EQ(outline[0].Pen.Width, 2);
  EXPECT_EQ(outline[0].Points, (std::vector<TPoint>{{x - 8, y - 4}, {x, y - 4}}));

  canvas.ClearCalls();
  view.DrawTrackStarts(3);  // only the selected track
  EXPECT_EQ(canvas.CallsOf(TCanvasOp::Polygon).size(), 1u);
}

}  // namespace
