// The route search's queues hand out the least entry by (cost, list position) at every pop; the
// radix queue does as the heap does while no entry costs less than the last one popped.

#include <gtest/gtest.h>

#include <random>
#include <tuple>
#include <vector>

#include "routing/route_search_queues.h"

namespace {

// Pops of a search-like run: each pop pushes a few entries costing the popped cost or more,
// costs drawn from a small set so that many are equal, zeros of either sign among them.
template <class TQueue>
std::vector<std::tuple<double, int32_t>> PopOrder(uint32_t seed) {
  std::mt19937 random(seed);
  const double steps[] = {0.0, -0.0, 0.25, 0.5, 1.0, 3.0};
  TQueue queue;
  std::vector<std::tuple<double, int32_t>> order;
  queue.Push({0, 7, 0});
  TQueuedPlace entry{};
  for (int32_t place = 1; queue.Pop(entry) && order.size() < 2000; ) {
    order.emplace_back(entry.Cost, entry.ListPosition);
    for (uint32_t i = random() % 4; i > 0; --i, ++place) {
      queue.Push({entry.Cost + steps[random() % 6], static_cast<int32_t>(random() % 50), place});
    }
  }
  return order;
}

TEST(RouteSearchQueues, RadixQueuePopsAsTheHeapInCostThenListOrder) {
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    const auto heap = PopOrder<TCostHeap>(seed);
    EXPECT_EQ(PopOrder<TMonotoneCostQueue>(seed), heap) << seed;
    for (size_t i = 1; i < heap.size(); ++i) ASSERT_LE(std::get<0>(heap[i - 1]), std::get<0>(heap[i])) << seed;
  }
}

TEST(RouteSearchQueues, EmptyQueuesPopNothing) {
  TQueuedPlace entry{};
  TCostHeap heap;
  TMonotoneCostQueue radix;
  EXPECT_FALSE(heap.Pop(entry));
  EXPECT_FALSE(radix.Pop(entry));
  radix.Push({2.5, 1, 1});
  EXPECT_TRUE(radix.Pop(entry));
  EXPECT_FALSE(radix.Pop(entry));
}

}  // namespace
