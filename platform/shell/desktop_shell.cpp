/*
 * Passes requests to open an address or document to the shell set last, and decides which
 * addresses are fit to open. Callers get one lasting object that looks up the current shell at
 * each call, so a reference taken early also reaches a shell set later. A call that fails returns
 * false and also goes to the failure report, if there is one.
 */
#include "platform/shell/desktop_shell.h"

#include <atomic>
#include <cctype>
#include <utility>

#include "platform/net/percent_encoding.h"

namespace {

class TNoShell : public TDesktopShell {
 public:
  bool OpenUrl(const std::string&) override { return false; }
  bool OpenDocument(const AnsiString&) override { return false; }
};

TNoShell noShell;
// Null stands for noShell. Only the pointer is atomic: a shell must outlive the calls still
// running on it.
std::atomic<TDesktopShell*> current{nullptr};

// A local static is built on first use, so the report can be set even while other files' globals
// are being initialised.
TOpenFailureReport& FailureReport() {
  static TOpenFailureReport report;
  return report;
}

TDesktopShell& CurrentShell() {
  TDesktopShell* shell = current.load();
  return shell != nullptr ? *shell : noShell;
}

// Passes each call to the shell in use and reports what it could not open.
class TReportingShell : public TDesktopShell {
 public:
  bool OpenUrl(const std::string& url) override { return Reported(CurrentShell().OpenUrl(url), url); }
  bool OpenDocument(const AnsiString& path) override {
    return Reported(CurrentShell().OpenDocument(path), path);
  }

 private:
  static bool Reported(bool opened, const std::string& what) {
    if (!opened && FailureReport()) FailureReport()(what);
    return opened;
  }
};

TReportingShell reportingShell;

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

TDesktopShell& DesktopShell() { return reportingShell; }

void SetDesktopShell(TDesktopShell* shell) { current.store(shell); }

void SetOpenFailureReport(TOpenFailureReport report) { FailureReport() = std::move(report); }

bool IsOpenableUrl(const std::string& url) {
  for (unsigned char c : url) {
    if (c <= 0x20 || c >= 0x7F) return false;
  }
  // 8 and 7 are the prefix lengths, so a bare scheme is refused. The prefix must be in lower case.
  return (StartsWith(url, "https://") && url.size() > 8) || (StartsWith(url, "mailto:") && url.size() > 7);
}

std::string MailtoUrl(const AnsiString& address, const AnsiString& subject) {
  const size_t at = address.find('@');
  // Leaves exactly one "@" with text on both sides: "a@b" passes, while "@b", "a@" and "a@b@c"
  // give an empty result.
  if (address.empty() || at == 0 || at == AnsiString::npos || at + 1 == address.size() ||
      address.find('@', at + 1) != AnsiString::npos) {
    return {};
  }
  for (unsigned char c : address) {
    if (!std::isalnum(c) && c != '.' && c != '-' && c != '_' && c != '+' && c != '@') return {};
  }
  // The address holds only letters, digits and ".-_+@" here: nothing a URL would read.
  std::string url = "mailto:" + address;
  if (!subject.empty()) url += "?subject=" + PercentEncode(subject);
  return url;
}

bool TRecordingShell::OpenUrl(const std::string& url) {
  // The same address test as in the Qt shell, so a recorder does not accept what that one would
  // refuse.
  if (Refuses || !IsOpenableUrl(url)) return false;
  Urls.push_back(url);
  return true;
}

bool TRecordingShell::OpenDocument(const AnsiString& path) {
  if (Refuses) return false;
  Documents.push_back(path);
  return true;
}
