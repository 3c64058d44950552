/*
 * Hands documents, and the addresses that IsOpenableUrl accepts, to Qt's desktop services.
 */
#include "platform/shell/qt_desktop_shell.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/files/native_path.h"

bool TQtDesktopShell::OpenUrl(const std::string& url) {
  if (!IsOpenableUrl(url)) return false;
  // Only ASCII is left after the check, so Latin-1 keeps each byte.
  return QDesktopServices::openUrl(QUrl(QString::fromLatin1(url), QUrl::StrictMode));
}

bool TQtDesktopShell::OpenDocument(const AnsiString& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(NativePath(path))));
}
