/*
 * Picks coordinate pairs out of free text with a state machine fed one character at a time.
 * ImportShapeFromGps passes it the whole file and then calls Finish, which is needed because only
 * the end of the text shows which pair was the last.
 */
#include "gps/gps_shape.h"

#include <optional>
#include <string>

#include "gps/text_scan.h"
#include "platform/files/file_io.h"

namespace {

// The minus sign made from "S" or "W" counts as one of these, which leaves three digits.
constexpr size_t kMaxIntegerChars = 4;
constexpr size_t kDecimals = 6;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class TShapeScanner {
 public:
  TShapeScanner(TBody& points, bool keepEnds) : points_(points), keepEnds_(keepEnds) {}

  // States 0 to 2 await the first number, its whole part and its decimals; 3 to 5 do the same for
  // the second. An unexpected character returns to 0 and drops a half-read pair.
  void Char(char c) {
    switch (state_) {
      case 0:
      case 3:
        if (StartNumber(c)) {
          state_ = state_ == 0 ? 1 : 4;
        } else if (!(state_ == 3 && c == ' ')) {
          state_ = 0;
        }
        break;
      case 1:
      case 4:
        if (IsDigit(c)) {
          integer_ += c;
        } else if (c == ',' && !integer_.empty() && integer_.size() <= kMaxIntegerChars && integer_ != "-") {
          fraction_.clear();
          ++state_;
        } else {
          state_ = 0;
        }
        break;
      default:  // 2 and 5
        if (IsDigit(c)) {
          fraction_ += c;
        } else if (c == ' ' && fraction_.size() == kDecimals) {
          NumberDone();
        } else {
          state_ = 0;
        }
        break;
    }
  }

  void Finish() {
    // Removes only a pair added by this scan, so points the caller already had stay.
    if (!keepEnds_ && added_ > 0) points_.DeleteLast();
  }

 private:
  bool StartNumber(char c) {
    if (IsDigit(c)) {
      integer_ = c;
    } else if (c == 'N' || c == 'E') {
      integer_.clear();
    } else if (c == 'S' || c == 'W') {
      integer_ = "-";
    } else {
      return false;
    }
    return true;
  }

  void NumberDone() {
    const double value = StrToFloat(integer_ + "." + fraction_);
    if (state_ == 2) {
      first_ = value;
      state_ = 3;
      return;
    }
    state_ = 0;
    if (!keepEnds_ && !seenPair_) {
      seenPair_ = true;
      return;
    }
    seenPair_ = true;
    // The second number is x and the first is y, hence the swap.
    points_.Add(value, first_);
    ++added_;
  }

  TBody& points_;
  bool keepEnds_;
  int state_ = 0;
  std::string integer_;
  std::string fraction_;
  double first_ = 0;
  bool seenPair_ = false;
  int added_ = 0;
};

}  // namespace

void ImportShapeFromGps(TBody& points, const AnsiString& fileName, bool keepEnds) {
  const std::optional<std::string> bytes = ReadFileBytes(fileName);
  if (!bytes) return;
  TShapeScanner scanner(points, keepEnds);
  ForEachTextModeChar(*bytes, [&](char c) { scanner.Char(c); });
  scanner.Finish();
}
