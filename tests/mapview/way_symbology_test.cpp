/*
 * Checks how ways are drawn on the map: the pens of the line, the marking stripes, the pole
 * crosses and the one-way arrow in the label. Line styles are compared with tables of width, dash
 * and colour at a given d and z. The drawing tests run the way's code on one recording canvas and
 * DrawPatternLine with the expected arguments on another, then compare the recorded calls. Each
 * side carries its own phase from segment to segment, so both must start from the same value and
 * draw in the same order.
 */
#include "mapview/way_symbology.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <vector>

#include "model/drawing.h"
#include "model/way.h"
#include "platform/graphics/recording_canvas.h"
#include "tests/mapview/recorded_calls.h"

namespace {

struct TPen3 {
  int32_t Width, Dash;
  TColor Colour;
  bool operator==(const TPen3&) const = default;
};

// The pen starts at -7 throughout, a value that no table row expects, so a pass that returns false
// but still writes to its outputs is noticed.
std::optional<TPen3> StyleOf(int32_t wayType, int pass, double d, double z) {
  THrana way;
  way.WayType = wayType;
  TPen3 pen{-7, -7, -7};
  if (!way.LineStyle(pass, d, z, pen.Width, pen.Dash, pen.Colour)) {
    EXPECT_EQ(pen, (TPen3{-7, -7, -7})) << "outputs touched by a pass that draws nothing";
    return std::nullopt;
  }
  return pen;
}

constexpr TColor Amber = RGB(248, 191, 36);
constexpr std::nullopt_t no = std::nullopt;

struct TStyleRow {
  int32_t Type;
  std::optional<TPen3> Pass1, Pass2, Pass3;
};

void ExpectStyles(double d, double z, std::initializer_list<TStyleRow> rows) {
  for (const TStyleRow& row : rows) {
    EXPECT_EQ(StyleOf(row.Type, 1, d, z), row.Pass1) << "type " << row.Type << " pass 1 at d " << d << " z " << z;
    EXPECT_EQ(StyleOf(row.Type, 2, d, z), row.Pass2) << "type " << row.Type << " pass 2 at d " << d << " z " << z;
    EXPECT_EQ(StyleOf(row.Type, 3, d, z), row.Pass3) << "type " << row.Type << " pass 3 at d " << d << " z " << z;
  }
}

}  // namespace

// At z 1 types 3 and 11 still have a single pass. For types 4 to 8 the pass 2 line is 2 narrower
// than pass 1, which leaves 1 of black on either side when laid over it: for type 7, (9 - 7) / 2 =
// 1.
TEST(WayLineStyle, EveryTypeAndPassBelowTheInnerLineZoom) {
  const TPen3 centre{1, 0, clBlack};
  ExpectStyles(1.0, 1.0, {{0, TPen3{1, 0, clBlack}, no, no},
                          {1, TPen3{2, 4, clBlack}, no, no},
                          {2, TPen3{2, 10, clBlack}, no, no},
                          {3, TPen3{3, 0, clBlack}, no, no},
                          {4, TPen3{6, 0, clBlack}, TPen3{4, 0, clWhite}, no},
                          {5, TPen3{6, 0, clBlack}, TPen3{4, 0, clYellow}, no},
                          {6, TPen3{6, 0, clBlack}, TPen3{4, 0, Amber}, no},
                          {7, TPen3{9, 0, clBlack}, TPen3{7, 0, Amber}, centre},
                          {8, TPen3{9, 0, clBlack}, TPen3{7, 0, clRed}, centre},
                          {9, TPen3{2, 4, clNavy}, no, no},
                          {10, TPen3{1, 0, clBlack}, TPen3{4, 12, clBlack}, no},
                          {11, TPen3{3, 0, clGray}, no, no}});
}

// The dashes of types 1, 2 and 9 grow with d while their width stays 2: 4 * 1.5 = 6 and 10 * 1.5 =
// 15. Types 3 and 11 now have an inner line, and the centre line of types 7 and 8 keeps width 1.
TEST(WayLineStyle, EveryTypeAndPassAboveItAtAHigherDpi) {
  const TPen3 centre{1, 0, clBlack};
  ExpectStyles(1.5, 3.0, {{0, TPen3{1, 0, clBlack}, no, no},
                          {1, TPen3{2, 6, clBlack}, no, no},
                          {2, TPen3{2, 15, clBlack}, no, no},
                          {3, TPen3{6, 0, clBlack}, TPen3{4, 0, clWhite}, no},
                          {4, TPen3{10, 0, clBlack}, TPen3{8, 0, clWhite}, no},
                          {5, TPen3{10, 0, clBlack}, TPen3{8, 0, clYellow}, no},
                          {6, TPen3{10, 0, clBlack}, TPen3{8, 0, Amber}, no},
                          {7, TPen3{16, 0, clBlack}, TPen3{14, 0, Amber}, centre},
                          {8, TPen3{16, 0, clBlack}, TPen3{14, 0, clRed}, centre},
                          {9, TPen3{2, 6, clNavy}, no, no},
                          {10, TPen3{1, 0, clBlack}, TPen3{7, 21, clBlack}, no},
                          {11, TPen3{6, 0, clBlack}, TPen3{4, 0, clSilver}, no}});
}

// Type 11 changes at exactly z 2: just below it is one gray line, from there a black line with a
// silver one inside.
TEST(WayLineStyle, CartTrackStairsAndCableCarAcrossTheirZoomSteps) {
  EXPECT_EQ(StyleOf(3, 1, 1, 3), (TPen3{5, 0, clBlack}));
  EXPECT_EQ(StyleOf(3, 2, 1, 3), (TPen3{3, 0, clWhite}));
  EXPECT_EQ(StyleOf(11, 1, 1, 1.9), (TPen3{3, 0, clGray}));
  EXPECT_EQ(StyleOf(11, 2, 1, 1.9), no);
  EXPECT_EQ(StyleOf(11, 1, 1, 2), (TPen3{4, 0, clBlack}));
  EXPECT_EQ(StyleOf(11, 2, 1, 2), (TPen3{2, 0, clSilver}));
  // The cable car's dashes stop growing at z = 2.
  EXPECT_EQ(StyleOf(10, 2, 1, 0), (TPen3{3, 10, clBlack}));
  // The dash is 10 + 2 * z with z held at 2, so z 5 gives 14. At d 1.5 that becomes 21, as in the
  // table above.
  EXPECT_EQ(StyleOf(10, 2, 1, 5), (TPen3{5, 14, clBlack}));
  // The legend's zoom: d 1, z 0.
  EXPECT_EQ(StyleOf(3, 1, 1, 0), (TPen3{2, 0, clBlack}));
  EXPECT_EQ(StyleOf(7, 1, 1, 0), (TPen3{7, 0, clBlack}));
}

// Types 0, 3, 7 and 10 do draw in valid passes, so there the pass number alone has to stop them.
// Types 12 and -1 are then tried with the valid passes.
TEST(WayLineStyle, OtherPassesAndTypesDrawNothing) {
  for (int32_t type : {-1, 0, 3, 7, 10, 12, 100}) {
    for (int pass : {0, 4, -1}) EXPECT_EQ(StyleOf(type, pass, 1, 3), no) << type << " pass " << pass;
  }
  for (int pass : {1, 2, 3}) {
    EXPECT_EQ(StyleOf(12, pass, 1, 3), no);
    EXPECT_EQ(StyleOf(-1, pass, 1, 3), no);
  }
}

// Both segments share one phase, so the second starts with what the dashed one left. A dash of 10
// gives a period of 10 * 3 / 2 = 15; a dash of 0 means a solid line, which must set the phase to
// 0.
TEST(WayLinePass, DashedWithPeriodOfOneAndAHalfDashesOrSolid) {
  TRecordingCanvas actual, expected;
  int phase = 3, expectedPhase = 3;
  DrawWayLinePass(actual, 0, 0, 40, 0, 2, 10, clBlack, phase, false);
  DrawPatternLine(expected, 0, 0, 40, 0, lpDashed, 2, 15, expectedPhase, clBlack, false);
  EXPECT_EQ(phase, expectedPhase);
  DrawWayLinePass(actual, 40, 0, 40, 30, 5, 0, clYellow, phase, true);
  DrawPatternLine(expected, 40, 0, 40, 30, lpSolid, 5, 0, expectedPhase, clYellow, true);
  EXPECT_EQ(phase, 0);
  ExpectSameCalls(actual, expected);
}

namespace {

constexpr TColor TrailRed = RGB(236, 40, 33);
constexpr TColor TrailBlue = RGB(0, 0, 255);
constexpr TColor LightBlue = RGB(89, 93, 255);
constexpr TColor TrailGreen = RGB(14, 198, 0);
constexpr TColor DarkGreen = RGB(28, 162, 64);
constexpr TColor DarkGrey = RGB(114, 114, 114);
constexpr TColor Purple = RGB(128, 0, 128);
constexpr TColor LightPurple = RGB(129, 48, 152);
constexpr TColor Crimson = RGB(210, 7, 130);
constexpr TColor PureRed = RGB(255, 0, 0);
constexpr TColor Magenta = RGB(255, 0, 255);

// Pattern 0 stands for a code without a stripe. Nothing is drawn for it, so the style test doesn't
// compare its colours.
struct TMarkingRow {
  int Kind;
  int32_t Code;
  int Pattern;
  TColor Normal, Second;
};

// Every code of every kind, and the codes next to the tables.
const std::vector<TMarkingRow>& MarkingTable() {
  static const std::vector<TMarkingRow> rows = {
      {mkCycle, 0, 0, 0, 0},
      {mkCycle, 1, lpDotted, TrailRed, TrailRed},
      {mkCycle, 2, lpDotted, TrailBlue, LightBlue},
      {mkCycle, 3, lpDotted, TrailGreen, DarkGreen},
      {mkCycle, 4, lpDotted, Amber, Amber},
      {mkCycle, 5, lpDashed, Purple, LightPurple},
      {mkCycle, 6, lpSolid, Purple, LightPurple},
      {mkCycle, 7, lpSolid, Crimson, Crimson},
      {mkCycle, 8, lpCrosses, PureRed, PureRed},
      {mkCycle, 9, lpDotted, clBlack, DarkGrey},
      {mkCycle, 10, lpDashDot, TrailBlue, LightBlue},
      {mkCycle, 11, 0, 0, 0},
      {mkCycle, 12, lpDotted, Crimson, Crimson},
      {mkCycle, 13, 0, 0, 0},
      {mkHiking, -1, 0, 0, 0},
      {mkHiking, 0, 0, 0, 0},
      {mkHiking, 1, lpSolid, TrailRed, TrailRed},
      {mkHiking, 2, lpSolid, TrailBlue, LightBlue},
      {mkHiking, 3, lpSolid, TrailGreen, DarkGreen},
      {mkHiking, 4, lpSolid, Amber, Amber},
      {mkHiking, 5, lpDashed, TrailRed, TrailRed},
      {mkHiking, 6, lpDashed, TrailBlue, LightBlue},
      {mkHiking, 7, lpDashed, TrailGreen, DarkGreen},
      {mkHiking, 8, lpDashed, Amber, Amber},
      {mkHiking, 9, lpDashDot, TrailGreen, DarkGreen},
      {mkHiking, 10, lpSolid, clBlack, DarkGrey},
      {mkHiking, 11, lpDashDot, clBlack, DarkGrey},
      {mkHiking, 12, 0, 0, 0},
      {mkHiking, 13, 0, 0, 0},
      {mkSki, 0, 0, 0, 0},
      {mkSki, 1, lpDotted, TrailRed, TrailRed},
      {mkSki, 2, lpDotted, TrailBlue, LightBlue},
      {mkSki, 3, lpDotted, TrailGreen, DarkGreen},
      {mkSki, 4, lpDotted, Amber, Amber},
      {mkSki, 5, lpSolid, Purple, LightPurple},
      {mkSki, 6, lpDashed, Purple, LightPurple},
      {mkSki, 7, lpDotted, Purple, LightPurple},
      {mkSki, 8, lpDotted, clBlack, DarkGrey},
      {mkSki, 9, lpDotted, Magenta, Magenta},
      {mkSki, 10, 0, 0, 0},
      {mkSki, 11, 0, 0, 0},
      // Any other kind has no stripes.
      {0, 1, 0, 0, 0},
      {4, 2, 0, 0, 0},
  };
  return rows;
}

// The period is a factor of the width, cut to a whole number: at width 6 dashed is 14.4 and gives
// 14, dotted 8.4 gives 8. Unlike MarkingPeriod it has no lower bound of 1, so it can't be used for
// a width of 0.
int32_t ExpectedPeriod(int pattern, int32_t width) {
  switch (pattern) {
    case lpDashed: return static_cast<int32_t>(2.4 * width);
    case lpDotted: return static_cast<int32_t>(1.4 * width);
    case lpDashDot: return static_cast<int32_t>(3.8 * width);
    case lpCrosses: return static_cast<int32_t>(2.8 * width);
    default: return 0;
  }
}

}  // namespace

TEST(WayMarking, EveryCodeOfEveryKindInBothPalettes) {
  for (const TMarkingRow& row : MarkingTable()) {
    for (bool second : {false, true}) {
      const TMarkingStyle style = MarkingStyle(row.Kind, row.Code, second);
      EXPECT_EQ(style.Pattern, row.Pattern) << "kind " << row.Kind << " code " << row.Code;
      if (row.Pattern != 0) {
        EXPECT_EQ(style.Colour, second ? row.Second : row.Normal)
            << "kind " << row.Kind << " code " << row.Code << " second palette " << second;
      }
    }
  }
}

TEST(WayMarking, DrawsTheWaysMainCodeOfTheKindWithItsPatternPeriodAndPhase) {
  for (const TMarkingRow& row : MarkingTable()) {
    for (bool second : {false, true}) {
      for (bool antialiased : {false, true}) {
        THrana way;
        // All three main codes start at values without a stripe, and SetMarkingCode then sets the
        // one under test. If DrawMarking read another kind's code, nothing would be drawn and the
        // rows with a stripe would fail.
        way.CycleCode = 11;
        way.HikingCode = 12;
        way.SkiCode = 10;
        way.SetMarkingCode(row.Kind, row.Code);
        TRecordingCanvas actual, expected;
        int32_t phase = 3;
        int expectedPhase = 3;
        way.DrawMarking(actual, row.Kind, 2, 5, 60, 33, 6, phase, second, antialiased);
        // This segment starts where the first ended and takes over its phase, so the pattern has
        // to run on through the joint.
        way.DrawMarking(actual, row.Kind, 60, 33, 61, 80, 6, phase, second, antialiased);
        const int period = ExpectedPeriod(row.Pattern, 6);
        const TColor colour = second ? row.Second : row.Normal;
        DrawPatternLine(expected, 2, 5, 60, 33, row.Pattern, 6, period, expectedPhase, colour, antialiased);
        DrawPatternLine(expected, 60, 33, 61, 80, row.Pattern, 6, period, expectedPhase, colour, antialiased);
        SCOPED_TRACE(testing::Message() << "kind " << row.Kind << " code " << row.Code << " second " << second
                                        << " antialiased " << antialiased);
        EXPECT_EQ(phase, expectedPhase);
        if (row.Pattern == 0) {
          EXPECT_TRUE(actual.Calls().empty());
          EXPECT_EQ(phase, 0) << "a code without a stripe resets the phase";
        }
        ExpectSameCalls(actual, expected);
      }
    }
  }
}

TEST(WayMarking, PeriodsFollowTheWidth) {
  EXPECT_EQ(MarkingPeriod(lpSolid, 4), 0);
  EXPECT_EQ(MarkingPeriod(lpDotted, 4), 5);
  EXPECT_EQ(MarkingPeriod(lpDashed, 4), 9);
  EXPECT_EQ(MarkingPeriod(lpDashDot, 4), 15);
  EXPECT_EQ(MarkingPeriod(lpCrosses, 4), 11);
  EXPECT_EQ(MarkingPeriod(lpDotted, 5), 7);
  // A stripe too narrow for its pattern still gets a period to divide by.
  for (int pattern : {lpDashed, lpDotted, lpDashDot, lpCrosses}) EXPECT_EQ(MarkingPeriod(pattern, 0), 1);
  TRecordingCanvas canvas;
  int32_t phase = 0;
  // Code 5 is dashed, so at width 0 its period rests on the lower bound of 1, and the stripe must
  // still be drawn.
  DrawMarkingCode(canvas, mkHiking, 5, 0, 0, 30, 0, 0, phase, false, false);
  EXPECT_FALSE(canvas.Calls().empty());
}

TEST(WayMarking, EachCodeOfTheListIsDrawnWithoutChangingTheWay) {
  THrana way;
  way.HikingCodes->Add(2);
  way.HikingCodes->Add(9);
  way.HikingCode = 2;
  const AnsiString before = way.ToText();
  TRecordingCanvas actual, expected;
  // Each code is a stripe of its own along the same segment, so the phase starts at 0 each time
  // instead of being carried over.
  for (int32_t code : *way.HikingCodes) {
    int32_t phase = 0;
    DrawMarkingCode(actual, mkHiking, code, 0, 0, 50, 0, 4, phase, true, false);
  }
  int phase = 0;
  // The second palette is asked for, hence light blue for code 2 and dark green for code 9, whose
  // period is 3.8 * 4 = 15.2, cut to 15.
  DrawPatternLine(expected, 0, 0, 50, 0, lpSolid, 4, 0, phase, LightBlue, false);
  phase = 0;
  DrawPatternLine(expected, 0, 0, 50, 0, lpDashDot, 4, 15, phase, DarkGreen, false);
  ExpectSameCalls(actual, expected);
  EXPECT_EQ(way.HikingCode, 2);
  EXPECT_EQ(way.ToText(), before);
}

TEST(WayPoleMarking, BlackCrossesWhenTheSkiListHoldsThePoleCode) {
  THrana way;
  way.SkiCodes->Add(1);
  way.SkiCodes->Add(PoleMarkingSkiCode);
  // The main ski code is 1, so the crosses can only come from searching the list.
  way.SkiCode = 1;
  TRecordingCanvas actual, expected;
  int32_t phase = 2;
  int expectedPhase = 2;
  way.DrawPoleMarking(actual, 0, 0, 40, 20, 5, phase);
  // Pole crosses stand closer than those of cycle code 8: at width 5 the period is 7, where 2.8 *
  // 5 would give 14.
  DrawPatternLine(expected, 0, 0, 40, 20, lpCrosses, 5, 7, expectedPhase, clBlack, false);
  EXPECT_EQ(phase, expectedPhase);
  EXPECT_FALSE(actual.Calls().empty());
  ExpectSameCalls(actual, expected);

  THrana plain;
  plain.SkiCodes->Add(1);
  plain.SkiCode = PoleMarkingSkiCode;  // the main code alone does not count
  TRecordingCanvas none;
  phase = 6;
  plain.DrawPoleMarking(none, 0, 0, 40, 20, 5, phase);
  EXPECT_TRUE(none.Calls().empty());
  EXPECT_EQ(phase, 0);
}

// Code 12 in the hiking list puts an arrow after the name, or before it when reversed. Bytes BB
// and AB are the right and left guillemets in Windows-1250.
TEST(WayMapLabel, OneWayArrowByDirectionAndName) {
  struct TCase {
    const char* Name;
    std::vector<int32_t> Hiking, Cycle;
    const char* Forward;
    const char* Reversed;
  };
  // With {2, 12} the main code becomes 2, so the arrow must come from the list and not from
  // HikingCode. An empty name drops the space before the forward arrow, but the reversed label
  // keeps the one after it.
  const TCase cases[] = {
      {"Hreben", {12}, {}, "Hreben \xBB", "\xAB Hreben"},
      {"Hreben", {2, 12}, {}, "Hreben \xBB", "\xAB Hreben"},
      {"", {12}, {}, "\xBB", "\xAB "},
      {"Hreben", {2}, {}, "Hreben", "Hreben"},
      {"", {}, {}, "", ""},
      // The cycle one-way code gives no arrow.
      {"Hreben", {}, {11}, "Hreben", "Hreben"},
  };
  for (const TCase& c : cases) {
    THrana way;
    way.Name = c.Name;
    for (int32_t code : c.Hiking) way.HikingCodes->Add(code);
    for (int32_t code : c.Cycle) way.CycleCodes->Add(code);
    way.HikingCode = way.HikingCodes->FirstCode();
    way.CycleCode = way.CycleCodes->FirstCode();
    EXPECT_EQ(way.MapLabel(false), c.Forward) << c.Name;
    EXPECT_EQ(way.MapLabel(true), c.Reversed) << c.Name;
  }
}
