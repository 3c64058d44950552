/*
 * Converts degrees to overview pixels by a linear scale per axis, with y growing southwards.
 * FormBox adds the picture's offset to place shapes on the form, while NearestBox works in the
 * picture's own pixels to find the map under a click.
 */
#include "regions/ui/overview_projection.h"

#include <cmath>

// The country's spans must not be zero. A picture 200 pixels wide showing 12 to 22 degrees gets a
// ScaleX of 20.
TOverviewProjection::TOverviewProjection(const TCountryBox& country, int left, int top, int width, int height)
    : ScaleX(width / (country.East - country.West)),
      ScaleY(height / (country.North - country.South)),
      West(country.West),
      North(country.North),
      Left(left),
      Top(top) {}

TPixelBox TOverviewProjection::FormBox(const TGeoBox& box) const {
  // The width is truncated on its own: at scale 20 from 12 degrees, a box from 13.04 to 14.01
  // starts at 20 and is 19 wide.
  return {static_cast<int>((box.West - West) * ScaleX) + Left, static_cast<int>((North - box.North) * ScaleY) + Top,
          static_cast<int>((box.East - box.West) * ScaleX), static_cast<int>((box.North - box.South) * ScaleY)};
}

std::optional<std::size_t> TOverviewProjection::NearestBox(const std::vector<TGeoBox>& boxes, int x, int y) const {
  std::optional<std::size_t> nearest;
  double nearestDistance = 0;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const TGeoBox& box = boxes[i];
    const int left = static_cast<int>((box.West - West) * ScaleX);
    const int right = static_cast<int>((box.East - West) * ScaleX);
    const int top = static_cast<int>((North - box.North) * ScaleY);
    const int bottom = static_cast<int>((North - box.South) * ScaleY);
    if (!(left < x && x < right && top < y && y < bottom)) continue;
    // The half-width is an integer division, so edges 10 and 15 have their centre at 12.
    const int dx = x - (left + (right - left) / 2);
    const int dy = y - (top + (bottom - top) / 2);
    const double distance = std::sqrt(static_cast<double>(dx * dx + dy * dy));
    if (!nearest || distance < nearestDistance) {
      nearest = i;
      nearestDistance = distance;
    }
  }
  return nearest;
}
