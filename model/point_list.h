#pragma once
// Points and the owning point list with a built-in cursor: way shapes and profiles, object
// vertices, the world outline, route profiles and tracks.

#include <bit>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/text/ansi_string.h"
#include "platform/text/format_settings.h"

// x: longitude, or km from the start in a profile; y: latitude, or height in a profile;
// flag: 1 marks the point of a place in a route's profile, 0 everywhere else.
// Packed to 20 bytes: a map holds millions of points. The doubles may be unaligned, so take
// their values, never their addresses.
struct alignas(4) [[gnu::packed]] TBod {
  double x = 0;
  double y = 0;
  int32_t flag = 0;
};

// Readers that get x and y as separate values park this in y until the y arrives: the
// smallest positive normal float, 2^-126, held as a double.
inline constexpr double NotYetReadMark = 0x1p-126;

class TBody {
 public:
  TBody() = default;
  TBody(const TBody&) = delete;
  TBody& operator=(const TBody&) = delete;
  TBody(TBody&& other) noexcept;
  TBody& operator=(TBody&& other) noexcept;
  ~TBody() = default;

  // The cursor walk: First, then Next until null. Past either end the cursor is cleared.
  TBod* First();
  // On an empty list the cursor is left as it was.
  TBod* Last();
  TBod* Next();
  TBod* Prev();
  TBod* Current() const;

  int32_t Count() const { return count_; }
  // The 0-based point without touching the cursor; null outside the list.
  TBod* Item(int32_t index) const {
    if (index < 0 || index >= count_) return nullptr;
    return index < firstCapacity_ ? &first_[static_cast<size_t>(index)] : LaterSlot(index);
  }

  // The list takes ownership; the cursor does not move.
  void Add(std::unique_ptr<TBod> point);
  TBod* Add(double x, double y, int32_t flag = 0);
  void DeleteLast();
  void DeleteAll();
  // Values after the cursor move one place forward and the last point object goes, so the
  // point objects before the cursor, and the one at it, stay where they are.
  void DeleteCurrent();
  // Room for count points in one block, taken when the list holds no block yet.
  void Reserve(int32_t count);
  // Moves the points into one block of just their number, for lists read whole. Unlike every
  // other operation, this moves the point objects: pointers to them no longer hold.
  void ShrinkToFit();
  // Empties the list but keeps its blocks for the points to come: a reader filling list after
  // list reuses one.
  void ClearKeepingBlocks() {
    count_ = 0;
    cursor_ = kNoCursor;
  }
  // Replaces the points by copies of source's, in one block of just their number.
  void AssignPacked(const TBody& source);
  // Copies every point; walks with this list's own cursor, which ends cleared.
  std::unique_ptr<TBody> Clone();

  // One value of a point given as separate x and y values: it completes the last point when
  // that still waits for its y, otherwise it starts a new point.
  void ReadCoordinate(double value);

  // x1\y1\x2\y2... in the general 15-digit format; empty for an empty list.
  AnsiString ToText(const TFormatSettings& fs = FileFormat) const;
  // Replaces the points by the complete pairs of such a text; an unpaired last value is
  // dropped. A value that is not a number raises EConvertError, keeping the points before it.
  void FromText(std::string_view text, const TFormatSettings& fs = FileFormat);

 private:
  static constexpr int32_t kNoCursor = -1;
  static constexpr int32_t kFirstBlock = 8;

  // The points live in blocks that never move, so a point object stays where it is while
  // points are added: the first block holds firstCapacity_ points, each later block as many
  // as all the blocks before it.
  TBod* LaterSlot(int32_t index) const {
    const auto blocks = static_cast<uint32_t>(index / firstCapacity_);  // 1 for the second block
    const int bit = std::bit_width(blocks) - 1;
    return &(*later_)[static_cast<size_t>(bit)][static_cast<size_t>(index - (firstCapacity_ << bit))];
  }
  int32_t Capacity() const { return firstCapacity_ << LaterCount(); }
  size_t LaterCount() const { return later_ != nullptr ? later_->size() : 0; }
  void DropLastLaterBlock();
  TBod* AppendSlot();
  void ReleaseStorage();

  std::unique_ptr<TBod[]> first_;
  // Null until the first block is full: most lists never grow past it.
  std::unique_ptr<std::vector<std::unique_ptr<TBod[]>>> later_;
  int32_t count_ = 0;
  int32_t firstCapacity_ = 0;
  int32_t cursor_ = kNoCursor;
};

// The record readers' form of ReadCoordinate: an empty text is ignored; with the decimal
// comma accepted, a "," from the second character on counts as the decimal point.
// A text that is not a number raises EConvertError.
void ReadPointValue(TBody& points, std::string_view text, bool acceptDecimalComma = true);
