#include "model/later_free.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Notes the order in which the worker destroys what it was given.
class TNoted : public TLaterFreed {
 public:
  TNoted(std::vector<int>& order, int n, std::chrono::milliseconds pause) : order_(order), n_(n), pause_(pause) {}
  ~TNoted() override {
    std::this_thread::sleep_for(pause_);
    order_.push_back(n_);
    thread_ = std::this_thread::get_id();
  }
  static inline std::thread::id thread_;

 private:
  std::vector<int>& order_;
  int n_;
  std::chrono::milliseconds pause_;
};

TEST(LaterFree, WhatIsHandedOverIsDestroyedInOrderOnTheWorkerBeforeTheWaitReturns) {
  std::vector<int> order;
  FreeLater(std::make_unique<TNoted>(order, 1, std::chrono::milliseconds(30)));
  FreeLater(std::make_unique<TNoted>(order, 2, std::chrono::milliseconds(0)));
  FreeLater(nullptr);
  WaitForLaterFrees();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_NE(TNoted::thread_, std::this_thread::get_id());
  // Waiting with nothing handed over returns at once.
  WaitForLaterFrees();
}

}  // namespace
