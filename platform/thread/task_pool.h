#pragma once
// A few threads started once and kept for the life of the program, for short bursts of
// independent work (the costly parts of one drawing): no thread is made per burst.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class TTaskPool {
 public:
  // Tasks posted together, waited for together.
  class TGroup {
   public:
    TGroup() = default;
    TGroup(const TGroup&) = delete;
    TGroup& operator=(const TGroup&) = delete;

   private:
    friend class TTaskPool;
    std::size_t pending_ = 0;
  };

  // The pool shared by the whole program: one thread fewer than the helpers allow, the
  // caller being the last. Made at the first call; stopped with the application.
  static TTaskPool& Shared();

  explicit TTaskPool(std::size_t workers);
  // Waits for the tasks posted before.
  ~TTaskPool();
  TTaskPool(const TTaskPool&) = delete;
  TTaskPool& operator=(const TTaskPool&) = delete;

  std::size_t Workers() const { return threads_.size(); }

  // Runs task on one of the pool's threads, soon; without threads, at once. Tasks must not
  // throw; they may run in any order.
  void Post(TGroup& group, std::function<void()> task);
  // Returns once every task of the group has returned, running queued tasks meanwhile.
  void Wait(TGroup& group);
  // Calls task(i) for every i in [0, count), on the pool's threads and the caller's.
  void Run(std::size_t count, const std::function<void(std::size_t)>& task);

 private:
  struct TTask {
    TGroup* Group;
    std::function<void()> Call;
  };
  void Work();
  // Runs the first queued task with the lock released.
  void RunOne(std::unique_lock<std::mutex>& lock);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::deque<TTask> queue_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};
