#pragma once
// A request on a thread of its own while the GUI thread waits in an event loop: the windows are
// repainted, under the wait cursor, until the reply or the network's time-outs end it.

#include <functional>
#include <string>

#include "platform/net/http_request.h"

// The windows take no input while the GET runs.
THttpReply HttpGetWaiting(const std::string& url, const TNetOptions& options);
// Any request; with takeInput the windows stay usable (a cancel button setting the request's
// cancel flag, say), and what they may do meanwhile is the caller's to limit.
THttpReply HttpRequestWaiting(std::function<THttpReply()> request, bool takeInput);
