// The whole drawing on the recording canvas: which layer covers which, and which layers each
// output mode and option lets through.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gps/gps_data.h"
#include "mapview/pictograms.h"
#include "model/constants.h"
#include "model/map_object.h"
#include "platform/graphics/image_list.h"
#include "regions/catalogue.h"
#include "routing/route.h"
#include "tests/mapview/layer_fixture.h"

namespace {

// Holds one specimen of each layer, placed so that its calls can be told apart in the canvas's
// record by position, pen colour or text. The helpers turn such a description into the index of
// the first matching call, and a smaller index means drawn earlier.
class DrawOrder : public LayerTest {
 protected:
  DrawOrder() {
    // The pictures are empty because the canvas records the Draw call itself; the list still needs
    // one picture for each pictogram index.
    for (int i = 0; i < PictogramCount; ++i) icons.AddSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16"/>)");
    view.Icons = &icons;
    view.Catalogue = &catalogue;

    // An area, a line object, a GPS track and a waypoint, each where nothing else lies.
    AddObject(okArea, 0, {{100, 100}, {160, 100}, {160, 160}, {100, 160}});
    AddObject(okLine, 5, {{50, 500}, {700, 500}});
    // The track is kept in a member so that the output mode test can select it.
    track = AddTrackAt(catalogue, {{50, 550}, {700, 560}});
    AddWaypointAt(catalogue, 600, 100, 0);

    // A marked road between two villages, on the route.
    TUzel* village = PlaceAt(1, 100, 300);
    // The name and the type give the drawing a label and a pictogram to look for.
    village->Name = "Obec";
    village->PlaceType = 3;
    village->Importance = 1;
    TUzel* other = PlaceAt(2, 400, 300);
    THrana* road = WayBetween(1, 4, village, other);
    road->HikingCodes->Add(2);
    road->HikingCode = 2;
    route.Places->Add(village);
    route.Places->Add(other);
    route.Ways->Add(road);

    view.ShowMarker = true;
    // The marker is found as an ellipse, just as the waypoint is, so it stands well away from the
    // waypoint's (600, 100).
    view.MarkerPoint = GeoOf(700, 50);
    view.ShowWebAddress = true;
  }

  void AddObject(int32_t kind, int32_t type, std::initializer_list<std::pair<double, double>> pixels) {
    ObjectThrough(kind, type, pixels);
  }

  // The index of the first call that holds, -1 when none does.
  std::ptrdiff_t First(const std::function<bool(const TCanvasCall&)>& holds) const {
    // The record runs on over successive drawings. An index is comparable only with others of the
    // same drawing, and a test that draws again has to clear the calls first.
    const auto& calls = canvas.Calls();
    for (std::size_t i = 0; i < calls.size(); ++i) {
      if (holds(calls[i])) return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
  }
  static std::function<bool(const TCanvasCall&)> Starting(TCanvasOp op, TPoint at) {
    // The captures are copies, so the returned function stays valid after this call ends. The
    // check for points comes before front(), which must not be called on an empty vector.
    return [=](const TCanvasCall& c) { return c.Op == op && !c.Points.empty() && c.Points.front() == at; };
  }
  static std::function<bool(const TCanvasCall&)> InPen(TCanvasOp op, TColor colour) {
    return [=](const TCanvasCall& c) { return c.Op == op && c.Pen.Color == colour; };
  }
  static std::function<bool(const TCanvasCall&)> Text(const AnsiString& text) {
    return [=](const TCanvasCall& c) { return c.Op == TCanvasOp::TextOut && c.Text == text; };
  }
  static std::function<bool(const TCanvasCall&)> EllipseAbout(TPoint centre) {
    return [=](const TCanvasCall& c) {
      // The centre is worked out in whole pixels: a disc from 592 to 608 gives 600.
      return c.Op == TCanvasOp::Ellipse && (c.Rect.Left + c.Rect.Right) / 2 == centre.x &&
             (c.Rect.Top + c.Rect.Bottom) / 2 == centre.y;
    };
  }

  std::ptrdiff_t TrackLine() const { return First(InPen(TCanvasOp::Line, view.TrackColour)); }
  std::ptrdiff_t WaypointDisc() const { return First(EllipseAbout({600, 100})); }
  // A marking stripe runs beside the road, a few pixels off its row.
  std::ptrdiff_t Stripe() const {
    // The route's band and the way lie on the same road, so the route's colour and the road's own
    // row of 300 are left out. What remains must start within 10 pixels of that row and between
    // the two villages at 100 and 400.
    return First([&](const TCanvasCall& c) {
      if (c.Op != TCanvasOp::Line || c.Pen.Color == view.RouteColour) return false;
      const int y = c.Points.front().y;
      return y != 300 && y > 290 && y < 310 && c.Points.front().x >= 100 && c.Points.front().x <= 400;
    });
  }

  TImageList icons{16, 16};
  TStat catalogue;
  TTrack* track = nullptr;
  TTrasa route;
};

TEST_F(DrawOrder, EachLayerCoversTheOnesBeforeIt) {
  // Mode 2 is the one that lets through both the waypoints and a track that is not selected, so no
  // layer is missing from the comparison.
  view.Draw(&route, nullptr, true, 2);
  // Marking stripes need level 0; at another level the table below would fail for a reason that
  // has nothing to do with order.
  ASSERT_EQ(view.DetailLevel, 0);
  struct TLayer {
    std::string Name;
    std::ptrdiff_t At;
  };
  // The rows stand in the expected drawing order, bottom layer first. The route and the way share
  // a road but differ in the operation: the route is looked up among Line calls, the way as a
  // Polyline from (100, 300).
  const TLayer layers[] = {
      {"background", First([&](const TCanvasCall& c) {
         return c.Op == TCanvasOp::FillRect && c.Rect == TRect{0, 0, 800, 600};
       })},
      {"area", First(Starting(TCanvasOp::Polygon, {100, 100}))},
      {"line object", First(Starting(TCanvasOp::Polyline, {50, 500}))},
      {"track", TrackLine()},
      {"route", First(InPen(TCanvasOp::Line, view.RouteColour))},
      {"marking stripe", Stripe()},
      {"way", First(Starting(TCanvasOp::Polyline, {100, 300}))},
      {"waypoint", WaypointDisc()},
      {"pictogram", First([](const TCanvasCall& c) { return c.Op == TCanvasOp::Draw; })},
      {"place label", First(Text("Obec"))},
      {"marker", First(EllipseAbout({700, 50}))},
      {"web address", First(Text(ProductWebAddress))},
  };
  for (std::size_t i = 0; i < std::size(layers); ++i) {
    // A missing layer has index -1, which would pass as being before the next one, so presence is
    // checked separately.
    EXPECT_GE(layers[i].At, 0) << layers[i].Name << " is missing";
    if (i > 0) {
      EXPECT_LT(layers[i - 1].At, layers[i].At) << layers[i - 1].Name << " before " << layers[i].Name;
    }
  }
  // The table only compares the background with the layers listed; this makes sure that nothing at
  // all is drawn ahead of it.
  EXPECT_EQ(canvas.Calls().front().Op, TCanvasOp::FillRect) << "the background comes first";
}

TEST_F(DrawOrder, TheOutputModeChoosesTheTracksAndWaypoints) {
  struct TCase {
    int32_t Mode;
    TTrack* Selected;
    bool Track, Waypoint;
  };
  // Modes 0 to 2 are tried with no selection: neither, waypoints, both. Modes 3 and 4 show a track
  // only when it is selected, and 4 adds the waypoints.
  for (const TCase c : {TCase{0, nullptr, false, false}, TCase{1, nullptr, false, true}, TCase{2, nullptr, true, true},
                        TCase{3, nullptr, false, false}, TCase{3, track, true, false}, TCase{4, nullptr, false, true},
                        TCase{4, track, true, true}}) {
    view.SelectedTrack = c.Selected;
    canvas.ClearCalls();
    view.Draw(&route, nullptr, true, c.Mode);
    // The track is recognised by its place, at rows 550 to 560 below everything else drawn with
    // lines, and not by its colour, because a selected track may also get a casing in another
    // colour.
    EXPECT_EQ(First([](const TCanvasCall& call) {
                return (call.Op == TCanvasOp::Polyline || call.Op == TCanvasOp::Line) && !call.Points.empty() &&
                       call.Points.front().y >= 540;
              }) >= 0,
              c.Track)
        << "mode " << c.Mode << (c.Selected != nullptr ? " with the track selected" : "");
    EXPECT_EQ(WaypointDisc() >= 0, c.Waypoint) << "mode " << c.Mode;
    // The list of waypoints on screen must agree with what was drawn, so a hidden waypoint is not
    // listed either.
    EXPECT_EQ(view.ScreenWaypoints.empty(), !c.Waypoint) << "mode " << c.Mode;
  }
}

TEST_F(DrawOrder, OptionsAndTheZoomSwitchLayersOff) {
  // Markings need one of their two options and level 0.
  view.ShowHikingMarkings = view.ShowCycleMarkings = false;
  view.Draw(&route, nullptr, true, 2);
  EXPECT_LT(Stripe(), 0);
  // The road carries a hiking code, so this option alone is enough to bring the stripe back.
  view.ShowHikingMarkings = true;
  canvas.ClearCalls();
  view.Draw(&route, nullptr, true, 2);
  EXPECT_GE(Stripe(), 0);

  // Zoomed out to 700 pixels per degree: a level above 0 and a plain zoom up to 800, so
  // neither stripes nor line objects.
  EXPECT_EQ(view.ScreenObjects.size(), 2u) << "the area and the line";
  view.ScaleX = 700;
  // Both scales shrink together and keep the ratio of 1.5 that 10000 and 15000 have.
  view.ScaleY = 1050;
  canvas.ClearCalls();
  view.Draw(&route, nullptr, true, 2);
  EXPECT_GT(view.DetailLevel, 0);
  EXPECT_LT(Stripe(), 0);
  // Each drawing starts this list anew, so the count falls from 2 to 1 instead of growing.
  EXPECT_EQ(view.ScreenObjects.size(), 1u) << "the area alone";

  // Without the marker and the web address option nothing of theirs is drawn.
  view.ScaleX = 10000;
  // The fixture's own scale is restored because the marker is fixed in degrees: only at this scale
  // would it appear at (700, 50), where the check below looks for it.
  view.ScaleY = 15000;
  view.ShowMarker = false;
  view.ShowWebAddress = false;
  canvas.ClearCalls();
  view.Draw(&route, nullptr, true, 2);
  EXPECT_LT(First(EllipseAbout({700, 50})), 0);
  EXPECT_LT(First(Text(ProductWebAddress)), 0);
}

}  // namespace
