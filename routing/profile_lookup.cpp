// What lies under a pixel column of the profile, the edited way's point under the mouse, and
// the marker dot.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/place.h"
#include "model/way.h"
#include "routing/profile.h"

namespace {

// Half the side of the square around the marker dot that counts as on it.
constexpr int kMarkerReach = 5;

}  // namespace

int TProfil::Columns() const { return std::clamp(WidthPx, 0, static_cast<int>(Pixels.size())); }

void TProfil::FindAtPixel(int column, int radius, bool allowUnnamed, TUzel*& place, THrana*& way) const {
  place = nullptr;
  way = nullptr;
  const int columns = Columns();
  const auto inRange = [&](int i) { return i >= 0 && i < columns; };
  const auto placeAt = [&](int i) { return Pixels[static_cast<size_t>(i)].Place; };
  if (inRange(column) && placeAt(column) != nullptr) {
    place = placeAt(column);
    return;
  }
  for (int k = 1; k <= radius; ++k) {
    for (const int i : {column + k, column - k}) {
      if (!inRange(i) || placeAt(i) == nullptr) continue;
      if (!allowUnnamed && placeAt(i)->Name.empty()) continue;
      place = placeAt(i);
      return;
    }
  }
  if (!inRange(column)) return;
  for (int i = column; i >= 0; --i) {
    const TPixelProfilu& pixel = Pixels[static_cast<size_t>(i)];
    if (pixel.Way == nullptr) continue;
    way = pixel.Way;
    // The column's place is where the way starts; the route walks it to the other end.
    place = pixel.Way->Place(1) == pixel.Place ? pixel.Way->Place(2) : pixel.Way->Place(1);
    return;
  }
}

std::unique_ptr<TVektorUzlu> TProfil::PlacesNear(int column, int radius, int maxCount) const {
  auto places = std::make_unique<TVektorUzlu>();
  const int last = std::min(column + radius, Columns() - 1);
  for (int i = std::max(0, column - radius); i <= last && places->Count() < maxCount; ++i) {
    if (TUzel* place = Pixels[static_cast<size_t>(i)].Place) places->Add(place);
  }
  return places;
}

std::unique_ptr<TVektorHran> TProfil::WaysNear(int column, int radius, int maxCount) const {
  auto ways = std::make_unique<TVektorHran>();
  if (maxCount <= 0) return ways;
  for (int i = std::min(column + radius, Columns() - 1); i >= 0; --i) {
    THrana* way = Pixels[static_cast<size_t>(i)].Way;
    if (way == nullptr) continue;
    ways->Add(way);
    if (ways->Count() >= maxCount || i < column - radius || i == 0) break;
  }
  return ways;
}

TBod* TProfil::FindPointNear(int x, int y, const TBody& points, int radius) const {
  TBod* nearest = nullptr;
  double least = 0;
  for (int32_t k = 0; k < points.Count(); ++k) {
    TBod* point = points.Item(k);
    int px = 0;
    int py = 0;
    ValuesToPixel(point->x, point->y, px, py);
    // In 64 bits: a pixel held at the int range's end must not overflow the difference.
    const double dx = static_cast<double>(static_cast<int64_t>(px) - x);
    const double dy = static_cast<double>(static_cast<int64_t>(py) - y);
    if (std::abs(dx) >= radius || std::abs(dy) >= radius) continue;
    const double distance = std::hypot(dx, dy);
    if (nearest == nullptr || distance < least) {
      nearest = point;
      least = distance;
    }
  }
  return nearest;
}

bool TProfil::IsOnMarker(int x, int y) const {
  // In 64 bits: a marker held at the int range's end must not overflow.
  const auto near = [](int64_t marker, int64_t value) {
    return marker - kMarkerReach < value && value < marker + kMarkerReach;
  };
  return near(MarkerX, x) && near(MarkerY, y);
}

TBod TProfil::SetMarkerAtPixel(int x, int y) {
  double distance = 0, height = 0;
  PixelToValues(x, y, distance, height);
  MarkerPoint.x = distance;
  MarkerPoint.y = height;
  return MarkerPoint;
}

void TProfil::UpdateMarkerPixel() { ValuesToPixel(MarkerPoint.x, MarkerPoint.y, MarkerX, MarkerY); }
