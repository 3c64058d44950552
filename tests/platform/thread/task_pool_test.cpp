// The task pool runs every task once, waits for a group's tasks alone, and works without
// threads of its own.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <thread>
#include <vector>

#include "platform/thread/task_pool.h"

TEST(TaskPool, RunCallsEveryIndexOnce) {
  for (const std::size_t workers : {std::size_t{0}, std::size_t{1}, std::size_t{5}}) {
    SCOPED_TRACE(testing::Message() << workers << " workers");
    TTaskPool pool(workers);
    EXPECT_EQ(pool.Workers(), workers);
    for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{1000}}) {
      std::vector<std::atomic<int>> calls(count);
      pool.Run(count, [&](std::size_t i) { ++calls[i]; });
      for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(calls[i].load(), 1) << i;
    }
  }
}

TEST(TaskPool, WaitReturnsOnceTheGroupsTasksHaveRun) {
  TTaskPool pool(3);
  TTaskPool::TGroup group;
  std::atomic<int> done = 0;
  for (int i = 0; i < 40; ++i) {
    pool.Post(group, [&done] {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      ++done;
    });
  }
  pool.Wait(group);
  EXPECT_EQ(done.load(), 40);
  // A group waited for again, or never used, has nothing to wait for.
  pool.Wait(group);
  TTaskPool::TGroup unused;
  pool.Wait(unused);
}

TEST(TaskPool, PostedTasksRunBeforeThePoolStops) {
  std::atomic<int> done = 0;
  TTaskPool::TGroup group;
  {
    TTaskPool pool(2);
    for (int i = 0; i < 20; ++i) pool.Post(group, [&done] { ++done; });
  }
  EXPECT_EQ(done.load(), 20);
}
