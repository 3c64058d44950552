// Region frames with the world outline, the scale bar, the seam chains and the ruler line, by
// their numbers on the recording canvas; the ruler line also over a real bitmap.

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "model/map_object.h"
#include "model/seams.h"
#include "model/way.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/qt_bitmap.h"
#include "regions/catalogue.h"
#include "routing/list_entries.h"
#include "tests/mapview/layer_fixture.h"
#include "tests/support/seam_regions.h"

namespace {

// Fixture for the frames of the catalogue's maps and for the world outline. Tests give shapes in
// pixels, GeoOf turns them into coordinates, and the drawing has to bring them back to the same
// pixels, so expected numbers can be read straight off the input.
class RegionFrames : public LayerTest {
 protected:
  RegionFrames() { view.Catalogue = &catalogue; }

  // A catalogue header whose box spans the pixels.
  THlavickaOblasti* AddHeader(int32_t id, double left, double top, double right, double bottom) {
    // GeoOf depends on the view as it stands, so headers have to be added before a test changes
    // the scale. The catalogue takes over the header and the caller gets only a borrowed pointer.
    auto header = std::make_unique<THlavickaOblasti>();
    header->ID = id;
    header->West = GeoOf(left, top).x;
    header->North = GeoOf(left, top).y;
    header->East = GeoOf(right, bottom).x;
    header->South = GeoOf(right, bottom).y;
    return catalogue.Headers->Add(std::move(header));
  }

  // The world outline read from a file of the points in pixels, as the program folder holds it.
  void LoadOutline(const std::vector<TPoint>& pixels) {
    // The folder and its file vanish when this helper returns, so the points have to be fully read
    // by then. The ASSERT macros leave only this helper, not the calling test.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QByteArray bytes;
    for (const TPoint& p : pixels) {
      const TBod at = GeoOf(p.x, p.y);
      // Each number ends with the byte 3. The longitude is written with a decimal comma and the
      // latitude with a point, so one file checks that the reader takes both; the count below
      // would not match if a number were split or lost.
      bytes += QByteArray::number(at.x, 'f', 9).replace('.', ',') + '\x03';
      bytes += QByteArray::number(at.y, 'f', 9) + '\x03';
    }
    QFile file(folder.filePath(WorldOutlineFileName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    catalogue.LoadWorldOutline((folder.path() + "/").toStdString());
    ASSERT_EQ(catalogue.WorldOutline->Count(), static_cast<int32_t>(pixels.size()));
  }

  std::vector<TCanvasCall> OutlineLines() const { return CallsIn(TCanvasOp::Line, RGB(255, 128, 128)); }
  // Grey strokes count whether they were drawn as single lines or as polylines. The two kinds are
  // appended one after the other, so the result is not in drawing order and serves only to tell
  // whether there are dashes.
  std::vector<TCanvasCall> OutlineDashes() const {
    std::vector<TCanvasCall> dashes = CallsIn(TCanvasOp::Line, clGray);
    for (const TCanvasCall& call : CallsIn(TCanvasOp::Polyline, clGray)) dashes.push_back(call);
    return dashes;
  }

  TStat catalogue;
};

TEST_F(RegionFrames, OnlyFramesThatMayBeSeenAreDrawnAndRecordedUnclipped) {
  struct Case {
    int32_t Id;
    TRect Box;
    bool Recorded;
  };
  // Each box fails or passes for one reason. The first lies wholly in the 800 x 600 view, so only
  // its ID can keep it out; 11 ends at x = -10 and 14 starts at y = 650, both outside.
  const Case cases[] = {
      {0, {100, 100, 300, 300}, false},     // ID 0 is no installed map
      {11, {-400, 100, -10, 300}, false},   // wholly left of the area
      {12, {600, 300, 1000, 800}, true},    // partly visible
      {13, {300, 50, 450, 200}, true},      // inside
      {14, {100, 650, 300, 900}, false},    // wholly below
  };
  for (const Case& c : cases) AddHeader(c.Id, c.Box.Left, c.Box.Top, c.Box.Right, c.Box.Bottom);
  view.DrawRegionFrames();
  std::vector<const Case*> recorded;
  for (const Case& c : cases) {
    if (c.Recorded) recorded.push_back(&c);
  }
  ASSERT_EQ(view.ScreenRegions.size(), recorded.size());
  const auto rectangles = canvas.CallsOf(TCanvasOp::Rectangle);
  // The loop below pairs rectangle i with recorded case i, which holds because frames are drawn in
  // catalogue order and the open map's own frame comes last.
  ASSERT_EQ(rectangles.size(), recorded.size() + 1) << "and the open map's frame";
  for (std::size_t i = 0; i < recorded.size(); ++i) {
    const TOblastMapy& frame = view.ScreenRegions[i];
    EXPECT_EQ(frame.header->ID, recorded[i]->Id);
    // The box keeps its corners beyond the view: map 12 stays at 1000, 800 and is not cut to 800,
    // 600.
    EXPECT_EQ((TRect{frame.left, frame.top, frame.right, frame.bottom}), recorded[i]->Box);
    EXPECT_EQ(rectangles[i].Rect, recorded[i]->Box);
    EXPECT_EQ(rectangles[i].Brush.Style, bsDiagCross);
    EXPECT_EQ(rectangles[i].Brush.Color, clOlive);
    EXPECT_EQ(rectangles[i].Pen, (TPen{clOlive, 1, psSolid, pmCopy}));
  }
  // The point lies in the visible part of map 12, 600..800 by 300..600. The point 250, 200 further
  // down lies in the box of ID 0 but left of map 13, which starts at x = 300, so nothing may be
  // found there.
  ASSERT_NE(view.RegionAt(750, 550), nullptr);
  EXPECT_EQ(view.RegionAt(750, 550)->ID, 12);
  EXPECT_EQ(view.RegionAt(250, 200), nullptr) << "ID 0 has no frame to be found in";
}

// The neighbour's hatched box, 100..700 by 100..500, surrounds the open map completely. The solid
// white rectangle has to come second, or the hatching would cover the open map.
TEST_F(RegionFrames, TheOpenMapIsCleanInsideItsOliveFrame) {
  region->West = GeoOf(200, 150).x;
  region->North = GeoOf(200, 150).y;
  region->East = GeoOf(600, 450).x;
  region->South = GeoOf(600, 450).y;
  AddHeader(12, 100, 100, 700, 500);
  view.DrawRegionFrames();
  const auto rectangles = canvas.CallsOf(TCanvasOp::Rectangle);
  ASSERT_EQ(rectangles.size(), 2u);
  EXPECT_EQ(rectangles[1].Rect, (TRect{200, 150, 600, 450}));
  EXPECT_EQ(rectangles[1].Brush, (TBrush{clWhite, bsSolid, nullptr}));
  EXPECT_EQ(rectangles[1].Pen.Color, clOlive);
}

TEST_F(RegionFrames, TheWorldOutlineIsAStateBorderDashDottedOnlyAboveFourThousand) {
  // Along the top, out beyond the right edge and along beyond it, and back in.
  LoadOutline({{100, 100}, {700, 100}, {900, 200}, {900, 400}, {400, 500}});
  struct Case {
    double ScaleX;
    bool Dashed;
    int Width;  // 1.5 x ScaleX / 2000 + 7
  };
  // The factor 1.5 gives 14.5, 10 and 10.0004, cut to whole pixels. 4000 and 4000.5 lie on either
  // side of the limit: the dashes need a scale strictly above 4000.
  for (const Case& c : {Case{10000, true, 14}, Case{4000, false, 10}, Case{4000.5, true, 10}}) {
    canvas.ClearCalls();
    view.ScaleX = c.ScaleX;
    view.DrawWorldOutline();
    const auto lines = OutlineLines();
    // Smaller scales bring the points in.
    if (c.ScaleX == 10000) {
      // Five points make four segments, of which the one from 900, 200 to 900, 400 is dropped. The
      // outline is not closed either: a segment from the last point back to the first would cross
      // the view and make a fourth line.
      EXPECT_EQ(lines.size(), 3u) << "the segment wholly beyond the right edge is left out";
    }
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].Pen.Width, c.Width) << c.ScaleX;
    EXPECT_EQ(!OutlineDashes().empty(), c.Dashed) << c.ScaleX;
  }
  // On the printer the width factor is ScaleX / 10000.
  canvas.ClearCalls();
  // Setting the printer canvas switches the view to its printing rules, while the same recorder
  // goes on collecting the calls. The width becomes 1.5 x 10000 / 10000 + 7 = 8.5, cut to 8, and
  // the dashes are gone although the scale is above 4000.
  view.PrinterCanvas = &canvas;
  view.ScaleX = 10000;
  view.DrawWorldOutline();
  EXPECT_EQ(OutlineLines().at(0).Pen.Width, 8);
  EXPECT_TRUE(OutlineDashes().empty());
}

// An absent file is a normal case: loading from the empty folder must leave an outline that draws
// nothing. The same catalogue then loads a single point, which makes no segment.
TEST_F(RegionFrames, WithoutAnOutlineFileNoOutlineIsDrawn) {
  QTemporaryDir folder;
  catalogue.LoadWorldOutline((folder.path() + "/").toStdString());
  view.DrawWorldOutline();
  EXPECT_TRUE(canvas.Calls().empty());
  LoadOutline({{100, 100}});
  view.DrawWorldOutline();
  EXPECT_TRUE(canvas.Calls().empty()) << "one point is no line";
}

// Builds one scene with every overlay switched on, draws it once and compares the positions of the
// calls in the recording. Later calls paint over earlier ones, so a smaller index means a lower
// layer.
TEST_F(RegionFrames, EachOverlayTakesItsPlaceInTheDrawing) {
  AddHeader(12, 50, 50, 750, 550);
  ObjectThrough(okArea, 0, {{100, 100}, {160, 100}, {160, 160}, {100, 160}});
  TUzel* a = PlaceAt(1, 100, 300);
  TUzel* b = PlaceAt(2, 400, 300);
  THrana* way = WayBetween(1, 4, a, b);
  way->Name = "Silnice";
  // A chain needs both halves: places with a seam to map 99 and a join of the open map that names
  // map 99. Two places give the single line looked for below.
  for (TUzel* place : {a, b}) place->Seams->Add(99, place->ID);
  auto join = std::make_unique<TSpojOblast>();
  join->Side = jsEast;
  join->MapId = 99;
  region->Joins->Add(std::move(join));
  // The seams and the join were added after the fixture had set up the view, so the chains have to
  // be built again before drawing.
  view.BuildSeamChains();
  view.ShowRegionFrames = true;
  view.EditMode = true;
  view.ShowScaleBar = true;
  view.ShowMarker = true;
  view.MarkerPoint = GeoOf(700, 50);
  const TBod ruler = GeoOf(10, 10);
  view.RulerPoints->Add(ruler.x, ruler.y);
  view.RulerPoints->Add(ruler.x + 0.01, ruler.y);
  view.Draw(nullptr, nullptr, true, 0);

  const auto& calls = canvas.Calls();
  // Gives the index of the first call that fits, or -1 when there is none. The check for -1 has to
  // come before the comparisons, since a missing overlay would otherwise count as the lowest
  // layer.
  auto first = [&](auto holds) {
    const auto it = std::find_if(calls.begin(), calls.end(), holds);
    return it == calls.end() ? -1 : static_cast<int>(it - calls.begin());
  };
  const int frame = first([](const TCanvasCall& c) { return c.Op == TCanvasOp::Rectangle && c.Brush.Style == bsDiagCross; });
  const int area = first([](const TCanvasCall& c) { return c.Op == TCanvasOp::Polygon; });
  const int chain = first([&](const TCanvasCall& c) { return c.Op == TCanvasOp::Line && c.Pen.Width == 3 && c.Pen.Color == view.PlaceColour; });
  const int wayLine = first([](const TCanvasCall& c) { return c.Op == TCanvasOp::Polyline && c.Pen.Mode == pmCopy; });
  const int wayName = first([](const TCanvasCall& c) { return c.Op == TCanvasOp::TextOut && c.Text == "Silnice"; });
  // The open map's frame is a solid white rectangle too; only the black pen tells the scale bar
  // from its olive one. In the same way the pen mode alone separates the ruler's polyline from a
  // way's.
  const int bar = first([](const TCanvasCall& c) { return c.Op == TCanvasOp::Rectangle && c.Brush == TBrush{clWhite, bsSolid, nullptr} && c.Pen.Color == clBlack; });
  const int marker = first([](const TCanvasCall& c) { return c.Op == TCanvasOp::Ellipse; });
  const int rulerLine = first([](const TCanvasCall& c) { return c.Op == TCanvasOp::Polyline && c.Pen.Mode == pmNot; });
  for (const int index : {frame, area, chain, wayLine, wayName, bar, marker, rulerLine}) ASSERT_GE(index, 0);
  EXPECT_LT(frame, area);
  EXPECT_LT(area, chain);
  EXPECT_LT(chain, wayLine) << "the chains under the ways";
  EXPECT_LT(wayName, bar);
  EXPECT_LT(bar, marker);
  EXPECT_LT(marker, rulerLine);
  EXPECT_EQ(view.ScreenRegions.size(), 1u);
}

// A canvas whose "200 km" is as wide as the scale bar's example needs.
class FortyPixelCanvas : public TRecordingCanvas {
 public:
  // The width of "200 km" sets the least length of the bar, so fixing it at 40 fixes the whole
  // example. Other texts keep the recorder's widths, such as 30 for "500 m".
  int TextWidth(const AnsiString& text) override { return text == "200 km" ? 40 : TRecordingCanvas::TextWidth(text); }
};

// The fixture's view moved to the equator, on the canvas of the example.
class ScaleBar : public LayerTest {
 protected:
  // The view now draws on the wide canvas, so the tests have to read the calls from there and not
  // from the fixture's own canvas. At latitude 0 a degree of longitude has its full length of
  // about 111.3 km.
  ScaleBar() {
    view.Canvas = &wide;
    view.ViewLat = 0;
  }
  FortyPixelCanvas wide;
};

TEST_F(ScaleBar, AtTheEquatorFortyPixelsGiveHalfAKilometreOfFortyFourPixels) {
  // 40 pixels at 10000 pixels a degree are 0.004 degrees, about 0.445 km, which goes up to 500 m.
  // That length spans 44.9 pixels, cut to 44.
  view.DrawScaleBar();
  // m = 5, M = 10: x0 = 800 - 10 - 44 - 5, y0 = 600 - 10 - 5; the text 16 high.
  const auto boxes = wide.CallsOf(TCanvasOp::Rectangle);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Rect, (TRect{736, 569, 790, 590})) << "against the lower right corner";
  EXPECT_EQ(boxes[0].Brush, (TBrush{clWhite, bsSolid, nullptr}));
  EXPECT_EQ(boxes[0].Pen, (TPen{clBlack, 1, psSolid, pmCopy}));
  const auto lines = wide.CallsOf(TCanvasOp::Line);
  ASSERT_EQ(lines.size(), 3u);
  // The bar is a base line with a tick of 5 pixels upwards at each end. The box reaches 5 pixels
  // past it at the left, right and bottom, and 16 above it for the text.
  EXPECT_EQ(lines[0].Points, (std::vector<TPoint>{{741, 585}, {785, 585}}));
  EXPECT_EQ(lines[1].Points, (std::vector<TPoint>{{741, 585}, {741, 580}}));
  EXPECT_EQ(lines[2].Points, (std::vector<TPoint>{{785, 585}, {785, 580}}));
  const auto texts = wide.CallsOf(TCanvasOp::TextOut);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Text, "500 m");
  // The text is centred on the bar: half of 44 is 22, and half of the 30 pixels of "500 m" is 15.
  EXPECT_EQ(texts[0].Points[0], (TPoint{741 + 22 - 15, 569}));
  EXPECT_EQ(texts[0].Brush.Style, bsClear);
}

TEST_F(ScaleBar, LengthsFromTheScaleAndTheLatitude) {
  struct Case {
    double ScaleX;
    double ViewLat;
    AnsiString Text;
  };
  // The least length is 40 / ScaleX degrees x 111.3 km x the cosine of the latitude, taken up to
  // the next 1, 2 or 5 times a power of ten. At 60 degrees the cosine is 0.5, so 0.0004 degrees
  // give 0.022 km and the bar 50 m. The last case stops at 20000 km, although that is shorter than
  // the least length.
  const Case cases[] = {
      {10000, 0, "500 m"},
      {1000, 0, "5 km"},          // 4.45 km
      {4000, 0, "2 km"},          // 1.11 km
      {5000, 0, "1 km"},          // 0.89 km: a whole kilometre is no "1000 m"
      {100000, 60, "50 m"},       // 0.022 km
      {0.1, 0, "20000 km"},       // "200 km" spans 44,500 km
  };
  for (const Case& c : cases) {
    wide.ClearCalls();
    view.ScaleX = c.ScaleX;
    view.ViewLat = c.ViewLat;
    view.DrawScaleBar();
    const auto texts = wide.CallsOf(TCanvasOp::TextOut);
    ASSERT_EQ(texts.size(), 1u) << c.ScaleX;
    EXPECT_EQ(texts[0].Text, c.Text) << c.ScaleX;
  }
}

TEST_F(ScaleBar, NoBarWhenTheTopEdgeLiesAtOrBeyondAPole) {
  // Not a number is in the list because it fails every ordered comparison: a check that only asks
  // whether the latitude is 90 or more would let it through.
  for (const double lat : {90.0, 95.0, -90.0, std::nan("")}) {
    view.ViewLat = lat;
    view.DrawScaleBar();
    EXPECT_TRUE(wide.Calls().empty()) << lat;
  }
}

TEST_F(ScaleBar, WithoutALabelFontItWritesInCalibriTenScaledByTheDpiFactor) {
  view.DpiFactor = 2;
  view.DrawScaleBar();
  const auto texts = wide.CallsOf(TCanvasOp::TextOut);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Font.Name, "Calibri");
  EXPECT_EQ(texts[0].Font.Size, 20);
  EXPECT_EQ(texts[0].Font.Color, clBlack);
  TFont font;
  font.Name = "Arial";
  font.Size = 9;
  font.Color = clNavy;
  view.LabelFont = &font;
  // The factor is still 2 here, so a size of 9 and not 18 shows that printing leaves the font
  // unscaled.
  view.PrinterCanvas = &wide;
  wide.ClearCalls();
  view.DrawScaleBar();
  EXPECT_EQ(wide.CallsOf(TCanvasOp::TextOut).at(0).Font.Size, 9) << "the printer keeps the size";
  EXPECT_EQ(wide.CallsOf(TCanvasOp::TextOut).at(0).Font.Color, clNavy);
}

// Fixture with its own view, attached to maps from the seam layout. Attaching builds the chains
// anew from the map's joins and the seams of its places, so a test has to finish changing the map
// before it calls Attach.
class SeamChains : public ::testing::Test {
 protected:
  // The map's places listed from the north-east first, so that only sorting orders a chain.
  static std::unique_ptr<TOblast> Reversed(std::unique_ptr<TOblast> map) {
    // The places are copied out before the list is emptied. Remove only takes a place off the
    // list, so the same objects can go back in; Delete would free them.
    std::vector<TUzel*> places = EntriesOf(*map->Places);
    for (TUzel* place : places) map->Places->Remove(place);
    std::reverse(places.begin(), places.end());
    for (TUzel* place : places) map->Places->Add(place);
    return map;
  }
  void Attach(TOblast& map) {
    view.Attach(&map, nullptr, &canvas, nullptr, 0, 0, 800, 600, 10, 1.0, nullptr, nullptr, nullptr, nullptr,
                nullptr, nullptr);
    view.ZoomToRegion();
  }
  std::vector<TCanvasCall> ChainLines() const {
    std::vector<TCanvasCall> lines;
    for (const TCanvasCall& call : canvas.CallsOf(TCanvasOp::Line)) {
      // The whole pen has to match, which keeps lines drawn for anything else out of the count.
      if (call.Pen == TPen{view.PlaceColour, 3, psSolid, pmCopy}) lines.push_back(call);
    }
    return lines;
  }

  TSeamRegionsLayout layout;
  TRecordingCanvas canvas;
  TMapa view;
};

TEST_F(SeamChains, AnEastJoinRunsSouthToNorthAndANorthJoinWestToEast) {
  std::unique_ptr<TOblast> west = Reversed(BuildSeamRegion(layout, 0));
  Attach(*west);
  // Map 0: map 1 on the east (4 rows), map 2 on the south (5 columns), in its joins' order.
  ASSERT_EQ(view.SeamChains.size(), 2u);
  const std::vector<TUzel*> east = EntriesOf(*view.SeamChains[0]);
  ASSERT_EQ(east.size(), 4u);
  // Strictly rising latitudes rule out a place listed twice as well as a wrong order.
  for (std::size_t i = 1; i < east.size(); ++i) EXPECT_LT(east[i - 1]->Latitude, east[i]->Latitude);

  std::unique_ptr<TOblast> south = Reversed(BuildSeamRegion(layout, 2));
  Attach(*south);
  ASSERT_EQ(view.SeamChains.size(), 1u);
  const std::vector<TUzel*> north = EntriesOf(*view.SeamChains[0]);
  ASSERT_EQ(north.size(), 5u);
  for (std::size_t i = 1; i < north.size(); ++i) EXPECT_LT(north[i - 1]->Longitude, north[i]->Longitude);
}

// Map 1 already has one join with seam places. The added join names map 99, to which no place has
// a seam, so it must give no entry at all rather than an empty chain.
TEST_F(SeamChains, AJoinWithoutSeamPlacesGivesNoChain) {
  std::unique_ptr<TOblast> map = BuildSeamRegion(layout, 1);
  auto join = std::make_unique<TSpojOblast>();
  join->Side = jsNorth;
  join->MapId = 99;
  map->Joins->Add(std::move(join));
  Attach(*map);
  EXPECT_EQ(view.SeamChains.size(), 1u) << "map 0 on the west only";
}

TEST_F(SeamChains, TheChainsAreDrawnInThePlaceColourSkippingPlacesGoneSinceTheAttach) {
  std::unique_ptr<TOblast> map = BuildSeamRegion(layout, 0);
  Attach(*map);
  view.DrawSeamChains();
  // A chain of n places has n - 1 lines: 4 places on the east and 5 on the south.
  EXPECT_EQ(ChainLines().size(), 3u + 4u);
  // Gone from the map, and freed, after the chains were built.
  TUzel* gone = EntriesOf(*view.SeamChains[0])[1];
  for (THrana* way : EntriesOf(*map->Ways)) {
    // Ways point to their end places, so those that meet the place go first; otherwise they would
    // be left pointing to freed memory.
    if (way->Place1 == gone || way->Place2 == gone) map->Ways->Delete(way);
  }
  map->Places->Delete(gone);
  canvas.ClearCalls();
  // The chains are not built again here, so the drawing itself has to notice that the place is
  // gone, without reading from it.
  view.DrawSeamChains();
  EXPECT_EQ(ChainLines().size(), 2u + 4u);
}

class RulerLine : public LayerTest {
 protected:
  RulerLine() {
    // The path crosses itself, for instance at 300, 250, where the first and third segments meet.
    for (const TPoint& p : std::vector<TPoint>{{100, 100}, {500, 400}, {500, 100}, {100, 400}, {300, 50}}) {
      const TBod at = GeoOf(p.x, p.y);
      view.RulerPoints->Add(at.x, at.y);
    }
  }
};

TEST_F(RulerLine, AnInvertingPolylineThroughThePointsInOrder) {
  view.DrawRulerLine();
  const auto lines = canvas.CallsOf(TCanvasOp::Polyline);
  // One call for the whole path matters with an inverting pen: strokes drawn one by one would
  // invert shared pixels twice and leave gaps at corners and crossings.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].Points, (std::vector<TPoint>{{100, 100}, {500, 400}, {500, 100}, {100, 400}, {300, 50}}));
  EXPECT_EQ(lines[0].Pen, (TPen{clBlack, 5, psSolid, pmNot}));
  // The mode has to be set back, or whatever is drawn next would invert the picture too. The width
  // of 5 stays.
  EXPECT_EQ(canvas.Pen.Mode, pmCopy);
  EXPECT_EQ(canvas.Pen.Width, 5);
  // One point only moves the pen; none draws nothing.
  canvas.ClearCalls();
  view.RulerPoints->DeleteAll();
  view.DrawRulerLine();
  const TBod at = GeoOf(30, 40);
  view.RulerPoints->Add(at.x, at.y);
  view.DrawRulerLine();
  EXPECT_TRUE(canvas.Calls().empty());
  EXPECT_EQ(canvas.PenPos(), (TPoint{30, 40}));
}

// Inverting is its own reverse: a byte 0x40 becomes 0xBF and then 0x40 again. This lets the ruler
// be taken off by drawing it once more, without repainting the map.
TEST_F(RulerLine, DrawnTwiceOverAPictureItLeavesEveryByteAsItWas) {
  TBitmap bitmap(800, 600);
  TCanvas& picture = bitmap.Canvas();
  // Many different colours under the line, so that a stroke which merely painted one colour could
  // not pass.
  for (int y = 0; y < 600; y += 3)
    for (int x = 0; x < 800; x += 2) picture.SetPixel(x, y, RGB(x % 256, y % 256, (x + y) % 256));
  picture.Pen = TPen{clGreen, 9, psSolid, pmCopy};
  picture.MoveTo(0, 300);
  picture.LineTo(800, 250);
  // A deep copy, so that the drawing that follows cannot change the picture it is compared with.
  const QImage before = BitmapImage(bitmap).copy();
  view.Canvas = &picture;
  view.DrawRulerLine();
  // Without this check a ruler that drew nothing would pass the comparison below.
  EXPECT_NE(BitmapImage(bitmap), before);
  view.DrawRulerLine();
  EXPECT_EQ(BitmapImage(bitmap), before);
}

}  // namespace
