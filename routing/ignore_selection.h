#pragma once
// Sets a window's ignore-selection flag while the program selects list rows itself, so that
// the selection handlers stay quiet, and puts back what it was.

#include <utility>

class TIgnoreSelection {
 public:
  explicit TIgnoreSelection(bool& flag) : flag_(flag), previous_(std::exchange(flag, true)) {}
  ~TIgnoreSelection() { flag_ = previous_; }
  TIgnoreSelection(const TIgnoreSelection&) = delete;
  TIgnoreSelection& operator=(const TIgnoreSelection&) = delete;

 private:
  bool& flag_;
  bool previous_;
};
