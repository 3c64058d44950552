/*
 * Creates both dialogs as children of the owner, which deletes them with itself, and sets how each
 * one picks files.
 */
#include "platform/ui/qt_file_dialogs.h"

#include <QFileDialog>

void CreateFileDialogs(QWidget& owner, QFileDialog*& open, QFileDialog*& save) {
  // The pairs hold the addresses of the caller's pointers, so open and save are set once the loop
  // ends.
  for (auto [dialog, name] : {std::pair{&open, "OD"}, std::pair{&save, "SD"}}) {
    *dialog = new QFileDialog(&owner);
    (*dialog)->setObjectName(name);
    (*dialog)->setProperty("Tag", 0);
    (*dialog)->setOption(QFileDialog::DontUseNativeDialog);
  }
  open->setAcceptMode(QFileDialog::AcceptOpen);
  open->setFileMode(QFileDialog::ExistingFile);
  save->setAcceptMode(QFileDialog::AcceptSave);
  save->setFileMode(QFileDialog::AnyFile);
  save->setOption(QFileDialog::DontConfirmOverwrite);
}
