#pragma once
// The pieces of one way stand together in ScreenWays; the passes that annotate ways treat
// each way's run of pieces once.

#include <cmath>
#include <cstddef>
#include <span>

#include "mapview/screen_lists.h"

// Calls visit(run) for each run of consecutive pieces of one way, in list order.
template <class Visit>
void ForEachWayRun(const THranyMapy& pieces, Visit visit) {
  const std::span<const THranaMapy> all(pieces);
  std::size_t first = 0;
  while (first < all.size()) {
    std::size_t end = first + 1;
    while (end < all.size() && all[end].way == all[first].way) ++end;
    visit(all.subspan(first, end - first));
    first = end;
  }
}

inline double PieceLength(const THranaMapy& piece) {
  return std::sqrt((piece.x2 - piece.x1) * (piece.x2 - piece.x1) + (piece.y2 - piece.y1) * (piece.y2 - piece.y1));
}
