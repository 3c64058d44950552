#include <array>
#include <cmath>

#include "mapview/map_view.h"
#include "mapview/pixel_size.h"
#include "mapview/way_symbology.h"
#include "model/drawing.h"
#include "model/way.h"

namespace {

// Stripes beyond this many on one way are not drawn.
constexpr int StripeSlots = 39;

// One stripe's course along a way: its pattern phase and where its last piece ended, from
// which the next piece's joint closes the gap at the outer side of a bend.
struct TStripeSlot {
  int32_t Phase = 0;
  bool HasEnd = false;
  int32_t EndX = 0;
  int32_t EndY = 0;
};

}  // namespace

// Every code of a way's lists is drawn by passing the code itself: the ways' main codes are
// never rewritten while painting.
void TMapa::DrawMarkings(int32_t stripeFactor, bool hiking, bool sport) {
  const int32_t sw = PixelSize(stripeFactor * DpiFactor);
  const double zoom = ScaleX / 10000;
  std::array<TStripeSlot, StripeSlots> slots{};
  const THrana* previous = nullptr;
  for (const THranaMapy& piece : ScreenWays) {
    const THrana& way = *piece.way;
    if (&way != previous) {
      slots.fill({});
      previous = &way;
    }
    const bool hikingShown = hiking && way.MarkingCode(mkHiking) != 0;
    const bool skiShown = sport && way.MarkingCode(mkSki) != 0;
    if (!hikingShown && !skiShown) continue;
    int32_t lineWidth = 0, dash = 0;
    TColor colour = clBlack;
    if (!way.LineStyle(1, DpiFactor, zoom, lineWidth, dash, colour)) lineWidth = 0;
    const double angle = VectorAngle(piece.x2 - piece.x1, piece.y2 - piece.y1);
    int stripe = 1;
    auto draw = [&](int kind, int32_t code) {
      if (stripe > StripeSlots) return;
      TStripeSlot& slot = slots[static_cast<std::size_t>(stripe - 1)];
      const int32_t offset = ((stripe - 1) / 2) * (sw - 1) + (lineWidth + sw + 1) / 2;
      // Odd stripes on the right of the stored direction, even ones on the left.
      const double side = stripe % 2 == 1 ? 1 : -1;
      const double ox = side * std::sin(angle) * offset;
      const double oy = side * std::cos(angle) * offset;
      const int32_t sx = PixelSize(piece.x1 - ox), sy = PixelSize(piece.y1 + oy);
      const int32_t ex = PixelSize(piece.x2 - ox), ey = PixelSize(piece.y2 + oy);
      ++stripe;
      if (kind == mkSki && code == PoleMarkingSkiCode) {
        way.DrawPoleMarking(*Canvas, sx, sy, ex, ey, sw, slot.Phase);
        return;
      }
      if (slot.HasEnd)
        DrawMarkingCode(*Canvas, kind, code, slot.EndX, slot.EndY, sx, sy, sw, slot.Phase, true, Antialiasing);
      slot = {slot.Phase, true, ex, ey};
      DrawMarkingCode(*Canvas, kind, code, sx, sy, ex, ey, sw, slot.Phase, true, Antialiasing);
    };
    if (hiking) {
      for (const int32_t code : *way.HikingCodes) draw(mkHiking, code);
    }
    if (sport) {
      for (const int32_t code : *way.SkiCodes) draw(mkSki, code);
    }
  }
}
