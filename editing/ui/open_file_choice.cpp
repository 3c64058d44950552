/*
 * Runs Qt's file dialog modally and converts the choice to the program's string type, giving the
 * caller the file and writing its folder back only after a real choice.
 */
#include "editing/ui/open_file_choice.h"

#include <QFileDialog>

#include "platform/files/path_names.h"
#include "platform/graphics/qt_string.h"
#include "platform/ui/modal.h"

AnsiString ChooseOpenFile(QWidget* parent, const char* filter, AnsiString& folder) {
  QFileDialog dialog(parent, QString::fromUtf8("Otevřít"), ToQString(folder), QString::fromUtf8(filter));
  dialog.setObjectName("OD");
  dialog.setFileMode(QFileDialog::ExistingFile);
  // Leaving here, before folder is assigned, keeps the caller's folder; an accepted dialog with no
  // selection is treated like a cancelled one.
  if (ExecuteModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const AnsiString chosen = FromQString(dialog.selectedFiles().first());
  folder = ExtractFilePath(chosen);
  return chosen;
}
