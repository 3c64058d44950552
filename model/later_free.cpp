#include "model/later_free.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {

// One worker for the whole program, started with the first hand-over; the program's exit
// waits for what it still holds.
class TFreeWorker {
 public:
  TFreeWorker() : thread_([this] { Run(); }) {}
  TFreeWorker(const TFreeWorker&) = delete;
  TFreeWorker& operator=(const TFreeWorker&) = delete;
  ~TFreeWorker() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }

  void Add(std::unique_ptr<TLaterFreed> freed) {
    {
      const std::lock_guard lock(mutex_);
      waiting_.push_back(std::move(freed));
    }
    changed_.notify_all();
  }

  void Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return waiting_.empty() && !busy_; });
  }

 private:
  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
      if (waiting_.empty()) return;  // stopping, with nothing left
      std::unique_ptr<TLaterFreed> next = std::move(waiting_.front());
      waiting_.pop_front();
      busy_ = true;
      lock.unlock();
      next.reset();
      lock.lock();
      busy_ = false;
      changed_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::unique_ptr<TLaterFreed>> waiting_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;  // last, so it starts once the rest is set up
};

TFreeWorker& Worker() {
  static TFreeWorker worker;
  return worker;
}

}  // namespace

void FreeLater(std::unique_ptr<TLaterFreed> freed) {
  if (freed != nullptr) Worker().Add(std::move(freed));
}

void WaitForLaterFrees() { Worker().Wait(); }
