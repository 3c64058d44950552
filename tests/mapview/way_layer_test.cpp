#include <cmath>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "mapview/way_symbology.h"
#include "model/drawing.h"
#include "platform/ui/progress_bar.h"
#include "routing/route.h"
#include "tests/mapview/layer_fixture.h"

namespace {

using WayLayer = LayerTest;

// The y of each run of lines at one y, in drawing order: which line was drawn over which.
std::vector<int> RowsInOrder(const std::vector<TCanvasCall>& calls) {
  std::vector<int> rows;
  for (const TCanvasCall& call : calls) {
    if (call.Op != TCanvasOp::Line && call.Op != TCanvasOp::Polyline) continue;
    const int y = call.Points.front().y;
    if (rows.empty() || rows.back() != y) rows.push_back(y);
  }
  return rows;
}

TEST_F(WayLayer, OnlyThePiecesThatMayBeSeenAreKeptEachWayInItsStoredDirection) {
  // Out past the right edge, along beyond it, and back in.
  TUzel* a = PlaceAt(1, 100, 100);
  TUzel* b = PlaceAt(2, 500, 300);
  THrana* bend = WayBetween(1, 4, a, b, {{900, 100}, {900, 300}});
  // Both ends outside, across the top-left corner, beyond no single edge: kept.
  THrana* diagonal = WayBetween(2, 4, PlaceAt(3, -100, 300), PlaceAt(4, 300, -100));
  // Wholly beyond the bottom edge.
  WayBetween(3, 4, PlaceAt(5, 100, 700), PlaceAt(6, 500, 650));
  view.ClipWays(0, nullptr);
  struct Piece {
    double x1, y1, x2, y2;
    const THrana* way;
  };
  const std::vector<Piece> expected = {
      {100, 100, 900, 100, bend}, {900, 300, 500, 300, bend}, {-100, 300, 300, -100, diagonal}};
  ASSERT_EQ(view.ScreenWays.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const THranaMapy& got = view.ScreenWays[i];
    EXPECT_NEAR(got.x1, expected[i].x1, 1e-6) << i;
    EXPECT_NEAR(got.y1, expected[i].y1, 1e-6) << i;
    EXPECT_NEAR(got.x2, expected[i].x2, 1e-6) << i;
    EXPECT_NEAR(got.y2, expected[i].y2, 1e-6) << i;
    EXPECT_EQ(got.way, expected[i].way) << i;
  }
}

// The view finds its ways from a copy of their boxes: after a change of the map it must clip
// each way where it now lies, and never reach a way that is gone.
TEST_F(WayLayer, EachDrawingClipsTheWaysWhereTheyNowLie) {
  TUzel* a = PlaceAt(1, 100, 100);
  TUzel* b = PlaceAt(2, 200, 100);
  THrana* way = WayBetween(1, 4, a, b);
  view.ClipWays(0, nullptr);
  ASSERT_EQ(view.ScreenWays.size(), 1u);

  // Moved off screen, with the move noted.
  const TBod far = GeoOf(100, 2000);
  a->Latitude = b->Latitude = far.y;
  region->NoteChange();
  view.ClearScreenWays();
  view.ClipWays(0, nullptr);
  EXPECT_TRUE(view.ScreenWays.empty());

  // A shape point brought back on screen.
  const TBod back = GeoOf(150, 300);
  way->Shape->Add(back.x, back.y);
  region->NoteChange();
  view.ClearScreenWays();
  view.ClipWays(0, nullptr);
  EXPECT_EQ(view.ScreenWays.size(), 2u);

  // Deleted from the map's list: the copy is made afresh before anything reads the way.
  region->Ways->Delete(way);
  view.ClearScreenWays();
  view.ClipWays(0, nullptr);
  EXPECT_TRUE(view.ScreenWays.empty());
}

TEST_F(WayLayer, TheDetailLevelThinsTheWaysButKeepsTheRoutesExceptLongDistanceOnes) {
  struct Case {
    int32_t type;
    int32_t level;
    bool onRoute;
    bool clipped;
  };
  THrana* way = WayBetween(1, 0, PlaceAt(1, 100, 100), PlaceAt(2, 200, 200));
  for (const Case c : {Case{10, 4, true, false}, Case{10, 3, true, true}, Case{10, 3, false, true},
                       Case{9, 4, false, false}, Case{1, 12, true, true}, Case{1, 12, false, false},
                       Case{8, 8, false, true}, Case{7, 8, false, false}, Case{11, 3, false, true},
                       Case{11, 4, true, false}, Case{0, 0, false, true}}) {
    way->WayType = c.type;
    TTrasa route;
    if (c.onRoute) route.Ways->Add(way);
    view.ClearScreenWays();
    view.ClipWays(c.level, &route);
    EXPECT_EQ(view.ScreenWays.size(), c.clipped ? 1u : 0u) << c.type << " at " << c.level << " " << c.onRoute;
  }
}

TEST_F(WayLayer, EveryBaseLineLiesUnderEveryInnerLineAndTheTypesStackInTheirOrder) {
  // One horizontal way per row; at ScaleX 10000 stairs (11) have no inner line yet.
  const std::vector<std::pair<int32_t, int>> rows = {{1, 100}, {4, 200}, {7, 300}, {11, 400}, {2, 500}, {0, 550}};
  int32_t id = 0;
  for (const auto& [type, y] : rows) {
    WayBetween(id + 1, type, PlaceAt(2 * id + 1, 100, y), PlaceAt(2 * id + 2, 700, y));
    ++id;
  }
  THrana* tunnel = WayBetween(20, 4, PlaceAt(40, 100, 50), PlaceAt(41, 700, 50));
  tunnel->Special = 2;
  view.ClipWays(0, nullptr);
  view.DrawWays(100);
  // Bases: path, forest road, stairs, road, motorway; inners: road, motorway; the motorway's centre.
  EXPECT_EQ(RowsInOrder(canvas.Calls()), (std::vector<int>{100, 500, 400, 200, 300, 200, 300}));
  // Solid lines come as one polyline a way and pass; the tunnel is not drawn.
  const auto solid = canvas.CallsOf(TCanvasOp::Polyline);
  ASSERT_EQ(solid.size(), 6u);  // stairs, road, motorway; road, motorway; motorway
  EXPECT_EQ(solid[4].Pen, (TPen{RGB(248, 191, 36), 7 - 2 + 2 * 1, psSolid, pmCopy}));
  EXPECT_EQ(solid[4].Points, (std::vector<TPoint>{{100, 300}, {700, 300}}));

  canvas.ClearCalls();
  view.EditMode = true;  // ways without a type show while editing, under everything
  view.DrawWays(100);
  EXPECT_EQ(RowsInOrder(canvas.Calls()).front(), 550);
}

TEST_F(WayLayer, StairsArePaintedBetweenTheForestRoadsAndTheCartTracks) {
  // Drawn in the reverse of that order, one row each: cart track, stairs, forest road.
  const std::vector<std::pair<int32_t, int>> rows = {{3, 100}, {11, 200}, {2, 300}};
  int32_t id = 0;
  for (const auto& [type, y] : rows) {
    WayBetween(id + 1, type, PlaceAt(2 * id + 1, 100, y), PlaceAt(2 * id + 2, 700, y));
    ++id;
  }
  view.ClipWays(0, nullptr);
  view.DrawWays(100);
  EXPECT_EQ(RowsInOrder(canvas.Calls()), (std::vector<int>{300, 200, 100}));
}

TEST_F(WayLayer, ASolidWayIsOnePolylineForEachStretchOnScreenAndATinyOneADot) {
  // Out past the right edge and back: two stretches; the piece beyond the edge is not drawn.
  WayBetween(1, 4, PlaceAt(1, 100, 100), PlaceAt(2, 500, 300), {{400, 100}, {900, 100}, {900, 300}, {700, 300}});
  WayBetween(2, 4, PlaceAt(3, 200, 500), PlaceAt(4, 200.3, 500.2), {{200.2, 500.1}});
  view.ClipWays(0, nullptr);
  view.DrawWays(100);
  std::vector<std::vector<TPoint>> bases;
  for (const TCanvasCall& call : canvas.Calls()) {
    if (call.Pen.Color == clBlack && (call.Op == TCanvasOp::Polyline || call.Op == TCanvasOp::Line))
      bases.push_back(call.Points);
  }
  EXPECT_EQ(bases, (std::vector<std::vector<TPoint>>{{{100, 100}, {400, 100}, {900, 100}},
                                                     {{900, 300}, {700, 300}, {500, 300}},
                                                     {{200, 500}, {200, 500}}}));
}

TEST_F(WayLayer, ATunnelIsTwoDashedLinesBesideItsWayAndNothingElse) {
  THrana* tunnel = WayBetween(1, 4, PlaceAt(1, 100, 200), PlaceAt(2, 700, 200));
  tunnel->Special = 2;
  view.ClipWays(0, nullptr);
  view.DrawTunnels();
  view.DrawWays(100);
  view.DrawBridges(0);
  // A road's base line is 6 wide at ScaleX 10000: the dashes lie 6 div 2 + 1 = 4 off its centre,
  // first on the right of its direction.
  const auto lines = canvas.CallsOf(TCanvasOp::Line);
  ASSERT_GT(lines.size(), 20u);
  bool leftSide = false;
  std::vector<int> starts;
  for (const TCanvasCall& line : lines) {
    EXPECT_EQ(line.Pen.Color, clBlack);
    EXPECT_EQ(line.Pen.Width, 1);
    const int y = line.Points.front().y;
    ASSERT_TRUE(y == 204 || y == 196) << y;
    if (y == 196) leftSide = true;
    EXPECT_EQ(y, leftSide ? 196 : 204) << "the right line is finished first";
    if (!leftSide) starts.push_back(line.Points.front().x);
  }
  // Period trunc(10000 / 5000 + 5) = 7.
  for (size_t i = 1; i < starts.size(); ++i) EXPECT_EQ(starts[i] - starts[i - 1], 7) << i;
}

TEST_F(WayLayer, ALongBridgeGetsParapetsAndEveryBridgeItsInnerLineOnTop) {
  THrana* longBridge = WayBetween(1, 4, PlaceAt(1, 100, 200), PlaceAt(2, 700, 200));
  THrana* shortBridge = WayBetween(2, 4, PlaceAt(3, 100, 400), PlaceAt(4, 110, 400));
  longBridge->Special = shortBridge->Special = 1;
  view.ClipWays(0, nullptr);
  view.DrawBridges(0);
  // k = 10000 / 5000 + 3 = 5, t = 3; the parapets 5 from the centre (base 6 + t = 9, 9 div 2 + 1),
  // 5 short of the ends, whose ticks splay 5 outward; the short bridge (10 < 3k) gets none.
  const auto grey = CallsIn(TCanvasOp::Line, clGray);
  const std::vector<std::vector<TPoint>> parapets = {
      {{105, 205}, {695, 205}}, {{105, 195}, {695, 195}}, {{105, 205}, {100, 210}},
      {{105, 195}, {100, 190}}, {{695, 205}, {700, 210}}, {{695, 195}, {700, 190}}};
  ASSERT_EQ(grey.size(), parapets.size());
  for (size_t i = 0; i < grey.size(); ++i) {
    EXPECT_EQ(grey[i].Points, parapets[i]) << i;
    EXPECT_EQ(grey[i].Pen.Width, 3);
  }
  EXPECT_EQ(RowsInOrder(CallsIn(TCanvasOp::Line, clWhite)), (std::vector<int>{200, 400}));

  // A marked bridge's parapets stand clear of its stripes: (9 + 7) div 2 + 1 = 9.
  longBridge->HikingCodes->Add(1);
  longBridge->HikingCode = 1;
  canvas.ClearCalls();
  view.DrawBridges(0);
  EXPECT_EQ(CallsIn(TCanvasOp::Line, clGray).front().Points.front(), (TPoint{105, 209}));

  // A bridge of two pieces: each piece its own parapets, short of both its ends, with its own
  // ticks; nothing joins them across the bend.
  longBridge->HikingCodes->Clear();
  longBridge->HikingCode = 0;
  longBridge->Place2 = PlaceAt(5, 700, 400);
  longBridge->Shape->Add(GeoOf(400, 200).x, GeoOf(400, 200).y);
  view.ClearScreenWays();
  view.ClipWays(0, nullptr);
  canvas.ClearCalls();
  view.DrawBridges(0);
  const auto bent = CallsIn(TCanvasOp::Line, clGray);
  ASSERT_EQ(bent.size(), 12u);
  const std::vector<std::vector<TPoint>> firstPiece = {
      {{105, 205}, {395, 205}}, {{105, 195}, {395, 195}}, {{105, 205}, {100, 210}},
      {{105, 195}, {100, 190}}, {{395, 205}, {400, 210}}, {{395, 195}, {400, 190}}};
  for (size_t i = 0; i < firstPiece.size(); ++i) EXPECT_EQ(bent[i].Points, firstPiece[i]) << i;
  EXPECT_EQ(bent[8].Points.front(), bent[6].Points.front());  // the second piece's start ticks
  EXPECT_EQ(bent[10].Points.front(), bent[6].Points.back());  // and its end ticks

  // Each piece is tested for shortness: a short piece in the middle of a bridge gets none.
  struct ShortPiece {
    double from, to;  // the short piece's x along row 200
    size_t parapets;
  };
  longBridge->Place2 = PlaceAt(6, 700, 200);
  for (const ShortPiece c : {ShortPiece{400, 408, 12}, ShortPiece{100, 108, 6}, ShortPiece{692, 700, 6}}) {
    longBridge->Shape->DeleteAll();
    for (const double x : {c.from, c.to}) {
      if (x != 100 && x != 700) longBridge->Shape->Add(GeoOf(x, 200).x, GeoOf(x, 200).y);
    }
    view.ClearScreenWays();
    view.ClipWays(0, nullptr);
    canvas.ClearCalls();
    view.DrawBridges(0);
    const auto lines = CallsIn(TCanvasOp::Line, clGray);
    EXPECT_EQ(lines.size(), c.parapets) << c.from;
    for (const TCanvasCall& line : lines) {
      for (const TPoint& p : line.Points) EXPECT_FALSE(p.x > c.from && p.x < c.to) << c.from << " " << p.x;
    }
  }

  // Zoomed out, no parapets at all.
  for (const int32_t level : {2, 5}) {
    canvas.ClearCalls();
    view.DrawBridges(level);
    EXPECT_TRUE(CallsIn(TCanvasOp::Line, clGray).empty()) << level;
    EXPECT_FALSE(CallsIn(TCanvasOp::Line, clWhite).empty()) << level;
  }
}

TEST_F(WayLayer, BridgesGetParapetsOnlyAboveScaleX2000) {
  THrana* bridge = WayBetween(1, 4, PlaceAt(1, 100, 200), PlaceAt(2, 700, 200));
  bridge->Special = 1;
  view.ClipWays(0, nullptr);
  struct Case {
    double scaleX;
    size_t parapets;
  };
  for (const Case c : {Case{2000, 0}, Case{2000.5, 6}, Case{1500, 0}}) {
    view.ScaleX = c.scaleX;  // the pieces stay where they were clipped
    canvas.ClearCalls();
    view.DrawBridges(0);
    EXPECT_EQ(CallsIn(TCanvasOp::Line, clGray).size(), c.parapets) << c.scaleX;
  }
}

// Fails the test when a way's main codes differ from what they were when it was watched,
// at any moment something is drawn.
class TWatchingCanvas : public TRecordingCanvas {
 public:
  void Watch(const THrana& way) { watched_.push_back({&way, way.HikingCode, way.CycleCode, way.SkiCode}); }

 protected:
  void DoLine(TPoint from, TPoint to) override {
    for (const auto& w : watched_) {
      EXPECT_EQ(w.way->HikingCode, w.hiking);
      EXPECT_EQ(w.way->CycleCode, w.cycle);
      EXPECT_EQ(w.way->SkiCode, w.ski);
    }
    TRecordingCanvas::DoLine(from, to);
  }

 private:
  struct TWatched {
    const THrana* way;
    int32_t hiking, cycle, ski;
  };
  std::vector<TWatched> watched_;
};

class MarkingStripes : public LayerTest {
 protected:
  // A forest road (base line 2 wide) eastward along row 300.
  MarkingStripes() {
    way = WayBetween(1, 2, PlaceAt(1, 100, 300), PlaceAt(2, 400, 300));
    view.Canvas = &watching;
  }
  void Mark(std::initializer_list<int32_t> hiking, std::initializer_list<int32_t> ski) {
    for (const int32_t code : hiking) way->HikingCodes->Add(code);
    for (const int32_t code : ski) way->SkiCodes->Add(code);
    way->HikingCode = way->HikingCodes->FirstCode();
    way->SkiCode = way->SkiCodes->FirstCode();
    way->CycleCodes->Add(3);
    way->CycleCode = 3;
    watching.Watch(*way);
  }
  std::vector<TCanvasCall> Eastward(TColor colour) const {
    std::vector<TCanvasCall> lines;
    for (const TCanvasCall& call : watching.CallsOf(TCanvasOp::Line)) {
      if (call.Pen.Color == colour) lines.push_back(call);
    }
    return lines;
  }
  TWatchingCanvas watching;
  THrana* way = nullptr;
};

TEST_F(MarkingStripes, EachCodeGetsItsOwnStripeAlternatingSidesOutwardWithoutTouchingTheWay) {
  Mark({2, 9}, {1});
  const AnsiString record = way->ToText();
  view.Draw(nullptr, nullptr, true, 2);  // the whole picture, stripes included (ScaleX 10000: level 0)
  EXPECT_EQ(way->ToText(), record);
  EXPECT_EQ(way->HikingCode, 2);
  EXPECT_EQ(way->SkiCode, 1);
  EXPECT_EQ(way->CycleCode, 3);
  ASSERT_FALSE(watching.CallsOf(TCanvasOp::Line).empty());

  watching.ClearCalls();
  view.DrawMarkings(3, true, true);

  // Stripes 3 wide: the first two (3 + 2 + 1) div 2 = 3 off the centre, the third 2 further out.
  const TColor blue = MarkingStyle(mkHiking, 2, true).Colour;
  const TColor green = MarkingStyle(mkHiking, 9, true).Colour;
  const TColor red = MarkingStyle(mkSki, 1, true).Colour;
  ASSERT_EQ(Eastward(blue).size(), 1u);  // solid
  EXPECT_EQ(Eastward(blue)[0].Points, (std::vector<TPoint>{{100, 303}, {400, 303}}));
  EXPECT_EQ(Eastward(blue)[0].Pen.Width, 3);
  EXPECT_GT(Eastward(green).size(), 3u);  // dash-dot, on the left
  for (const TCanvasCall& line : Eastward(green)) EXPECT_EQ(line.Points[0].y, 297);
  EXPECT_GT(Eastward(red).size(), 3u);  // dotted, right and outside the first
  for (const TCanvasCall& line : Eastward(red)) EXPECT_EQ(line.Points[0].y, 305);
}

TEST_F(MarkingStripes, APieceAfterABendGetsAJointFromThePreviousStripeEnd) {
  way->Place2 = PlaceAt(3, 400, 500);  // on southward from (400, 300)
  way->Shape->Add(GeoOf(400, 300).x, GeoOf(400, 300).y);
  Mark({2}, {});
  view.ClipWays(0, nullptr);
  view.DrawMarkings(3, true, true);
  const auto blue = watching.CallsOf(TCanvasOp::Line);
  // Eastward at y + 3, the joint, then southward at x - 3 (the right of the way's direction).
  const std::vector<std::vector<TPoint>> expected = {
      {{100, 303}, {400, 303}}, {{400, 303}, {397, 300}}, {{397, 300}, {397, 500}}};
  ASSERT_EQ(blue.size(), expected.size());
  for (size_t i = 0; i < blue.size(); ++i) EXPECT_EQ(blue[i].Points, expected[i]) << i;
}

TEST_F(MarkingStripes, EachFlagDrawsOnlyItsOwnKind) {
  Mark({2}, {1});
  const TColor blue = MarkingStyle(mkHiking, 2, true).Colour;
  const TColor red = MarkingStyle(mkSki, 1, true).Colour;
  view.ClipWays(0, nullptr);
  view.DrawMarkings(3, true, false);
  EXPECT_EQ(Eastward(blue).size(), 1u);
  EXPECT_EQ(Eastward(blue)[0].Points[0].y, 303);  // still stripe 1
  EXPECT_TRUE(Eastward(red).empty());
  watching.ClearCalls();
  view.DrawMarkings(3, false, true);
  EXPECT_TRUE(Eastward(blue).empty());
  for (const TCanvasCall& line : Eastward(red)) EXPECT_EQ(line.Points[0].y, 303);  // the ski stripe is first now
}

TEST_F(MarkingStripes, AWayWithoutShownMarkingsGetsNoStripes) {
  Mark({2}, {});
  view.ClipWays(0, nullptr);
  view.DrawMarkings(3, false, true);
  EXPECT_TRUE(watching.Calls().empty());
}

TEST_F(MarkingStripes, PoleMarkingsAreCrossesWithoutJoints) {
  way->Place2 = PlaceAt(3, 700, 300);
  way->Shape->Add(GeoOf(400, 300).x, GeoOf(400, 300).y);  // a second piece, which would get a joint
  Mark({}, {10});
  view.ClipWays(0, nullptr);
  view.DrawMarkings(3, true, true);
  const auto lines = watching.CallsOf(TCanvasOp::Line);
  ASSERT_FALSE(lines.empty());
  for (const TCanvasCall& line : lines) {
    EXPECT_EQ(line.Pen.Color, clBlack);
    // Small crosses about the stripe 3 below the line: no joint, no long stroke.
    for (const TPoint& p : line.Points) EXPECT_NEAR(p.y, 303, 3);
  }
}

TEST_F(MarkingStripes, AWayGetsAtMost39StripesHikingAndSkiTogether) {
  const TColor blue = MarkingStyle(mkHiking, 2, true).Colour;
  const TColor purple = MarkingStyle(mkSki, 5, true).Colour;  // solid, as the hiking stripes
  struct Case {
    int32_t hikingCodes, skiCodes;
    size_t hikingStripes, skiStripes;
  };
  view.ClipWays(0, nullptr);
  for (const Case c : {Case{41, 0, 39, 0}, Case{38, 3, 38, 1}, Case{39, 1, 39, 0}}) {
    way->HikingCodes->Clear();
    way->SkiCodes->Clear();
    for (int32_t i = 0; i < c.hikingCodes; ++i) way->HikingCodes->Add(2);
    for (int32_t i = 0; i < c.skiCodes; ++i) way->SkiCodes->Add(5);
    way->HikingCode = way->HikingCodes->FirstCode();
    way->SkiCode = way->SkiCodes->FirstCode();
    watching.ClearCalls();
    view.DrawMarkings(3, true, true);
    EXPECT_EQ(Eastward(blue).size(), c.hikingStripes) << c.hikingCodes;
    EXPECT_EQ(Eastward(purple).size(), c.skiStripes) << c.hikingCodes;
  }
}

TEST_F(WayLayer, AntialiasedWaysFillTheirShareOfTheProgressBarAndTheDrawingResetsIt) {
  WayBetween(1, 4, PlaceAt(1, 100, 100), PlaceAt(2, 700, 100));
  TProgressBar bar;
  std::vector<int> positions;
  bar.OnChange = [&](const TProgressBar& b) { positions.push_back(b.Position()); };
  bar.SetPosition(40);
  view.Progress = &bar;
  view.Antialiasing = true;
  positions.clear();
  view.Draw(nullptr, nullptr, true, 2);
  // The share of 60 in 24ths, one step after each way type: the first two passes fill it and
  // the third pass, past the bar's end, keeps it full. Then the drawing's reset.
  EXPECT_EQ(positions, (std::vector<int>{42, 45, 47, 50, 52, 55, 57, 60, 62, 65, 67, 70, 72, 75, 77, 80, 82, 85, 87,
                                         90, 92, 95, 97, 100, 0}));

  view.Antialiasing = false;  // fast: only the reset
  positions.clear();
  bar.SetPosition(40);
  positions.clear();
  view.Draw(nullptr, nullptr, true, 2);
  EXPECT_EQ(positions, (std::vector<int>{0}));
}

TEST_F(WayLayer, TheEditedWaysShapePointsAreRedDots) {
  THrana* way = WayBetween(1, 4, PlaceAt(1, 100, 100), PlaceAt(2, 700, 100), {{300, 150}, {500, 120}});
  view.EditedWay = way;
  view.ClipWays(0, nullptr);
  view.DrawWays(100);
  const auto dots = canvas.CallsOf(TCanvasOp::Ellipse);
  ASSERT_EQ(dots.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    int32_t x = 0, y = 0;
    view.GeoToPixel(way->Shape->Item(i)->x, way->Shape->Item(i)->y, x, y);
    EXPECT_EQ(dots[static_cast<size_t>(i)].Rect, (TRect{x - 3, y - 3, x + 3, y + 3}));
  }
  EXPECT_EQ(dots[0].Brush.Color, clRed);
  EXPECT_EQ(dots[0].Pen, (TPen{clBlack, 1, psSolid, pmCopy}));
}

}  // namespace
