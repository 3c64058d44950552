#include "platform/net/waiting_get.h"

#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMetaObject>

#include "platform/net/net_job.h"

THttpReply HttpGetWaiting(const std::string& url, const TNetOptions& options) {
  THttpReply reply;
  QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  {
    QEventLoop wait;
    TNetJob job([url, options] { return HttpGet(url, options); },
                [&](THttpReply done) {
                  QMetaObject::invokeMethod(&wait, [&, done = std::move(done)]() mutable {
                    reply = std::move(done);
                    wait.quit();
                  }, Qt::QueuedConnection);
                });
    wait.exec(QEventLoop::ExcludeUserInputEvents);
  }
  QGuiApplication::restoreOverrideCursor();
  return reply;
}
