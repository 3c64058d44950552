#pragma once
// Adding several trips ("Přidání výletů"): route files, one description, weather and wind for
// a trip per file. The dialog only collects; the diary window reads its controls afterwards.

#include <QDialog>
#include <memory>

#include "platform/text/ansi_string.h"
#include "platform/text/string_list.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class TBikeBox;
class TFormStateSteps;
class TImageList;
class TImportFileList;
class TQtListView;
struct TNazvyKonstant;

class TFImportVyletu : public QDialog {
  Q_OBJECT

 public:
  explicit TFImportVyletu(QWidget* parent = nullptr);
  ~TFImportVyletu() override;

  // True when "&Start" closed it. names may be null (Czech defaults).
  bool Execute(const TNazvyKonstant* names);
  void RegisterStateSteps(TFormStateSteps& steps);
  // The rows' paths, top to bottom.
  TStringList Files() const;

  TImportFileList* FileList;  // the rows with their buttons, Start and Storno
  TImageList* Icons = nullptr;  // the weather and wind icons (not owned; the program's by default; may be null)
  AnsiString& OpenFolder;  // the file list's
  bool Result = false;

  void BProchazetClick();
  // Appends every chosen file as a row, in order, duplicates included.
  void AddFiles(const TStringList& files);
  void BOdstranitClick();
  void BOdstranitVseClick();
  void LVSouboryInsert();
  void LVSouborySelectItem();
  void BOKClick();
  void BStornoClick();
  void CKoloChange();
  void BPridatKoloClick();
  void BOdstranitKoloClick();
  void FormCreate();

  TQtListView* LVSoubory;
  QPushButton* BProchazet;
  QPushButton* BOdstranit;
  QPushButton* BOdstranitVse;
  QPlainTextEdit* MPoznamka;
  QComboBox* CPocasi;
  QComboBox* CVitr;
  QWidget* PKolo;
  QComboBox* CKolo;
  QPushButton* BPridatKolo;
  QPushButton* BOdstranitKolo;
  QPushButton* BOK;
  QPushButton* BStorno;

 private:
  std::unique_ptr<TBikeBox> bikes_;
};

extern TFImportVyletu* FImportVyletu;
