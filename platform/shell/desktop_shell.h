#pragma once
// What the program hands to the desktop: web pages, e-mail and documents, opened by the
// user's own browser, mail program and viewer. Logic reaches the desktop only through the
// one shell set here, so tests put a recorder in its place.

#include <functional>
#include <string>
#include <vector>

#include "platform/text/ansi_string.h"

class TDesktopShell {
 public:
  virtual ~TDesktopShell() = default;
  // An https or mailto URL; false when the desktop could not open it or the URL is neither.
  virtual bool OpenUrl(const std::string& url) = 0;
  // A file of the program's own (a help page) in the desktop's viewer for its kind.
  virtual bool OpenDocument(const AnsiString& path) = 0;
};

// The shell in use, through which every address or file the desktop could not open reaches
// the failure report; until a shell is set, one that opens nothing and says so.
TDesktopShell& DesktopShell();
// Not owned; null goes back to the shell that opens nothing.
void SetDesktopShell(TDesktopShell* shell);

// Hears of what the shell in use could not open: the address, or the file's path. A desktop
// without a browser or mail program returns false and says nothing itself, so the program
// tells the user here. Empty: failures go unreported.
using TOpenFailureReport = std::function<void(const std::string& what)>;
void SetOpenFailureReport(TOpenFailureReport report);

// Only these reach the desktop: anything else could start a program or open a local file.
bool IsOpenableUrl(const std::string& url);

// "mailto:" + address with the subject as a query, its every byte outside the unreserved set
// percent-encoded, so that neither can add recipients or headers. Empty for an address that
// is no plain address (letters, digits, ".-_+" and one "@" inside).
std::string MailtoUrl(const AnsiString& address, const AnsiString& subject = {});

// Keeps what it was asked to open, and opens nothing.
class TRecordingShell : public TDesktopShell {
 public:
  bool OpenUrl(const std::string& url) override;
  bool OpenDocument(const AnsiString& path) override;

  std::vector<std::string> Urls;
  std::vector<AnsiString> Documents;
  // As a desktop with nothing to open them with: nothing is kept, and every call fails.
  bool Refuses = false;
};

// Puts a recorder in place for one scope, as tests do.
class TScopedRecordingShell {
 public:
  TScopedRecordingShell() { SetDesktopShell(&recorder_); }
  ~TScopedRecordingShell() { SetDesktopShell(nullptr); }
  TScopedRecordingShell(const TScopedRecordingShell&) = delete;
  TScopedRecordingShell& operator=(const TScopedRecordingShell&) = delete;

  TRecordingShell& operator*() { return recorder_; }
  TRecordingShell* operator->() { return &recorder_; }

 private:
  TRecordingShell recorder_;
};
