#pragma once
// The projection of map boxes onto a country overview picture: degrees to pixels, each
// product truncated toward zero, and the map whose box centre lies nearest to a pixel.

#include <cstdint>
#include <optional>
#include <vector>

#include "model/constants.h"
#include "model/geo_box.h"

struct TPixelBox {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};

class TOverviewProjection {
 public:
  TOverviewProjection() = default;
  // The picture at (left, top) of the form, width x height pixels, showing the country box.
  TOverviewProjection(const TCountryBox& country, int left, int top, int width, int height);

  // The box in the form's pixels.
  TPixelBox FormBox(const TGeoBox& box) const;
  // The index of the box, among boxes, that holds the picture's pixel (x, y) strictly inside
  // and whose centre lies nearest to it; the earlier on equal distances.
  std::optional<std::size_t> NearestBox(const std::vector<TGeoBox>& boxes, int x, int y) const;

  double ScaleX = 0;
  double ScaleY = 0;
  double West = 0;
  double North = 0;
  int Left = 0;
  int Top = 0;
};
