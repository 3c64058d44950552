#pragma once
// An HTTPS server on 127.0.0.1 for the network tests: fixed replies per path, served one
// connection at a time on a thread of its own until the test stops it. It never waits on a
// client longer than a few seconds.

#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/test_certificates.h"

struct ssl_ctx_st;

struct TTestReply {
  int Status = 200;
  std::string Headers;  // extra header lines, each ending in "\r\n"
  std::string Body;
  bool SendLength = true;  // without it the body ends when the connection closes
  bool Stall = false;      // headers announcing a body, then nothing until the client leaves
};

struct TTestRequest {
  std::string Method;
  std::string Target;  // path and query as the request line has them
  std::string Head;    // the header lines
  std::string Body;
};

class THttpsTestServer {
 public:
  explicit THttpsTestServer(const TTestCertificates& certificates);
  ~THttpsTestServer();
  THttpsTestServer(const THttpsTestServer&) = delete;
  THttpsTestServer& operator=(const THttpsTestServer&) = delete;

  // Listens on a free port of 127.0.0.1; false when that failed.
  bool Start();
  void Stop();
  int Port() const { return port_; }
  // "https://127.0.0.1:<port>" + path.
  std::string Url(const std::string& path) const;

  // The reply for a path (the query is not part of it); other paths get 404.
  void Serve(const std::string& path, TTestReply reply);
  // Replies for a path given in turn, one a request; once they are used up, Serve's reply.
  void ServeInTurn(const std::string& path, std::vector<TTestReply> replies);
  std::vector<TTestRequest> Requests() const;

 private:
  void Loop();
  void Handle(int fd);
  // Waits until the client closes the connection, the server stops, or a few seconds pass.
  void WaitForClientToLeave(int fd);

  TTestCertificates certificates_;
  ssl_ctx_st* context_ = nullptr;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  mutable std::mutex mutex_;
  std::map<std::string, TTestReply> replies_;
  std::map<std::string, std::deque<TTestReply>> repliesInTurn_;
  std::vector<TTestRequest> requests_;
};
