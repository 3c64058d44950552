#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "mapview/map_view.h"
#include "mapview/pixel_size.h"
#include "mapview/way_runs.h"
#include "model/coordinates.h"
#include "model/drawing.h"
#include "model/place.h"
#include "model/way.h"

namespace {

constexpr TColor SlopeMarkColour = 0x444444;
// Roads and tracks, "Vozová/chodník" to "Dálnice".
constexpr int32_t FirstSlopeMarkedType = 3;
constexpr int32_t LastSlopeMarkedType = 8;

struct TProfileEntry {
  double Metres;
  double Altitude;
};

// From end place 1 to end place 2 over the way's whole length.
void ProfileOf(const THrana& way, std::vector<TProfileEntry>& entries) {
  entries.clear();
  entries.push_back({0, way.Place1->Altitude});
  for (int32_t i = 0; i < way.Profile->Count(); ++i) {
    const TBod& point = *way.Profile->Item(i);
    entries.push_back({point.x * 1000, point.y});
  }
  entries.push_back({way.Length * 1000, way.Place2->Altitude});
}

double Gradient(const TProfileEntry& p, const TProfileEntry& q) {
  const double span = q.Metres - p.Metres;
  return span > 0 ? std::fabs(q.Altitude - p.Altitude) / span * 100 : 0;
}

// End place 1, the shape points, end place 2, with the length of each piece in metres.
void ShapeLineOf(const THrana& way, std::vector<TBod>& line, std::vector<double>& pieces) {
  line.clear();
  pieces.clear();
  line.push_back({way.Place1->Longitude, way.Place1->Latitude, 0});
  for (int32_t i = 0; i < way.Shape->Count(); ++i) line.push_back(*way.Shape->Item(i));
  line.push_back({way.Place2->Longitude, way.Place2->Latitude, 0});
  for (std::size_t i = 1; i < line.size(); ++i)
    pieces.push_back(DistanceKm(line[i - 1].x, line[i - 1].y, line[i].x, line[i].y) * 1000);
}

}  // namespace

void TMapa::DrawSteepSlopes() {
  if (Canvas == nullptr || SteepSlopeThreshold <= 0) return;
  const int32_t h = PixelSize(ScaleX / (DrawsOnPrinter() ? 30000 : 15000));
  const int32_t l = PixelSize(5 * DpiFactor + h);
  // The open arrowhead in its own frame, x along the way: stroked B to A and C to B.
  const std::array<TBod, 3> chevron = {TBod{static_cast<double>(-(l / 2)), static_cast<double>(l), 0},
                                       TBod{static_cast<double>(l / 2), 0, 0},
                                       TBod{static_cast<double>(-(l / 2)), static_cast<double>(-l), 0}};
  auto pixelX = [&](double lon) { return Left + (lon - ViewLon) * ScaleX; };
  auto pixelY = [&](double lat) { return Top + (ViewLat - lat) * ScaleY; };
  // Kept across the ways: most ways have no steep section and need no more than their profile.
  std::vector<TProfileEntry> profile;
  std::vector<TBod> line;
  std::vector<double> pieces;
  ForEachWayRun(ScreenWays, [&](std::span<const THranaMapy> run) {
    const THrana& way = *run.front().way;
    if (way.WayType < FirstSlopeMarkedType || way.WayType > LastSlopeMarkedType) return;
    if (way.Place1 == nullptr || way.Place2 == nullptr) return;
    ProfileOf(way, profile);
    line.clear();
    std::optional<TBod> previous;
    for (std::size_t k = 1; k < profile.size(); ++k) {
      const TProfileEntry& p = profile[k - 1];
      const TProfileEntry& q = profile[k];
      if (!(Gradient(p, q) >= SteepSlopeThreshold)) continue;
      if (line.empty()) ShapeLineOf(way, line, pieces);
      const double middle = p.Metres + (q.Metres - p.Metres) / 2;
      // A way longer than its drawn shape has no point for a middle beyond the shape's end.
      double before = 0;
      for (std::size_t i = 1; i < line.size(); ++i) {
        const double piece = pieces[i - 1];
        if (before + piece >= middle && piece > 0) {
          const TBod& a = line[i - 1];
          const TBod& b = line[i];
          const double t = (middle - before) / piece;
          const double ax = pixelX(a.x), ay = pixelY(a.y), bx = pixelX(b.x), by = pixelY(b.y);
          const TBod anchor{ax + t * (bx - ax), ay + t * (by - ay), 0};
          if (previous && std::fabs(anchor.x - previous->x) < 2 * l && std::fabs(anchor.y - previous->y) < 2 * l) break;
          previous = anchor;
          // A mark beyond the area would not be seen; it still counts as the way's last one.
          if (anchor.x < -2 * l || anchor.y < -2 * l || anchor.x > Right + 2 * l || anchor.y > Bottom + 2 * l) break;
          const double angle = VectorAngle(bx - ax, by - ay);
          const double c = std::cos(angle), s = std::sin(angle);
          const bool uphill = q.Altitude > p.Altitude;
          std::array<TBod, 3> mark{};
          for (std::size_t j = 0; j < chevron.size(); ++j) {
            const double x = uphill ? chevron[j].x : -chevron[j].x;
            const double y = chevron[j].y;
            mark[j] = {anchor.x + x * c - y * s, anchor.y + x * s + y * c, 0};
          }
          DrawThickLine(*Canvas, mark[1].x, mark[1].y, mark[0].x, mark[0].y, SlopeMarkColour, 2, Antialiasing);
          DrawThickLine(*Canvas, mark[2].x, mark[2].y, mark[1].x, mark[1].y, SlopeMarkColour, 2, Antialiasing);
          break;
        }
        before += piece;
      }
    }
  });
}
