/*
 * Decides how ways and their trail markings look, and hands the lines to DrawPatternLine. A way is
 * built up in three passes: a base line, a narrower inner line that leaves the base showing as an
 * edge, and a centre line for the widest roads. LineStyle picks the pen of a pass from the way
 * type, and DrawWayLinePass draws with it. Markings take another path: kind and code select a
 * stripe from a table, and the palette then gives its colour. The phase passed by reference
 * carries a pattern from one piece of a way to the next.
 */
#include "mapview/way_symbology.h"

#include <algorithm>
#include <array>
#include <optional>

#include "mapview/pixel_size.h"
#include "model/drawing.h"
#include "model/way.h"

namespace {

// Width and dash length in pixels; a dash of 0 means a solid line.
struct TWayPen {
  int32_t Width;
  int32_t Dash;
  TColor Colour;
};

constexpr TColor Amber = RGB(248, 191, 36);

// The first pass. d is the callers' DPI factor and z their zoom, ScaleX / 10000. A type outside 0
// to 11 has no pen and is not drawn.
std::optional<TWayPen> BaseLine(int32_t type, double d, double z) {
  // Cart tracks and stairs widen once they get an inner line.
  const int32_t track = z >= 2 ? PixelSize(2 * d + 2 + z / 3) : PixelSize(2 * d + z);
  switch (type) {
    case 0:
    case 10: return TWayPen{1, 0, clBlack};
    case 1: return TWayPen{2, PixelSize(4 * d), clBlack};
    case 2: return TWayPen{2, PixelSize(10 * d), clBlack};
    case 3: return TWayPen{track, 0, clBlack};
    // Below z = 2 neither stairs nor cart tracks have an inner line, so grey against black is what
    // tells them apart.
    case 11: return TWayPen{track, 0, z < 2 ? clGray : clBlack};
    case 4:
    case 5:
    case 6: return TWayPen{PixelSize(5 * d + z), 0, clBlack};
    case 7:
    case 8: return TWayPen{PixelSize(7 * d + 2 * z), 0, clBlack};
    case 9: return TWayPen{2, PixelSize(4 * d), clNavy};
    default: return std::nullopt;
  }
}

// The second pass, painted over the base. Road widths are the base formula less 2, which leaves a
// black edge of about one pixel on each side: with d = 1 and z = 1, a type 4 road is 6 wide
// outside and 4 inside.
std::optional<TWayPen> InnerLine(int32_t type, double d, double z) {
  const int32_t road = PixelSize(5 * d + z - 2);
  const int32_t motorway = PixelSize(7 * d + 2 * z - 2);
  switch (type) {
    case 3:
    case 11:
      if (z < 2) return std::nullopt;
      return TWayPen{PixelSize(2 * d + z / 3), 0, type == 3 ? clWhite : clSilver};
    case 4: return TWayPen{road, 0, clWhite};
    case 5: return TWayPen{road, 0, clYellow};
    case 6: return TWayPen{road, 0, Amber};
    case 7: return TWayPen{motorway, 0, Amber};
    case 8: return TWayPen{motorway, 0, clRed};
    case 10: {
      // The cable car's dashes stop growing at z = 2.
      const double m = z < 2 ? z : 2;
      // Thick dashes over the thin solid base line. With d = 1 and z = 1 they are 4 wide and 12
      // long; from z = 2 on they stay 5 wide and 14 long.
      return TWayPen{PixelSize(5 * d + m - 2), PixelSize((0.2 * m + 1) * 10 * d), clBlack};
    }
    default: return std::nullopt;
  }
}

std::optional<TWayPen> CentreLine(int32_t type) {
  if (type == 7 || type == 8) return TWayPen{1, 0, clBlack};
  return std::nullopt;
}

// Stripe colours; the second palette is lighter where the map's stripes beside a black way
// line would look too heavy.
enum TTrailColour : uint8_t { tcRed, tcBlue, tcGreen, tcAmber, tcBlack, tcPurple, tcCrimson, tcPureRed, tcMagenta };

// Indexed by TTrailColour, so both palettes must keep the order of the enum.
constexpr std::array<TColor, 9> NormalColours = {RGB(236, 40, 33),  RGB(0, 0, 255),  RGB(14, 198, 0),
                                                 Amber,             RGB(0, 0, 0),    RGB(128, 0, 128),
                                                 RGB(210, 7, 130),  RGB(255, 0, 0),  RGB(255, 0, 255)};
// Differs from the first palette in blue, green, black and purple only.
constexpr std::array<TColor, 9> SecondColours = {RGB(236, 40, 33),  RGB(89, 93, 255),  RGB(28, 162, 64),
                                                 Amber,             RGB(114, 114, 114), RGB(129, 48, 152),
                                                 RGB(210, 7, 130),  RGB(255, 0, 0),    RGB(255, 0, 255)};

struct TStripe {
  uint8_t Pattern;
  TTrailColour Colour;
};

// Pattern 0 marks the absence of a stripe; MarkingStyle returns before it reads the colour.
constexpr TStripe None{0, tcBlack};

// Indexed by code; the one-way codes (cycle 11, hiking 12) and the pole marking (ski 10)
// have no stripe.
constexpr std::array<TStripe, 13> CycleStripes = {
    None,
    TStripe{lpDotted, tcRed},     TStripe{lpDotted, tcBlue},     TStripe{lpDotted, tcGreen},
    TStripe{lpDotted, tcAmber},   TStripe{lpDashed, tcPurple},   TStripe{lpSolid, tcPurple},
    TStripe{lpSolid, tcCrimson},  TStripe{lpCrosses, tcPureRed}, TStripe{lpDotted, tcBlack},
    TStripe{lpDashDot, tcBlue},   None,                          TStripe{lpDotted, tcCrimson}};
constexpr std::array<TStripe, 13> HikingStripes = {
    None,
    TStripe{lpSolid, tcRed},      TStripe{lpSolid, tcBlue},      TStripe{lpSolid, tcGreen},
    TStripe{lpSolid, tcAmber},    TStripe{lpDashed, tcRed},      TStripe{lpDashed, tcBlue},
    TStripe{lpDashed, tcGreen},   TStripe{lpDashed, tcAmber},    TStripe{lpDashDot, tcGreen},
    TStripe{lpSolid, tcBlack},    TStripe{lpDashDot, tcBlack},   None};
// Two entries shorter than the other tables: ski codes 11 and 12 fall outside it and get no
// stripe.
constexpr std::array<TStripe, 11> SkiStripes = {
    None,
    TStripe{lpDotted, tcRed},     TStripe{lpDotted, tcBlue},     TStripe{lpDotted, tcGreen},
    TStripe{lpDotted, tcAmber},   TStripe{lpSolid, tcPurple},    TStripe{lpDashed, tcPurple},
    TStripe{lpDotted, tcPurple},  TStripe{lpDotted, tcBlack},    TStripe{lpDotted, tcMagenta},
    None};

// A code below 0 or past the end of its table counts as having no stripe, so unknown codes never
// index out of range.
template <std::size_t N>
TStripe StripeAt(const std::array<TStripe, N>& table, int32_t code) {
  if (code < 0 || static_cast<std::size_t>(code) >= N) return None;
  return table[static_cast<std::size_t>(code)];
}

TStripe Stripe(int kind, int32_t code) {
  switch (kind) {
    case mkCycle: return StripeAt(CycleStripes, code);
    case mkHiking: return StripeAt(HikingStripes, code);
    case mkSki: return StripeAt(SkiStripes, code);
    default: return None;
  }
}

}  // namespace

// Returns a default style when the kind or code has no stripe. The palette changes the colour
// only, never the pattern.
TMarkingStyle MarkingStyle(int kind, int32_t code, bool secondPalette) {
  const TStripe stripe = Stripe(kind, code);
  if (stripe.Pattern == 0) return {};
  const auto& colours = secondPalette ? SecondColours : NormalColours;
  return {stripe.Pattern, colours[stripe.Colour]};
}

// Length of one repeat of the pattern, in proportion to the stripe's width: for width 5, dashes
// repeat after 12 pixels, dots after 7, dash-dots after 19 and crosses after 14. Solid lines and
// pattern 0 have no repeat and give 0.
int32_t MarkingPeriod(int pattern, int32_t width) {
  double factor = 0;
  switch (pattern) {
    case lpDashed: factor = 2.4; break;
    case lpDotted: factor = 1.4; break;
    case lpDashDot: factor = 3.8; break;
    case lpCrosses: factor = 2.8; break;
    default: return 0;
  }
  // Keeps the period of a repeating pattern at one pixel or more, however narrow the stripe.
  return std::max(1, PixelSize(factor * width));
}

void DrawMarkingCode(TCanvas& canvas, int kind, int32_t code, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                     int32_t width, int32_t& phase, bool secondPalette, bool antialiased) {
  const TMarkingStyle style = MarkingStyle(kind, code, secondPalette);
  DrawPatternLine(canvas, x1, y1, x2, y2, style.Pattern, width, MarkingPeriod(style.Pattern, width), phase,
                  style.Colour, antialiased);
}

void DrawWayLinePass(TCanvas& canvas, double x1, double y1, double x2, double y2, int32_t width, int32_t dash,
                     TColor colour, int32_t& phase, bool antialiased) {
  const int pattern = dash != 0 ? lpDashed : lpSolid;
  // A dash and its gap together: a dash of 4 repeats after 6 pixels, one of 10 after 15.
  const int32_t period = dash != 0 ? std::max(1, PixelSize(1.5 * dash)) : 0;
  DrawPatternLine(canvas, x1, y1, x2, y2, pattern, width, period, phase, colour, antialiased);
}

// Returns false, leaving the outputs as they were, when the type has nothing to draw in this pass.
// DrawWays asks once for the first piece of a type and uses the answer for all of them, so the
// result must not come to depend on anything else about the way.
bool THrana::LineStyle(int pass, double d, double z, int32_t& width, int32_t& dash, TColor& colour) const {
  std::optional<TWayPen> pen;
  switch (pass) {
    case 1: pen = BaseLine(WayType, d, z); break;
    case 2: pen = InnerLine(WayType, d, z); break;
    case 3: pen = CentreLine(WayType); break;
    default: break;
  }
  if (!pen) return false;
  width = pen->Width;
  dash = pen->Dash;
  colour = pen->Colour;
  return true;
}

void THrana::DrawMarking(TCanvas& canvas, int kind, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width,
                         int32_t& phase, bool secondPalette, bool antialiased) const {
  DrawMarkingCode(canvas, kind, MarkingCode(kind), x1, y1, x2, y2, width, phase, secondPalette, antialiased);
}

void THrana::DrawPoleMarking(TCanvas& canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width,
                             int32_t& phase) const {
  // Looks through all ski codes, as this marking has no stripe in SkiStripes and is drawn apart
  // from the others. A way without it resets the phase, so the next marked one starts its pattern
  // afresh.
  if (!SkiCodes->Contains(PoleMarkingSkiCode)) {
    phase = 0;
    return;
  }
  // The crosses repeat after 1.4 widths, half the distance MarkingPeriod gives: 7 pixels instead
  // of 14 for width 5.
  DrawPatternLine(canvas, x1, y1, x2, y2, lpCrosses, width, std::max(1, PixelSize(1.4 * width)), phase, clBlack,
                  false);
}

// The label for the map, with an arrow for ways that carry the one-way code; for other ways
// reversed makes no difference.
AnsiString THrana::MapLabel(bool reversed) const {
  if (!HikingCodes->Contains(OneWayHikingCode)) return Name;
  // Windows-1250 guillemets; "«" leads when the text runs against the stored direction.
  if (reversed) return "\xAB " + Name;
  // A nameless one-way way still gets a bare arrow, so DrawWayNames does not skip it as
  // unlabelled.
  return Name.empty() ? AnsiString("\xBB") : Name + " \xBB";
}
