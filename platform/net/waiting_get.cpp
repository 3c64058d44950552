/*
 * Runs a request on a TNetJob's thread while the calling thread turns a local event loop, and
 * returns the reply once the job has posted it back to that loop.
 */
#include "platform/net/waiting_get.h"

#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMetaObject>

#include "platform/net/net_job.h"

THttpReply HttpRequestWaiting(std::function<THttpReply()> request, bool takeInput) {
  THttpReply reply;
  QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  {
    QEventLoop wait;
    // Declared after wait, so the job's thread is joined before the loop it posts to is destroyed.
    TNetJob job(std::move(request), [&](THttpReply done) {
      // Queued, so that reply is written on the waiting thread only. A reply that is ready before
      // exec stays in the queue until the loop runs; a direct quit would be lost.
      QMetaObject::invokeMethod(&wait, [&, done = std::move(done)]() mutable {
        reply = std::move(done);
        wait.quit();
      }, Qt::QueuedConnection);
    });
    wait.exec(takeInput ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
  }
  QGuiApplication::restoreOverrideCursor();
  return reply;
}

THttpReply HttpGetWaiting(const std::string& url, const TNetOptions& options) {
  return HttpRequestWaiting([url, options] { return HttpGet(url, options); }, false);
}
