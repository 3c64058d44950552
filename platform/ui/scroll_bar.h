#pragma once
// A scroll bar as logic sees it: a range, a position and whether it is enabled, set by the
// program and shown by a widget; the widget reports the user's scrolling back.
//
// The range stays ordered at every moment: a maximum set below the minimum takes the minimum
// down with it, a minimum set above the maximum takes the maximum up, so a caller that moves
// the range writes its two ends in the order that keeps it whole. The position is held
// within the range.

#include <functional>

class TScrollBar {
 public:
  int Min() const { return min_; }
  int Max() const { return max_; }
  int Position() const { return position_; }
  bool Enabled() const { return enabled_; }

  void SetMin(int min);
  void SetMax(int max);
  void SetPosition(int position);
  void SetEnabled(bool enabled);

  // What a widget calls when its user moved the bar: the position is taken and OnScroll runs.
  void UserScrolled(int position);

  // After every change by the program or the user, with the bar; the widget's binding uses it.
  std::function<void(const TScrollBar&)> OnChange;
  // After the user moved the bar.
  std::function<void(const TScrollBar&)> OnScroll;

 private:
  void Changed();
  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
  bool enabled_ = true;
};
