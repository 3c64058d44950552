#include "platform/thread/worker_thread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <memory>
#include <stdexcept>

TThread::~TThread() {
  if (thread_.joinable()) thread_.join();
}

void TThread::Start() {
  if (!OnTerminate) throw std::logic_error("TThread::Start without a termination handler");
  if (QCoreApplication::instance() == nullptr) throw std::logic_error("TThread::Start without an application");
  thread_ = std::thread([this] {
    try {
      Execute();
    } catch (...) {
      FatalException = std::current_exception();
    }
    // The queued call is the last thing this thread does with the object.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [this] { Terminated(); }, Qt::QueuedConnection);
  });
}

void TThread::Terminated() {
  // The worker has posted its last call and is about to end; joining waits for no work.
  thread_.join();
  const std::unique_ptr<TThread> self(this);
  OnTerminate(this);
}
