#pragma once
// An elevation lookup that holds the thread asking it until the test releases it, so that a
// test can act while a load runs.

#include <condition_variable>
#include <mutex>

#include "gps/elevation_lookup.h"

class THeldElevationLookup : public TElevationLookup {
 public:
  void QueryElevations(TVyskySrtm&, TProgressBar*) override {
    std::unique_lock lock(mutex_);
    asked_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return released_; });
  }
  void WaitUntilAsked() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return asked_; });
  }
  void Release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool asked_ = false;
  bool released_ = false;
};
