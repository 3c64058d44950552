#pragma once
// A thread that runs Execute once on a thread of its own and then, on the GUI thread, its
// termination handler, after which it frees itself. Made with new; never deleted by its maker.

#include <exception>
#include <functional>
#include <thread>

class TThread {
 public:
  TThread() = default;
  // Only the thread frees itself, after its termination handler.
  virtual ~TThread();
  TThread(const TThread&) = delete;
  TThread& operator=(const TThread&) = delete;

  // Runs on the GUI thread once Execute has returned; the thread is freed right after it.
  std::function<void(TThread* thread)> OnTerminate;
  // What Execute threw, for the termination handler; null when it returned.
  std::exception_ptr FatalException;

  // Starts Execute. The termination handler must be set first (std::logic_error otherwise),
  // so that no end goes unseen. Needs a running QCoreApplication.
  void Start();

 protected:
  // Touches nothing that the GUI thread uses until the termination handler runs.
  virtual void Execute() = 0;

 private:
  void Terminated();
  std::thread thread_;
};
