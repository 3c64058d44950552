/*
 * Draws area and line objects through a map view onto a recording canvas, then checks the recorded
 * calls and the screen list the drawing leaves behind. The Add helpers put objects into the
 * region, given in degrees or in pixels; a test then runs one pass by itself or the whole Draw.
 * The area and line passes add to both the canvas calls and the screen list, so tests that repeat
 * a pass empty what they compare first, while Draw starts the list afresh. The hit tests and
 * AddScreenObject are checked against that same list.
 */
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "mapview/object_symbology.h"
#include "model/map_object.h"
#include "tests/mapview/layer_fixture.h"

namespace {

constexpr TColor Paper = RGB(250, 240, 230);
constexpr TColor Forest = RGB(204, 220, 204);
constexpr TColor Water = RGB(137, 174, 213);
constexpr TColor StateBorder = RGB(255, 128, 128);

class ObjectLayer : public LayerTest {
 protected:
  // Area types 1 and 11 fill with the background colour, so the view gets a known one that can be
  // told from the other fills.
  ObjectLayer() { view.Background = Paper; }

  // An object of the map through vertices given in degrees.
  TEntita* AddGeoObject(int32_t kind, int32_t type, const std::vector<std::pair<double, double>>& vertices) {
    // No test frees the object itself: it is handed to the region's list, and the returned pointer
    // serves to identify the object or to change it later.
    auto* object = new TEntita;
    object->Kind = kind;
    object->Type = type;
    for (const auto& [lon, lat] : vertices) object->Vertices->Add(lon, lat);
    region->Objects->Add(object);
    return object;
  }

  // The same through vertices given as pixels of the view at its first scale.
  TEntita* AddObject(int32_t kind, int32_t type, const std::vector<std::pair<double, double>>& pixels) {
    std::vector<std::pair<double, double>> vertices;
    for (const auto& [x, y] : pixels) {
      // The conversion uses the view's scale and offset at the time of the call. An object added
      // this way no longer lies at these pixels once ScaleX changes, which is why the tests that
      // vary the scale give degrees instead.
      const TBod at = GeoOf(x, y);
      vertices.emplace_back(at.x, at.y);
    }
    return AddGeoObject(kind, type, vertices);
  }

  // A square of side 2h about a pixel.
  TEntita* AddSquare(int32_t type, double x, double y, double h = 20) {
    // The top left corner comes first, and the tests recognise a square by it: one about (150,
    // 150) with h = 60 starts its polygon at (90, 90).
    return AddObject(okArea, type, {{x - h, y - h}, {x + h, y - h}, {x + h, y + h}, {x - h, y + h}});
  }

  // Pointers in the order of the list, so that a comparison checks both which objects were
  // recorded and their drawing order.
  std::vector<const TEntita*> Recorded() const {
    std::vector<const TEntita*> objects;
    for (const TEntitaMapy& element : view.ScreenObjects) objects.push_back(element.object);
    return objects;
  }

  // The index among all calls of the first call of a kind whose first point is the pixel.
  std::ptrdiff_t FirstCallAt(TCanvasOp op, TPoint at) const {
    // Gives -1 when there is no such call. Callers that compare indices must rule that out first,
    // since -1 lies before every real index and would let an order check pass.
    const auto& calls = canvas.Calls();
    const auto found = std::find_if(calls.begin(), calls.end(), [&](const TCanvasCall& call) {
      return call.Op == op && !call.Points.empty() && call.Points.front() == at;
    });
    return found == calls.end() ? -1 : found - calls.begin();
  }
};

TEST_F(ObjectLayer, AreasPaintTypeByTypeSoIslandsAndFieldsCoverWhatTheyLieIn) {
  // The objects are added against the painting order, the island first and the forest last but
  // drawn last and first. A layer that simply followed the region's list would fail here.
  const TEntita* island = AddSquare(11, 400, 300, 10);
  const TEntita* lake = AddSquare(3, 400, 300, 50);
  const TEntita* field = AddSquare(1, 150, 150, 10);
  const TEntita* forest = AddSquare(0, 150, 150, 60);
  view.DrawAreaObjects();
  const auto polygons = canvas.CallsOf(TCanvasOp::Polygon);
  ASSERT_EQ(polygons.size(), 4u);
  const std::vector<std::pair<TPoint, TColor>> expected = {
      {{90, 90}, Forest}, {{140, 140}, Paper}, {{350, 250}, Water}, {{390, 290}, Paper}};
  // The first corner tells which square was painted: 150 - 60 = 90 for the forest, 150 - 10 = 140
  // for the field, 400 - 50 = 350 for the lake and 400 - 10 = 390 for the island.
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(polygons[i].Points.front(), expected[i].first) << i;
    EXPECT_EQ(polygons[i].Brush, (TBrush{expected[i].second, bsSolid, nullptr})) << i;
  }
  // The screen list in the order drawn.
  EXPECT_EQ(Recorded(), (std::vector<const TEntita*>{forest, field, lake, island}));
}

TEST_F(ObjectLayer, MarkingAreasOnlyWhileEditingWithMarkingsShown) {
  const TEntita* marking = AddSquare(MarkingAreaType, 300, 300);
  struct TCase {
    bool EditMode, ShowMarkings, Drawn;
  };
  // All four combinations of the two flags, of which just the last may draw.
  for (const TCase c : {TCase{false, false, false}, TCase{true, false, false}, TCase{false, true, false},
                        TCase{true, true, true}}) {
    view.EditMode = c.EditMode;
    view.ShowMarkingObjects = c.ShowMarkings;
    // The pass is called without Draw, so the calls and the list of the previous round have to be
    // emptied here, or its polygon would be counted again.
    canvas.ClearCalls();
    view.ClearScreenObjects();
    view.DrawAreaObjects();
    EXPECT_EQ(canvas.CallsOf(TCanvasOp::Polygon).size(), c.Drawn ? 1u : 0u) << c.EditMode << c.ShowMarkings;
    EXPECT_EQ(Recorded(), c.Drawn ? std::vector<const TEntita*>{marking} : std::vector<const TEntita*>{})
        << c.EditMode << c.ShowMarkings;
  }
}

TEST_F(ObjectLayer, ObjectsOffScreenOrUndrawableReachNeitherTheCanvasNorTheList) {
  AddObject(okArea, 0, {{-90, 10}, {-5, 300}, {-50, 590}});     // all left of the view
  AddObject(okLine, 5, {{10, 601}, {790, 900}});                // all below it
  AddObject(okArea, 2, {{100, 100}, {200, 200}});               // two vertices
  AddObject(okLine, 5, {{100, 100}});                           // one vertex
  AddObject(okArea, 22, {{10, 10}, {90, 10}, {90, 90}});        // no such area type
  AddObject(okLine, 15, {{10, 10}, {90, 90}});                  // no such line type
  AddObject(okLabel, 0, {{10, 10}, {90, 10}, {90, 90}});        // labels are another layer's
  // Around the whole view with no vertex inside: drawn, its box that of all vertices.
  const TEntita* around = AddObject(okArea, 0, {{-10, -20}, {900, -20}, {900, 700}, {-10, 700}});
  // Both ends outside but crossing the view.
  const TEntita* across = AddObject(okLine, 5, {{-100, 300}, {900, 310}});
  // Both passes run over the whole mixture, so an object of the wrong kind or type has a chance to
  // turn up in either. The area pass goes first, which puts the surrounding area ahead of the line
  // in the list.
  view.DrawAreaObjects();
  view.DrawLineObjects();
  ASSERT_EQ(canvas.CallsOf(TCanvasOp::Polygon).size(), 1u);
  ASSERT_EQ(canvas.CallsOf(TCanvasOp::Polyline).size(), 1u);
  ASSERT_EQ(Recorded(), (std::vector<const TEntita*>{around, across}));
  // The box is not clipped to the view: the far corner stays at (900, 700), although it lies off
  // the screen.
  const TEntitaMapy& box = view.ScreenObjects[0];
  // Negative pixels truncate toward zero.
  EXPECT_EQ((TRect{box.left, box.top, box.right, box.bottom}), (TRect{-9, -19, 900, 700}));
  EXPECT_TRUE(box.outline.empty()) << "an area named in its middle has no outline";
  // The outline of a line has one element for each pair of neighbouring vertices, here a single
  // one, and its inside flag is false with both ends off the screen.
  ASSERT_EQ(view.ScreenObjects[1].outline.size(), 1u);
  EXPECT_FALSE(view.ScreenObjects[1].outline[0].inside);
}

// The layer finds its objects by their boxes: an area set off on the canvas (a printed map's
// margins) still shows what lies in the margins, and a moved or deleted object is seen as it
// now is.
TEST_F(ObjectLayer, ObjectsAreFoundWhereTheyNowLieAroundAnAreaSetOff) {
  // The offset has to be set before the objects are added, because GeoOf works from the view as it
  // stands.
  view.Left = 100;
  view.Top = 50;
  // Canvas pixels, with the area's corner at (100, 50).
  auto onCanvas = [&](double x, double y) { return std::pair{x - 100, y - 50}; };
  // Canvas pixel (20, 10) is (-80, -40) counted from the area's corner: outside the area but still
  // on the canvas, so it has to be found.
  TEntita* margin = AddObject(okArea, 0, {onCanvas(20, 10), onCanvas(60, 10), onCanvas(60, 40)});
  AddObject(okArea, 0, {onCanvas(-60, 10), onCanvas(-3, 10), onCanvas(-3, 40)});  // left of the canvas
  // Its nearest vertices lie half a pixel off the canvas and still count, while those of the
  // object before it lie 3 pixels off and do not.
  TEntita* edge = AddObject(okArea, 0, {onCanvas(-60, 10), onCanvas(-0.5, 10), onCanvas(-0.5, 40)});
  view.DrawAreaObjects();
  EXPECT_EQ(Recorded(), (std::vector<const TEntita*>{margin, edge})) << "a vertex within a pixel of the edge counts";

  for (int32_t i = 0; i < margin->Vertices->Count(); ++i) margin->Vertices->Item(i)->x -= 1;  // a degree west
  // The vertices were changed in place, past the region's list, so the region is told before the
  // next drawing.
  region->NoteChange();
  view.ClearScreenObjects();
  view.DrawAreaObjects();
  EXPECT_EQ(Recorded(), (std::vector<const TEntita*>{edge}));

  // A deletion through the list needs no separate notice: the next drawing must already do without
  // the object.
  region->Objects->Delete(edge);
  view.ClearScreenObjects();
  view.DrawAreaObjects();
  EXPECT_TRUE(Recorded().empty());
}

TEST_F(ObjectLayer, LinesAreDrawnOnlyBeyond800PixelsPerDegreeOfPlainZoom) {
  // In degrees, so that the objects stay in view at every scale of the table.
  const TEntita* area = AddGeoObject(okArea, 0, {{16.01, 49.09}, {16.05, 49.09}, {16.05, 49.06}});
  const TEntita* line = AddGeoObject(okLine, 5, {{16.01, 49.08}, {16.1, 49.05}});
  struct TCase {
    double ScaleX, Dpi;
    bool Lines;
  };
  // The limit is ScaleX / DpiFactor > 800, and 800 itself is still too little: 1600 / 2 = 800
  // gives no lines, 1601 / 2 = 800.5 does.
  for (const TCase c : {TCase{800, 1, false}, TCase{801, 1, true}, TCase{1600, 2, false}, TCase{1601, 2, true},
                        TCase{10000, 1, true}}) {
    view.ScaleX = c.ScaleX;
    view.ScaleY = 1.5 * c.ScaleX;
    view.DpiFactor = c.Dpi;
    canvas.ClearCalls();
    // The list is not emptied between rounds, because Draw has to begin it anew; leftovers would
    // make the recorded objects too many.
    view.Draw(nullptr, nullptr, true, 0);
    EXPECT_EQ(canvas.CallsOf(TCanvasOp::Polygon).size(), 1u) << c.ScaleX << " areas at every zoom";
    EXPECT_EQ(CallsIn(TCanvasOp::Polyline, Water).size(), c.Lines ? 1u : 0u) << c.ScaleX << " / " << c.Dpi;
    const std::vector<const TEntita*> recorded =
        c.Lines ? std::vector<const TEntita*>{area, line} : std::vector<const TEntita*>{area};
    EXPECT_EQ(Recorded(), recorded) << c.ScaleX << " / " << c.Dpi;
  }
}

TEST_F(ObjectLayer, EveryVertexIsDrawnAndRecordedHoweverManyThereAre) {
  // Zigzags inside the view, the last vertices far from the rest.
  std::vector<std::pair<double, double>> zigzag;
  // These vertices stay within x 10 to 709 and y 10 to 36. The box can reach 790 and 590 just
  // through the vertex added after them, so a cut-off tail would show.
  for (int i = 0; i < 15000; ++i) zigzag.emplace_back(10 + (i % 700), 10 + (i % 2) * 5 + i / 700);
  zigzag.emplace_back(790, 590);
  const TEntita* area = AddObject(okArea, 3, zigzag);
  std::vector<std::pair<double, double>> path(zigzag.begin(), zigzag.begin() + 12000);
  // At x = 5 this vertex lies left of all the others, so the recorded left edge of 5 proves that
  // the last of the 12001 vertices was counted.
  path.emplace_back(5, 580);
  AddObject(okLine, 6, path);
  view.DrawAreaObjects();
  view.DrawLineObjects();
  const auto polygons = canvas.CallsOf(TCanvasOp::Polygon);
  const auto polylines = CallsIn(TCanvasOp::Polyline, Water);
  ASSERT_EQ(polygons.size(), 1u);
  ASSERT_EQ(polylines.size(), 1u);
  ASSERT_EQ(polygons[0].Points.size(), 15001u);
  EXPECT_EQ(polygons[0].Points.back(), (TPoint{790, 590}));
  ASSERT_EQ(polylines[0].Points.size(), 12001u);
  EXPECT_EQ(polylines[0].Points.back(), (TPoint{5, 580}));
  ASSERT_EQ(view.ScreenObjects.size(), 2u);
  EXPECT_EQ(view.ScreenObjects[0].object, area);
  EXPECT_EQ(view.ScreenObjects[0].right, 790);
  EXPECT_EQ(view.ScreenObjects[0].bottom, 590);
  EXPECT_EQ(view.ScreenObjects[1].left, 5);
  // 12001 vertices make 12000 segments, none of them left out.
  EXPECT_EQ(view.ScreenObjects[1].outline.size(), 12000u);
}

TEST_F(ObjectLayer, LineWidthsAndOverlaysOnScreenAndOnThePrinter) {
  // Short lines close to one corner, given in degrees: 0.009 degrees are 360 pixels at a ScaleX of
  // 40000 and 36 at 4000, so both stay in view.
  AddGeoObject(okLine, 6, {{16.001, 49.099}, {16.01, 49.0985}});  // a river
  AddGeoObject(okLine, 0, {{16.001, 49.097}, {16.01, 49.0965}});  // the state border
  struct TCase {
    double ScaleX, Dpi;
    bool Printer;
    int RiverWidth;
    bool BorderDashes;  // a threshold of ScaleX itself, on the printer too
  };
  // The river is s / 1.5 + 2 wide, times the DPI factor, then truncated. On screen 15 / 1.5 + 2 =
  // 12 and 2 / 1.5 + 2 = 3.33 becomes 3; in print 2 x 4.67 = 9.33 becomes 9.
  for (const TCase c : {TCase{40000, 1, false, 12, true},    // s = 20 held at 15
                        TCase{40000, 2, true, 9, true},      // s = 4: 2 x 4.67
                        TCase{4000, 1, false, 3, false},     // s = 2
                        TCase{4001, 1, true, 2, true}}) {    // s = 0.4
    view.ScaleX = c.ScaleX;
    view.ScaleY = 1.5 * c.ScaleX;
    view.DpiFactor = c.Dpi;
    // A printer canvas that is set switches to the widths for print. It is the same recording
    // canvas, so the calls are read in one place either way.
    view.PrinterCanvas = c.Printer ? &canvas : nullptr;
    canvas.ClearCalls();
    view.ClearScreenObjects();
    view.DrawLineObjects();
    const auto river = CallsIn(TCanvasOp::Polyline, Water);
    ASSERT_EQ(river.size(), 1u) << c.ScaleX;
    EXPECT_EQ(river[0].Pen.Width, c.RiverWidth) << c.ScaleX << (c.Printer ? " printed" : "");
    EXPECT_EQ(CallsIn(TCanvasOp::Polyline, StateBorder).size(), 1u);
    // The dashes are gray Line calls over the border's own polyline. They depend on ScaleX > 4000
    // undivided, so 4001 has them in print although s is just 0.4 there.
    EXPECT_EQ(CallsIn(TCanvasOp::Line, clGray).empty(), !c.BorderDashes) << c.ScaleX << (c.Printer ? " printed" : "");
  }
}

TEST_F(ObjectLayer, TheEditedObjectsVerticesAreMarkedAfterEachPass) {
  AddSquare(0, 100, 100);
  TEntita* edited = AddObject(okLine, 5, {{300, 300}, {350, 320}});
  view.EditedObject = edited;
  view.DrawAreaObjects();
  const std::ptrdiff_t polygon = FirstCallAt(TCanvasOp::Polygon, {80, 80});
  ASSERT_GE(polygon, 0);
  // The edited object is a line, yet its two vertices are marked after the area pass too. Each
  // mark reaches 3 pixels to every side, so (300, 300) gives 297 to 303.
  auto ellipses = canvas.CallsOf(TCanvasOp::Ellipse);
  ASSERT_EQ(ellipses.size(), 2u);
  EXPECT_EQ(ellipses[0].Rect, (TRect{297, 297, 303, 303}));
  EXPECT_EQ(ellipses[1].Rect, (TRect{347, 317, 353, 323}));
  EXPECT_EQ(canvas.Calls().back().Op, TCanvasOp::Ellipse) << "over the areas";
  view.DrawLineObjects();
  EXPECT_EQ(canvas.CallsOf(TCanvasOp::Ellipse).size(), 4u) << "and again over the lines";
  EXPECT_EQ(canvas.Calls().back().Op, TCanvasOp::Ellipse);
}

TEST_F(ObjectLayer, AreasAndLinesLieUnderTheWays) {
  AddSquare(0, 200, 200, 100);
  AddObject(okLine, 5, {{50, 400}, {700, 400}});
  WayBetween(1, 4, PlaceAt(1, 50, 200), PlaceAt(2, 700, 200));
  view.Draw(nullptr, nullptr, true, 0);
  // Each of the three starts at a different pixel, which is how its call is picked out from
  // everything Draw puts on the canvas.
  const std::ptrdiff_t area = FirstCallAt(TCanvasOp::Polygon, {100, 100});
  const std::ptrdiff_t line = FirstCallAt(TCanvasOp::Polyline, {50, 400});
  const std::ptrdiff_t way = FirstCallAt(TCanvasOp::Polyline, {50, 200});
  ASSERT_GE(area, 0);
  ASSERT_GE(line, 0);
  ASSERT_GE(way, 0);
  EXPECT_LT(area, line);
  EXPECT_LT(line, way);
}

TEST_F(ObjectLayer, TheHitTestsFindWhatTheLastDrawingRecorded) {
  const TEntita* area = AddSquare(3, 200, 200, 50);
  TEntita* line = AddObject(okLine, 5, {{400, 100}, {400, 500}});
  view.Draw(nullptr, nullptr, true, 0);
  // The point is 2 pixels beside the vertical line at x = 400, within the tolerance of 5.
  EXPECT_EQ(view.ObjectAt(402, 300, 5), line);
  const auto here = view.ObjectsAt(200, 200, 5, 0);
  ASSERT_EQ(here->Count(), 1);
  EXPECT_EQ(here->Item(0), area);
  // A second drawing records each object once again, and a line moved away is gone.
  view.Draw(nullptr, nullptr, true, 0);
  EXPECT_EQ(view.ScreenObjects.size(), 2u);
  const TBod away = GeoOf(400, 900);
  // Both vertices get the latitude of pixel row 900, so the whole line lies below the view. It is
  // still in the region, but the hit test must not find it after the next drawing.
  line->Vertices->Item(1)->y = away.y;
  line->Vertices->Item(0)->y = away.y;
  view.Draw(nullptr, nullptr, true, 0);
  EXPECT_EQ(view.ObjectAt(402, 300, 5), nullptr);
  EXPECT_EQ(Recorded(), (std::vector<const TEntita*>{area}));
}

TEST_F(ObjectLayer, AddScreenObjectReturnsTheNewElementOrNull) {
  TEntita* inside = AddObject(okLabel, 0, {{10, 10}, {60, 20}});
  TEntita* partly = AddObject(okLabel, 0, {{10, 10}, {860, 20}});
  EXPECT_EQ(view.AddScreenObject(nullptr), nullptr);
  EXPECT_EQ(view.AddScreenObject(partly), nullptr) << "a label must lie wholly inside";
  const TEntitaMapy* element = view.AddScreenObject(inside);
  ASSERT_NE(element, nullptr);
  ASSERT_EQ(view.ScreenObjects.size(), 1u);
  // The result points at the element in the list itself, not at a copy. A size of 1 also shows
  // that the two rejected calls before it added nothing.
  EXPECT_EQ(element, &view.ScreenObjects.back());
  EXPECT_EQ(element->object, inside);
  EXPECT_EQ((TRect{element->left, element->top, element->right, element->bottom}), (TRect{10, 10, 60, 20}));
  EXPECT_EQ(element->outline.size(), 1u);
}

TEST_F(ObjectLayer, IsPlaceOnScreenAnswersForTheLastDrawing) {
  TUzel* shown = PlaceAt(1, 100, 100);
  TUzel* beyond = PlaceAt(2, 900, 100);
  // One way joins both places, but the end at x = 900 lies beyond the right edge and must not
  // count as shown for that.
  WayBetween(1, 4, shown, beyond);
  EXPECT_FALSE(view.IsPlaceOnScreen(shown)) << "nothing drawn yet";
  view.Draw(nullptr, nullptr, true, 0);
  EXPECT_TRUE(view.IsPlaceOnScreen(shown));
  EXPECT_FALSE(view.IsPlaceOnScreen(beyond));
  EXPECT_FALSE(view.IsPlaceOnScreen(nullptr));
}

}  // namespace
