// The trail-number boxes and the slope marks over the clipped ways, by their numbers on the
// recording canvas (letters 13 pixels high at size 10: 6 wide, lines 16 high).

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "model/coordinates.h"
#include "model/way.h"
#include "tests/mapview/layer_fixture.h"

namespace {

constexpr TColor SlopeMarkColour = 0x444444;

class TrailNumbers : public LayerTest {
 protected:
  TrailNumbers() {
    a = PlaceAt(1, 100, 300);
    b = PlaceAt(2, 400, 300);
    way = WayBetween(1, 2, a, b);
    way->TrailNumbers = "12";
    way->Length = 5;
  }
  void Piece(double x1, double y1, double x2, double y2) { view.ScreenWays.push_back({y1, y2, x1, x2, way}); }
  std::vector<TCanvasCall> Boxes() const { return canvas.CallsOf(TCanvasOp::FillRect); }

  TUzel* a = nullptr;
  TUzel* b = nullptr;
  THrana* way = nullptr;
};

TEST_F(TrailNumbers, OnlyWaysAsLongAsTenThousandPixelsPerDegreeGiveAKilometre) {
  struct Case {
    double ScaleX;
    double LengthKm;
    bool Boxed;
  };
  const Case cases[] = {{10000, 0.99, false}, {10000, 1.0, true}, {20000, 0.49, false}, {20000, 0.5, true}};
  for (const Case& c : cases) {
    canvas.ClearCalls();
    view.ScreenWays.clear();
    view.ScaleX = c.ScaleX;
    way->Length = c.LengthKm;
    Piece(100, 300, 300, 300);
    view.DrawTrailNumbers(10);
    EXPECT_EQ(Boxes().size(), c.Boxed ? 1u : 0u) << c.ScaleX << " " << c.LengthKm;
  }
}

TEST_F(TrailNumbers, TwoNumbersMakeTwoCentredLinesInABoxOnePixelWiderEachSide) {
  way->TrailNumbers = "12 345";
  Piece(100, 300, 300, 300);
  view.DrawTrailNumbers(10);
  // W = 18, H = 32 about the middle (200, 300).
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Rect, (TRect{190, 284, 210, 316}));
  EXPECT_EQ(Boxes()[0].Brush.Style, bsSolid);
  const auto texts = canvas.CallsOf(TCanvasOp::TextOut);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].Text, "12");
  EXPECT_EQ(texts[0].Points[0], (TPoint{194, 284}));
  EXPECT_EQ(texts[1].Text, "345");
  EXPECT_EQ(texts[1].Points[0], (TPoint{191, 300}));
  EXPECT_EQ(texts[0].Font.Color, clBlack);
  EXPECT_EQ(texts[0].Brush.Style, bsClear);
}

TEST_F(TrailNumbers, ANamedWayTakesItsSecondLongestPieceAndAnUnnamedOneItsLongest) {
  // 100, 200 and 150 pixels long.
  Piece(100, 300, 200, 300);
  Piece(200, 300, 400, 300);
  Piece(400, 300, 400, 450);
  view.DrawTrailNumbers(10);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Rect.Left, 300 - 6 - 1) << "the middle of the longest";
  canvas.ClearCalls();
  way->Name = "Cesta";
  view.DrawTrailNumbers(10);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Rect.Left, 400 - 6 - 1) << "the middle of the second longest";
  EXPECT_EQ(Boxes()[0].Rect.Top, 375 - 8);
  // A named way of one piece has no second piece for its box.
  canvas.ClearCalls();
  view.ScreenWays.resize(1);
  view.DrawTrailNumbers(10);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(TrailNumbers, TheBoxTakesTheColourOfTheOnlySkiTrail) {
  struct Case {
    std::vector<int32_t> Codes;
    TColor Colour;
  };
  const Case cases[] = {{{1}, 0x4844FE}, {{2}, 0xFF8883}, {{3}, 0x00C60E}, {{4}, 0x24BFF8},
                        {{5}, clYellow}, {{2, 3}, clYellow}, {{}, clYellow}};
  Piece(100, 300, 300, 300);
  for (const Case& c : cases) {
    canvas.ClearCalls();
    way->SkiCodes->Clear();
    for (const int32_t code : c.Codes) way->SkiCodes->Add(code);
    view.DrawTrailNumbers(10);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].Brush.Color, c.Colour) << c.Codes.size();
  }
}

TEST_F(TrailNumbers, UnmarkedWaysOfNoTypeGetNoBoxOutsideEditing) {
  way->WayType = 0;
  Piece(100, 300, 300, 300);
  view.DrawTrailNumbers(10);
  EXPECT_TRUE(Boxes().empty());
  way->HikingCode = 2;
  view.DrawTrailNumbers(10);
  EXPECT_EQ(Boxes().size(), 1u);
  way->HikingCode = 0;
  view.EditMode = true;
  view.DrawTrailNumbers(10);
  EXPECT_EQ(Boxes().size(), 2u);
  way->TrailNumbers = "";
  view.DrawTrailNumbers(10);
  EXPECT_EQ(Boxes().size(), 2u) << "no numbers, no box";
}

TEST_F(TrailNumbers, SizeTenIsTenPointsOnScreenAndFiveOnThePrinter) {
  Piece(100, 300, 300, 300);
  view.DrawTrailNumbers(10);
  EXPECT_EQ(canvas.CallsOf(TCanvasOp::TextOut).back().Font.Size, 10);
  view.DpiFactor = 1.5;
  view.DrawTrailNumbers(10);
  EXPECT_EQ(canvas.CallsOf(TCanvasOp::TextOut).back().Font.Size, 15);
  view.PrinterCanvas = &canvas;
  view.DrawTrailNumbers(10);
  EXPECT_EQ(canvas.CallsOf(TCanvasOp::TextOut).back().Font.Size, 5);
}

TEST_F(TrailNumbers, EverySizeOfTheScaleOnScreenAndOnThePrinter) {
  struct TCase {
    int32_t Size;
    int32_t Screen;   // at a DPI factor of 1.5
    int32_t Printer;  // size x 0.4 + 1, truncated
  };
  const TCase cases[] = {{12, 18, 5}, {10, 15, 5}, {9, 13, 4}, {8, 12, 4}, {7, 10, 3}};
  Piece(100, 300, 300, 300);
  view.DpiFactor = 1.5;
  for (const TCase& c : cases) {
    view.PrinterCanvas = nullptr;
    view.DrawTrailNumbers(c.Size);
    EXPECT_EQ(canvas.CallsOf(TCanvasOp::TextOut).back().Font.Size, c.Screen) << c.Size;
    view.PrinterCanvas = &canvas;
    view.DrawTrailNumbers(c.Size);
    EXPECT_EQ(canvas.CallsOf(TCanvasOp::TextOut).back().Font.Size, c.Printer) << c.Size;
  }
}

class SteepSlopes : public LayerTest {
 protected:
  // A cart track east from pixel (100, 300) to (400, 300), its length as drawn.
  SteepSlopes() {
    a = PlaceAt(1, 100, 300);
    b = PlaceAt(2, 400, 300);
    way = WayBetween(1, 3, a, b);
    way->Length = DistanceKm(a->Longitude, a->Latitude, b->Longitude, b->Latitude);
    view.ScreenWays.push_back({300, 300, 100, 400, way});
  }
  std::vector<TCanvasCall> Strokes() const { return CallsIn(TCanvasOp::Line, SlopeMarkColour); }

  TUzel* a = nullptr;
  TUzel* b = nullptr;
  THrana* way = nullptr;
};

TEST_F(SteepSlopes, AChevronPointsUphillAlongTheStoredDirection) {
  struct Case {
    double Altitude;  // at 100 m along the way
    int TipX;         // of the first stroke, -1: no mark
  };
  // The middle of the first 100 m lies 6.86 pixels along; l = 5, the tip 2 pixels ahead.
  const Case cases[] = {{20, 109}, {-20, 105}, {14, -1}, {15, 109}};
  for (const Case& c : cases) {
    canvas.ClearCalls();
    way->Profile->DeleteAll();
    way->Profile->Add(0.1, c.Altitude);
    a->Altitude = 0;
    b->Altitude = c.Altitude;
    view.DrawSteepSlopes();
    if (c.TipX < 0) {
      EXPECT_TRUE(Strokes().empty()) << c.Altitude;
      continue;
    }
    ASSERT_EQ(Strokes().size(), 2u) << c.Altitude;
    const int back = c.Altitude > 0 ? 105 : 109;
    EXPECT_EQ(Strokes()[0].Points, (std::vector<TPoint>{{c.TipX, 300}, {back, 305}})) << c.Altitude;
    EXPECT_EQ(Strokes()[1].Points, (std::vector<TPoint>{{back, 295}, {c.TipX, 300}})) << c.Altitude;
    EXPECT_EQ(Strokes()[0].Pen.Width, 2);
  }
}

TEST_F(SteepSlopes, PathsForestRoadsFerriesCableCarsAndStairsAreNeverMarked) {
  b->Altitude = 500;
  for (const int32_t type : {1, 2, 9, 10, 11, 0}) {
    way->WayType = type;
    view.DrawSteepSlopes();
    EXPECT_TRUE(Strokes().empty()) << type;
  }
  for (const int32_t type : {3, 4, 8}) {
    canvas.ClearCalls();
    way->WayType = type;
    view.DrawSteepSlopes();
    EXPECT_EQ(Strokes().size(), 2u) << type;
  }
}

TEST_F(SteepSlopes, AWayLongerThanItsShapeHasNoMarkBeyondTheShapesEnd) {
  way->Length *= 4;
  // Steep only in its last quarter, past what is drawn.
  way->Profile->Add(way->Length * 0.75, 0);
  b->Altitude = 300;
  view.DrawSteepSlopes();
  EXPECT_TRUE(Strokes().empty());
}

TEST_F(SteepSlopes, MarksOfAWayCloserThanTwiceTheirSizeToItsPreviousMarkAreDropped) {
  view.ScaleX = 30000;  // h = 2, l = 7: marks within 14 pixels dropped
  view.ScaleY = 45000;
  // The way's start at pixel (100, 300) again.
  view.ViewLon = a->Longitude - 100 / view.ScaleX;
  view.ViewLat = a->Latitude + 300 / view.ScaleY;
  view.ScreenWays.clear();
  view.ScreenWays.push_back({0, 0, 0, 1, way});
  // Steep sections of 20 m each, every 40 m: their middles about 16.5 pixels apart at this
  // scale, then every 20 m: 8 pixels apart.
  const double metresPerPixel = way->Length * 1000 / 900;
  ASSERT_NEAR(metresPerPixel, 2.43, 0.01);
  double at = 0, altitude = 0;
  for (int i = 0; i < 4; ++i) {
    at += 20;
    altitude += 10;
    way->Profile->Add(at / 1000, altitude);
    at += 20;
    way->Profile->Add(at / 1000, altitude);
  }
  for (int i = 0; i < 4; ++i) {
    at += 20;
    altitude += 10;
    way->Profile->Add(at / 1000, altitude);
  }
  b->Altitude = altitude;
  view.DrawSteepSlopes();
  // Four marks 16.5 apart, then of the next four (8 apart) every second one.
  EXPECT_EQ(Strokes().size(), 2u * 6);
}

TEST_F(SteepSlopes, MarksBeyondTheAreaAreNotDrawn) {
  b->Altitude = 500;  // one steep section over the whole way: its middle at pixel 250
  view.Right = 200;
  view.DrawSteepSlopes();
  EXPECT_TRUE(Strokes().empty());
  view.Right = 800;
  view.DrawSteepSlopes();
  EXPECT_EQ(Strokes().size(), 2u);
}

}  // namespace
