#include "regions/ui/url_opener.h"

#include <utility>

#include "platform/shell/desktop_shell.h"

namespace {
TUrlOpener& Opener() {
  static TUrlOpener opener;
  return opener;
}
}  // namespace

void SetUrlOpener(TUrlOpener opener) { Opener() = std::move(opener); }

void OpenUrl(const std::string& url) {
  if (Opener()) {
    Opener()(url);
    return;
  }
  // The program's desktop shell, which lets only https and mailto addresses through.
  DesktopShell().OpenUrl(url);
}
