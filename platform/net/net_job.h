#pragma once
// One request run on a thread of its own, so that the GUI thread never waits on the network.
// The reply goes to a callback on that thread; passing it on to the GUI thread is the
// callback's business.

#include <functional>
#include <thread>

#include "platform/net/http_request.h"

class TNetJob {
 public:
  TNetJob(std::function<THttpReply()> request, std::function<void(THttpReply)> done);
  // Waits for the request; to end it sooner, set the cancel flag its options poll.
  ~TNetJob();
  TNetJob(const TNetJob&) = delete;
  TNetJob& operator=(const TNetJob&) = delete;

  void Wait();

 private:
  std::thread thread_;
};
