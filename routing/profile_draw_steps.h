#pragma once
// The layers of one profile drawing in order, each carried out only when it is switched on,
// with the progress bar moved on in equal parts of the share, one part per layer carried out.

#include <functional>
#include <utility>
#include <vector>

#include "platform/ui/progress_bar.h"

class TProfileDrawSteps {
 public:
  TProfileDrawSteps(TProgressBar* bar, int share) : progress_(bar, share) {}

  void Add(bool on, std::function<void()> step) {
    if (on) steps_.push_back(std::move(step));
  }
  // The steps in order; after the m-th of n the bar stands at start + share x m / n.
  void Run() {
    const long long count = static_cast<long long>(steps_.size());
    for (long long m = 0; m < count; ++m) {
      steps_[static_cast<size_t>(m)]();
      progress_.Step(m + 1, count);
    }
  }

 private:
  TProgressShare progress_;
  std::vector<std::function<void()>> steps_;
};
