/*
 * Runs a small SMTP dialogue on a background thread and keeps the messages it accepts. Start opens
 * the TLS context and the listener and launches Loop, which accepts one client at a time and gives
 * it to Handle; Handle reads commands through a TChannel, leaves AUTH to Login and stores a
 * message once its DATA is complete. The test's thread and the server's share the login, the
 * refused addresses, the messages and the connection count, all under mutex_. Stop joins the
 * thread before it releases what the thread uses.
 */
#include "tests/support/smtp_test_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "tests/support/loopback_listener.h"

namespace {

// Limits each single receive or send, not the whole session.
constexpr int ClientTimeoutSeconds = 5;
constexpr size_t MaxLineBytes = 1 << 16;
constexpr size_t MaxMessageBytes = 16 << 20;

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

std::string Base64Decoded(const std::string& text) {
  // The decoder writes 3 bytes for every 4 characters, so the text's own length is room enough.
  // "AGEAYg==" decodes to 6 bytes, and its two "=" take that down to the real 4. Text that is not
  // Base64 gives an empty string.
  std::string out(text.size(), '\0');
  const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (n < 0) return {};
  out.resize(static_cast<size_t>(n));
  // The block decoder counts the padding as bytes.
  for (size_t i = text.size(); i > 0 && text[i - 1] == '='; --i) out.pop_back();
  return out;
}

// The address between the angle brackets of "MAIL FROM:<a>" or "RCPT TO:<a>".
std::string PathOf(const std::string& command) {
  // Without "<" the second search starts at npos and finds nothing either, so the result is empty,
  // as it is for "<>". Parameters after ">" are ignored.
  const size_t open = command.find('<');
  const size_t close = command.find('>', open);
  return open == std::string::npos || close == std::string::npos ? std::string()
                                                                  : command.substr(open + 1, close - open - 1);
}

}  // namespace

// A connection, plain until TLS starts on it.
struct TSmtpTestServer::TChannel {
  // Borrowed: Loop closes it after Handle has returned, by when the destructor has freed Ssl.
  int Fd = -1;
  SSL* Ssl = nullptr;
  std::string Buffer;

  ~TChannel() {
    if (Ssl != nullptr) SSL_free(Ssl);
  }
  bool StartTls(ssl_ctx_st* context) {
    // Bytes that came in plain before the handshake are dropped, so they can't be read later as
    // commands sent under TLS.
    Buffer.clear();
    Ssl = SSL_new(context);
    SSL_set_fd(Ssl, Fd);
    return SSL_accept(Ssl) == 1;
  }
  bool Write(const std::string& bytes) {
    if (Ssl != nullptr) return SSL_write(Ssl, bytes.data(), static_cast<int>(bytes.size())) > 0;
    // MSG_NOSIGNAL turns a client that has gone into a failed send instead of a SIGPIPE that would
    // end the test process. A partial send counts as failure.
    return send(Fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
  }
  bool Reply(const std::string& line) { return Write(line + "\r\n"); }
  // One line without its CR LF; false when the client left or went quiet.
  bool ReadLine(std::string& line) {
    size_t end;
    while ((end = Buffer.find("\r\n")) == std::string::npos) {
      if (Buffer.size() > MaxLineBytes) return false;
      char chunk[8192];
      const ssize_t n = Ssl != nullptr ? SSL_read(Ssl, chunk, sizeof chunk) : recv(Fd, chunk, sizeof chunk, 0);
      if (n <= 0) return false;
      Buffer.append(chunk, static_cast<size_t>(n));
    }
    // What follows the line stays for the next call: "NOOP" CR LF "QUIT" CR LF yields "NOOP" and
    // leaves "QUIT" with its CR LF, so commands sent together are answered in turn.
    line = Buffer.substr(0, end);
    Buffer.erase(0, end + 2);
    return true;
  }
};

TSmtpTestServer::TSmtpTestServer(const TTestCertificates& certificates, TSmtpTestMode mode)
    : certificates_(certificates), mode_(mode) {}

TSmtpTestServer::~TSmtpTestServer() { Stop(); }

// Must not be called while the thread runs, since assigning to a joinable std::thread terminates
// the program. After a failure, Stop or the destructor releases what was opened. A restart keeps
// the earlier messages and count.
bool TSmtpTestServer::Start() {
  context_ = NewServerTlsContext(certificates_);
  if (context_ == nullptr) return false;
  listener_ = ListenOnLoopback(port_);
  if (listener_ < 0) return false;
  stop_ = false;
  thread_ = std::thread([this] { Loop(); });
  return true;
}

void TSmtpTestServer::Stop() {
  stop_ = true;
  // The thread uses the listener and the context without a lock, so both may go only after the
  // join. Repeated calls, or one without Start, do nothing more.
  if (thread_.joinable()) thread_.join();
  if (listener_ >= 0) close(listener_);
  listener_ = -1;
  if (context_ != nullptr) SSL_CTX_free(context_);
  context_ = nullptr;
}

void TSmtpTestServer::RequireLogin(const std::string& userName, const std::string& password) {
  // May be called while serving, as Handle reads the name afresh for each command. An empty name
  // means that no login is needed.
  std::lock_guard<std::mutex> lock(mutex_);
  userName_ = userName;
  password_ = password;
}

void TSmtpTestServer::RefuseRecipient(const std::string& address) {
  std::lock_guard<std::mutex> lock(mutex_);
  refused_.insert(address);
}

std::vector<TSmtpTestMessage> TSmtpTestServer::Messages() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return messages_;
}

int TSmtpTestServer::Connections() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return connections_;
}

void TSmtpTestServer::Loop() {
  while (!stop_) {
    pollfd waiting{listener_, POLLIN, 0};
    // The short wait lets the loop notice stop_ within about 50 ms when no client comes.
    if (poll(&waiting, 1, 50) <= 0) continue;
    const int fd = accept(listener_, nullptr, nullptr);
    if (fd < 0) continue;
    timeval limit{ClientTimeoutSeconds, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    int connection;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Counted before the first byte is exchanged, so a client whose TLS handshake fails counts
      // too.
      connection = ++connections_;
    }
    Handle(fd, connection);
    close(fd);
  }
}

// False means that the connection is lost. A refused login still returns true once the reply is
// sent, with user unchanged, so the client may try again.
bool TSmtpTestServer::Login(TChannel& channel, const std::string& command, std::string& user) {
  const std::string upper = Upper(command);
  std::string name;
  std::string password;
  std::string line;
  if (upper.rfind("AUTH PLAIN", 0) == 0) {
    std::string encoded = command.size() > 11 ? command.substr(11) : std::string();
    if (encoded.empty()) {
      if (!channel.Reply("334 ") || !channel.ReadLine(encoded)) return false;
    }
    const std::string plain = Base64Decoded(encoded);
    // PLAIN holds an identity, the name and the password, parted by NULs; the identity is ignored.
    // For NUL "a" NUL "b", first is 0 and second 2, which gives name "a" and password "b".
    const size_t first = plain.find('\0');
    const size_t second = plain.find('\0', first + 1);
    if (first == std::string::npos || second == std::string::npos) return channel.Reply("501 bad PLAIN");
    name = plain.substr(first + 1, second - first - 1);
    password = plain.substr(second + 1);
  } else if (upper.rfind("AUTH LOGIN", 0) == 0) {
    if (command.size() > 11) {
      name = Base64Decoded(command.substr(11));
    } else {
      if (!channel.Reply("334 VXNlcm5hbWU6") || !channel.ReadLine(line)) return false;
      name = Base64Decoded(line);
    }
    if (!channel.Reply("334 UGFzc3dvcmQ6") || !channel.ReadLine(line)) return false;
    password = Base64Decoded(line);
  } else {
    return channel.Reply("504 unknown mechanism");
  }
  bool good;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    good = name == userName_ && password == password_;
  }
  if (!good) return channel.Reply("535 authentication failed");
  user = name;
  return channel.Reply("235 accepted");
}

void TSmtpTestServer::Handle(int fd, int connection) {
  TChannel channel;
  channel.Fd = fd;
  if (mode_ == TSmtpTestMode::ImplicitTls && !channel.StartTls(context_)) return;
  if (!channel.Reply("220 127.0.0.1 test sink")) return;
  std::string user;
  TSmtpTestMessage message;
  bool inMail = false;
  std::string command;
  while (!stop_ && channel.ReadLine(command)) {
    const std::string upper = Upper(command);
    std::string needed;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      needed = userName_;
    }
    const bool tls = channel.Ssl != nullptr;
    bool ok = true;
    if (upper.rfind("EHLO", 0) == 0) {
      std::string reply = "250-127.0.0.1\r\n";
      if (mode_ == TSmtpTestMode::StartTls && !tls) reply += "250-STARTTLS\r\n";
      // In StartTls mode the login is offered only after the handshake, so the client has to send
      // EHLO again to see it.
      if (!needed.empty() && (tls || mode_ == TSmtpTestMode::Plain)) reply += "250-AUTH PLAIN LOGIN\r\n";
      ok = channel.Write(reply + "250 8BITMIME\r\n");
    } else if (upper.rfind("HELO", 0) == 0) {
      ok = channel.Reply("250 127.0.0.1");
    } else if (upper == "STARTTLS" && mode_ == TSmtpTestMode::StartTls && !tls) {
      ok = channel.Reply("220 go ahead") && channel.StartTls(context_);
    } else if (upper.rfind("AUTH ", 0) == 0) {
      ok = Login(channel, command, user);
    } else if (upper.rfind("MAIL FROM:", 0) == 0) {
      if (!needed.empty() && user.empty()) {
        ok = channel.Reply("530 authentication required");
      } else {
        message = TSmtpTestMessage();
        message.From = PathOf(command);
        inMail = true;
        ok = channel.Reply("250 ok");
      }
    } else if (upper.rfind("RCPT TO:", 0) == 0 && inMail) {
      const std::string to = PathOf(command);
      bool refused;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        refused = refused_.count(to) > 0;
      }
      // A refused address is left out but the message goes on; if all are refused, DATA gets 503.
      if (!refused) message.To.push_back(to);
      ok = channel.Reply(refused ? "550 no such mailbox" : "250 ok");
    } else if (upper == "DATA" && inMail && !message.To.empty()) {
      if (!channel.Reply("354 end with .")) break;
      std::string line;
      bool ended = false;
      while (channel.ReadLine(line)) {
        if (line == ".") {
          ended = true;
          break;
        }
        // Undoes dot-stuffing: ".." becomes "." and is kept as text, since the end was tested
        // before.
        if (!line.empty() && line[0] == '.') line.erase(0, 1);
        message.Data += line + "\r\n";
        if (message.Data.size() > MaxMessageBytes) break;
      }
      // A message cut short or too large is not recorded, and the connection is dropped.
      if (!ended) break;
      message.Connection = connection;
      message.OverTls = tls;
      message.LoggedInAs = user;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        // Stored before the reply, so a client that has read "250 queued" will find its message in
        // Messages().
        messages_.push_back(message);
      }
      inMail = false;
      ok = channel.Reply("250 queued");
    } else if (upper == "RSET") {
      // Drops the open message but keeps the login.
      inMail = false;
      ok = channel.Reply("250 ok");
    } else if (upper == "NOOP") {
      ok = channel.Reply("250 ok");
    } else if (upper == "QUIT") {
      channel.Reply("221 bye");
      break;
    } else {
      ok = channel.Reply("503 bad sequence");
    }
    if (!ok) break;
  }
  if (channel.Ssl != nullptr) SSL_shutdown(channel.Ssl);
}
