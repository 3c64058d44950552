/*
 * Accepts TLS connections and answers one request on each, then closes it. Start makes the
 * context, then the socket, then the thread; Stop joins the thread before it releases the other
 * two, so Loop and Handle use them without a lock. The replies and the request log are shared with
 * the test's thread and are touched only under mutex_. The atomic stop_ ends the loops, which poll
 * in 50 ms steps to notice it.
 */
#include "tests/support/https_test_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>

#include "tests/support/loopback_listener.h"

namespace {

// Limits each single receive or send on a socket, not a whole request; a stalled reply is held for
// up to twice this.
constexpr int ClientTimeoutSeconds = 5;
// Bounds head and body separately; a body announced as longer is read and kept only up to this
// size.
constexpr size_t MaxRequestBytes = 1 << 20;

const char* ReasonOf(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 301:
      return "Moved Permanently";
    case 302:
      return "Found";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    default:
      return "Status";
  }
}

// SSL_write takes an int length, so the bytes go out in pieces of at most 64 KiB: 150000 bytes as
// 65536, 65536 and 18928. A send that times out ends it with false.
bool WriteAll(SSL* ssl, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const int chunk = static_cast<int>(std::min<size_t>(bytes.size() - done, 1 << 16));
    const int n = SSL_write(ssl, bytes.data() + done, chunk);
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

size_t ContentLengthOf(const std::string& head) {
  std::string lower = head;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  // Header names ignore case, hence the lowered copy. The leading line break keeps a name such as
  // X-Content-Length from matching; the 17 below is the length of the searched text, and strtoul
  // skips the blanks after it.
  const size_t at = lower.find("\r\ncontent-length:");
  return at == std::string::npos ? 0 : std::strtoul(lower.c_str() + at + 17, nullptr, 10);
}

// Reads one request; false when the client sent none in time.
bool ReadRequest(SSL* ssl, TTestRequest& request) {
  std::string data;
  char buffer[16384];
  size_t headEnd;
  // The whole buffer is searched again after each read, because the blank line may be split
  // between two reads.
  while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
    const int n = SSL_read(ssl, buffer, sizeof buffer);
    if (n <= 0 || data.size() > MaxRequestBytes) return false;
    data.append(buffer, static_cast<size_t>(n));
  }
  const std::string head = data.substr(0, headEnd);
  const size_t length = std::min(ContentLengthOf(head), MaxRequestBytes);
  // Part of the body may have come with the head, so the total is compared: a 200-byte head and
  // 50-byte body need 254 bytes.
  while (data.size() < headEnd + 4 + length) {
    const int n = SSL_read(ssl, buffer, sizeof buffer);
    if (n <= 0) return false;
    data.append(buffer, static_cast<size_t>(n));
  }
  const size_t lineEnd = head.find("\r\n");
  const std::string line = head.substr(0, lineEnd);
  const size_t space1 = line.find(' ');
  // For "GET /a?x=1 HTTP/1.1" the spaces are at 3 and 10, so the target is the 6 characters from
  // position 4.
  const size_t space2 = line.find(' ', space1 + 1);
  request.Method = line.substr(0, space1);
  request.Target = line.substr(space1 + 1, space2 - space1 - 1);
  request.Head = lineEnd == std::string::npos ? std::string() : head.substr(lineEnd + 2);
  request.Body = data.substr(headEnd + 4, length);
  return true;
}

}  // namespace

THttpsTestServer::THttpsTestServer(const TTestCertificates& certificates) : certificates_(certificates) {}

THttpsTestServer::~THttpsTestServer() { Stop(); }

// Call Stop before starting again: assigning to a thread that is still joinable ends the program.
// After a failure, what was already made stays until Stop or the destructor.
bool THttpsTestServer::Start() {
  context_ = NewServerTlsContext(certificates_);
  if (context_ == nullptr) return false;
  listener_ = ListenOnLoopback(port_);
  if (listener_ < 0) return false;
  stop_ = false;
  thread_ = std::thread([this] { Loop(); });
  return true;
}

// Can be called repeatedly or without a Start, as each member is checked and reset. The join may
// wait for the connection in progress.
void THttpsTestServer::Stop() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  if (listener_ >= 0) close(listener_);
  listener_ = -1;
  if (context_ != nullptr) SSL_CTX_free(context_);
  context_ = nullptr;
}

// Meaningful only after Start, which sets the port.
std::string THttpsTestServer::Url(const std::string& path) const {
  return "https://127.0.0.1:" + std::to_string(port_) + path;
}

void THttpsTestServer::Serve(const std::string& path, TTestReply reply) {
  std::lock_guard<std::mutex> lock(mutex_);
  replies_[path] = std::move(reply);
}

void THttpsTestServer::ServeInTurn(const std::string& path, std::vector<TTestReply> replies) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::deque<TTestReply>& queue = repliesInTurn_[path];
  for (TTestReply& reply : replies) queue.push_back(std::move(reply));
}

std::vector<TTestRequest> THttpsTestServer::Requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

void THttpsTestServer::Loop() {
  while (!stop_) {
    pollfd waiting{listener_, POLLIN, 0};
    // accept alone would block until a client came, and Stop would hang in join.
    if (poll(&waiting, 1, 50) <= 0) continue;
    const int fd = accept(listener_, nullptr, nullptr);
    if (fd < 0) continue;
    // One thread serves everyone, so a silent client would otherwise hold up the rest and Stop.
    timeval limit{ClientTimeoutSeconds, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    Handle(fd);
    // SSL_set_fd leaves the socket with the caller, so SSL_free in Handle does not close it.
    close(fd);
  }
}

void THttpsTestServer::Handle(int fd) {
  SSL* ssl = SSL_new(context_);
  SSL_set_fd(ssl, fd);
  TTestRequest request;
  if (SSL_accept(ssl) == 1 && ReadRequest(ssl, request)) {
    TTestReply reply;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Logged before the reply is sent, so a client that has its answer finds its request in
      // Requests(). The lock ends before any writing, and a slow client does not block the test.
      requests_.push_back(request);
      const std::string path = request.Target.substr(0, request.Target.find('?'));
      const auto inTurn = repliesInTurn_.find(path);
      const auto found = replies_.find(path);
      if (inTurn != repliesInTurn_.end() && !inTurn->second.empty()) {
        // A reply given in turn is moved out and used once; one from Serve is copied, as later
        // requests need it too.
        reply = std::move(inTurn->second.front());
        inTurn->second.pop_front();
      } else if (found != replies_.end()) {
        reply = found->second;
      } else {
        reply.Status = 404;
        reply.Body = "not found";
      }
    }
    std::string head = "HTTP/1.1 " + std::to_string(reply.Status) + " " + ReasonOf(reply.Status) + "\r\n" +
                       reply.Headers + "Connection: close\r\n";
    // A stall announces a body it never sends.
    if (reply.Stall)
      head += "Content-Length: 1000\r\n";
    else if (reply.SendLength)
      head += "Content-Length: " + std::to_string(reply.Body.size()) + "\r\n";
    head += "\r\n";
    if (reply.Stall) {
      if (WriteAll(ssl, head)) WaitForClientToLeave(fd);
    } else if (WriteAll(ssl, head + reply.Body)) {
      // Sends the TLS close notice, by which a client tells the end of a body without a length
      // from a broken connection.
      SSL_shutdown(ssl);
    }
  }
  SSL_free(ssl);
}

void THttpsTestServer::WaitForClientToLeave(int fd) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(ClientTimeoutSeconds * 2);
  while (!stop_ && std::chrono::steady_clock::now() < until) {
    pollfd client{fd, POLLIN, 0};
    // Readable means closed or more data sent; either ends the wait.
    if (poll(&client, 1, 50) > 0) return;
  }
}
