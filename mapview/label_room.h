#pragma once
// The rectangles the labels of one drawing have taken. A new label is tested only against
// the rectangles in the cells of a coarse grid that it covers, not against every label so far.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/graphics/rect.h"

class TLabelRoom {
 public:
  // False, with nothing taken, when the rectangle overlaps one taken before, edges included;
  // otherwise it is taken.
  bool Take(const TRect& rect);
  // In the order they were taken.
  const std::vector<TRect>& Rects() const { return rects_; }

 private:
  static constexpr int32_t kCellSize = 64;
  // A rectangle over more cells than this, or turned inside out, is tested against all.
  static constexpr int64_t kMaxCells = 64;

  bool Collides(const TRect& rect, uint32_t with) const;

  std::vector<TRect> rects_;
  std::unordered_map<int64_t, std::vector<uint32_t>> cells_;
  std::vector<uint32_t> large_;
};
