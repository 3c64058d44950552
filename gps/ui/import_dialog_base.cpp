/*
 * Carries one showing of an import dialog from arguments to result. Begin stores the arguments and
 * resets the list and Result, ShowModally returns Result once the dialog has closed, and Finish
 * sets it on the way out. Leaving through Storno skips Finish, so the false set by Begin stands.
 */
#include "gps/ui/import_dialog_base.h"

#include <QPushButton>

#include "gps/ui/import_dialog_support.h"
#include "gps/ui/import_file_list.h"
#include "language/message_texts.h"
#include "platform/ui/list_view.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_list_view.h"
#include "preferences/ui/dialog_components.h"

// Files is declared before the widget pointers, so it exists when they are copied from it.
TImportDialog::TImportDialog(QWidget* parent, const char* section, const char* caption, const char* column,
                             const AnsiString& filter)
    : QDialog(parent),
      Messages(new TMessageTexts(section, this)),
      Files(new TImportFileList(*this, column, filter)),
      LVSoubory(Files->LVSoubory),
      BProchazet(Files->BProchazet),
      BOdstranit(Files->BOdstranit),
      BOdstranitVse(Files->BOdstranitVse),
      BOK(Files->BOK),
      BStorno(Files->BStorno) {
  setObjectName(section);
  setWindowTitle(Utf8Text(caption));
  // Replaces the handler the file list set for itself; both end in SelectionChanged.
  LVSoubory->List().OnSelectItem = [this](TListItem*, bool) { LVSouborySelectItem(); };
  connect(BProchazet, &QPushButton::clicked, this, &TImportDialog::BProchazetClick);
}

TImportDialog::~TImportDialog() = default;

void TImportDialog::BProchazetClick() { Files->Browse(); }
void TImportDialog::LVSouboryInsert() { Files->Inserted(); }
void TImportDialog::LVSouborySelectItem() { Files->SelectionChanged(); }
void TImportDialog::BOdstranitClick() { Files->RemoveSelected(); }
void TImportDialog::BOdstranitVseClick() { Files->RemoveAll(); }
void TImportDialog::BStornoClick() { reject(); }

void TImportDialog::Begin(TOblast* region, TListView* elementList, const TNazvyKonstant& names) {
  Region = region;
  ElementList = elementList;
  Names = &names;
  Files->Clear();
  Result = false;
}

bool TImportDialog::ShowModally() {
  ExecuteModal(*this);
  return Result;
}

void TImportDialog::Finish(bool imported, const std::optional<TImportFault>& fault) {
  // Stored before accept() ends the modal loop, after which ShowModally reads it. A fault is shown
  // whatever imported says.
  Result = imported;
  if (fault) ShowImportFault(*Messages, *fault);
  accept();
}
