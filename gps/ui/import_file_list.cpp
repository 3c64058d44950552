/*
 * Keeps the paths to import as rows of a list view and derives the button states from those rows.
 * Paths enter through Browse and AddFiles, leave through the remove methods, and are read back by
 * Files() when a run starts. Each change of rows or selection must be followed by the matching
 * state update, since the buttons are not recomputed on their own.
 */
#include "gps/ui/import_file_list.h"

#include <QDialog>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/files/path_names.h"
#include "platform/graphics/qt_string.h"
#include "platform/text/encoding.h"
#include "platform/ui/list_view.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_list_view.h"
#include "preferences/ui/dialog_components.h"

QStringList ImportNameFilters(const AnsiString& filter) {
  QStringList filters;
  const QStringList parts = ToQString(filter).split('|');
  // Parts are taken in pairs; a last description without masks is dropped.
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i];
    const int open = description.indexOf(" (");
    // The description loses its own mask list, as the masks are appended again below: "GoogleEarth
    // (*.kml;*.kmz)|*.kml;*.kmz" becomes "GoogleEarth (*.kml *.kmz)".
    if (open >= 0) description.truncate(open);
    filters << description + " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
  }
  return filters;
}

TImportFileList::TImportFileList(QDialog& dialog, const char* column, const AnsiString& filter)
    : QObject(&dialog),
      LVSoubory(Named(new TQtListView(&dialog), "LVSoubory")),
      BProchazet(Named(new QPushButton(Utf8Text("&Prochazet..."), &dialog), "BProchazet")),
      BOdstranit(Named(new QPushButton(Utf8Text("&Odstranit"), &dialog), "BOdstranit")),
      BOdstranitVse(Named(new QPushButton(Utf8Text("Odstranit &vše"), &dialog), "BOdstranitVse")),
      BOK(Named(new QPushButton(Utf8Text("&Start"), &dialog), "BOK")),
      BStorno(Named(new QPushButton(Utf8Text("S&torno"), &dialog), "BStorno")),
      dialog_(dialog),
      filters_(ImportNameFilters(filter)) {
  BProchazet->setDefault(true);
  LVSoubory->List().AddColumn(Utf8ToAnsi(column), 400);
  LVSoubory->List().SetMultiSelect(true);
  LVSoubory->header()->hide();
  LVSoubory->List().OnSelectItem = [this](TListItem*, bool) { SelectionChanged(); };
  // Removing and cancelling are wired here; Browse and Start are left for the owning dialog to
  // connect.
  connect(BOdstranit, &QPushButton::clicked, this, &TImportFileList::RemoveSelected);
  connect(BOdstranitVse, &QPushButton::clicked, this, &TImportFileList::RemoveAll);
  connect(BStorno, &QPushButton::clicked, &dialog, &QDialog::reject);
}

void TImportFileList::TakeKeysOn(QWidget& widget) {
  // eventFilter compares with this pointer, so only the widget given last has its keys handled.
  keys_ = &widget;
  widget.installEventFilter(this);
}

QBoxLayout* TImportFileList::FileLayout() {
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(BProchazet);
  buttons->addWidget(BOdstranit);
  buttons->addWidget(BOdstranitVse);
  buttons->addStretch(1);
  auto* files = new QHBoxLayout;
  files->addWidget(LVSoubory, 1);
  files->addLayout(buttons);
  return files;
}

QBoxLayout* TImportFileList::ButtonLayout() {
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(BOK);
  buttons->addWidget(BStorno);
  return buttons;
}

void TImportFileList::Clear() {
  LVSoubory->List().Clear();
  BOdstranit->setEnabled(false);
  BOdstranitVse->setEnabled(false);
  BOK->setEnabled(false);
}

void TImportFileList::Browse() {
  QFileDialog dialog(&dialog_, Utf8Text("Otevřít"), ToQString(OpenFolder));
  dialog.setObjectName("OD");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setNameFilters(filters_);
  dialog.setFileMode(QFileDialog::ExistingFiles);
  // Cancelling leaves both the rows and OpenFolder as they were.
  if (ExecuteModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  TStringList chosen;
  for (const QString& file : dialog.selectedFiles()) chosen.Add(FromQString(file));
  // The folder of the first chosen file is where the next Browse opens.
  OpenFolder = ExtractFilePath(chosen[0]);
  AddFiles(chosen);
}

void TImportFileList::AddFiles(const TStringList& files) {
  for (int i = 0; i < files.Count(); ++i) {
    // Rows are appended without comparing paths, so a file chosen twice is listed twice.
    LVSoubory->List().Add()->Caption = files[i];
    Inserted();
  }
}

void TImportFileList::Inserted() {
  BOdstranitVse->setEnabled(true);
  BOK->setEnabled(true);
}

void TImportFileList::SelectionChanged() { BOdstranit->setEnabled(LVSoubory->List().SelCount() > 0); }

void TImportFileList::RemoveSelected() {
  TListView& list = LVSoubory->List();
  // Runs from the end because a deletion shifts the rows after it: with rows 1 and 2 selected, 2
  // goes first and 1 keeps its index.
  for (int i = list.Count() - 1; i >= 0; --i)
    if (list.Item(i)->Selected()) list.Delete(i);
  BOdstranit->setEnabled(false);
  RowsChanged();
}

void TImportFileList::RemoveAll() {
  LVSoubory->List().Clear();
  BOdstranit->setEnabled(false);
  RowsChanged();
}

// Called after removals, where the list may or may not have become empty; Inserted needs no count
// because a row has just been added.
void TImportFileList::RowsChanged() {
  const bool rows = LVSoubory->List().Count() > 0;
  BOdstranitVse->setEnabled(rows);
  BOK->setEnabled(rows);
}

TStringList TImportFileList::Files() const {
  TStringList files;
  for (int i = 0; i < LVSoubory->List().Count(); ++i) files.Add(LVSoubory->List().Item(i)->Caption);
  return files;
}

bool TImportFileList::eventFilter(QObject* watched, QEvent* event) {
  // Returning false passes the event on, so other widgets and other events behave as usual.
  if (watched != keys_ || event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key == Qt::Key_Insert) {
    Browse();
    return true;
  }
  // The enabled button stands for "something is selected"; otherwise Delete goes on to the widget
  // itself.
  if (key == Qt::Key_Delete && BOdstranit->isEnabled()) {
    RemoveSelected();
    return true;
  }
  return false;
}
