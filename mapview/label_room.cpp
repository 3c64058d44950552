/*
 * Grants label rectangles first come, first served, so the order of the calls to Take is the
 * labels' priority. The cells and the large list hold indexes into rects_, which stay valid
 * because nothing is ever removed. Two ordinary rectangles that overlap share at least one cell,
 * so looking through the covered cells finds every such collision.
 */
#include "mapview/label_room.h"

namespace {

// With size 64, -1 and -64 fall in cell -1 and -65 in cell -2; plain division would put -1 in cell
// 0.
int32_t CellOf(int32_t coordinate, int32_t size) {
  // Rounded down, also left of and above the origin (the printer's labels are not kept inside).
  return coordinate >= 0 ? coordinate / size : -((-static_cast<int64_t>(coordinate) + size - 1) / size);
}

int64_t KeyOf(int32_t column, int32_t row) {
  // The row passes through uint32_t so that a negative one does not spread its sign bits over the
  // column's half.
  return (static_cast<int64_t>(column) << 32) ^ static_cast<int64_t>(static_cast<uint32_t>(row));
}

}  // namespace

bool TLabelRoom::Collides(const TRect& rect, uint32_t with) const {
  const TRect& taken = rects_[with];
  const bool apart = rect.Right < taken.Left || taken.Right < rect.Left || rect.Bottom < taken.Top ||
                     taken.Bottom < rect.Top;
  return !apart;
}

bool TLabelRoom::Take(const TRect& rect) {
  const int32_t column1 = CellOf(rect.Left, kCellSize), column2 = CellOf(rect.Right, kCellSize);
  const int32_t row1 = CellOf(rect.Top, kCellSize), row2 = CellOf(rect.Bottom, kCellSize);
  const int64_t columns = int64_t{column2} - column1 + 1, rows = int64_t{row2} - row1 + 1;
  const bool large = columns <= 0 || rows <= 0 || columns * rows > kMaxCells;
  const auto index = static_cast<uint32_t>(rects_.size());
  if (large) {
    for (uint32_t i = 0; i < index; ++i) {
      if (Collides(rect, i)) return false;
    }
    rects_.push_back(rect);
    large_.push_back(index);
    return true;
  }
  // Large rectangles are entered in no cell, so each new one has to be tested against them here.
  for (const uint32_t i : large_) {
    if (Collides(rect, i)) return false;
  }
  for (int32_t column = column1; column <= column2; ++column) {
    for (int32_t row = row1; row <= row2; ++row) {
      // Looked up with find, since operator[] would add empty cells even for a rejected label.
      const auto cell = cells_.find(KeyOf(column, row));
      if (cell == cells_.end()) continue;
      for (const uint32_t i : cell->second) {
        if (Collides(rect, i)) return false;
      }
    }
  }
  rects_.push_back(rect);
  for (int32_t column = column1; column <= column2; ++column) {
    for (int32_t row = row1; row <= row2; ++row) cells_[KeyOf(column, row)].push_back(index);
  }
  return true;
}
