/*
 * Runs a modal Qt dialog that offers directories only, and converts between the program's path
 * form and the native one on the way in and out. Cancelling, a choice that is no directory and a
 * path that does not convert all end in the same empty text.
 */
#include "model/ui/browse_for_folder.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

#include "platform/files/native_path.h"
#include "platform/graphics/qt_string.h"
#include "platform/ui/modal.h"

AnsiString BrowseForFolder(const AnsiString& startFolder, const AnsiString& title, bool /*networkRoot*/) {
  QFileDialog dialog(QApplication::activeWindow(), ToQString(title));
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  if (!startFolder.empty()) dialog.setDirectory(QString::fromStdString(NativePath(startFolder)));
  if (ExecuteModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return AnsiString();
  const QFileInfo chosen(dialog.selectedFiles().first());
  if (!chosen.isDir()) return AnsiString();
  AnsiString folder;
  if (!TryFromNativePath(chosen.absoluteFilePath().toStdString(), folder)) return AnsiString();
  return folder;
}
