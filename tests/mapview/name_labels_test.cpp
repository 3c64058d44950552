// The names of objects, label objects and ways, by their numbers on the recording canvas
// (size 10: letters 13 pixels high, 6 wide, lines 16 high; size 15: 20 high, 10 wide, 25).

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "model/map_object.h"
#include "model/way.h"
#include "tests/mapview/layer_fixture.h"

namespace {

// Sets up objects from pixel coordinates and separates a name from its halo. Names are written
// from the list of objects on screen, so a case adds an object, calls Draw and then reads Texts.
class ObjectNames : public LayerTest {
 protected:
  TEntita* AddObject(int32_t kind, int32_t type, const AnsiString& name, int32_t mode,
                     std::initializer_list<std::pair<double, double>> pixels) {
    TEntita* object = ObjectThrough(kind, type, pixels);
    object->Name = name;
    object->NameDisplayMode = mode;
    return object;
  }
  // The box is 200 x 100 with its middle at (200, 150), from which the expected text positions are
  // counted.
  TEntita* AddArea(const AnsiString& name) {
    return AddObject(okArea, 0, name, ndmMiddle, {{100, 100}, {300, 100}, {300, 200}, {100, 200}});
  }
  // The texts written in the font's own colour (the halo copies left out).
  std::vector<TCanvasCall> Texts() const {
    std::vector<TCanvasCall> texts;
    for (const TCanvasCall& call : canvas.CallsOf(TCanvasOp::TextOut)) {
      // Halo copies are recognised by their colour alone, so a name must not have the label
      // background colour.
      if (call.Font.Color != view.LabelBackColour) texts.push_back(call);
    }
    return texts;
  }
  // The two drawing calls come first because they fill the screen list that the names are taken
  // from. The canvas is cleared after them, which leaves just the texts in the record.
  void Draw(int32_t size) {
    view.ClearScreenObjects();
    view.DrawAreaObjects();
    view.DrawLineObjects();
    canvas.ClearCalls();
    view.DrawObjectNames(size);
  }
};

// The split falls where the two lines differ least in length. "Lesni porost u Hradku" could break
// into 5 + 15, 12 + 8 or 14 + 6 characters, and 12 + 8 wins. A name that is too short, or whose
// first space comes too early, stays on one line.
TEST_F(ObjectNames, LongNamesOfSeveralWordsSplitAtTheMostBalancedSpace) {
  struct Case {
    AnsiString Name;
    AnsiString Line1, Line2;
  };
  const Case cases[] = {
      {"Lesni porost u Hradku", "Lesni porost", "u Hradku"},  // 21 characters, first space at 6
      {"Horni u les", "Horni u les", ""},                     // 11 characters
      {"Les Hradkovsky", "Les Hradkovsky", ""},               // first space at 4
  };
  for (const Case& c : cases) {
    // Removes the object of the case before, whose name would otherwise be counted too.
    region->Objects->DeleteAll();
    AddArea(c.Name);
    Draw(10);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), c.Line2.empty() ? 1u : 2u) << c.Name;
    EXPECT_EQ(texts[0].Text, c.Line1);
    if (!c.Line2.empty()) {
      EXPECT_EQ(texts[1].Text, c.Line2);
    }
  }
}

TEST_F(ObjectNames, ACentredNameSitsInTheMiddleOfItsBoxDarkerThanTheArea) {
  AddArea("Lesni porost u Hradku");
  Draw(10);
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 2u);
  // The box 100..300 x 100..200; the lines 72 and 48 wide, the second 14 lower.
  EXPECT_EQ(texts[0].Points[0], (TPoint{164, 142}));
  EXPECT_EQ(texts[1].Points[0], (TPoint{176, 156}));
  view.ClearScreenObjects();
  canvas.ClearCalls();
  // The area is drawn once more to read its own colour from the pen; the name uses 0.6 of each
  // channel, cut to whole numbers.
  view.DrawAreaObjects();
  const TColor areaColour = ColorToRGB(canvas.CallsOf(TCanvasOp::Polygon).at(0).Pen.Color);
  const TColor expected = RGB(static_cast<int>(GetRValue(areaColour) * 0.6), static_cast<int>(GetGValue(areaColour) * 0.6),
                              static_cast<int>(GetBValue(areaColour) * 0.6));
  EXPECT_EQ(texts[0].Font.Color, expected);
  EXPECT_EQ(texts[0].Brush.Style, bsClear);
}

TEST_F(ObjectNames, TheHaloIsFourCopiesOnlyWithTheLabelBackground) {
  AddArea("Rybnik");
  Draw(10);
  EXPECT_EQ(canvas.CallsOf(TCanvasOp::TextOut).size(), 5u);
  view.LabelBackground = false;
  Draw(10);
  ASSERT_EQ(canvas.CallsOf(TCanvasOp::TextOut).size(), 1u);
  EXPECT_EQ(canvas.CallsOf(TCanvasOp::TextOut)[0].Points[0], (TPoint{100 + 100 - 18, 100 + 50 - 8}));
}

// Runs the whole drawing instead of the name step alone, so the size has to come from the zoom.
// Exactly 4000 gives none, and the step to 10 needs more than 10000.
TEST_F(ObjectNames, ThePipelineWritesThemFromBaseSizeEightAboveFourThousand) {
  AddArea("Rybnik");
  struct Case {
    double ScaleX;
    int Size;  // 0: not written
  };
  for (const Case& c : {Case{5000, 8}, Case{4000.5, 8}, Case{4000, 0}, Case{10000.5, 10}}) {
    canvas.ClearCalls();
    view.ScaleX = c.ScaleX;
    view.ScaleY = c.ScaleX * 1.5;
    view.Draw(nullptr, nullptr, true, 0);
    // Stays 0 when the name is never written, which is how the case for 4000 passes.
    int size = 0;
    for (const TCanvasCall& call : canvas.CallsOf(TCanvasOp::TextOut)) {
      if (call.Text == "Rybnik") size = call.Font.Size;
    }
    EXPECT_EQ(size, c.Size) << c.ScaleX;
  }
}

// The name starts half its width before the middle of the chosen edge, measured along the text. In
// the first case the last edge is longest at 550 but is passed over, and the second, about 304
// long, beats the first at 200. In the other case the edge runs at 5/4 pi, where text would stand
// on its head; adding pi gives 9/4 pi, the same direction as pi/4.
TEST_F(ObjectNames, ANameAlongTheObjectTakesItsLongestEdgeWhollyInsideTurnedUpright) {
  struct Case {
    std::initializer_list<std::pair<double, double>> Line;
    TPoint Middle;
    double Angle;  // of the text
  };
  const double along = std::atan2(300.0, 50.0);
  const Case cases[] = {
      // The longest edge leaves the area: the longest inside is the second.
      {{{100, 100}, {300, 100}, {350, 400}, {900, 400}}, {325, 250}, along},
      // Drawn right to left and upward: turned by pi to read down to the right.
      {{{300, 300}, {100, 100}}, {200, 200}, std::numbers::pi / 4 + 2 * std::numbers::pi},
  };
  for (const Case& c : cases) {
    region->Objects->DeleteAll();
    AddObject(okLine, 5, "Potok", ndmAlong, c.Line);
    Draw(10);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    const int w = 15;  // half of 5 letters of 6
    EXPECT_EQ(texts[0].Points[0], (TPoint{static_cast<int>(c.Middle.x - w * std::cos(c.Angle)),
                                          static_cast<int>(c.Middle.y - w * std::sin(c.Angle))}));
    EXPECT_EQ(texts[0].Font.Orientation, TextOrientation(c.Angle));
    // The font is shared by later texts, so a turn left in it would tilt them as well.
    EXPECT_EQ(canvas.Font.Orientation, 0) << "unturned again";
  }
  // No edge wholly inside: no name.
  region->Objects->DeleteAll();
  // The only edge runs past the right side; it is not shortened to the visible part.
  AddObject(okLine, 5, "Potok", ndmAlong, {{100, 100}, {900, 100}});
  Draw(10);
  EXPECT_TRUE(Texts().empty());
}

// 10 * 0.4 + 1 = 5. Pointing PrinterCanvas at the canvas in use is what makes the view print.
TEST_F(ObjectNames, ThePrinterTakesFourTenthsOfTheBaseSizeAndOne) {
  AddArea("Rybnik");
  view.PrinterCanvas = &canvas;
  Draw(10);
  ASSERT_FALSE(Texts().empty());
  EXPECT_EQ(Texts()[0].Font.Size, 5);
}

using LabelObjects = ObjectNames;

// The last letter's width of 10 is taken off the path before dividing, so that it ends at the
// path's end. The letters stand at 0, 47.5, 95, 142.5 and 190 along the path, cut to whole pixels.
// Round the corner the fourth is 142.5 - 100 = 42.5 down the second edge. Orientation is in tenths
// of a degree, so -900 is a quarter turn clockwise.
TEST_F(LabelObjects, LettersRunAlongThePathTheLastEndingAtItsEnd) {
  struct Case {
    std::initializer_list<std::pair<double, double>> Path;
    std::vector<TPoint> Letters;
    std::vector<int> Orientations;
  };
  // Size 200 / 4 / 5 + 5 = 15; the step (200 - 10) / 4 = 47.5; each letter's cell 12 above
  // the path (left of it going down).
  const Case cases[] = {
      {{{100, 100}, {300, 100}}, {{100, 88}, {147, 88}, {195, 88}, {242, 88}, {290, 88}}, {0, 0, 0, 0, 0}},
      // Round a corner: the spacing runs on across the joint.
      {{{100, 100}, {200, 100}, {200, 200}}, {{100, 88}, {147, 88}, {195, 88}, {212, 142}, {212, 190}},
       {0, 0, 0, -900, -900}},
  };
  for (const Case& c : cases) {
    region->Objects->DeleteAll();
    AddObject(okLabel, 0, "ABCDE", 0, c.Path);
    view.ClearScreenObjects();
    canvas.ClearCalls();
    view.DrawLabelObjects();
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
      EXPECT_EQ(texts[i].Text, AnsiString(1, "ABCDE"[i]));
      EXPECT_EQ(texts[i].Points[0], c.Letters[i]) << i;
      EXPECT_EQ(texts[i].Font.Orientation, c.Orientations[i]) << i;
      EXPECT_EQ(texts[i].Font.Size, 15);
      EXPECT_EQ(texts[i].Font.Color, clBlack);
    }
  }
}

// The size is the path length / (letters - 1) / 5 + 5. For five letters 40 pixels give 7, which is
// dropped, and 60 give 8, the smallest drawn. Two letters on 600 pixels would give 125 and are
// held at 24. A single letter has no gap to divide by and is not drawn.
TEST_F(LabelObjects, SizesBelowEightAreNotDrawnAndAboveTwentyFourHeld) {
  struct Case {
    double PathLength;
    AnsiString Text;
    int Size;  // 0: not drawn
  };
  const Case cases[] = {{40, "ABCDE", 0}, {60, "ABCDE", 8}, {600, "AB", 24}, {600, "A", 0}};
  for (const Case& c : cases) {
    region->Objects->DeleteAll();
    AddObject(okLabel, 0, c.Text, 0, {{100, 100}, {100 + c.PathLength, 100}});
    view.ClearScreenObjects();
    canvas.ClearCalls();
    view.DrawLabelObjects();
    const auto texts = Texts();
    if (c.Size == 0) {
      EXPECT_TRUE(texts.empty()) << c.PathLength;
    } else {
      ASSERT_FALSE(texts.empty()) << c.PathLength;
      EXPECT_EQ(texts[0].Font.Size, c.Size) << c.PathLength;
    }
  }
}

// A label enters the screen list when it is drawn, behind the areas drawn before it. The point
// (200, 100) touches both the area's upper edge and the label's path, so the count rises from 1 to
// 2. "Hory" runs on to x = 900 and is left out entirely.
TEST_F(LabelObjects, OnlyLabelsWhollyOnScreenEnterTheScreenListWhereTheHitTestsFindThem) {
  TEntita* inside = AddObject(okLabel, 0, "Dolina", 0, {{100, 100}, {300, 100}});
  AddObject(okLabel, 0, "Hory", 0, {{700, 100}, {900, 100}});
  TEntita* area = AddArea("Rybnik");
  view.ClearScreenObjects();
  view.DrawAreaObjects();
  EXPECT_EQ(view.ObjectsAt(200, 100, 3, 0)->Count(), 1) << "the area alone before";
  view.DrawLabelObjects();
  ASSERT_EQ(view.ScreenObjects.size(), 2u);
  EXPECT_EQ(view.ScreenObjects[0].object, area);
  EXPECT_EQ(view.ScreenObjects[1].object, inside);
  auto found = view.ObjectsAt(200, 100, 3, 0);
  ASSERT_EQ(found->Count(), 2);
  EXPECT_EQ(found->Item(1), inside);
}

// One named way, with its screen pieces written straight into the list in place of the way layer.
// That lets a case choose lengths and directions freely; the way's own places stay where they are.
class WayNames : public LayerTest {
 protected:
  WayNames() {
    way = WayBetween(1, 2, PlaceAt(1, 100, 300), PlaceAt(2, 400, 300));
    way->Name = "Lesni cesta";  // 66 pixels at size 10
    way->Length = 3;
  }
  // The screen list stores both y values before both x values, so the order is turned round here.
  void Piece(double x1, double y1, double x2, double y2) { view.ScreenWays.push_back({y1, y2, x1, x2, way}); }
  std::vector<TCanvasCall> Texts() const { return CallsIn(TCanvasOp::TextOut, clBlack); }

  THrana* way = nullptr;
};

// The text starts at the middle, 250, less half its width: 11 letters give 33, and 13 with the
// arrow give 39. The piece running right to left has angle pi, and turning it adds another pi, so
// the orientation is -3600, a full turn that looks level.
TEST_F(WayNames, TheNameStandsBesideTheMiddleOfTheLongestPieceReadingLeftToRight) {
  struct Case {
    int32_t Type;
    bool OneWay;
    double X1, X2;
    AnsiString Text;
    TPoint At;
  };
  const Case cases[] = {
      {2, false, 100, 400, "Lesni cesta", {250 - 33, 300 - 16}},
      // Roads lift it by 0.6 of its height only.
      {4, false, 100, 400, "Lesni cesta", {250 - 33, 290}},  // 300 - 9.6 truncated
      // Right to left: turned by pi, the arrow first and pointing the way the piece runs.
      {2, true, 400, 100, "\xAB Lesni cesta", {250 - 39, 300 - 16}},
      {2, true, 100, 400, "Lesni cesta \xBB", {250 - 39, 300 - 16}},
  };
  for (const Case& c : cases) {
    canvas.ClearCalls();
    view.ScreenWays.clear();
    way->WayType = c.Type;
    way->HikingCodes->Clear();
    // Code 12 is what marks the way as one-way. The list is emptied before it, or the arrow would
    // stay for later cases.
    if (c.OneWay) way->HikingCodes->Add(12);
    // A short piece first: the name goes to the longest.
    Piece(c.X1 < c.X2 ? 90 : 410, 300, c.X1, 300);
    Piece(c.X1, 300, c.X2, 300);
    view.DrawWayNames(10);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u) << c.Text;
    EXPECT_EQ(texts[0].Text, c.Text);
    EXPECT_NEAR(texts[0].Points[0].x, c.At.x, 1) << c.Text;
    EXPECT_EQ(texts[0].Points[0].y, c.At.y) << c.Text;
    EXPECT_EQ(texts[0].Font.Orientation, c.X1 < c.X2 ? 0 : -3600) << c.Text;
  }
}

// The name is 66 wide. The length is cut to whole pixels before the comparison: 82.9 counts as 82,
// and 0.8 * 82 = 65.6 is too little, although 0.8 * 82.9 = 66.32 would have been enough. 83 gives
// 66.4 and passes.
TEST_F(WayNames, ANameIsWrittenOnlyWhereFourFifthsOfTheWayAreWiderThanIt) {
  struct Case {
    double Length;  // pixels
    bool Written;
  };
  for (const Case& c : {Case{82, false}, Case{82.9, false}, Case{83, true}}) {
    canvas.ClearCalls();
    view.ScreenWays.clear();
    Piece(100, 300, 100 + c.Length, 300);
    view.DrawWayNames(10);
    EXPECT_EQ(Texts().size(), c.Written ? 1u : 0u) << c.Length;
  }
}

// Takes one condition away at a time and puts it back before the next, so that an empty result has
// a single cause. The length limit depends on the zoom: ScaleX / 10000 is 0.5 km here.
TEST_F(WayNames, ShortUnnamedOrUnmarkedWaysGetNone) {
  Piece(100, 300, 400, 300);
  view.LabelBackground = false;
  view.DrawWayNames(10);
  EXPECT_EQ(canvas.CallsOf(TCanvasOp::TextOut).size(), 1u) << "no halo copies without the label background";
  canvas.ClearCalls();
  way->Length = 0.49;  // 5000 / 10000 km
  view.DrawWayNames(10);
  EXPECT_TRUE(Texts().empty());
  way->Length = 3;
  way->WayType = 0;
  view.DrawWayNames(10);
  EXPECT_TRUE(Texts().empty());
  // A ski code is enough for a name even though the way type is still 0.
  way->SkiCode = 1;
  view.DrawWayNames(10);
  EXPECT_EQ(Texts().size(), 1u);
  // Needed because the step before did write a name, which would otherwise still be found below.
  canvas.ClearCalls();
  way->Name = "";
  view.DrawWayNames(10);
  EXPECT_TRUE(Texts().empty());
}

}  // namespace
