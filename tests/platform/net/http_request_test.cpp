/*
 * Runs the HTTPS client against a local server that signs with a CA made for the test. SetUp
 * registers one path for each behaviour, such as a redirect, a stall or an oversized body, and
 * sets short limits; each test then makes a request and checks the result code, the message and
 * what the server received. The server's list of requests shows whether a refusal came before
 * anything was sent. Downloads are also checked on disk, where a failure must leave the old file
 * as it was.
 */
#include "platform/net/http_request.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

#include "platform/net/net_job.h"
#include "tests/platform/files/scratch_folder.h"
#include "tests/support/https_test_server.h"

namespace {

// 1 MiB; the 200000 bytes of /content fit under it, and the huge replies are four times as large.
constexpr std::uint64_t Cap = 1 << 20;

// The 23-letter cycle does not divide the usual power-of-two block sizes, so a lost or swapped
// block changes the text.
std::string Pattern(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + i % 23);
  return bytes;
}

// The order of a directory listing is unspecified; the test below uses only the number of names.
std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename());
  return names;
}

// A server with the fixed replies below, and options that trust its CA with short limits.
class HttpRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only the local server is ever asked, never through a proxy.
    setenv("no_proxy", "127.0.0.1", 1);
    // A failed ASSERT in SetUp keeps the test body from running. The certificates must exist
    // before the server is made, and the server must be running before its address goes into the
    // redirects.
    ASSERT_TRUE(MakeTestCertificates(scratch_.Path(), "", certificates_));
    server_ = std::make_unique<THttpsTestServer>(certificates_);
    ASSERT_TRUE(server_->Start());
    content_ = Pattern(200000);
    // A reply holds the status, extra header lines, the body, whether its length is announced, and
    // whether the server then stalls. Each extra header line brings its own line end.
    server_->Serve("/content", {200, "", content_, true, false});
    server_->Serve("/to-https", {302, "Location: " + server_->Url("/content") + "\r\n", "", true, false});
    server_->Serve("/to-http",
                   {302, "Location: http://127.0.0.1:" + std::to_string(server_->Port()) + "/content\r\n", "",
                    true, false});
    server_->Serve("/stall", {200, "", "", true, true});
    server_->Serve("/huge", {200, "", Pattern(4 * Cap), true, false});
    server_->Serve("/huge-unannounced", {200, "", Pattern(4 * Cap), false, false});
    server_->Serve("/error", {500, "", "broken", true, false});
    server_->Serve("/upload", {200, "", "ok", true, false});
    options_.CaFile = certificates_.CaFile;
    options_.ConnectTimeoutSeconds = 5;
    // One second keeps the stall tests quick; tests that must not end this way raise it to 60.
    options_.StallTimeoutSeconds = 1;
    options_.MaxBytes = Cap;
  }

  // The folder is declared first and so destroyed last, after the server whose certificate files
  // it holds.
  TScratchFolder scratch_;
  TTestCertificates certificates_;
  std::unique_ptr<THttpsTestServer> server_;
  std::string content_;
  TNetOptions options_;
};

TEST_F(HttpRequestTest, GetReturnsTheBodyAndReportsProgress) {
  std::uint64_t lastReceived = 0;
  options_.Progress = [&](std::uint64_t received, std::uint64_t) { lastReceived = received; };
  const THttpReply reply = HttpGet(server_->Url("/content"), options_);
  EXPECT_EQ(reply.Result, TNetResult::Ok) << reply.Message;
  EXPECT_EQ(reply.Status, 200);
  EXPECT_EQ(reply.Body, content_);
  // The last progress report must cover the whole body, not stop at the block before the end.
  EXPECT_EQ(lastReceived, content_.size());
}

TEST_F(HttpRequestTest, RefusesAServerTheTrustedCaDidNotSign) {
  TTestCertificates other;
  // The prefix keeps the second set of certificates from overwriting the first in the same folder.
  ASSERT_TRUE(MakeTestCertificates(scratch_.Path(), "other-", other));
  THttpsTestServer impostor(other);
  ASSERT_TRUE(impostor.Start());
  impostor.Serve("/content", {200, "", "secret", true, false});
  const THttpReply reply = HttpGet(impostor.Url("/content"), options_);
  EXPECT_EQ(reply.Result, TNetResult::TlsFailed) << reply.Message;
  EXPECT_TRUE(reply.Body.empty());
  // The handshake fails before the request is sent, so the impostor never sees the path or its
  // query.
  EXPECT_TRUE(impostor.Requests().empty());
}

TEST_F(HttpRequestTest, RefusesAnAddressThatIsNotHttps) {
  const THttpReply reply =
      HttpGet("http://127.0.0.1:" + std::to_string(server_->Port()) + "/content", options_);
  EXPECT_EQ(reply.Result, TNetResult::Failed);
  // The address is refused by its scheme, before the server gets any request.
  EXPECT_TRUE(server_->Requests().empty());
}

TEST_F(HttpRequestTest, FollowsARedirectToHttpsOnly) {
  const THttpReply followed = HttpGet(server_->Url("/to-https"), options_);
  EXPECT_EQ(followed.Result, TNetResult::Ok) << followed.Message;
  EXPECT_EQ(followed.Body, content_);
  // One request for the redirect and one for its target.
  ASSERT_EQ(server_->Requests().size(), 2u);

  const THttpReply refused = HttpGet(server_->Url("/to-http"), options_);
  EXPECT_EQ(refused.Result, TNetResult::InsecureRedirect) << refused.Message;
  // Only /to-http itself was added, 2 + 1 = 3; the plain address it points to was not asked.
  EXPECT_EQ(server_->Requests().size(), 3u);
}

TEST_F(HttpRequestTest, AStalledTransferEndsAtTheStallLimit) {
  const THttpReply reply = HttpGet(server_->Url("/stall"), options_);
  EXPECT_EQ(reply.Result, TNetResult::TimedOut) << reply.Message;
}

TEST_F(HttpRequestTest, AReplyOverTheSizeCapIsRefused) {
  // An announced length can be refused from the header, an unannounced one only by counting the
  // bytes as they arrive.
  for (const char* path : {"/huge", "/huge-unannounced"}) {
    const THttpReply reply = HttpGet(server_->Url(path), options_);
    EXPECT_EQ(reply.Result, TNetResult::TooLarge) << path << ": " << reply.Message;
    // Part of the body may remain in the reply, but no more than the cap.
    EXPECT_LE(reply.Body.size(), Cap) << path;
  }
}

TEST_F(HttpRequestTest, AnErrorStatusIsAFailureWithItsBody) {
  const THttpReply reply = HttpGet(server_->Url("/error"), options_);
  EXPECT_EQ(reply.Result, TNetResult::HttpError);
  EXPECT_EQ(reply.Status, 500);
  EXPECT_EQ(reply.Body, "broken");
  EXPECT_NE(reply.Message.find("500"), std::string::npos);
}

TEST_F(HttpRequestTest, ARefusedConnectionIsReported) {
  // The address is taken while the server still runs; stopping it then leaves a port where nobody
  // listens.
  const std::string url = server_->Url("/content");
  server_->Stop();
  const THttpReply reply = HttpGet(url, options_);
  EXPECT_EQ(reply.Result, TNetResult::ConnectFailed) << reply.Message;
}

// A listener on 127.0.0.1 that never accepts: connecting succeeds, the handshake never ends.
class TSilentListener {
 public:
  TSilentListener() {
    // The zeroed address has port 0, which lets the system choose a free port; getsockname then
    // reads it back. If any step fails, port_ stays 0 and the test stops on that.
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (fd_ >= 0 && bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        listen(fd_, 4) == 0 && getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) == 0)
      port_ = ntohs(address.sin_port);
  }
  ~TSilentListener() {
    if (fd_ >= 0) close(fd_);
  }
  // A copy would close the same descriptor twice.
  TSilentListener(const TSilentListener&) = delete;
  TSilentListener& operator=(const TSilentListener&) = delete;
  int Port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

TEST_F(HttpRequestTest, AHandshakeThatNeverEndsTimesOutWhileConnecting) {
  TSilentListener silent;
  ASSERT_NE(silent.Port(), 0);
  // The system completes the TCP connection from the listen queue, so only the TLS handshake
  // hangs. With the stall limit at 60 seconds, the quick end has to come from the connect limit.
  options_.ConnectTimeoutSeconds = 1;
  options_.StallTimeoutSeconds = 60;
  const THttpReply reply =
      HttpGet("https://127.0.0.1:" + std::to_string(silent.Port()) + "/content", options_);
  EXPECT_EQ(reply.Result, TNetResult::TimedOut) << reply.Message;
}

// A job on its own thread, cancelled from this one while the server stalls.
TEST_F(HttpRequestTest, CancellingEndsARequestRunningOnAJob) {
  // The flag is written here and read on the job's thread, so it is atomic. It and the promise are
  // declared before the job, which uses them by reference, and so outlive it.
  std::atomic<bool> cancel{false};
  options_.Cancel = &cancel;
  // Long enough that only the cancelling can end the request in time.
  options_.StallTimeoutSeconds = 60;
  std::promise<THttpReply> done;
  TNetJob job([&] { return HttpGet(server_->Url("/stall"), options_); },
              [&](THttpReply reply) { done.set_value(std::move(reply)); });
  // Gives the request time to reach the stalled reply, so that a running transfer is cancelled.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  cancel = true;
  job.Wait();
  const THttpReply reply = done.get_future().get();
  EXPECT_EQ(reply.Result, TNetResult::Cancelled) << reply.Message;
}

TEST_F(HttpRequestTest, MessagesNeverCarryTheQuery) {
  const std::string query = "?key=SECRET-KEY&q=x";
  // The four paths fail for different reasons: a refused redirect, a timeout, an error status and
  // the size cap. Each kind of message must leave the query out.
  for (const char* path : {"/to-http", "/stall", "/error", "/huge"}) {
    const THttpReply reply = HttpGet(server_->Url(path) + query, options_);
    EXPECT_FALSE(reply.Ok()) << path;
    EXPECT_FALSE(reply.Message.empty()) << path;
    EXPECT_EQ(reply.Message.find("SECRET"), std::string::npos) << path << ": " << reply.Message;
  }
  EXPECT_EQ(UrlWithoutQuery("https://h/p?key=1#f"), "https://h/p");
  // The cut comes at the first ? or #, whichever is earlier; here the ? belongs to the fragment.
  EXPECT_EQ(UrlWithoutQuery("https://h/p#f?key=1"), "https://h/p");
}

TEST_F(HttpRequestTest, PostSendsTheBodyAndTheFormParts) {
  const THttpReply plain =
      HttpPost(server_->Url("/upload"), "a=1&b=%20", "application/x-www-form-urlencoded", options_);
  EXPECT_EQ(plain.Result, TNetResult::Ok) << plain.Message;
  EXPECT_EQ(plain.Body, "ok");

  // The explicit length of 8 keeps the zero byte and the byte after it; without it the string
  // would end after "binary".
  const std::string file = std::string("binary\0\xFF", 8);
  const THttpReply form =
      HttpPostForm(server_->Url("/upload"),
                   {{"user", "jana", "", ""}, {"diary", file, "deník.txt", "text/plain"}}, options_);
  EXPECT_EQ(form.Result, TNetResult::Ok) << form.Message;

  const auto requests = server_->Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].Method, "POST");
  // The body goes out exactly as given; the %20 is not encoded a second time.
  EXPECT_EQ(requests[0].Body, "a=1&b=%20");
  EXPECT_NE(requests[0].Head.find("Content-Type: application/x-www-form-urlencoded"), std::string::npos);
  EXPECT_EQ(requests[1].Method, "POST");
  EXPECT_NE(requests[1].Head.find("multipart/form-data"), std::string::npos);
  // The blank line comes straight after the name, so a part without a file name or type gets
  // neither in its header.
  EXPECT_NE(requests[1].Body.find("name=\"user\"\r\n\r\njana\r\n"), std::string::npos);
  EXPECT_NE(requests[1].Body.find("filename=\"deník.txt\""), std::string::npos);
  EXPECT_NE(requests[1].Body.find(file), std::string::npos);
}

TEST_F(HttpRequestTest, ADownloadReplacesTheFileWhole) {
  const AnsiString target = scratch_ / "list.txt";
  WriteNative(target, "old");
  const THttpReply reply = HttpDownload(server_->Url("/content"), target, options_);
  EXPECT_EQ(reply.Result, TNetResult::Ok) << reply.Message;
  // The contents went to the file, so the reply carries none.
  EXPECT_TRUE(reply.Body.empty());
  EXPECT_EQ(ReadNative(target), content_);
}

TEST_F(HttpRequestTest, AFailedDownloadLeavesTheOldFileAndNoPartialOne) {
  const AnsiString target = scratch_ / "list.txt";
  // The folder already holds the certificates; the 1 stands for list.txt, which is written on the
  // next line.
  const auto before = FilesIn(scratch_.Path()).size() + 1;
  WriteNative(target, "old");
  // /missing has no registered reply. The other paths fail before, during or after the transfer of
  // a body.
  for (const char* path : {"/error", "/stall", "/huge", "/huge-unannounced", "/to-http", "/missing"}) {
    const THttpReply reply = HttpDownload(server_->Url(path), target, options_);
    EXPECT_FALSE(reply.Ok()) << path;
    EXPECT_EQ(ReadNative(target), "old") << path;
    // One name more would be a partial file left behind.
    EXPECT_EQ(FilesIn(scratch_.Path()).size(), before) << path;
  }
}

}  // namespace
