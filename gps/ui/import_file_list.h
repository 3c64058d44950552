#pragma once
// The file list the batch import dialogs share: one row per chosen path, browse, remove and
// remove all, and Start enabled while there are rows; Insert browses and Delete removes on
// the widget that takes the keys. The open dialog remembers its folder.

#include <QObject>
#include <QString>

#include "platform/text/ansi_string.h"
#include "platform/text/string_list.h"

class QBoxLayout;
class QDialog;
class QPushButton;
class QWidget;
class TQtListView;

class TImportFileList : public QObject {
  Q_OBJECT

 public:
  // filter as "description|masks|description|masks..."; column is the list's one caption.
  TImportFileList(QDialog& dialog, const char* column, const AnsiString& filter);

  TQtListView* LVSoubory;
  QPushButton* BProchazet;
  QPushButton* BOdstranit;
  QPushButton* BOdstranitVse;
  QPushButton* BOK;
  QPushButton* BStorno;
  AnsiString OpenFolder;

  // Insert and Delete on this widget.
  void TakeKeysOn(QWidget& widget);
  // The list with its buttons beside it.
  QBoxLayout* FileLayout();
  // Start and Storno.
  QBoxLayout* ButtonLayout();

  void Clear();  // no rows, the three buttons disabled
  void Browse();
  void AddFiles(const TStringList& files);
  void Inserted();
  void SelectionChanged();
  void RemoveSelected();
  void RemoveAll();
  TStringList Files() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void RowsChanged();

  QDialog& dialog_;
  QStringList filters_;
  QWidget* keys_ = nullptr;
};

// "description|masks|..." as Qt's name filters, the masks separated by blanks.
QStringList ImportNameFilters(const AnsiString& filter);
