/*
 * Keeps one count of running workers for the whole process, together with the calls that wait for
 * it to reach zero, both under one lock. Constructing and destroying TRunningWorker moves the
 * count, and the destructor that brings it to zero queues RunWaiting on the application's event
 * loop. Waiting calls are taken out under the lock but run after its release, so a call may itself
 * start or count workers.
 */
#include "platform/thread/worker_threads.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <mutex>
#include <utility>
#include <vector>

namespace {

struct TWorkers {
  std::mutex lock;
  int running = 0;
  std::vector<std::function<void()>> waiting;
};

TWorkers& Workers() {
  static TWorkers workers;
  return workers;
}

// On the GUI thread: the calls waiting for no worker, unless one started again meanwhile.
void RunWaiting() {
  std::vector<std::function<void()>> calls;
  {
    std::lock_guard guard(Workers().lock);
    // The calls stay in the list here; the end of the newer worker queues RunWaiting again.
    if (Workers().running > 0) return;
    calls.swap(Workers().waiting);
  }
  for (const auto& call : calls) call();
}

}  // namespace

TRunningWorker::TRunningWorker() {
  std::lock_guard guard(Workers().lock);
  ++Workers().running;
}

TRunningWorker::~TRunningWorker() {
  bool last = false;
  {
    std::lock_guard guard(Workers().lock);
    last = --Workers().running == 0 && !Workers().waiting.empty();
  }
  if (last && QCoreApplication::instance() != nullptr)
    QMetaObject::invokeMethod(QCoreApplication::instance(), RunWaiting, Qt::QueuedConnection);
}

int TRunningWorker::Count() {
  std::lock_guard guard(Workers().lock);
  return Workers().running;
}

void TRunningWorker::WhenNoneRuns(std::function<void()> call) {
  {
    std::lock_guard guard(Workers().lock);
    if (Workers().running > 0) {
      Workers().waiting.push_back(std::move(call));
      return;
    }
  }
  call();
}
