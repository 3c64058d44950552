#pragma once
// Sending mail over SMTP through libcurl: no TLS, STARTTLS or TLS from the first byte, TLS 1.2
// or newer with the server's certificate verified, an optional login. One session keeps its
// connection from one message to the next and makes it again when it was lost. Blocking;
// callable from any thread.

#include <memory>
#include <string>
#include <vector>

#include "platform/net/http_request.h"

enum class TSmtpSecurity { None, StartTls, ImplicitTls };

struct TSmtpServer {
  std::string Host;
  long Port = 25;
  TSmtpSecurity Security = TSmtpSecurity::None;
  bool Login = false;
  std::string UserName;
  std::string Password;
};

struct TSmtpEnvelope {
  std::string From;             // a bare address
  std::vector<std::string> To;  // bare addresses
  std::string Data;             // the whole message, CR LF line ends
};

struct TSmtpReply {
  TNetResult Result = TNetResult::Failed;
  // The server could not be reached, the TLS handshake or the login failed: no later message
  // can fare better.
  bool ConnectionFailed = false;
  std::string Message;  // for the user; never holds the password
  bool Ok() const { return Result == TNetResult::Ok; }
};

class TSmtpSession {
 public:
  TSmtpSession(TSmtpServer server, TNetOptions options);
  ~TSmtpSession();
  TSmtpSession(const TSmtpSession&) = delete;
  TSmtpSession& operator=(const TSmtpSession&) = delete;

  TSmtpReply Send(const TSmtpEnvelope& envelope);

 private:
  struct TState;
  std::unique_ptr<TState> state_;
};

// The bare address of "Name <address>" or of a bare address, trimmed.
std::string BareAddress(const std::string& address);
