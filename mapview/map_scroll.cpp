#include <algorithm>
#include <cmath>
#include <vector>

#include "mapview/map_view.h"
#include "platform/ui/scroll_bar.h"
#include "preferences/whole_number.h"

namespace {

bool IsEnabled(const TScrollBar* bar) { return bar != nullptr && bar->Enabled(); }

// Writes the range in the order that keeps it whole on the way: the maximum first when the
// bar's present minimum lies below the new maximum, else the minimum first.
void SetRange(TScrollBar& bar, int min, int max) {
  if (bar.Min() < max) {
    bar.SetMax(max);
    bar.SetMin(min);
  } else {
    bar.SetMin(min);
    bar.SetMax(max);
  }
}

}  // namespace

void TMapa::CentreOn(double lon, double lat) {
  if (IsEnabled(HorzBar)) {
    ViewLon = std::max(lon - Right / ScaleX / 2, ExtentWest - Margin / ScaleX);
  }
  if (IsEnabled(VertBar)) {
    ViewLat = std::min(lat + Bottom / ScaleY / 2, ExtentNorth + Margin / ScaleY);
  }
  UpdateScrollBars();
}

void TMapa::ScrollToPlace(const TUzel* place) {
  if (place == nullptr) return;
  if (std::any_of(ScreenPlaces.begin(), ScreenPlaces.end(), [&](const TUzelMapy& p) { return p.place == place; })) {
    return;
  }
  CentreOn(place->Longitude, place->Latitude);
}

void TMapa::ScrollToWay(const THrana* way) {
  if (way == nullptr) return;
  if (std::any_of(ScreenWays.begin(), ScreenWays.end(), [&](const THranaMapy& w) { return w.way == way; })) return;
  // The view centres on the point of the way's line nearest the middle between its ends,
  // which lies on the way however it bends.
  std::vector<TBod> line;
  if (way->Place1 != nullptr) line.push_back({way->Place1->Longitude, way->Place1->Latitude, 0});
  for (int32_t i = 0; i < way->Shape->Count(); ++i) line.push_back(*way->Shape->Item(i));
  if (way->Place2 != nullptr) line.push_back({way->Place2->Longitude, way->Place2->Latitude, 0});
  if (line.empty()) return;
  const double midLon = (line.front().x + line.back().x) / 2;
  const double midLat = (line.front().y + line.back().y) / 2;
  const TBod* nearest = &line.front();
  double best = HUGE_VAL;
  for (const TBod& point : line) {
    const double d = std::hypot(point.x - midLon, point.y - midLat);
    if (d < best) {
      best = d;
      nearest = &point;
    }
  }
  CentreOn(nearest->x, nearest->y);
}

void TMapa::UpdateScrollBars() {
  if (HorzBar == nullptr || VertBar == nullptr) return;
  // The bars count pixels of the whole extent, north at the top of the vertical one.
  const int horzMax = WholePart(ExtentEast * ScaleX) - (Right - Margin);
  const int horzMin = WholePart(ExtentWest * ScaleX) - Margin;
  if (horzMax > horzMin) {
    SetRange(*HorzBar, horzMin, horzMax);
    HorzBar->SetPosition(WholePart(ViewLon * ScaleX));
    HorzBar->SetEnabled(true);
  } else {
    HorzBar->SetEnabled(false);
  }
  const int vertMax = WholePart(ExtentNorth * ScaleY) + Margin;
  const int vertMin = WholePart(ExtentSouth * ScaleY) + (Bottom - Margin);
  if (vertMax > vertMin) {
    SetRange(*VertBar, vertMin, vertMax);
    VertBar->SetPosition(vertMin + vertMax - WholePart(ViewLat * ScaleY));
    VertBar->SetEnabled(true);
  } else {
    VertBar->SetEnabled(false);
  }
}

void TMapa::ApplyScrollBars() {
  if (IsEnabled(HorzBar)) ViewLon = HorzBar->Position() / ScaleX;
  if (IsEnabled(VertBar)) ViewLat = (VertBar->Min() + VertBar->Max() - VertBar->Position()) / ScaleY;
}
