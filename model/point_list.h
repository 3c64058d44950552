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
// flag: 1 marks the point of a place in a route's profile, 0 everywhere else, so one byte
// holds it. Packed to 17 bytes: a map holds millions of points. The doubles may be unaligned,
// so take their values, never their addresses.
struct [[gnu::packed]] TBod {
  double x = 0;
  double y = 0;
  int8_t flag = 0;
};

// Readers that get x and y as separate values park this in y until the y arrives: the
// smallest positive normal float, 2^-126, held as a double.
inline constexpr double NotYetReadMark = 0x1p-126;

class TBody {
 public:
  TBody() = default;
  TBody(const TBody&) = delete;
  TBody& operator=(const TBody&) = delete;
  TBody(TBody&& other) noexcept { TakeStorage(other); }
  TBody& operator=(TBody&& other) noexcept;
  ~TBody() { ReleaseStorage(); }

  // The cursor walk: First, then Next until null. Past either end the cursor is cleared.
  TBod* First();
  // On an empty list the cursor is left as it was.
  TBod* Last();
  TBod* Next();
  TBod* Prev();
  TBod* Current() const;

  int32_t Count() const { return static_cast<int32_t>(size_ & kCountBits); }
  // The 0-based point without touching the cursor; null outside the list.
  TBod* Item(int32_t index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return Grown() ? growth_->Slot(index) : packed_ + index;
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
  void ClearKeepingBlocks();
  // Replaces the points by copies of source's, in one block of just their number.
  void AssignPacked(const TBody& source);
  // Copies every point, into one block of just their number; walks with this list's own
  // cursor, which ends cleared.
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
  static constexpr uint32_t kGrownBit = 0x80000000u;
  static constexpr uint32_t kCountBits = kGrownBit - 1;

  // A list with room past its points. The points live in blocks that never move, so a point
  // object stays where it is while points are added: the first block holds firstCapacity
  // points, each later block as many as all the blocks before it.
  struct TGrowth {
    // Right behind this record, or the one block the list had before it grew.
    TBod* first = nullptr;
    int32_t firstCapacity = 0;
    bool firstApart = false;
    std::vector<std::unique_ptr<TBod[]>> later;

    int32_t Capacity() const { return firstCapacity << later.size(); }
    TBod* Slot(int32_t index) const {
      if (index < firstCapacity) return first + index;
      const auto blocks = static_cast<uint32_t>(index / firstCapacity);  // 1 for the second block
      const int bit = std::bit_width(blocks) - 1;
      return &later[static_cast<size_t>(bit)][static_cast<size_t>(index - (firstCapacity << bit))];
    }
  };

  bool Grown() const { return (size_ & kGrownBit) != 0; }
  void SetCount(int32_t count) { size_ = (size_ & kGrownBit) | static_cast<uint32_t>(count); }
  void StartGrowth(int32_t firstCapacity);
  void GrowPacked();
  void AfterRemoval();
  TBod* AppendSlot();
  // The points in one new block of just their number; null for none.
  TBod* PackedCopy() const;
  void TakeStorage(TBody& other) noexcept;
  void ReleaseStorage() noexcept;

  // Most lists are read whole and packed: their Count() points in one block of their own and
  // nothing else. The others (reserved, added to, emptied for reuse) keep a TGrowth, which
  // the top bit of size_ tells apart; an empty packed list holds no block.
  union {
    TBod* packed_ = nullptr;
    TGrowth* growth_;
  };
  uint32_t size_ = 0;
  int32_t cursor_ = kNoCursor;
};

// The record readers' form of ReadCoordinate: an empty text is ignored; with the decimal
// comma accepted, a "," from the second character on counts as the decimal point.
// A text that is not a number raises EConvertError.
void ReadPointValue(TBody& points, std::string_view text, bool acceptDecimalComma = true);
