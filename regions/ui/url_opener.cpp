#include "regions/ui/url_opener.h"

#include <QDesktopServices>
#include <QUrl>
#include <utility>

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
  QDesktopServices::openUrl(QUrl::fromEncoded(QByteArray::fromStdString(url), QUrl::StrictMode));
}
