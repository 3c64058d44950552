#pragma once
// The desktop shell of the running program: QDesktopServices.

#include "platform/shell/desktop_shell.h"

class TQtDesktopShell : public TDesktopShell {
 public:
  bool OpenUrl(const std::string& url) override;
  bool OpenDocument(const AnsiString& path) override;
};
