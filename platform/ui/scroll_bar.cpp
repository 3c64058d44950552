/*
 * Settles range and position before Changed announces them, so OnChange sees a consistent bar.
 */
#include "platform/ui/scroll_bar.h"

#include <algorithm>

// The maximum is raised before the clamp, which needs ordered bounds: from 0..100 at 20,
// SetMin(150) gives 150..150 at 150.
void TScrollBar::SetMin(int min) {
  min_ = min;
  max_ = std::max(max_, min);
  position_ = std::clamp(position_, min_, max_);
  Changed();
}

void TScrollBar::SetMax(int max) {
  max_ = max;
  min_ = std::min(min_, max);
  position_ = std::clamp(position_, min_, max_);
  Changed();
}

void TScrollBar::SetPosition(int position) {
  const int clamped = std::clamp(position, min_, max_);
  if (clamped == position_) return;
  position_ = clamped;
  Changed();
}

void TScrollBar::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Changed();
}

// OnScroll runs after OnChange, and even when the clamped position is the old one.
void TScrollBar::UserScrolled(int position) {
  SetPosition(position);
  if (OnScroll) OnScroll(*this);
}

void TScrollBar::Changed() {
  if (OnChange) OnChange(*this);
}
