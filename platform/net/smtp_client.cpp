/*
 * Sends mail through one curl handle that the session keeps between messages, so that curl can use
 * the connection again. Send makes the handle when there is none, resets its options, sets the
 * server, envelope and callbacks afresh and runs the transfer. ReplyOf then turns curl's code into
 * a result and marks the failures that concern the server rather than one message. The session
 * holds its own server and options, while the envelope is only borrowed for the call. Nothing
 * locks the handle, so one session must not run two Sends at once.
 */
#include "platform/net/smtp_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include "platform/net/curl_transport.h"

namespace {

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct TReader {
  const std::string* Data = nullptr;
  // The bytes already handed to curl; never above the size of Data, so the subtraction in OnRead
  // cannot wrap.
  size_t At = 0;
};

// Hands curl the next piece of the message. 100 bytes through a buffer of 64 go out as 64 and 36;
// a return of 0 then marks the end.
size_t OnRead(char* buffer, size_t size, size_t count, void* user) {
  auto* reader = static_cast<TReader*>(user);
  const size_t n = std::min(size * count, reader->Data->size() - reader->At);
  std::memcpy(buffer, reader->Data->data() + reader->At, n);
  reader->At += n;
  return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* options = static_cast<const TNetOptions*>(user);
  return options->Cancel != nullptr && options->Cancel->load() ? 1 : 0;
}

TSmtpReply ReplyOf(CURLcode code, const char* detail) {
  TSmtpReply reply;
  switch (code) {
    case CURLE_OK:
      // Returns before a text is made, so a success has an empty Message.
      reply.Result = TNetResult::Ok;
      return reply;
    case CURLE_ABORTED_BY_CALLBACK:
      reply.Result = TNetResult::Cancelled;
      break;
    case CURLE_OPERATION_TIMEDOUT:
      reply.Result = TNetResult::TimedOut;
      break;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
      reply.Result = TNetResult::ConnectFailed;
      reply.ConnectionFailed = true;
      break;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_USE_SSL_FAILED:
      reply.Result = TNetResult::TlsFailed;
      reply.ConnectionFailed = true;
      break;
    // The server was reached, but a later message would meet the same login or the same odd
    // answers, so these count as a failed connection too.
    case CURLE_LOGIN_DENIED:
    case CURLE_WEIRD_SERVER_REPLY:
      reply.Result = TNetResult::Failed;
      reply.ConnectionFailed = true;
      break;
    // ConnectionFailed stays false here: a refused recipient, for one, says nothing about the next
    // message.
    default:
      reply.Result = TNetResult::Failed;
      break;
  }
  reply.Message = curl_easy_strerror(code);
  if (detail != nullptr && *detail != '\0') reply.Message += std::string(": ") + detail;
  return reply;
}

}  // namespace

struct TSmtpSession::TState {
  TSmtpServer Server;
  TNetOptions Options;
  CURL* Curl = nullptr;
};

TSmtpSession::TSmtpSession(TSmtpServer server, TNetOptions options) : state_(std::make_unique<TState>()) {
  state_->Server = std::move(server);
  state_->Options = std::move(options);
}

TSmtpSession::~TSmtpSession() {
  // Cleaning up the handle ends the kept connection with QUIT.
  if (state_->Curl != nullptr) curl_easy_cleanup(state_->Curl);
}

TSmtpReply TSmtpSession::Send(const TSmtpEnvelope& envelope) {
  InitCurlOnce();
  const TSmtpServer& server = state_->Server;
  const TNetOptions& options = state_->Options;
  if (state_->Curl == nullptr) state_->Curl = curl_easy_init();
  CURL* curl = state_->Curl;
  if (curl == nullptr) {
    TSmtpReply failed;
    failed.Message = "the network library could not start";
    return failed;
  }
  // The options of the previous Send point to locals of that call, such as detail and reader. The
  // reset drops them but keeps the open connection.
  curl_easy_reset(curl);
  // With smtps TLS starts before the first SMTP command; StartTls begins as plain smtp and is
  // upgraded.
  const bool implicit = server.Security == TSmtpSecurity::ImplicitTls;
  const std::string url = std::string(implicit ? "smtps://" : "smtp://") + server.Host + ":" + std::to_string(server.Port);
  char detail[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);
  SetSecureTransport(curl, options);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, implicit ? "smtps" : "smtp");
  // CURLUSESSL_ALL makes the upgrade a condition: if it fails, the transfer ends with
  // CURLE_USE_SSL_FAILED before the login or the message goes out in clear text.
  if (server.Security == TSmtpSecurity::StartTls)
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &options);
  if (server.Login) {
    curl_easy_setopt(curl, CURLOPT_USERNAME, server.UserName.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, server.Password.c_str());
  }
  // The angle brackets of SMTP are added here and for the recipients, so the envelope must hold
  // bare addresses. An empty From gives "<>", the null sender.
  const std::string from = "<" + envelope.From + ">";
  curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.c_str());
  curl_slist* recipients = nullptr;
  // curl_slist_append copies the text, so the temporary string may go at once.
  for (const std::string& to : envelope.To) recipients = curl_slist_append(recipients, ("<" + to + ">").c_str());
  curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
  TReader reader{&envelope.Data, 0};
  curl_easy_setopt(curl, CURLOPT_READFUNCTION, OnRead);
  curl_easy_setopt(curl, CURLOPT_READDATA, &reader);
  curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(envelope.Data.size()));

  TSmtpReply reply;
  // Answered without contacting the server: Result keeps its default Failed, and ConnectionFailed
  // stays false.
  if (envelope.To.empty()) {
    reply.Message = "no recipient address";
  } else {
    reply = ReplyOf(curl_easy_perform(curl), detail);
  }
  // The handle outlives this call and must not keep a pointer to the list freed next.
  curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, nullptr);
  curl_slist_free_all(recipients);
  return reply;
}

// The last "<" and the last ">" count, so brackets in the name do no harm: "A <b> <c@d>" gives
// "c@d". Without a pair in that order the whole text is taken.
std::string BareAddress(const std::string& address) {
  const size_t open = address.rfind('<');
  const size_t close = address.rfind('>');
  std::string bare = open != std::string::npos && close != std::string::npos && close > open
                         ? address.substr(open + 1, close - open - 1)
                         : address;
  const size_t begin = bare.find_first_not_of(" \t");
  const size_t end = bare.find_last_not_of(" \t");
  // Both ends are kept: for " c@d " begin is 1 and end 3, which makes 3 characters. Blank text
  // gives an empty string, as substr would throw at npos.
  return begin == std::string::npos ? std::string() : bare.substr(begin, end - begin + 1);
}
