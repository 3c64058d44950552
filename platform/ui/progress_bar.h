#pragma once
// The progress bar long operations advance: a range and a position that logic sets and a
// widget shows. Long operations receive the bar (or none) and their share of its range; each
// advances the bar from where it found it by at most that share (TProgressShare).

#include <functional>

class TProgressBar {
 public:
  int Min() const { return min_; }
  int Max() const { return max_; }
  int Position() const { return position_; }
  // A range whose max is below min becomes min..min.
  void SetRange(int min, int max);
  // Clamped to the range.
  void SetPosition(int position);

  // Called after every change, with the bar; the widget's binding uses it.
  std::function<void(const TProgressBar&)> OnChange;

 private:
  void Changed();
  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
};

// A callee's part of a bar: from the position found at construction to that plus the share.
// Without a bar it does nothing.
class TProgressShare {
 public:
  TProgressShare(TProgressBar* bar, int share);

  TProgressBar* Bar() const { return bar_; }
  int Start() const { return start_; }
  int Share() const { return share_; }

  // done of total steps of the callee's work: the bar moves to start + share x done / total
  // (truncated), never past start + share. A total of 0 or less counts as done.
  void Step(long long done, long long total);
  void Finish() { Step(1, 1); }
  // Where a part of this share that starts at done of total steps would begin, and how much
  // it may take, for passing on to a callee of the callee.
  int PartShare(long long fromDone, long long toDone, long long total) const;

 private:
  int At(long long done, long long total) const;
  TProgressBar* bar_;
  int start_;
  int share_;
};
