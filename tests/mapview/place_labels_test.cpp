#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mapview/pictograms.h"
#include "model/media_item.h"
#include "model/media_list.h"
#include "model/seams.h"
#include "platform/graphics/image_list.h"
#include "tests/mapview/layer_fixture.h"

namespace {

// The recording canvas's metrics at 10 points: letters 13 high, 6 wide, lines 16 high.
constexpr int CharWidth = 6;
constexpr int LineHeight = 16;
constexpr TPlaceLabelSizes AllTen = {10, 10, 10, 10, 10, 10, 10};

class PlaceLabels : public LayerTest {
 protected:
  // Pictograms 16 high: names start 8 below their place, or end 8 above it.
  PlaceLabels() {
    view.LabelBackground = false;
    view.Icons = &icons;
  }

  TUzel* Named(int32_t id, const AnsiString& name, double x, double y, int32_t importance = 1) {
    TUzel* place = PlaceAt(id, x, y);
    place->Name = name;
    place->Importance = importance;
    return place;
  }

  // The texts written in the label colour, with their positions.
  std::vector<std::pair<AnsiString, TPoint>> Texts() const {
    std::vector<std::pair<AnsiString, TPoint>> texts;
    for (const TCanvasCall& call : CallsIn(TCanvasOp::TextOut, clBlack)) texts.push_back({call.Text, call.Points.front()});
    return texts;
  }

  TImageList icons{16, 16};
};

TEST(ReserveLabelRect, RectanglesCollideWhenTheyOverlapEdgesIncluded) {
  struct Case {
    TRect wanted;
    bool free;
  };
  const TRect taken{100, 100, 200, 150};
  for (const Case c : {Case{{150, 120, 250, 180}, false},  // its corner inside
                       Case{{50, 50, 300, 300}, false},    // the taken one's corners inside
                       Case{{200, 150, 260, 190}, false},  // corner on corner
                       Case{{201, 100, 260, 150}, true},   // one pixel beside
                       Case{{140, 60, 160, 190}, false},   // crossing like a plus sign, no corner inside
                       Case{{100, 151, 200, 170}, true}}) {
    TLabelRoom list;
    ASSERT_TRUE(list.Take(taken));
    EXPECT_EQ(TMapa::ReserveLabelRect(list, c.wanted.Left, c.wanted.Top, c.wanted.Right, c.wanted.Bottom), c.free)
        << c.wanted.Left << "," << c.wanted.Top;
    EXPECT_EQ(list.Rects().size(), c.free ? 2u : 1u);
    if (c.free) {
      EXPECT_EQ(list.Rects().back(), c.wanted);
    }
  }
}

// The grid must decide as a test against every rectangle taken would, wherever the labels
// lie: off the page's origin, across cells, on the cells' edges, and far larger than a cell.
TEST(ReserveLabelRect, DecidesAsATestAgainstEveryTakenRectangle) {
  std::mt19937 random(11);
  std::uniform_int_distribution<int32_t> corner(-300, 1300), size(0, 90), huge(0, 2000);
  TLabelRoom room;
  std::vector<TRect> all;
  for (int i = 0; i < 3000; ++i) {
    const int32_t left = corner(random), top = corner(random);
    const bool large = i % 50 == 0;
    const TRect wanted{left, top, left + (large ? huge(random) : size(random)), top + (large ? huge(random) : size(random))};
    bool free = true;
    for (const TRect& taken : all) {
      if (!(wanted.Right < taken.Left || taken.Right < wanted.Left || wanted.Bottom < taken.Top ||
            taken.Bottom < wanted.Top))
        free = false;
    }
    if (free) all.push_back(wanted);
    ASSERT_EQ(room.Take(wanted), free) << i;
  }
  EXPECT_EQ(room.Rects(), all);
  EXPECT_GT(all.size(), 100u);
}

TEST_F(PlaceLabels, LongNamesBreakAtTheBalancedSpaceAndQualifiersGoWhereSpaceIsShort) {
  struct Case {
    const char* name;
    bool row3Zero;
    std::vector<AnsiString> lines;
  };
  for (const Case& c : {
           Case{"Horn\xED Lhota, z\xE1mek", true, {"Horn\xED Lhota"}},
           Case{"Horn\xED Lhota, z\xE1mek", false, {"Horn\xED", "Lhota, z\xE1mek"}},
           Case{"Velkolep\xFDV\xFDhled", false, {"Velkolep\xFDV\xFDhled"}},  // one word of 15
           Case{"Abcde fghij", false, {"Abcde fghij"}},                        // 11 characters
           Case{"Abcd efghijk", false, {"Abcd", "efghijk"}},                   // space at position 5
           Case{"Abc defghijk", false, {"Abc defghijk"}},                      // at 4
           Case{"Abcdefgh ijk", false, {"Abcdefgh ijk"}},                      // at 9 = length - 3
           Case{"Velk\xE1 Ves u Star\xE9ho Hradu", false, {"Velk\xE1 Ves u", "Star\xE9ho Hradu"}},
       }) {
    region->Places->DeleteAll();
    canvas.ClearCalls();
    Named(1, c.name, 400, 300);
    TPlaceLabelSizes row = AllTen;
    if (c.row3Zero) row[3] = 0;
    view.DrawPlaceLabels(nullptr, row, nullptr);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), c.lines.size()) << c.name;
    int widest = 0;
    for (const AnsiString& line : c.lines) widest = std::max(widest, static_cast<int>(line.size()) * CharWidth);
    for (size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(texts[i].first, c.lines[i]) << c.name;
      // Centred under the place, the narrower line indented; line 2 trunc(16 x 0.9) lower.
      const int indent = (widest - static_cast<int>(c.lines[i].size()) * CharWidth) / 2;
      EXPECT_EQ(texts[i].second, (TPoint{400 - widest / 2 + indent, 308 + static_cast<int>(i) * 14})) << c.name;
    }
  }
}

TEST_F(PlaceLabels, TheAltitudeGoesBelowAndTheNameAboveUnlessThatPlaceIsTaken) {
  TUzel* peak = Named(2, "Kamenec", 400, 300);
  peak->ShowHeight = true;
  peak->Altitude = 612.7;
  view.DrawPlaceLabels(nullptr, AllTen, nullptr);
  const int width = 7 * CharWidth;
  EXPECT_EQ(Texts(), (std::vector<std::pair<AnsiString, TPoint>>{{"Kamenec", {400 - width / 2, 300 - 8 - LineHeight}},
                                                                  {"612", {400 - 9, 308}}}));

  // A name labelled first where the peak's name would go: the peak's name moves below, alone.
  region->Places->Remove(peak);
  Named(1, "Pod", 400, 270);  // labelled at 278..294
  region->Places->Add(peak);
  canvas.ClearCalls();
  view.DrawPlaceLabels(nullptr, AllTen, nullptr);
  EXPECT_EQ(Texts(), (std::vector<std::pair<AnsiString, TPoint>>{{"Pod", {400 - 9, 278}},
                                                                  {"Kamenec", {400 - width / 2, 308}}}));
}

TEST_F(PlaceLabels, TheMoreImportantNameTakesThePlaceAndTheOthersGiveWay) {
  // Listed least important first, all at one spot: importance 1 below, 3 above, 5 nowhere.
  Named(3, "Pata", 400, 300, 5);
  Named(2, "Lesy", 400, 300, 3);
  Named(1, "Obec", 400, 300, 1);
  view.DrawPlaceLabels(nullptr, AllTen, nullptr);
  EXPECT_EQ(Texts(), (std::vector<std::pair<AnsiString, TPoint>>{{"Obec", {388, 308}}, {"Lesy", {388, 276}}}));
}

TEST_F(PlaceLabels, OnScreenLabelsArePushedInsideOnThePrinterCollidingOnesAreDropped) {
  Named(1, "Abcdef", 795, 300);
  Named(2, "Ghijkl", 795, 300);
  view.DrawPlaceLabels(nullptr, AllTen, nullptr);
  // Shifted left to end at the right edge; the second tries above.
  EXPECT_EQ(Texts(), (std::vector<std::pair<AnsiString, TPoint>>{{"Abcdef", {764, 308}}, {"Ghijkl", {764, 276}}}));

  view.PrinterCanvas = &canvas;
  canvas.ClearCalls();
  view.DrawPlaceLabels(nullptr, AllTen, nullptr);
  // trunc(10 x 0.5 + 1) = 6 points: letters 8 high, 4 wide; no shift, no second try.
  EXPECT_EQ(Texts(), (std::vector<std::pair<AnsiString, TPoint>>{{"Abcdef", {783, 308}}}));
  EXPECT_EQ(canvas.CallsOf(TCanvasOp::TextOut).front().Font.Size, 6);
}

TEST_F(PlaceLabels, HaloColoursTellHighlightedPlacesAndPlacesWithInformation) {
  struct Case {
    bool labelBackground;
    bool showMedia;
    bool hasPhoto;
    bool highlighted;
    bool halo;
    TColor colour;
  };
  TData photo;
  photo.Kind = mkWinterPhoto;
  for (const Case c : {Case{true, false, false, false, true, 0x00EEDD}, Case{false, false, false, false, false, 0},
                       Case{false, true, true, false, true, 0x40FFFF}, Case{false, false, true, false, false, 0},
                       Case{true, true, true, false, true, 0x40FFFF}, Case{false, false, false, true, true, 0xFF00FF}}) {
    region->Places->DeleteAll();
    canvas.ClearCalls();
    TUzel* place = Named(1, "Obec", 400, 300);
    if (c.hasPhoto) place->Media->Add(&photo);
    view.LabelBackground = c.labelBackground;
    view.LabelBackColour = 0x00EEDD;
    view.ShowMedia = c.showMedia;
    view.DrawPlaceLabels(c.highlighted ? place : nullptr, AllTen, nullptr);
    const auto texts = canvas.CallsOf(TCanvasOp::TextOut);
    ASSERT_EQ(texts.size(), c.halo ? 5u : 1u);
    if (c.halo) {
      for (size_t i = 0; i < 4; ++i) EXPECT_EQ(texts[i].Font.Color, c.colour);
      EXPECT_EQ(texts[0].Points.front(), (TPoint{389, 308}));
      EXPECT_EQ(texts[3].Points.front(), (TPoint{388, 307}));
    }
    EXPECT_EQ(texts.back().Font.Color, clBlack);
  }
}

TEST_F(PlaceLabels, AHighlightedWayLabelsBothEndsEvenUnimportantOnesByTheirDescriptiveNames) {
  TUzel* junction = PlaceAt(1, 300, 300);  // unnamed, where three named ways meet
  junction->Importance = 6;
  TUzel* village = Named(2, "Obec", 500, 300, 6);
  TUzel* north = Named(3, "Sever", 300, 100, 6);
  TUzel* south = Named(4, "Jih", 300, 500, 6);
  THrana* road = WayBetween(1, 4, junction, village);
  road->Name = "Silnice";
  WayBetween(2, 1, north, junction)->Name = "Pesina";
  WayBetween(3, 1, junction, south)->Name = "Pesina";
  view.DrawPlaceLabels(nullptr, AllTen, nullptr);
  EXPECT_TRUE(Texts().empty());  // importance 6: only when highlighted

  view.DrawPlaceLabels(road, AllTen, nullptr);
  std::vector<AnsiString> names;
  for (const auto& [text, at] : Texts()) names.push_back(text);
  EXPECT_EQ(names, (std::vector<AnsiString>{"Silnice", "x Pesina", "Obec"}));
}

TEST_F(PlaceLabels, RoutePlacesGetALabelWhereTheirImportanceHasNone) {
  TUzel* hamlet = Named(1, "Samota", 400, 300, 4);
  TTrasa route;
  route.Places->Add(hamlet);
  TPlaceLabelSizes row = {8, 12, 10, 0, 0, 0, 0};
  view.DrawPlaceLabels(nullptr, row, nullptr);
  EXPECT_TRUE(Texts().empty());
  view.DrawPlaceLabels(nullptr, row, &route);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(canvas.CallsOf(TCanvasOp::TextOut).back().Font.Size, 8);  // column 0's size
}

class Pictograms : public LayerTest {
 protected:
  Pictograms() {
    for (int i = 0; i < PictogramCount; ++i) icons.AddSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16"/>)");
    view.Icons = &icons;
  }
  TUzel* Typed(int32_t id, int32_t type, double x, double y, int32_t importance = 1) {
    TUzel* place = PlaceAt(id, x, y);
    place->PlaceType = type;
    place->Importance = importance;
    return place;
  }
  TImageList icons{16, 16};
};

TEST_F(Pictograms, OnlyImportantPlacesStrictlyInsideTheViewGetOne) {
  Typed(1, 3, 400, 300);           // a village: drawn
  Typed(2, 3, 0, 300)->Longitude = view.ViewLon;  // on the west edge
  Typed(3, 3, 400, 300, 5);        // less important than the limit
  Typed(4, 21, 400, 300);          // a junction outside edit mode
  Typed(5, 25, 400, 300);          // a suppressed type
  TUzel* stamp = Typed(6, 81, 200, 200);  // a tourist stamp, drawn while stamps are shown
  view.DrawPictograms(4);
  auto drawn = canvas.CallsOf(TCanvasOp::Draw);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].Points.front(), (TPoint{392, 292}));
  EXPECT_EQ(drawn[1].Points.front(), (TPoint{192, 192}));

  // Without stamps the stamp has no pictogram, but still its label.
  stamp->Name = "Razitko";
  view.ShowStamps = false;
  canvas.ClearCalls();
  view.DrawPictograms(4);
  EXPECT_EQ(canvas.CallsOf(TCanvasOp::Draw).size(), 1u);
  view.DrawPlaceLabels(nullptr, AllTen, nullptr);
  EXPECT_EQ(canvas.CallsOf(TCanvasOp::TextOut).back().Text, "Razitko");

  view.EditMode = true;  // junctions show while editing
  canvas.ClearCalls();
  view.DrawPictograms(4);
  EXPECT_EQ(canvas.CallsOf(TCanvasOp::Draw).size(), 2u);
}

// The places come from a copy of their positions, made afresh once the map has changed.
TEST_F(Pictograms, EachDrawingFindsThePlacesWhereTheyNowAre) {
  TUzel* village = Typed(1, 3, 400, 300);
  Typed(2, 3, 100, 100);
  view.DrawPictograms(4);
  ASSERT_EQ(canvas.CallsOf(TCanvasOp::Draw).size(), 2u);

  const TBod moved = GeoOf(600, 500);
  village->Longitude = moved.x;
  village->Latitude = moved.y;
  region->NoteChange();
  canvas.ClearCalls();
  view.DrawPictograms(4);
  auto drawn = canvas.CallsOf(TCanvasOp::Draw);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].Points.front(), (TPoint{592, 492}));

  region->Places->Delete(village);
  canvas.ClearCalls();
  view.DrawPictograms(4);
  drawn = canvas.CallsOf(TCanvasOp::Draw);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].Points.front(), (TPoint{92, 92}));
}

TEST_F(Pictograms, AtAnyDpiFactorThePictogramIsScaledAndTheLabelMovesWithIt) {
  TUzel* village = Typed(1, 3, 400, 300);
  village->Name = "Obec";
  view.DpiFactor = 1.25;
  view.Draw(nullptr, nullptr, true, 2);
  const auto scaled = canvas.CallsOf(TCanvasOp::StretchDraw);
  ASSERT_EQ(scaled.size(), 1u);
  EXPECT_EQ(scaled[0].Rect, (TRect{390, 290, 410, 310}));  // 16 x 1.25 = 20 across, centred
  // The name starts half the pictogram's height below the place.
  const auto texts = canvas.CallsOf(TCanvasOp::TextOut);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back().Points.front().y, 310);
}

}  // namespace
