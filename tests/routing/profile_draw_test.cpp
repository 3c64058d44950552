// Drawing a profile, by numbers on the recording canvas: the progress in equal parts of the
// layers drawn, the scales' steps and texts, fills with and without gradients, the curve in
// its ways' line styles, the marking bands, the rotated labels with their collisions and
// halos, the web address, and the printed notes.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/constants.h"
#include "model/media_item.h"
#include "model/place.h"
#include "model/way.h"
#include "model/drawing.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/recording_canvas.h"
#include "platform/ui/progress_bar.h"
#include "routing/profile.h"

namespace {

// The metrics of the recording canvas at 96 dpi for the 10-point font: letters 13 pixels high,
// a text 16 pixels high and 6 pixels wide a byte.
constexpr int kTextHeight = 16;
constexpr int kCharWidth = 6;

// A profile laid out by hand, every layer off, and a canvas to draw on.
class ProfileDrawTest : public testing::Test {
 protected:
  ProfileDrawTest() {
    profile.SetLayers(false, false, false, true, false, false, false, false, nullptr, false, false, false, false);
    profile.SetColours(false, 1, 1, false, 2, 2, 3, 4, 5, 6, 7);
    profile.SetCanvas(&canvas, nullptr, true, true, false, false, false, false, {}, 1.0, 1.0, &bar);
    Layout(100, 100, 0.1, 2, 400);
  }

  // width columns and height rows, the curve flat at mid-height.
  void Layout(int width, int height, double kmPerPixel, double metresPerPixel, double bottom) {
    profile.WidthPx = width;
    profile.HeightPx = height;
    profile.KmPerPixel = kmPerPixel;
    profile.MetresPerPixel = metresPerPixel;
    profile.BottomHeight = bottom;
    profile.TopHeight = bottom + height * metresPerPixel;
    profile.LengthKm = width * kmPerPixel;
    profile.Pixels.assign(static_cast<size_t>(width), TPixelProfilu{height / 2.0, nullptr, nullptr});
  }
  TUzel* PlaceIn(int column, const char* name, double row) {
    auto& place = places.emplace_back(std::make_unique<TUzel>());
    place->Name = name;
    place->PlaceType = 2;
    TPixelProfilu& pixel = profile.Pixels[static_cast<size_t>(column)];
    pixel.Place = place.get();
    pixel.Row = row;
    return place.get();
  }
  THrana* WayFrom(int column, int32_t wayType) {
    auto& way = ways.emplace_back(std::make_unique<THrana>());
    way->WayType = wayType;
    profile.Pixels[static_cast<size_t>(column)].Way = way.get();
    return way.get();
  }
  void Draw() { profile.Draw(nullptr, profile.WidthPx + 40, profile.HeightPx + 40, 30, 100); }

  std::vector<TCanvasCall> TextsIn(const TRecordingCanvas& on, TColor colour) const {
    std::vector<TCanvasCall> texts;
    for (const TCanvasCall& call : on.CallsOf(TCanvasOp::TextOut)) {
      if (call.Font.Color == colour) texts.push_back(call);
    }
    return texts;
  }
  static std::vector<std::string> Texts(const std::vector<TCanvasCall>& calls) {
    std::vector<std::string> texts;
    for (const TCanvasCall& call : calls) texts.push_back(call.Text);
    return texts;
  }

  TRecordingCanvas canvas;
  TProgressBar bar;
  TProfil profile;
  std::vector<std::unique_ptr<TUzel>> places;
  std::vector<std::unique_ptr<THrana>> ways;
};

TEST_F(ProfileDrawTest, ProgressMovesInEqualPartsOfTheLayersDrawn) {
  profile.ShowSky = true;
  profile.ShowGround = true;
  profile.ColourCurve = true;
  profile.ShowNames = true;
  bar.SetPosition(10);
  std::vector<int> positions;
  bar.OnChange = [&](const TProgressBar& b) { positions.push_back(b.Position()); };
  profile.Draw(nullptr, 140, 140, 30, 70);
  // Background, sky, both scales, ground, curve and labels: seven parts of 10.
  EXPECT_EQ(positions, (std::vector<int>{20, 30, 40, 50, 60, 70, 80}));
}

TEST_F(ProfileDrawTest, HeightLabelsStartAtTheFirstStepAboveTheTruncatedBottom) {
  struct TCase {
    double bottom;
    double metresPerPixel;  // with 16-pixel texts: the step is the 1-2-5 value above 16 x this
    std::vector<std::string> labels;
  };
  for (const TCase& c : {TCase{386, 3, {"400", "450", "500", "550", "600", "650"}},
                         TCase{0.4, 3, {"0", "50", "100", "150", "200", "250", "300"}},
                         // Steps below a metre find their multiple too, rather than starting at 0.
                         TCase{386.7, 0.03, {"386", "386.5", "387", "387.5", "388", "388.5", "389", "389.5"}}}) {
    TRecordingCanvas scale;
    profile.ScaleCanvas = &scale;
    Layout(100, 100, 0.1, c.metresPerPixel, c.bottom);
    Draw();
    EXPECT_EQ(Texts(TextsIn(scale, profile.AxisColour)), c.labels) << "bottom " << c.bottom;
  }
}

TEST_F(ProfileDrawTest, DistanceLabelThatWouldPassTheEndIsShiftedLeft) {
  // 0.1 km per pixel and 24-pixel "AAAA": a step of 5 km; the label "5" stands at column 50.
  Layout(52, 100, 0.1, 2, 400);
  Draw();
  const std::vector<TCanvasCall> labels = TextsIn(canvas, profile.AxisColour);
  // Under the axis 25 pixels below the 100 rows, one pixel lower still.
  std::vector<TCanvasCall> distance;
  for (const TCanvasCall& call : labels) {
    if (call.Points[0].y == 25 + 100 + 1) distance.push_back(call);
  }
  ASSERT_EQ(Texts(distance), (std::vector<std::string>{"0", "5"}));
  const int x0 = 30;  // no scale canvas: the curve starts 30 pixels in
  EXPECT_EQ(distance[0].Points[0].x, x0 - kCharWidth / 2);
  EXPECT_EQ(distance[1].Points[0].x, x0 + 52 - kCharWidth);
}

TEST_F(ProfileDrawTest, SameFillColourTwiceIsPlainAndTwoColoursGiveOneRowAPixel) {
  Layout(20, 30, 0.1, 2, 400);
  profile.ShowSky = true;
  profile.SkyColour1 = profile.SkyColour2 = 0x112233;
  Draw();
  bool plainSky = false;
  for (const TCanvasCall& call : canvas.CallsOf(TCanvasOp::FillRect)) {
    plainSky = plainSky || (call.Brush.Color == 0x112233 && call.Rect == TRect{30, 0, 50, 55});
  }
  EXPECT_TRUE(plainSky);

  canvas.ClearCalls();
  profile.SkyColour2 = 0x445566;
  Draw();
  std::vector<int> skyRows;
  std::vector<TColor> skyColours;
  for (const TCanvasCall& call : canvas.CallsOf(TCanvasOp::FillRect)) {
    if (call.Rect.Left == 30 && call.Rect.Right == 50 && call.Rect.Height() == 1) {
      skyRows.push_back(call.Rect.Top);
      skyColours.push_back(call.Brush.Color);
    }
  }
  // 25 rows above the curve area and its 30 rows, each a colour of its own.
  ASSERT_EQ(skyRows.size(), 55u);
  EXPECT_EQ(skyRows.front(), 0);
  EXPECT_EQ(skyRows.back(), 54);
  EXPECT_EQ(skyColours.front(), 0x112233);
  EXPECT_NE(skyColours.back(), 0x112233);
}

TEST_F(ProfileDrawTest, GroundGradientRunsUpFromTheBottomInEveryColumnToTheCurve) {
  TBitmap image(60, 80);
  profile.Canvas = &image.Canvas();
  profile.ShowGround = true;
  profile.GroundColour1 = RGB(200, 0, 0);
  profile.GroundColour2 = RGB(0, 0, 200);
  profile.BackgroundColour = RGB(0, 90, 0);
  Layout(20, 30, 0.1, 2, 400);
  for (int i = 0; i < 20; ++i) profile.Pixels[static_cast<size_t>(i)].Row = i;
  profile.Pixels[7].Row = 50;  // a curve below the ground's bottom
  profile.Draw(nullptr, 60, 80, 30, 100);
  // The ground runs from 14 rows under the area (bottom row 54) up to the curve row 10 + Row.
  const int bottom = 10 + 30 + 14;
  const TBarvyLinGrad colours = ColourGradient(30 + 14, profile.GroundColour1, profile.GroundColour2);
  for (int i = 0; i < 20; ++i) {
    const int curve = 10 + static_cast<int>(profile.Pixels[static_cast<size_t>(i)].Row);
    for (int y = 0; y <= std::max(bottom, curve); ++y) {
      TColor expected = profile.BackgroundColour;
      // Past the gradient's end its last colour.
      if (curve <= bottom && y >= curve && y <= bottom) {
        expected = colours[std::min(static_cast<size_t>(bottom - y), colours.size() - 1)];
      }
      if (curve > bottom && y >= bottom && y <= curve) expected = colours[static_cast<size_t>(y - bottom)];
      ASSERT_EQ(image.Canvas().Pixel(30 + i, y), expected) << "column " << i << ", row " << y;
    }
  }
}

TEST_F(ProfileDrawTest, PathDashesRunOnAcrossPathsAndStartAgainAtOtherWays) {
  // Paths dash 4 of every 6 pixels; the second way starts at column 5.
  for (const int second : {1, 9}) {
    SCOPED_TRACE("second way type " + std::to_string(second));
    Layout(10, 40, 0.1, 2, 400);
    profile.ShowWayKinds = true;
    profile.Antialiased = false;
    WayFrom(0, 1);
    WayFrom(5, second);
    canvas.ClearCalls();
    Draw();
    std::vector<int> columns;
    for (const TCanvasCall& call : canvas.CallsOf(TCanvasOp::SetPixel)) {
      if (call.Points[0].y == 10 + 20 && (columns.empty() || columns.back() != call.Points[0].x - 30)) {
        columns.push_back(call.Points[0].x - 30);
      }
    }
    // Another path goes on at phase 5; the navy line of type 9 starts afresh.
    EXPECT_EQ(columns, second == 1 ? (std::vector<int>{0, 1, 2, 3, 6, 7, 8, 9})
                                   : (std::vector<int>{0, 1, 2, 3, 5, 6, 7, 8}));
  }
}

TEST_F(ProfileDrawTest, MarkingBandStretchesRunFromPlaceToPlaceInTheirWaysColours) {
  Layout(30, 40, 0.1, 2, 400);
  profile.ShowHikingMarkings = true;
  profile.Antialiased = false;
  PlaceIn(0, "A", 20);
  PlaceIn(10, "B", 20);
  PlaceIn(29, "C", 20);
  WayFrom(0, 4)->HikingCode = 1;   // red
  WayFrom(10, 4)->HikingCode = 2;  // blue
  Draw();
  std::vector<std::pair<int, int>> red;
  std::vector<std::pair<int, int>> blue;
  const int row = 21 + 40;
  for (const TCanvasCall& call : canvas.CallsOf(TCanvasOp::Line)) {
    if (call.Points[0].y != row || call.Points[1].y != row) continue;
    if (call.Pen.Color == RGB(236, 40, 33)) red.emplace_back(call.Points[0].x, call.Points[1].x);
    if (call.Pen.Color == RGB(0, 0, 255)) blue.emplace_back(call.Points[0].x, call.Points[1].x);
  }
  EXPECT_EQ(red, (std::vector<std::pair<int, int>>{{30, 40}}));
  EXPECT_EQ(blue, (std::vector<std::pair<int, int>>{{40, 59}}));
}

TEST_F(ProfileDrawTest, LabelsOfTheFirstColumnsStartAtTheirColumnAndOthersAreCentred) {
  Layout(60, 200, 0.1, 2, 400);
  profile.ShowNames = true;
  PlaceIn(1, "Jedna", 150);
  PlaceIn(30, "Tricet", 150);
  Draw();
  const std::vector<TCanvasCall> labels = TextsIn(canvas, clBlack);
  ASSERT_EQ(Texts(labels), (std::vector<std::string>{"Jedna", "Tricet"}));
  EXPECT_EQ(labels[0].Points[0].x, 30 + 1);
  EXPECT_EQ(labels[1].Points[0].x, 30 + 30 - kTextHeight / 2);
  EXPECT_EQ(labels[0].Font.Orientation, 900);
  // Low curve with room above: the label stands on the curve, clear of the icon.
  EXPECT_EQ(labels[0].Points[0].y, 10 + 150 - 8);
}

TEST_F(ProfileDrawTest, CollidingLabelOnAHighCurveMovesAboveOrIsDroppedButNeverInTheLastColumn) {
  struct TCase {
    std::string name;
    int width;
    double row;  // of both places, in the upper half of 200 rows
    int firstColumn;
    int secondColumn;
    std::vector<int> y;  // of the labels drawn
  };
  // "Dlouhe jmeno": 72 pixels up; the first label hangs below the curve.
  const int up = 12 * kCharWidth;
  for (const TCase& c : {TCase{"RoomAbove", 60, 90, 10, 14, {10 + 90 + up + 8, 10 + 90 - 8}},
                         TCase{"NoRoomAbove", 60, 50, 10, 14, {10 + 50 + up + 8}},
                         TCase{"LastColumn", 20, 50, 1, 19, {10 + 50 + up + 8, 10 + 50 + up + 8}}}) {
    Layout(c.width, 200, 0.1, 2, 400);
    profile.ShowNames = true;
    PlaceIn(c.firstColumn, "Dlouhe jmeno", c.row);
    PlaceIn(c.secondColumn, "Dlouhe jmeno", c.row);
    canvas.ClearCalls();
    Draw();
    std::vector<int> y;
    for (const TCanvasCall& call : TextsIn(canvas, clBlack)) y.push_back(call.Points[0].y);
    EXPECT_EQ(y, c.y) << c.name;
  }
}

TEST_F(ProfileDrawTest, PlaceWithAPhotoGetsTheMediaHaloWithoutTheLabelBackground) {
  Layout(100, 200, 0.1, 2, 400);
  profile.ShowNames = true;
  profile.ShowMedia = true;
  TData photo;
  photo.Kind = mkWinterPhoto;
  PlaceIn(30, "Hrad", 150)->Media->Add(&photo);
  PlaceIn(50, "Les", 150);
  Draw();
  EXPECT_EQ(TextsIn(canvas, 0x40FFFF).size(), 4u);
  EXPECT_EQ(Texts(TextsIn(canvas, clBlack)), (std::vector<std::string>{"Hrad", "Les"}));
  EXPECT_TRUE(TextsIn(canvas, profile.LabelBackgroundColour).empty());
  places.front()->Media->Remove(&photo);
}

TEST_F(ProfileDrawTest, ScaleTextInThousands) {
  struct TCase {
    double kmPerPixel;
    std::string text;
  };
  for (const TCase& c : {TCase{0.02, "1:71.000"}, TCase{0.5, "1:1.786.000"}, TCase{0.28, "1:1.000.000"},
                         TCase{0.01, "1:36.000"}, TCase{0.001, "1:4.000"}}) {
    std::string shown;
    profile.ScaleControl = [&](const AnsiString& text) { shown = text; };
    Layout(10, 10, c.kmPerPixel, 2, 400);
    Draw();
    EXPECT_EQ(shown, c.text);
  }
}

TEST_F(ProfileDrawTest, WebAddressWithoutALabelFontIsDrawnInBlack) {
  profile.ShowWebAddress = true;
  Draw();
  const std::vector<TCanvasCall> texts = canvas.CallsOf(TCanvasOp::TextOut);
  ASSERT_GE(texts.size(), 5u);
  const TCanvasCall& address = texts.back();
  EXPECT_EQ(address.Text, ProductWebAddress);
  EXPECT_EQ(address.Font.Color, clBlack);
  EXPECT_EQ(address.Points[0].x, 140 - 5 - static_cast<int>(ProductWebAddress.size()) * kCharWidth);
  for (size_t i = texts.size() - 5; i + 1 < texts.size(); ++i) EXPECT_EQ(texts[i].Font.Color, 7);

  canvas.ClearCalls();
  const TFont font{"Calibri", 12, 0x0000AA, 0, 238, 0};
  profile.LabelFont = &font;
  Draw();
  EXPECT_EQ(canvas.CallsOf(TCanvasOp::TextOut).back().Font.Color, 0x0000AA);
}

TEST_F(ProfileDrawTest, ProfileWithoutColumnsStillShowsBackgroundAxesAndScale) {
  Layout(0, 0, 0, 0, 0);
  profile.ShowSky = profile.ShowGround = profile.ColourCurve = profile.ShowNames = profile.ShowWayKinds = true;
  profile.ShowHikingMarkings = profile.ShowOtherMarkings = true;
  std::string shown;
  profile.ScaleControl = [&](const AnsiString& text) { shown = text; };
  Draw();
  EXPECT_FALSE(canvas.CallsOf(TCanvasOp::FillRect).empty());
  EXPECT_GE(canvas.CallsOf(TCanvasOp::Line).size(), 2u);
  EXPECT_EQ(shown, "1:0.000");
}

TEST_F(ProfileDrawTest, PrintedWayNoteGivesWayToANearbyPlaceNote) {
  // Two ways of 1 km at 0.1 km per pixel; a place with a note near the start of one of them.
  for (const bool crowded : {false, true}) {
    SCOPED_TRACE(crowded ? "crowded" : "free");
    Layout(100, 300, 0.1, 2, 400);
    places.clear();
    ways.clear();
    PlaceIn(0, "A", 100);
    PlaceIn(50, "B", 100);
    WayFrom(0, 4)->BriefNote = "u lesa";  // 6 bytes: 36 pixels along, so 18 columns either way
    WayFrom(50, 4);
    if (crowded) PlaceIn(15, "C", 100)->BriefNote = "pramen";
    canvas.ClearCalls();
    profile.DrawForPrint(nullptr, 100, 300, false, true, 10);
    const std::vector<TCanvasCall> notes = TextsIn(canvas, clBlack);
    if (crowded) {
      EXPECT_TRUE(notes.empty());
    } else {
      ASSERT_EQ(Texts(notes), (std::vector<std::string>{"U lesa"}));
      EXPECT_EQ(notes[0].Points[0].x, 100 / 15 + 0 + 5);  // centred on the way: half of 10 columns
      EXPECT_EQ(notes[0].Font.Style, static_cast<TFontStyles>(fsItalic));
    }
  }
}

}  // namespace
