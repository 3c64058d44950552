#pragma once
// Points and the owning point list with a built-in cursor: way shapes and profiles, object
// vertices, the world outline, route profiles and tracks.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/text/ansi_string.h"
#include "platform/text/format_settings.h"

// x: longitude, or km from the start in a profile; y: latitude, or height in a profile;
// flag: 1 marks the point of a place in a route's profile, 0 everywhere else.
struct TBod {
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
  TBody(TBody&&) = default;
  TBody& operator=(TBody&&) = default;
  ~TBody() = default;

  // The cursor walk: First, then Next until null. Past either end the cursor is cleared.
  TBod* First();
  // On an empty list the cursor is left as it was.
  TBod* Last();
  TBod* Next();
  TBod* Prev();
  TBod* Current() const;

  int32_t Count() const { return static_cast<int32_t>(points_.size()); }
  // The 0-based point without touching the cursor; null outside the list.
  TBod* Item(int32_t index) const {
    return index < 0 || index >= Count() ? nullptr : points_[static_cast<size_t>(index)].get();
  }

  // The list takes ownership; the cursor does not move.
  void Add(std::unique_ptr<TBod> point);
  TBod* Add(double x, double y, int32_t flag = 0);
  void DeleteLast();
  void DeleteAll();
  // Values after the cursor move one place forward and the last point object goes, so the
  // point objects before the cursor, and the one at it, stay where they are.
  void DeleteCurrent();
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

  std::vector<std::unique_ptr<TBod>> points_;
  int32_t cursor_ = kNoCursor;
};

// The record readers' form of ReadCoordinate: an empty text is ignored; with the decimal
// comma accepted, a "," from the second character on counts as the decimal point.
// A text that is not a number raises EConvertError.
void ReadPointValue(TBody& points, std::string_view text, bool acceptDecimalComma = true);
