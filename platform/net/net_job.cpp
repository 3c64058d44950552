/*
 * Runs the request and then its callback on a thread started by the constructor and joined at the
 * latest by the destructor.
 */
#include "platform/net/net_job.h"

#include <utility>

TNetJob::TNetJob(std::function<THttpReply()> request, std::function<void(THttpReply)> done)
    : thread_([request = std::move(request), done = std::move(done)] { done(request()); }) {}

TNetJob::~TNetJob() { Wait(); }

// May be called again: after a join the thread is no longer joinable. Must not be called from the
// done callback, which runs on the very thread being joined.
void TNetJob::Wait() {
  if (thread_.joinable()) thread_.join();
}
