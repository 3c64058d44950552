#pragma once
// A GET on a thread of its own while the GUI thread waits in an event loop: the windows are
// repainted but take no input, under the wait cursor, until the reply or the network's
// time-outs end it.

#include <string>

#include "platform/net/http_request.h"

THttpReply HttpGetWaiting(const std::string& url, const TNetOptions& options);
