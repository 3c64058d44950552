#include <array>
#include <cmath>
#include <cstddef>
#include <span>
#include <unordered_set>
#include <vector>

#include "mapview/map_view.h"
#include "mapview/pixel_size.h"
#include "mapview/segment_visibility.h"
#include "model/way_polyline.h"
#include "mapview/way_symbology.h"
#include "model/drawing.h"
#include "platform/text/numbers.h"
#include "platform/ui/progress_bar.h"
#include "regions/region.h"
#include "regions/region_boxes.h"
#include "routing/list_entries.h"
#include "routing/route.h"

namespace {

constexpr int32_t BridgeSpecial = 1;
constexpr int32_t TunnelSpecial = 2;
// Ferries, cable cars and stairs: shown only down to this detail level.
constexpr int32_t FirstLongDistanceType = 9;
constexpr int32_t LongDistanceDetailLimit = 3;

// The order the way types are painted in within a pass: stairs right after the forest roads.
constexpr std::array<int32_t, 12> WayTypePaintOrder = {0, 1, 2, 11, 3, 4, 5, 6, 7, 8, 9, 10};

// The pieces of each way type in ScreenWays order, tunnels left out: the passes walk these
// rather than the whole list once per type. A way's pieces stay together in its type's list.
std::array<std::vector<const THranaMapy*>, 12> PiecesByPaintOrder(const THranyMapy& pieces) {
  std::array<int, 12> slotOfType{};
  for (std::size_t k = 0; k < WayTypePaintOrder.size(); ++k)
    slotOfType[static_cast<std::size_t>(WayTypePaintOrder[k])] = static_cast<int>(k);
  std::array<std::vector<const THranaMapy*>, 12> byType;
  for (const THranaMapy& piece : pieces) {
    const int32_t type = piece.way->WayType;
    if (type < 0 || type >= 12 || piece.way->Special == TunnelSpecial) continue;
    byType[static_cast<std::size_t>(slotOfType[static_cast<std::size_t>(type)])].push_back(&piece);
  }
  return byType;
}

// A solid line through pieces that join end to end, as one polyline: the same pixels as the
// pieces drawn one by one with round ends, at a fraction of the cost on large maps.
void DrawSolidRun(TCanvas& canvas, std::span<const THranaMapy* const> pieces, int32_t width, TColor colour,
                  std::vector<TPoint>& points) {
  points.clear();
  auto add = [&](double x, double y) {
    const TPoint p{static_cast<int>(RoundHalfAway(x)), static_cast<int>(RoundHalfAway(y))};
    if (points.empty() || !(points.back() == p)) points.push_back(p);
  };
  add(pieces.front()->x1, pieces.front()->y1);
  for (const THranaMapy* piece : pieces) add(piece->x2, piece->y2);
  if (points.size() == 1) {
    // Within one pixel: the dot a wide line of no length leaves.
    const THranaMapy& piece = *pieces.front();
    DrawThickLine(canvas, piece.x1, piece.y1, piece.x2, piece.y2, colour, width, false);
    return;
  }
  canvas.Pen = TPen{colour, width, psSolid, pmCopy};
  canvas.Polyline(points);
}

}  // namespace

TGeoBox TMapa::ViewBox() const {
  return {.East = ViewLon + Right / ScaleX,
          .North = ViewLat,
          .West = ViewLon,
          .South = ViewLat - Bottom / ScaleY,
          .Empty = false};
}

void TMapa::ClipWays(int32_t detailLevel, const TTrasa* route) {
  if (Region == nullptr) return;
  std::unordered_set<int32_t> routeWays;
  if (route != nullptr) {
    for (const THrana* way : EntriesOf(*route->Ways)) {
      if (way != nullptr) routeWays.insert(way->ID);
    }
  }
  const TGeoBox box = ViewBox();
  std::vector<THrana*> ways;
  TRegionBoxes::Current(*Region)->WaysMeeting(box, ways);
  for (THrana* way : ways) {
    const bool shown = way->WayType >= detailLevel || routeWays.contains(way->ID);
    if (!shown || (way->WayType >= FirstLongDistanceType && detailLevel > LongDistanceDetailLimit)) continue;
    // Each point's side of the box once, for the segments on either side of it.
    bool started = false;
    double lon1 = 0, lat1 = 0;
    int code1 = 0;
    ForEachWayPoint(*way, [&](double lon2, double lat2) {
      const int code2 = OutCode(lon2, lat2, box.West, box.South, box.East, box.North);
      if (started && (code1 & code2) == 0) {
        ScreenWays.push_back({.y1 = Top + (ViewLat - lat1) * ScaleY,
                              .y2 = Top + (ViewLat - lat2) * ScaleY,
                              .x1 = Left + (lon1 - ViewLon) * ScaleX,
                              .x2 = Left + (lon2 - ViewLon) * ScaleX,
                              .way = way});
      }
      lon1 = lon2;
      lat1 = lat2;
      code1 = code2;
      started = true;
    });
  }
}

void TMapa::DrawWays(int32_t progressShare) {
  const int start = Progress != nullptr ? Progress->Position() : 0;
  Canvas->Brush.Style = bsClear;
  const double zoom = ScaleX / 10000;
  const auto byType = PiecesByPaintOrder(ScreenWays);
  std::vector<TPoint> run;
  for (int pass = 1; pass <= 3; ++pass) {
    for (std::size_t k = 0; k < WayTypePaintOrder.size(); ++k) {
      // Ways without a type are the editor's unfinished ones.
      const bool shown = WayTypePaintOrder[k] != 0 || EditMode;
      const auto& pieces = byType[k];
      // A pass's pen follows from the way type alone: one look-up for all the type's pieces.
      int32_t width = 0, dash = 0;
      TColor colour = clBlack;
      const bool drawn = shown && !pieces.empty() &&
                         pieces.front()->way->LineStyle(pass, DpiFactor, zoom, width, dash, colour);
      const THrana* previous = nullptr;
      int32_t phase = 0;
      for (std::size_t i = 0; drawn && i < pieces.size();) {
        const THrana& way = *pieces[i]->way;
        if (&way != previous) {
          phase = 0;
          previous = &way;
        }
        // The pieces of the way that join end to end.
        std::size_t end = i + 1;
        while (end < pieces.size() && pieces[end]->way == &way && pieces[end]->x1 == pieces[end - 1]->x2 &&
               pieces[end]->y1 == pieces[end - 1]->y2)
          ++end;
        if (dash == 0 && !Antialiasing) {
          DrawSolidRun(*Canvas, std::span(pieces).subspan(i, end - i), width, colour, run);
        } else {
          for (std::size_t j = i; j < end; ++j)
            DrawWayLinePass(*Canvas, pieces[j]->x1, pieces[j]->y1, pieces[j]->x2, pieces[j]->y2, width, dash, colour,
                            phase, Antialiasing);
        }
        i = end;
      }
      // Only anti-aliased drawing is slow enough to show its progress. The steps count in 24ths
      // of the share, so the third pass runs on at a full bar.
      if (Progress != nullptr && Antialiasing) {
        const int step = (pass - 1) * static_cast<int>(WayTypePaintOrder.size()) + static_cast<int>(k);
        Progress->SetPosition(start + step * progressShare / 24);
      }
    }
  }
  if (EditedWay == nullptr) return;
  Canvas->Pen = TPen{clBlack, 1, psSolid, pmCopy};
  Canvas->Brush.Color = clRed;
  Canvas->Brush.Style = bsSolid;
  Canvas->Brush.Bitmap = nullptr;
  for (int32_t i = 0; i < EditedWay->Shape->Count(); ++i) {
    const TBod* point = EditedWay->Shape->Item(i);
    int32_t x = 0, y = 0;
    GeoToPixel(point->x, point->y, x, y);
    Canvas->Ellipse(x - 3, y - 3, x + 3, y + 3);
  }
}

void TMapa::DrawTunnels() {
  Canvas->Brush.Style = bsClear;
  const double zoom = ScaleX / 10000;
  const int32_t width = PixelSize(DpiFactor);
  const int32_t period = PixelSize(ScaleX / 5000 * DpiFactor + 5);
  const THrana* previous = nullptr;
  int32_t phase = 0;
  for (const THranaMapy& piece : ScreenWays) {
    if (piece.way != previous) {
      phase = 0;
      previous = piece.way;
    }
    if (piece.way->Special != TunnelSpecial) continue;
    int32_t w = 0, dash = 0;
    TColor colour = clBlack;
    if (!piece.way->LineStyle(1, DpiFactor, zoom, w, dash, colour)) continue;
    const double angle = VectorAngle(piece.x2 - piece.x1, piece.y2 - piece.y1);
    const int32_t h = w / 2 + 1;
    const double ox = std::sin(angle) * h;
    const double oy = std::cos(angle) * h;
    DrawPatternLine(*Canvas, piece.x1 - ox, piece.y1 + oy, piece.x2 - ox, piece.y2 + oy, lpDashed, width, period, phase,
                    clBlack, Antialiasing);
    DrawPatternLine(*Canvas, piece.x1 + ox, piece.y1 - oy, piece.x2 + ox, piece.y2 - oy, lpDashed, width, period, phase,
                    clBlack, Antialiasing);
  }
}

// Each piece of a bridge gets its own parapets, ticks and gaps at both of its ends.
void TMapa::DrawBridges(int32_t detailLevel) {
  Canvas->Brush.Style = bsClear;
  const double d = DpiFactor;
  const double zoom = ScaleX / 10000;
  const double k = std::fmin(ScaleX / 5000, 7) + 3;
  const int32_t t = PixelSize(3 * d);
  const bool parapetsShown = detailLevel <= 1 && ScaleX > 2000;
  auto line = [&](double x1, double y1, double x2, double y2) {
    DrawThickLine(*Canvas, x1, y1, x2, y2, clGray, t, Antialiasing);
  };
  const THrana* previous = nullptr;
  int32_t phase = 0;
  for (const THranaMapy& piece : ScreenWays) {
    const THrana& way = *piece.way;
    if (&way != previous) {
      phase = 0;
      previous = &way;
    }
    if (way.Special != BridgeSpecial) continue;
    for (int pass = 1; pass <= 3; ++pass) {
      int32_t w = 0, dash = 0;
      TColor colour = clBlack;
      if (!way.LineStyle(pass, d, zoom, w, dash, colour)) continue;
      if (pass > 1) {
        DrawWayLinePass(*Canvas, piece.x1, piece.y1, piece.x2, piece.y2, w, dash, colour, phase, Antialiasing);
        continue;
      }
      const double dx = piece.x2 - piece.x1, dy = piece.y2 - piece.y1;
      if (!parapetsShown || !(3 * k * d < PixelSize(std::sqrt(dx * dx + dy * dy)))) continue;
      // The parapets stand clear of the marking stripes the way carries.
      int32_t across = w + t;
      const bool striped = (ShowCycleMarkings && way.MarkingCode(mkSki) != 0) ||
                           (ShowHikingMarkings && way.MarkingCode(mkHiking) != 0);
      if (striped) across = PixelSize(across + 7 * d);
      const double h = across / 2 + 1;
      const double s = k * d;
      const double angle = VectorAngle(dx, dy);
      const double ex = std::cos(angle), ey = std::sin(angle);  // along the piece
      const double fx = -ey, fy = ex;                           // across it
      for (const double offset : {h, -h}) {
        line(piece.x1 + offset * fx + s * ex, piece.y1 + offset * fy + s * ey, piece.x2 + offset * fx - s * ex,
             piece.y2 + offset * fy - s * ey);
      }
      // The ticks at both ends, turned outward at 45 degrees.
      struct TEnd {
        double x, y, along;
      };
      for (const TEnd end : {TEnd{piece.x1, piece.y1, s}, TEnd{piece.x2, piece.y2, -s}}) {
        for (const double offset : {h, -h}) {
          const double out = offset + (offset > 0 ? s : -s);
          line(end.x + offset * fx + end.along * ex, end.y + offset * fy + end.along * ey, end.x + out * fx,
               end.y + out * fy);
        }
      }
    }
  }
}
