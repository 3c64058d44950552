#pragma once
// The transport settings every request of ours gives libcurl: TLS 1.2 or newer with the peer
// and its name verified, the CA file when one is set, and the time-outs.

#include <curl/curl.h>

#include "platform/net/http_request.h"

void SetSecureTransport(CURL* curl, const TNetOptions& options);
