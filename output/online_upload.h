#pragma once
// Posting the on-line diary package to the service: one multipart file part "soubor" holding
// "vylet.zip", over HTTPS with the peer verified. The reply's text is for the user.

#include <string>

#include "platform/net/http_request.h"

// The service's script below its address ("https://" + host).
inline constexpr const char* OnlineUploadPath = "/robot/zpracovani.php";

THttpReply UploadOnlinePackage(const std::string& serviceAddress, const std::string& package,
                               const TNetOptions& options);
