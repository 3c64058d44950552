#pragma once
// An SMTP sink on 127.0.0.1 for the mail tests: plain, offering STARTTLS, or TLS from the
// first byte, with the test CA's certificate; optionally requiring a login (AUTH PLAIN or
// LOGIN); recording every message and counting connections. One connection at a time, on a
// thread of its own; it never waits on a client longer than a few seconds.

#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/test_certificates.h"

struct ssl_ctx_st;

enum class TSmtpTestMode { Plain, StartTls, ImplicitTls };

struct TSmtpTestMessage {
  std::string From;
  std::vector<std::string> To;
  std::string Data;  // as received, dot-stuffing undone, without the final "."
  int Connection = 0;  // 1 for the first connection
  bool OverTls = false;
  std::string LoggedInAs;
};

class TSmtpTestServer {
 public:
  TSmtpTestServer(const TTestCertificates& certificates, TSmtpTestMode mode);
  ~TSmtpTestServer();
  TSmtpTestServer(const TSmtpTestServer&) = delete;
  TSmtpTestServer& operator=(const TSmtpTestServer&) = delete;

  bool Start();
  void Stop();
  int Port() const { return port_; }

  // Mail is then taken only after this login.
  void RequireLogin(const std::string& userName, const std::string& password);
  // RCPT for this address is answered 550.
  void RefuseRecipient(const std::string& address);

  std::vector<TSmtpTestMessage> Messages() const;
  int Connections() const;

 private:
  struct TChannel;
  void Loop();
  void Handle(int fd, int connection);
  bool Login(TChannel& channel, const std::string& command, std::string& user);

  TTestCertificates certificates_;
  TSmtpTestMode mode_;
  ssl_ctx_st* context_ = nullptr;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  mutable std::mutex mutex_;
  std::string userName_;
  std::string password_;
  std::set<std::string> refused_;
  std::vector<TSmtpTestMessage> messages_;
  int connections_ = 0;
};
