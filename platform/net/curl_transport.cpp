/*
 * Sets the certificate checks and time-outs on a curl easy handle and leaves the URL, protocols,
 * body and callbacks to the caller.
 */
#include "platform/net/curl_transport.h"

void SetSecureTransport(CURL* curl, const TNetOptions& options) {
  // Keeps libcurl from using signals for time-outs, which do not go well with requests on several
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options.CaFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, options.CaFile.c_str());
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, options.ConnectTimeoutSeconds);
  // Less than 1 byte per second over StallTimeoutSeconds ends the transfer with
  // CURLE_OPERATION_TIMEDOUT.
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, options.StallTimeoutSeconds);
}
