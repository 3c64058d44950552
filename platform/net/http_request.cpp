/*
 * Runs blocking HTTPS requests, each on a fresh curl handle. A public request first calls Start,
 * which refuses other schemes and makes the handle; it then adds its own method and body and ends
 * in Perform. That sets the common options, runs the transfer and turns curl's code and the HTTP
 * status into a THttpReply. The callbacks share a TSink on the caller's stack, which records why a
 * write was refused, since curl reports just a write error.
 */
#include "platform/net/http_request.h"

#include <curl/curl.h>

#include <cctype>

#include <memory>
#include <mutex>

#include "platform/files/atomic_file.h"
#include "platform/net/curl_transport.h"

namespace {

// Several threads may make their first request at once; call_once lets one of them initialise
// libcurl while the others wait for it.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Where the reply goes: memory or a temporary file, with the size cap counted over both.
struct TSink {
  const TNetOptions* Options = nullptr;
  // One of Body and File is set: OnWrite writes to File when there is one and otherwise needs
  // Body.
  std::string* Body = nullptr;
  TAtomicFile* File = nullptr;
  std::uint64_t Received = 0;
  // Both refusals reach curl as the same CURLE_WRITE_ERROR; ResultOf tells them apart by these
  // flags.
  bool OverCap = false;
  bool WriteFailed = false;
};

// curl calls this for each piece of the body, and a return other than n ends the transfer. A piece
// that would cross the cap is refused whole: with MaxBytes 100 and 90 received, 10 more bytes pass
// and 11 do not.
size_t OnWrite(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<TSink*>(user);
  const size_t n = size * count;
  // Bodies without a Content-Length slip past curl's own cap.
  if (sink->Received + n > sink->Options->MaxBytes) {
    sink->OverCap = true;
    return CURL_WRITEFUNC_ERROR;
  }
  sink->Received += n;
  if (sink->File != nullptr) {
    if (!sink->File->Write(data, n)) {
      sink->WriteFailed = true;
      return CURL_WRITEFUNC_ERROR;
    }
  } else {
    sink->Body->append(data, n);
  }
  return n;
}

// A nonzero return makes curl stop with CURLE_ABORTED_BY_CALLBACK, which ResultOf turns into
// Cancelled. Progress runs inside the transfer, so a slow one holds it up.
int OnProgress(void* user, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t, curl_off_t) {
  const auto* options = static_cast<const TNetOptions*>(user);
  if (options->Cancel != nullptr && options->Cancel->load()) return 1;
  if (options->Progress)
    options->Progress(static_cast<std::uint64_t>(downloaded), static_cast<std::uint64_t>(downloadTotal));
  return 0;
}

// Any URL curl put into its message loses its query, which may carry an API key.
std::string ScrubUrls(std::string message) {
  size_t at = 0;
  while ((at = message.find("://", at)) != std::string::npos) {
    size_t begin = at;
    while (begin > 0 && std::isalpha(static_cast<unsigned char>(message[begin - 1]))) --begin;
    size_t end = message.find_first_of(" \t\r\n'\"<>", at);
    if (end == std::string::npos) end = message.size();
    const std::string bare = UrlWithoutQuery(message.substr(begin, end - begin));
    message.replace(begin, end - begin, bare);
    // The shortened URL still holds its "://"; going on behind it keeps the loop from finding the
    // same one again.
    at = begin + bare.size();
  }
  return message;
}

THttpReply Failure(TNetResult result, std::string message) {
  THttpReply reply;
  reply.Result = result;
  reply.Message = std::move(message);
  return reply;
}

TNetResult ResultOf(CURLcode code, const TSink& sink, long status) {
  switch (code) {
    case CURLE_ABORTED_BY_CALLBACK:
      return TNetResult::Cancelled;
    case CURLE_OPERATION_TIMEDOUT:
      return TNetResult::TimedOut;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
      return TNetResult::ConnectFailed;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_ISSUER_ERROR:
      return TNetResult::TlsFailed;
    case CURLE_UNSUPPORTED_PROTOCOL:
      // Only https is enabled, and the first URL was checked: this was a redirect elsewhere.
      return status >= 300 && status < 400 ? TNetResult::InsecureRedirect : TNetResult::Failed;
    // curl gives this when the announced length is over the cap; a body that outgrows it
    // unannounced ends as a write error with OverCap set.
    case CURLE_FILESIZE_EXCEEDED:
      return TNetResult::TooLarge;
    case CURLE_WRITE_ERROR:
      if (sink.OverCap) return TNetResult::TooLarge;
      if (sink.WriteFailed) return TNetResult::WriteFailed;
      return TNetResult::Failed;
    default:
      return TNetResult::Failed;
  }
}

// Results with a fixed text ignore code and detail. The others join curl's text for the code with
// the detail from its error buffer, if there is one, and are scrubbed because that detail can
// quote the URL.
std::string MessageOf(TNetResult result, CURLcode code, const char* detail) {
  switch (result) {
    case TNetResult::Cancelled:
      return "cancelled";
    case TNetResult::InsecureRedirect:
      return "redirected to a location that is not https";
    case TNetResult::TooLarge:
      return "the reply is larger than allowed";
    case TNetResult::WriteFailed:
      return "the downloaded file could not be written";
    default:
      break;
  }
  std::string message = curl_easy_strerror(code);
  if (detail != nullptr && *detail != '\0') message += std::string(": ") + detail;
  return ScrubUrls(message);
}

struct TCurlDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct TMimeDeleter {
  void operator()(curl_mime* mime) const { curl_mime_free(mime); }
};

bool IsHttps(const std::string& url) {
  if (url.size() < 8) return false;
  for (size_t i = 0; i < 8; ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != "https://"[i]) return false;
  return true;
}

// Runs one request whose method and body the caller set up on curl; sink.File, when set,
// is committed only on success.
THttpReply Perform(CURL* curl, const std::string& url, const TNetOptions& options, TSink& sink) {
  // Starts out empty because curl need not write to it on a failure; MessageOf then adds no
  // detail.
  char detail[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);
  SetSecureTransport(curl, options);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
  // A redirect to another scheme ends as CURLE_UNSUPPORTED_PROTOCOL, which ResultOf recognises by
  // the 3xx status.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, options.MaxRedirects);
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.MaxBytes));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnWrite);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  // curl calls OnProgress only with this at 0; without it neither Cancel nor Progress would work.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &options);

  const CURLcode code = curl_easy_perform(curl);
  THttpReply reply;
  // Read before the code is judged, as ResultOf needs the status of a failed transfer too.
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.Status);
  // curl counts a 404 as a successful transfer, so the status is tested on its own. Commit comes
  // last: an error page must not replace the target of a download.
  if (code != CURLE_OK) {
    reply.Result = ResultOf(code, sink, reply.Status);
    reply.Message = MessageOf(reply.Result, code, detail);
  } else if (reply.Status >= 400) {
    reply.Result = TNetResult::HttpError;
    reply.Message = "the server answered with status " + std::to_string(reply.Status);
  } else if (sink.File != nullptr && !sink.File->Commit()) {
    reply.Result = TNetResult::WriteFailed;
    reply.Message = MessageOf(reply.Result, code, nullptr);
  } else {
    reply.Result = TNetResult::Ok;
  }
  return reply;
}

// A fresh handle for an https URL, or the failure that stops the request before it starts.
std::unique_ptr<CURL, TCurlDeleter> Start(const std::string& url, THttpReply& failure) {
  // A null return always comes with failure filled in, which the callers hand on as their reply.
  if (!IsHttps(url)) {
    failure = Failure(TNetResult::Failed, "only https addresses are allowed");
    return nullptr;
  }
  InitCurlOnce();
  std::unique_ptr<CURL, TCurlDeleter> curl(curl_easy_init());
  if (!curl) failure = Failure(TNetResult::Failed, "the network library could not start");
  return curl;
}

THttpReply IntoMemory(CURL* curl, const std::string& url, const TNetOptions& options) {
  std::string body;
  TSink sink;
  sink.Options = &options;
  sink.Body = &body;
  THttpReply reply = Perform(curl, url, options, sink);
  // Done whatever the result, so the caller also gets an error page or the part that arrived
  // before a failure.
  reply.Body = std::move(body);
  return reply;
}

}  // namespace

// With neither "?" nor "#" the search gives npos, and substr copies the whole URL.
std::string UrlWithoutQuery(const std::string& url) { return url.substr(0, url.find_first_of("?#")); }

THttpReply HttpGet(const std::string& url, const TNetOptions& options) {
  THttpReply failure;
  auto curl = Start(url, failure);
  if (!curl) return failure;
  return IntoMemory(curl.get(), url, options);
}

THttpReply HttpPost(const std::string& url, const std::string& body, const std::string& contentType,
                    const TNetOptions& options) {
  THttpReply failure;
  auto curl = Start(url, failure);
  if (!curl) return failure;
  // The explicit size lets the body hold zero bytes. POSTFIELDS makes the request a POST and keeps
  // only a pointer, so body must live until the transfer is over.
  curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, body.data());
  const std::string header = "Content-Type: " + contentType;
  curl_slist* headers = curl_slist_append(nullptr, header.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers);
  THttpReply reply = IntoMemory(curl.get(), url, options);
  // curl does not copy the list either, so it is freed only after the transfer.
  curl_slist_free_all(headers);
  return reply;
}

THttpReply HttpPostForm(const std::string& url, const std::vector<TFormPart>& parts,
                        const TNetOptions& options) {
  THttpReply failure;
  auto curl = Start(url, failure);
  if (!curl) return failure;
  // The handle only points to this structure, which therefore has to last until IntoMemory
  // returns.
  std::unique_ptr<curl_mime, TMimeDeleter> mime(curl_mime_init(curl.get()));
  for (const TFormPart& form : parts) {
    curl_mimepart* part = curl_mime_addpart(mime.get());
    curl_mime_name(part, form.Name.c_str());
    // Copies the data by its length, so binary content with zero bytes goes out whole.
    curl_mime_data(part, form.Data.data(), form.Data.size());
    if (!form.FileName.empty()) curl_mime_filename(part, form.FileName.c_str());
    if (!form.ContentType.empty()) curl_mime_type(part, form.ContentType.c_str());
  }
  curl_easy_setopt(curl.get(), CURLOPT_MIMEPOST, mime.get());
  return IntoMemory(curl.get(), url, options);
}

THttpReply HttpDownload(const std::string& url, const AnsiString& target, const TNetOptions& options) {
  THttpReply failure;
  auto curl = Start(url, failure);
  if (!curl) return failure;
  // Made only after Start accepted the URL, so a refused address never touches the disk; a file
  // that cannot be opened ends the call before any network traffic.
  TAtomicFile file(target);
  if (!file.IsOpen())
    return Failure(TNetResult::WriteFailed, MessageOf(TNetResult::WriteFailed, CURLE_OK, nullptr));
  TSink sink;
  sink.Options = &options;
  sink.File = &file;
  // Without a commit the file's destructor removes the temporary file.
  return Perform(curl.get(), url, options, sink);
}
