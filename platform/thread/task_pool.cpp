/*
 * Runs queued tasks on worker threads and on the threads that wait for them. Post raises a group's
 * pending count, RunOne lowers it after the call, and Wait returns at zero, so a group must
 * outlive its tasks. mutex_ guards the queue, the counts and the stop flag.
 */
#include "platform/thread/task_pool.h"

#include <QCoreApplication>
#include <algorithm>
#include <memory>
#include <utility>

#include "platform/thread/parallel_parts.h"

namespace {

std::mutex sharedMutex;
std::unique_ptr<TTaskPool> shared;

// Threads that drew text hold Qt's fonts: they end while the application still runs.
void StopShared() {
  const std::lock_guard lock(sharedMutex);
  shared.reset();
}

}  // namespace

TTaskPool& TTaskPool::Shared() {
  const std::lock_guard lock(sharedMutex);
  if (!shared) {
    // With one hardware thread this gives no workers, and Post runs tasks directly.
    shared = std::make_unique<TTaskPool>(std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMaxParallelParts) - 1);
    if (QCoreApplication::instance() != nullptr) qAddPostRoutine(StopShared);
  }
  return *shared;
}

TTaskPool::TTaskPool(std::size_t workers) {
  threads_.reserve(workers);
  for (std::size_t i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
}

TTaskPool::~TTaskPool() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

// Expects the lock held and the queue not empty; returns with the lock held again.
void TTaskPool::RunOne(std::unique_lock<std::mutex>& lock) {
  TTask task = std::move(queue_.front());
  queue_.pop_front();
  lock.unlock();
  task.Call();
  lock.lock();
  // done_ serves all groups, so every waiter wakes and checks its own count.
  if (--task.Group->pending_ == 0) done_.notify_all();
}

void TTaskPool::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    // Whatever was posted runs before the pool stops.
    if (queue_.empty()) return;
    RunOne(lock);
  }
}

void TTaskPool::Post(TGroup& group, std::function<void()> task) {
  if (threads_.empty()) {
    task();
    return;
  }
  {
    const std::lock_guard lock(mutex_);
    ++group.pending_;
    queue_.push_back({&group, std::move(task)});
  }
  wake_.notify_one();
}

void TTaskPool::Wait(TGroup& group) {
  std::unique_lock lock(mutex_);
  while (group.pending_ > 0) {
    if (!queue_.empty()) {
      RunOne(lock);
    } else {
      // With the queue empty, the group's remaining tasks are already running on other threads.
      done_.wait(lock);
    }
  }
}

void TTaskPool::Run(std::size_t count, const std::function<void(std::size_t)>& task) {
  TGroup group;
  // Capturing task by reference holds because Wait outlasts every call.
  for (std::size_t i = 0; i < count; ++i) Post(group, [&task, i] { task(i); });
  Wait(group);
}
