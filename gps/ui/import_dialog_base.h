#pragma once
// What the three batch import dialogs have in common: the region, the caller's list view and
// name tables of one showing, the result, the file list with its handlers, and the message of
// a file that ended a run.

#include <QDialog>
#include <optional>

#include "gps/batch_import.h"

class QPushButton;
class TImportFileList;
class TListView;
class TMessageTexts;
class TOblast;
class TQtListView;
struct TNazvyKonstant;

class TImportDialog : public QDialog {
  Q_OBJECT

 public:
  // section names the form and its language section; filter as the file list takes it.
  TImportDialog(QWidget* parent, const char* section, const char* caption, const char* column,
                const AnsiString& filter);
  ~TImportDialog() override;

  TOblast* Region = nullptr;
  TListView* ElementList = nullptr;  // the caller's list of the imported kind; may be null
  const TNazvyKonstant* Names = nullptr;
  bool Result = false;
  TMessageTexts* Messages;

  void BProchazetClick();
  void LVSouboryInsert();
  void LVSouborySelectItem();
  void BOdstranitClick();
  void BOdstranitVseClick();
  void BStornoClick();

  TImportFileList* Files;
  TQtListView* LVSoubory;
  QPushButton* BProchazet;
  QPushButton* BOdstranit;
  QPushButton* BOdstranitVse;
  QPushButton* BOK;
  QPushButton* BStorno;

 protected:
  // The first step of Execute: the arguments kept, the file list emptied, the result cleared.
  void Begin(TOblast* region, TListView* elementList, const TNazvyKonstant& names);
  // The last: the dialog shown modally; its result.
  bool ShowModally();
  // The end of a run: the fault, if any, told, and the dialog closed.
  void Finish(bool imported, const std::optional<TImportFault>& fault);
};
