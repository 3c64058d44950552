/*
 * Shows where the maps of the catalogue lie: hatched frames first, then the world outline, then
 * the open map's rectangle filled with the background colour. The order matters, because that last
 * fill wipes the hatching and outline from the open map's area. The frames that may be visible are
 * also recorded in ScreenRegions with their pixel edges and header.
 */
#include <algorithm>

#include "mapview/map_view.h"
#include "mapview/object_symbology.h"
#include "mapview/pixel_size.h"
#include "mapview/segment_visibility.h"
#include "model/drawing.h"
#include "model/map_object.h"
#include "regions/catalogue.h"
#include "regions/region.h"

namespace {

constexpr TColor FrameColour = clOlive;
constexpr TColor OutlineDashColour = RGB(128, 128, 128);

}  // namespace

void TMapa::DrawRegionFrames() {
  if (Catalogue == nullptr || Canvas == nullptr) return;
  Canvas->Pen = TPen{FrameColour, 1, psSolid, pmCopy};
  // The hatch paints only its lines: the map under a frame stays readable.
  Canvas->Brush = TBrush{FrameColour, bsDiagCross, nullptr};
  const THlavicky& headers = *Catalogue->Headers;
  for (int32_t i = 0; i < headers.Count(); ++i) {
    THlavickaOblasti* header = headers.Item(i);
    if (header == nullptr || header->ID == 0) continue;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    GeoToPixel(header->West, header->North, left, top);
    GeoToPixel(header->East, header->South, right, bottom);
    if (!SegmentMayBeVisible(left, top, right, bottom, 0, 0, Right, Bottom)) continue;
    // Entries are appended and nothing here empties the list, so it has to be cleared before a
    // repaint or the same map would appear twice.
    ScreenRegions.push_back(TOblastMapy{top, bottom, left, right, header});
    Canvas->Rectangle(left, top, right, bottom);
  }
  DrawWorldOutline();
  if (Region == nullptr) return;
  // The open map clean inside its frame, the other installed maps hatched.
  Canvas->Pen = TPen{FrameColour, 1, psSolid, pmCopy};
  Canvas->Brush = TBrush{Background, bsSolid, nullptr};
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  GeoToPixel(Region->West, Region->North, left, top);
  GeoToPixel(Region->East, Region->South, right, bottom);
  Canvas->Rectangle(left, top, right, bottom);
}

void TMapa::DrawWorldOutline() {
  if (Catalogue == nullptr || Canvas == nullptr) return;
  const TBody& outline = *Catalogue->WorldOutline;
  if (outline.Count() < 2) return;
  // The same scale counts five times less on paper. The dashes below need s above 2, so they
  // appear when ScaleX exceeds 4000 on a screen or 20000 on a printer.
  const double s = ScaleX / (DrawsOnPrinter() ? 10000 : 2000);
  TEntita border;
  border.Kind = okLine;
  border.Type = 0;  // "Státní hranice"
  const int32_t dashWidth = PixelSize(3 * DpiFactor);
  // A small DpiFactor could truncate the period to 0; it is held at 1 or more.
  const int32_t period = std::max(1, PixelSize(20 * DpiFactor));
  int32_t phase = 0;
  int32_t x1 = 0, y1 = 0;
  GeoToPixel(outline.Item(0)->x, outline.Item(0)->y, x1, y1);
  for (int32_t i = 1; i < outline.Count(); ++i) {
    int32_t x2 = 0, y2 = 0;
    GeoToPixel(outline.Item(i)->x, outline.Item(i)->y, x2, y2);
    if (SegmentMayBeVisible(x1, y1, x2, y2, 0, 0, Right, Bottom)) {
      SetDrawStyle(border, *Canvas, Background, s, DpiFactor);
      Canvas->MoveTo(x1, y1);
      Canvas->LineTo(x2, y2);
      if (s > 2) DrawPatternLine(*Canvas, x1, y1, x2, y2, lpDashDot, dashWidth, period, phase, OutlineDashColour, Antialiasing);
    }
    // The end point is carried over even when the segment was skipped, otherwise the next one
    // would start from the wrong place.
    x1 = x2;
    y1 = y2;
  }
}
