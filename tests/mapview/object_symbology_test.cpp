/*
 * Checks how map objects are styled, drawn and ordered, calling the functions directly on a
 * recording canvas without a view. SetDrawStyle turns kind and type into a pen and brush on the
 * canvas, AreaTileIcon names the picture for types whose brush it leaves alone, and LineOverlay
 * gives the pattern laid over a line. DrawAreaObject and DrawLineObject combine these with the
 * points they are given. The last tests check which objects of a list are painted and in what
 * order. Since styling changes the canvas in place, many tests begin with leftover values to show
 * what was set and what was not.
 */
#include "mapview/object_symbology.h"

#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/drawing.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/qt_bitmap.h"
#include "platform/graphics/recording_canvas.h"
#include "tests/mapview/recorded_calls.h"

namespace {

constexpr TColor Paper = RGB(250, 240, 230);  // the map's background
constexpr TColor Water = RGB(137, 174, 213);
constexpr TColor Marsh = RGB(93, 177, 255);
constexpr TColor Orchard = RGB(198, 231, 148);

// The object has no vertices, as style depends on kind and type and the drawing functions take
// their points separately. Used as *Object(...) in an argument, it lives until that call has
// returned, so no reference to it may be kept.
std::unique_ptr<TEntita> Object(int32_t kind, int32_t type) {
  auto object = std::make_unique<TEntita>();
  object->Kind = kind;
  object->Type = type;
  return object;
}

// What SetDrawStyle must leave alone shows as these values.
const TPen StalePen{RGB(1, 2, 3), 7, psDot, pmCopy};
// The tables below expect no bsVertical brush, no psDot pen and no width of 7, so a leftover
// cannot pass for a value that was set.
const TBrush StaleBrush{RGB(4, 5, 6), bsVertical, nullptr};

struct TStyled {
  TPen Pen;
  TBrush Brush;
};

// Each call styles a fresh canvas, so nothing carries over from one type to the next, and returns
// copies because the canvas ends with the call.
TStyled StyleOf(int32_t kind, int32_t type, double widthFactor = 0, double dpiFactor = 1) {
  TRecordingCanvas canvas;
  canvas.Pen = StalePen;
  canvas.Brush = StaleBrush;
  SetDrawStyle(*Object(kind, type), canvas, Paper, widthFactor, dpiFactor);
  return {canvas.Pen, canvas.Brush};
}

}  // namespace

TEST(AreaObjectStyle, EveryAreaType) {
  struct TRow {
    int32_t Type;
    std::optional<TBrush> Brush;  // none: the brush is left for the tile
    TPenStyle PenStyle;
    TColor PenColour;
  };
  const auto solid = [](TColor c) { return TBrush{c, bsSolid, nullptr}; };
  const auto hatch = [](TBrushStyle s, TColor c) { return TBrush{c, s, nullptr}; };
  // A row for each type from 0 to 21. The rows without a brush are the tiled types, whose stale
  // brush has to come through unchanged.
  const TRow rows[] = {
      {0, solid(RGB(204, 220, 204)), psSolid, RGB(204, 220, 204)},
      {1, solid(Paper), psSolid, Paper},
      {2, solid(RGB(209, 194, 160)), psSolid, RGB(209, 194, 160)},
      {3, solid(Water), psSolid, Water},
      {4, hatch(bsBDiagonal, clGray), psClear, clGray},
      {5, std::nullopt, psClear, Paper},
      {6, hatch(bsHorizontal, Marsh), psClear, Marsh},
      {7, hatch(bsCross, Marsh), psClear, Marsh},
      {8, std::nullopt, psSolid, Orchard},
      {9, std::nullopt, psSolid, Orchard},
      {10, std::nullopt, psSolid, Orchard},
      {11, solid(Paper), psSolid, Paper},
      {12, hatch(bsBDiagonal, RGB(0, 0, 255)), psSolid, RGB(0, 0, 255)},
      {13, hatch(bsBDiagonal, RGB(255, 0, 0)), psSolid, RGB(255, 0, 0)},
      {14, hatch(bsBDiagonal, clBlack), psSolid, clBlack},
      {15, std::nullopt, psSolid, RGB(195, 245, 214)},
      {16, solid(RGB(211, 211, 211)), psSolid, RGB(211, 211, 211)},
      {17, solid(RGB(207, 148, 105)), psSolid, RGB(207, 148, 105)},
      {18, solid(RGB(63, 124, 255)), psSolid, RGB(63, 124, 255)},
      {19, hatch(bsFDiagonal, RGB(0, 128, 0)), psSolid, RGB(0, 128, 0)},
      {20, solid(RGB(214, 229, 244)), psSolid, RGB(214, 229, 244)},
      {21, hatch(bsDiagCross, clGray), psClear, clGray},
  };
  for (const TRow& row : rows) {
    // Areas keep a 1-pixel pen whatever the factors.
    const TStyled styled = StyleOf(okArea, row.Type, 9, 2.5);
    EXPECT_EQ(styled.Pen, (TPen{row.PenColour, 1, row.PenStyle, pmCopy})) << "type " << row.Type;
    EXPECT_EQ(styled.Brush, row.Brush.value_or(StaleBrush)) << "type " << row.Type;
    // A type has a tile icon exactly when SetDrawStyle sets no brush for it. The two functions
    // have to change together, or an area would be left with no fill of its own.
    EXPECT_EQ(AreaTileIcon(row.Type) >= 0, !row.Brush.has_value()) << "type " << row.Type;
  }
  // An unknown area type gets only the solid 1-pixel pen.
  for (int32_t type : {-1, 22, 99}) {
    const TStyled styled = StyleOf(okArea, type);
    // The pen keeps its old colour but loses its width of 7 and its dots.
    EXPECT_EQ(styled.Pen, (TPen{StalePen.Color, 1, psSolid, pmCopy})) << type;
    EXPECT_EQ(styled.Brush, StaleBrush) << type;
  }
}

TEST(AreaObjectStyle, APlainAreaDropsATileLeftOnTheBrush) {
  TRecordingCanvas canvas;
  const TBitmap tile(4, 4);
  // The brush refers to the tile by a plain pointer, so setting a colour and style is not enough:
  // unless the pointer is cleared as well, it would still name the previous area's picture.
  canvas.Brush.Bitmap = &tile;
  SetDrawStyle(*Object(okArea, 3), canvas, Paper, 0, 1);
  EXPECT_EQ(canvas.Brush.Bitmap, nullptr);
}

TEST(AreaObjectStyle, TileIconsOfTheFiveTiledTypes) {
  // The icon numbers do not follow the type numbers: type 5 comes last with 164. The tile test
  // further down adds its pictures in this order.
  EXPECT_EQ(AreaTileIcon(8), 160);
  EXPECT_EQ(AreaTileIcon(9), 161);
  EXPECT_EQ(AreaTileIcon(10), 162);
  EXPECT_EQ(AreaTileIcon(15), 163);
  EXPECT_EQ(AreaTileIcon(5), 164);
  EXPECT_EQ(AreaTileIcon(-1), -1);
  EXPECT_EQ(AreaTileIcon(22), -1);
}

TEST(LineObjectStyle, EveryLineTypeScalesWithTheWidthAndDpiFactors) {
  struct TRow {
    int32_t Type;
    int Width;  // at s = 6, DPI factor 1.5
    TColor Colour;
  };
  // Results are truncated to whole pixels: type 3 gives 1.5 x 11 = 16.5 and so 16, type 10 gives
  // 1.5 x 3.5 = 5.25 and so 5.
  const TRow rows[] = {
      {0, 24, RGB(255, 128, 128)},  // 1.5 x (1.5 s + 7)
      {1, 24, RGB(45, 72, 10)},
      {2, 24, RGB(81, 125, 17)},
      {3, 16, RGB(109, 177, 25)},   // 1.5 x (s + 5)
      {4, 9, clGray},               // 1.5 x (s / 3 + 4)
      {5, 4, Water},                // 1.5 x (s / 3 + 1)
      {6, 9, Water},                // 1.5 x (s / 1.5 + 2)
      {7, 6, RGB(109, 177, 25)},    // 1.5 x (s / 3 + 2)
      {8, 3, clBlack},              // 1.5 x (s / 5 + 1)
      {9, 3, RGB(255, 128, 128)},
      {10, 5, clGray},              // 1.5 x (s / 4 + 2)
      {11, 4, Water},
  };
  for (const TRow& row : rows) {
    const TStyled styled = StyleOf(okLine, row.Type, 6, 1.5);
    EXPECT_EQ(styled.Pen, (TPen{row.Colour, row.Width, psSolid, pmCopy})) << "type " << row.Type;
    EXPECT_EQ(styled.Brush, StaleBrush) << "type " << row.Type;
  }
  // Seen only through their overlays.
  for (const auto& [type, colour] : {std::pair{12, Water}, std::pair{13, Water}, std::pair{14, clRed}}) {
    // The base line is hidden by a clear pen of width 0. Unlike the other line types, these three
    // also change the brush, to a clear one.
    const TStyled styled = StyleOf(okLine, type, 6, 1.5);
    EXPECT_EQ(styled.Pen, (TPen{colour, 0, psClear, pmCopy})) << type;
    EXPECT_EQ(styled.Brush.Style, bsClear) << type;
  }
  // The labels take the text colour from a pen of DPI factor 0.
  EXPECT_EQ(StyleOf(okLine, 6, 1, 0).Pen, (TPen{Water, 0, psSolid, pmCopy}));
  // An unknown line type leaves the whole pen as it was, whereas an unknown area type resets all
  // but its colour.
  for (int32_t type : {-1, 15}) {
    EXPECT_EQ(StyleOf(okLine, type, 6, 1.5).Pen, StalePen) << type;
    EXPECT_EQ(StyleOf(okLine, type, 6, 1.5).Brush, StaleBrush) << type;
  }
  for (int32_t type : {0, 3, 14}) {
    EXPECT_EQ(StyleOf(okLabel, type, 6, 1.5).Pen, StalePen) << "labels change nothing";
    EXPECT_EQ(StyleOf(okLabel, type, 6, 1.5).Brush, StaleBrush);
  }
}

TEST(LineObjectStyle, WidthFactorOnScreenIsHeldAt15AndOnThePrinterIsAFifth) {
  // On screen the factor is ScaleX / 2000, so 40000 gives 20. LineWidthFactor alone holds that at
  // 15; in print a fifth of it, 4, is already below the limit.
  EXPECT_DOUBLE_EQ(ObjectWidthFactor(40000, false), 20);
  EXPECT_DOUBLE_EQ(LineWidthFactor(40000, false), 15);
  EXPECT_DOUBLE_EQ(ObjectWidthFactor(40000, true), 4);
  EXPECT_DOUBLE_EQ(LineWidthFactor(40000, true), 4);
  EXPECT_EQ(StyleOf(okLine, 6, LineWidthFactor(40000, false), 1).Pen.Width, 12);
  EXPECT_EQ(StyleOf(okLine, 6, LineWidthFactor(40000, true), 1).Pen.Width, 4);
  // The DPI factor multiplies before truncation: 2 x (4 / 1.5 + 2) = 9.33 gives 9, while doubling
  // the 4 of the line above would give 8.
  EXPECT_EQ(StyleOf(okLine, 6, LineWidthFactor(40000, true), 2).Pen.Width, 9);
}

TEST(LineOverlay, PatternsWidthsPeriodsAndTheirZoomThresholds) {
  struct TRow {
    int32_t Type;
    double ScaleX;
    std::optional<TLineOverlay> Overlay;  // at s = 6, DPI factor 1
  };
  const auto o = [](int pattern, int32_t width, int32_t period, TColor colour) {
    return std::optional<TLineOverlay>(TLineOverlay{pattern, width, period, colour});
  };
  // The thresholds themselves are excluded: type 0 has its overlay from above 4000 and type 10
  // from above 10000. The other patterns are there even at 100, and the types listed last have
  // none even at 50000.
  const TRow rows[] = {
      {0, 4000, std::nullopt},
      {0, 4001, o(lpDashDot, 3, 20, clGray)},
      {8, 100, o(lpDotted, 5, 9, clBlack)},
      {11, 100, o(lpDotted, 5, 9, Water)},
      {12, 100, o(lpDashed, 3, 9, Water)},
      {13, 100, o(lpDotted, 3, 5, Water)},
      {14, 100, o(lpDotted, 5, 9, clRed)},
      {4, 100, o(lpDashed, 3, 9, clWhite)},
      {10, 10000, std::nullopt},
      {10, 10001, o(lpDashed, 2, 6, RGB(224, 224, 224))},
      {1, 50000, std::nullopt}, {2, 50000, std::nullopt}, {3, 50000, std::nullopt}, {5, 50000, std::nullopt},
      {6, 50000, std::nullopt}, {7, 50000, std::nullopt}, {9, 50000, std::nullopt}, {15, 50000, std::nullopt},
      {-1, 50000, std::nullopt},
  };
  const auto same = [](const std::optional<TLineOverlay>& a, const std::optional<TLineOverlay>& b) {
    // Two missing overlays count as equal, and a missing one differs from any present one. After
    // this check, testing a alone is enough before both are read.
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->Pattern == b->Pattern && a->Width == b->Width && a->Period == b->Period && a->Colour == b->Colour);
  };
  for (const TRow& row : rows) {
    EXPECT_TRUE(same(LineOverlay(row.Type, row.ScaleX, 6, 1), row.Overlay)) << "type " << row.Type << " at " << row.ScaleX;
  }
  // Widths and periods are truncated after the DPI factor.
  EXPECT_TRUE(same(LineOverlay(8, 100, 6, 1.5), o(lpDotted, 8, 14, clBlack)));
  // Type 8 above shows why the order matters: scaling its truncated 5 and 9 from the table by 1.5
  // would give 7 and 13 instead of 8 and 14.
  EXPECT_TRUE(same(LineOverlay(0, 4001, 6, 1.5), o(lpDashDot, 4, 30, clGray)));
  // A DPI factor too small for a period still divides by at least 1.
  EXPECT_EQ(LineOverlay(13, 100, 0, 0.1)->Period, 1);
}

namespace {

// A zigzag in rows of 400 points, so neighbours differ in x and no two in a row coincide. Point
// 401, for example, is {1, 1 + 3}.
std::vector<TPoint> Ring(int count) {
  std::vector<TPoint> points;
  for (int i = 0; i < count; ++i) points.push_back({i % 400, i / 400 + (i % 2) * 3});
  return points;
}

}  // namespace

TEST(AreaDrawing, AnAreaOfMoreThan10000VerticesIsDrawnWhole) {
  const std::vector<TPoint> points = Ring(15001);
  TRecordingCanvas canvas;
  DrawAreaObject(canvas, *Object(okArea, 3), points, Paper, 1, 1, nullptr);
  const auto polygons = canvas.CallsOf(TCanvasOp::Polygon);
  // It has to be one polygon: an area split into several would be closed along edges it does not
  // have, and the fill would be wrong.
  ASSERT_EQ(polygons.size(), 1u);
  EXPECT_EQ(polygons[0].Points, points);
  EXPECT_EQ(polygons[0].Brush, (TBrush{Water, bsSolid, nullptr}));
}

TEST(LineDrawing, ALineOfMoreThan10000VerticesIsDrawnWhole) {
  const std::vector<TPoint> points = Ring(12000);
  TRecordingCanvas canvas;
  DrawLineObject(canvas, *Object(okLine, 6), points, Paper, 3, 1, 6000, false);
  const auto polylines = canvas.CallsOf(TCanvasOp::Polyline);
  ASSERT_EQ(polylines.size(), 1u);
  EXPECT_EQ(polylines[0].Points, points);
  // The width is 3 / 1.5 + 2 = 4. Type 6 has no overlay, so the polyline is all there is to see of
  // it.
  EXPECT_EQ(polylines[0].Pen, (TPen{Water, 4, psSolid, pmCopy}));
}

TEST(LineDrawing, OverlayRunsOnePhaseFromTheFirstPointToTheLast) {
  const std::vector<TPoint> points = {{0, 0}, {17, 0}, {17, 23}, {40, 40}};
  TRecordingCanvas actual, expected;
  DrawLineObject(actual, *Object(okLine, 12), points, Paper, 6, 1, 12000, true);
  // The hidden base line is still issued as a polyline with a clear pen, before the pattern.
  expected.Pen = TPen{Water, 0, psClear, pmCopy};
  expected.Polyline(points);
  // The phase is kept outside the loop so that each segment takes up the pattern where the one
  // before stopped. Starting again at 0 would break the dashes at every vertex. Width 3 and period
  // 9 are what LineOverlay gives type 12 at s = 6.
  int phase = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    DrawPatternLine(expected, points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, lpDashed, 3, 9, phase, Water,
                    true);
  }
  ExpectSameCalls(actual, expected);

  // A line without an overlay is its polyline alone.
  TRecordingCanvas plain;
  DrawLineObject(plain, *Object(okLine, 6), points, Paper, 6, 1, 12000, false);
  EXPECT_EQ(plain.Calls().size(), 1u);
}

TEST(VertexMarks, RedDotsWithABlackRimAroundEachVertex) {
  TRecordingCanvas canvas;
  canvas.Pen = StalePen;
  // A mode that inverts the ground must not survive, or the marks would not come out red and
  // black.
  canvas.Pen.Mode = pmNot;
  const std::vector<TPoint> points = {{10, 20}, {-2, 5}};
  DrawVertexMarks(canvas, points);
  const auto ellipses = canvas.CallsOf(TCanvasOp::Ellipse);
  ASSERT_EQ(ellipses.size(), 2u);
  // Three pixels to each side of the vertex: 10 - 3 = 7 and 10 + 3 = 13. The second mark reaches
  // into negative coordinates and is not clipped.
  EXPECT_EQ(ellipses[0].Rect, (TRect{7, 17, 13, 23}));
  EXPECT_EQ(ellipses[1].Rect, (TRect{-5, 2, 1, 8}));
  for (const TCanvasCall& e : ellipses) {
    EXPECT_EQ(e.Pen, (TPen{clBlack, 1, psSolid, pmCopy}));
    EXPECT_EQ(e.Brush, (TBrush{clRed, bsSolid, nullptr}));
  }
}

namespace {

// Records, with every polygon, the colour in the middle of the brush's tile.
class TTileCanvas : public TRecordingCanvas {
 public:
  std::vector<std::optional<QRgb>> TileColours;

 protected:
  // The tile has to be read while the polygon is being drawn, because DrawAreaObject takes it off
  // the brush and frees it afterwards. A polygon without a tile adds an empty entry, so the
  // entries match the polygons one for one.
  void DoPolygon(std::span<const TPoint> points) override {
    TRecordingCanvas::DoPolygon(points);
    if (Brush.Bitmap == nullptr) {
      TileColours.push_back(std::nullopt);
      return;
    }
    const QImage& tile = BitmapImage(*Brush.Bitmap);
    // The mask drops the alpha byte, so an opaque red of 0xFFFF0000 compares equal to 0xFF0000.
    TileColours.push_back(tile.pixel(tile.width() / 2, tile.height() / 2) & 0xFFFFFF);
  }
};

// A picture of a single colour, so that one pixel is enough to tell which icon became the tile.
std::string Square(const char* colour) {
  return std::string("<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'><rect width='16' height='16' "
                     "fill='") +
         colour + "'/></svg>";
}

}  // namespace

TEST(AreaDrawing, TiledTypesFillWithTheirIconAndDropTheTileAfterwards) {
  TImageList icons(16, 16);
  // Black pictures fill the indices 0 to 159, and the five coloured ones then land on 160 to 164,
  // where AreaTileIcon points. An index too low by a few would show as black or a neighbour's
  // colour.
  for (int i = 0; i < 160; ++i) icons.AddSvg(Square("#000000"));
  for (const char* colour : {"#ff0000", "#00ff00", "#0000ff", "#ffff00", "#00ffff"}) icons.AddSvg(Square(colour));
  const std::vector<TPoint> triangle = {{0, 0}, {30, 0}, {0, 30}};
  struct TCase {
    int32_t Type;
    QRgb Tile;
  };
  for (const TCase& c : {TCase{8, 0xFF0000}, TCase{9, 0x00FF00}, TCase{10, 0x0000FF}, TCase{15, 0xFFFF00},
                         TCase{5, 0x00FFFF}}) {
    TTileCanvas canvas;
    DrawAreaObject(canvas, *Object(okArea, c.Type), triangle, Paper, 1, 1, &icons);
    ASSERT_EQ(canvas.TileColours.size(), 1u) << c.Type;
    EXPECT_EQ(canvas.TileColours[0], c.Tile) << "type " << c.Type;
    EXPECT_EQ(canvas.Brush.Bitmap, nullptr) << "no brush may keep the freed tile";
    EXPECT_EQ(canvas.CallsOf(TCanvasOp::Polygon)[0].Points, triangle);
  }
  // Without the pictures a tiled area fills nothing rather than with a left-over brush.
  const TImageList noTiles(16, 16);
  // Both a null list and a list with no pictures have to be accepted. The stale brush set below
  // must give way to a clear one, so the polygon is still issued but shows no fill.
  for (const TImageList* list : {static_cast<const TImageList*>(nullptr), &noTiles}) {
    TTileCanvas canvas;
    canvas.Brush = StaleBrush;
    DrawAreaObject(canvas, *Object(okArea, 8), triangle, Paper, 1, 1, list);
    ASSERT_EQ(canvas.TileColours.size(), 1u);
    EXPECT_EQ(canvas.TileColours[0], std::nullopt);
    EXPECT_EQ(canvas.CallsOf(TCanvasOp::Polygon)[0].Brush.Style, bsClear);
  }
}

namespace {

class TPaintOrder : public testing::Test {
 protected:
  // Just the number of vertices matters to the paint order, so their positions are arbitrary. The
  // list gets its pointer before the object is moved into owned_, since object is null after that.
  TEntita* Add(int32_t kind, int32_t type, int vertices, const char* name = "") {
    auto object = std::make_unique<TEntita>();
    object->Kind = kind;
    object->Type = type;
    object->Name = name;
    for (int i = 0; i < vertices; ++i) object->Vertices->Add(i, i * i);
    list_.Add(object.get());
    owned_.push_back(std::move(object));
    return owned_.back().get();
  }

  std::vector<std::string> Areas(bool showMarkings) {
    std::vector<std::string> painted;
    ForEachAreaInPaintOrder(list_, showMarkings, [&](TEntita& e) { painted.push_back(Label(e)); });
    return painted;
  }
  std::vector<std::string> Lines() {
    std::vector<std::string> painted;
    ForEachLineInPaintOrder(list_, [&](TEntita& e) { painted.push_back(Label(e)); });
    return painted;
  }

 private:
  // Type and name run together, as in "3lake", which tells apart two objects of the same type.
  static std::string Label(const TEntita& e) { return std::to_string(e.Type) + e.Name; }

  // This vector owns the objects, while list_ refers to them by pointer. Members are destroyed in
  // reverse order, so the list goes before the objects it points to.
  std::vector<std::unique_ptr<TEntita>> owned_;
  TUkazateleNaEntity list_;
};

}  // namespace

TEST_F(TPaintOrder, AreasTypeByTypeInTheirOrderAndListOrderWithinAType) {
  Add(okArea, 11, 4, "island");
  Add(okArea, 3, 3, "lake");
  Add(okArea, 1, 5, "field");
  Add(okArea, 19, 4, "marking");
  Add(okArea, 0, 3, "forest");
  Add(okArea, 3, 2, "too few");
  Add(okLine, 3, 5, "a line");
  Add(okLabel, 0, 1, "a label");
  Add(okArea, 22, 4, "unknown");
  Add(okArea, 3, 6, "second lake");
  Add(okArea, 5, 3, "dwarf pine");
  // The two lakes share type 3 and keep the order they were added in. Left out are the area of 2
  // vertices, the unknown type 22, and the line and label, whose types would be valid for an area.
  EXPECT_EQ(Areas(false), (std::vector<std::string>{"0forest", "5dwarf pine", "1field", "3lake", "3second lake",
                                                    "11island"}));
  EXPECT_EQ(Areas(true), (std::vector<std::string>{"0forest", "5dwarf pine", "1field", "3lake", "3second lake",
                                                   "11island", "19marking"}));
}

TEST_F(TPaintOrder, EveryAreaTypeInTheFixedOrder) {
  // Added from 21 down to 0, so neither the list order nor the order of the type numbers matches
  // what is expected. With markings on, all 22 types appear.
  for (int type = 21; type >= 0; --type) Add(okArea, type, 3);
  const std::vector<std::string> expected = {"0",  "5",  "8",  "9",  "10", "1",  "2",  "16", "15", "6",  "7",
                                             "3",  "11", "17", "20", "4",  "21", "18", "12", "13", "14", "19"};
  EXPECT_EQ(Areas(true), expected);
}

TEST_F(TPaintOrder, LinesOfAtLeastTwoVerticesInTheirOrder) {
  // Type 15 is added as well but does not exist for lines, so 15 entries remain. The line of one
  // vertex and the area of type 7 must not appear among them.
  for (int type = 15; type >= 0; --type) Add(okLine, type, 2);
  Add(okLine, 6, 1, "point");
  Add(okArea, 7, 4, "area");
  const std::vector<std::string> expected = {"7", "3",  "2",  "1",  "0",  "5", "6", "11",
                                             "12", "13", "9", "10", "4", "8", "14"};
  EXPECT_EQ(Lines(), expected);
}
