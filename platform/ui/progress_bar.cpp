/*
 * Holds a position within a range and calls OnChange after a new range or an actual move.
 * TProgressShare maps a callee's steps onto its part of the bar, counted from the position found
 * at construction.
 */
#include "platform/ui/progress_bar.h"

#include <algorithm>

void TProgressBar::SetRange(int min, int max) {
  min_ = min;
  max_ = std::max(min, max);
  position_ = std::clamp(position_, min_, max_);
  Changed();
}

void TProgressBar::SetPosition(int position) {
  const int clamped = std::clamp(position, min_, max_);
  if (clamped == position_) return;
  position_ = clamped;
  Changed();
}

void TProgressBar::Changed() {
  if (OnChange) OnChange(*this);
}

TProgressShare::TProgressShare(TProgressBar* bar, int share)
    : bar_(bar), start_(bar != nullptr ? bar->Position() : 0), share_(std::max(0, share)) {}

int TProgressShare::At(long long done, long long total) const {
  if (total <= 0 || done >= total) return share_;
  if (done <= 0) return 0;
  // A share of 30 at step 1 of 4 gives 7; the product is computed as long long.
  return static_cast<int>(share_ * done / total);
}

void TProgressShare::Step(long long done, long long total) {
  if (bar_ != nullptr) bar_->SetPosition(start_ + At(done, total));
}

// Differences of truncated positions add up to the full share: 10 in thirds gives 3, 3 and 4.
int TProgressShare::PartShare(long long fromDone, long long toDone, long long total) const {
  return At(toDone, total) - At(fromDone, total);
}
