/*
 * Writes way names along the ways on the map, at most one label per run of pieces in ScreenWays,
 * so that list must be filled first. The label sits at the middle of the run's longest piece,
 * turned to its angle.
 */
#include <cmath>
#include <numbers>
#include <span>

#include "mapview/map_view.h"
#include "mapview/pixel_size.h"
#include "mapview/way_runs.h"
#include "model/drawing.h"
#include "model/way.h"

namespace {

// Roads, "Silnice III.třídy/MK" to "Dálnice": their names overlap their wide lines partly.
bool IsRoad(int32_t wayType) { return wayType >= 4 && wayType <= 8; }

}  // namespace

void TMapa::DrawWayNames(int32_t size) {
  if (Canvas == nullptr) return;
  UseLabelFont();
  Canvas->Font.Color = clBlack;
  Canvas->Font.Size = LabelFontSize(size);
  ForEachWayRun(ScreenWays, [&](std::span<const THranaMapy> run) {
    const THrana& way = *run.front().way;
    const AnsiString label = way.MapLabel(false);
    if (label.empty() || !IsAnnotatedWay(way, 5000 / ScaleX)) return;
    double summed = 0, best = 0;
    const THranaMapy* longest = nullptr;
    for (const THranaMapy& piece : run) {
      const double length = PieceLength(piece);
      // Pieces shorter than a pixel add nothing to the sum.
      summed += std::trunc(length);
      if (length > best) {
        best = length;
        longest = &piece;
      }
    }
    // The name may take up less than 80% of the run: 90 pixels of text need 113 pixels of line, as
    // 112 give only 89.6.
    if (longest == nullptr || !(0.8 * summed > Canvas->TextWidth(label))) return;
    double angle = VectorAngle(longest->x2 - longest->x1, longest->y2 - longest->y1);
    // Text on a line pointing left would stand upside down, so 170 degrees becomes 350. The label
    // is fetched again because a one-way arrow must then change sides.
    const bool reversed = std::numbers::pi / 2 < angle && angle < 3 * std::numbers::pi / 2;
    if (reversed) angle += std::numbers::pi;
    const AnsiString text = reversed ? way.MapLabel(true) : label;
    // Beside the line, lifted by its height perpendicular to it.
    const double h = Canvas->TextHeight(text) * (IsRoad(way.WayType) ? 0.6 : 1);
    const int32_t w = Canvas->TextWidth(text) / 2;
    const double mx = (longest->x1 + longest->x2) / 2, my = (longest->y1 + longest->y2) / 2;
    // Steps back half the text's width along the line and up by h across it. At angle 0 this is
    // simply (mx - w, my - h).
    WriteLabel(PixelSize(mx + h * std::sin(angle) - w * std::cos(angle)),
               PixelSize(my - h * std::cos(angle) - w * std::sin(angle)), text, angle);
  });
}
