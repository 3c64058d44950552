#pragma once
// HTTPS requests over libcurl: the peer verified, TLS 1.2 or newer, redirects followed only to
// https, time-outs on connecting and on a stalled transfer, a size cap and cancellation.
// Blocking; callable from any thread (see net_job.h for running one off the GUI thread).

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/text/ansi_string.h"

enum class TNetResult {
  Ok,
  Cancelled,
  TimedOut,          // connecting took too long, or the transfer stalled
  ConnectFailed,     // no such host, refused, unreachable
  TlsFailed,         // the handshake failed or the peer's certificate did not verify
  InsecureRedirect,  // a redirect to anything but https
  TooLarge,          // the reply is over the size cap
  HttpError,         // the server answered with a status of 400 or above
  WriteFailed,       // the download's file could not be written
  Failed,            // anything else
};

struct TNetOptions {
  // A PEM file of trusted CAs; empty means the system's store.
  std::string CaFile;
  long ConnectTimeoutSeconds = 15;
  // A transfer that moves no byte for this long is given up.
  long StallTimeoutSeconds = 30;
  std::uint64_t MaxBytes = 64ull << 20;
  long MaxRedirects = 5;
  // Polled while the request runs (at least once a second); true ends it as Cancelled.
  const std::atomic<bool>* Cancel = nullptr;
  // Bytes received so far and the expected total (0 while unknown); called on the requesting
  // thread.
  std::function<void(std::uint64_t received, std::uint64_t total)> Progress;
};

struct THttpReply {
  TNetResult Result = TNetResult::Failed;
  long Status = 0;  // the last HTTP status, 0 when none arrived
  // The body in memory (empty for a download into a file). An error status keeps its body.
  std::string Body;
  // What went wrong, for the user; never holds the URL's query.
  std::string Message;

  bool Ok() const { return Result == TNetResult::Ok; }
};

// One part of a multipart/form-data body; FileName, when set, sends Data as a file.
struct TFormPart {
  std::string Name;
  std::string Data;
  std::string FileName;
  std::string ContentType;
};

THttpReply HttpGet(const std::string& url, const TNetOptions& options);
THttpReply HttpPost(const std::string& url, const std::string& body, const std::string& contentType,
                    const TNetOptions& options);
THttpReply HttpPostForm(const std::string& url, const std::vector<TFormPart>& parts,
                        const TNetOptions& options);
// Downloads into target through a temporary file beside it, renamed over it only when the
// whole reply arrived with a good status; on any failure the target stays as it was.
THttpReply HttpDownload(const std::string& url, const AnsiString& target, const TNetOptions& options);

// The URL without its query and fragment, for messages and logs.
std::string UrlWithoutQuery(const std::string& url);
