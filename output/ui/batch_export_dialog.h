#pragma once
// "Převod tras do obrázků": a list of route files turned into pictures by the image export,
// each file on the maps it was planned on, with a catalogue of its own scanned once.

#include <QDialog>
#include <memory>

#include "platform/text/ansi_string.h"
#include "platform/ui/progress_bar.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class TFormStateSteps;
class TImageList;
class TImportFileList;
class TQtListView;
class TQtProgressBinding;
class TRegIniFile;
class TRouteBatch;

class TFHromadnyExport : public QDialog {
  Q_OBJECT

 public:
  explicit TFHromadnyExport(QWidget* parent = nullptr);
  ~TFHromadnyExport() override;

  // True when a batch wrote at least one picture.
  bool Execute(TImageList* icons);
  // The batch's own catalogue from the maps folder; the constructor scans the preference's.
  void ScanMaps(const AnsiString& mapsFolder);

  void ReadState(const TRegIniFile& store);
  void WriteState(TRegIniFile& store) const;
  void RegisterStateSteps(TFormStateSteps& steps);

  std::unique_ptr<TRouteBatch> Batch;  // BatchCatalogue, BatchMap and BatchRoute
  bool BatchDone = false;
  int PicturesWritten = 0;

  TImportFileList* FileList;
  QLabel* LSoubory;
  TQtListView* LVSoubory;
  QPushButton* BProchazet;
  QPushButton* BOdstranit;
  QPushButton* BOdstranitVse;
  QLabel* Label2;
  QLineEdit* EVystup;
  QPushButton* BitBtn1;
  QLabel* Label3;
  QComboBox* CPripona;
  QPushButton* BNastaveni;
  QLabel* Label1;
  QCheckBox* CBProfil;
  QCheckBox* CBMapa;
  QCheckBox* CBMapaAProfil;
  QPushButton* BOK;
  QPushButton* BStorno;
  QProgressBar* ProgressWidget;
  TProgressBar Progress;

  void BOKClick();
  void BitBtn1Click();
  void BNastaveniClick();
  // Start is enabled exactly while a picture kind is ticked, a folder is given and the list
  // has rows.
  void UpdateStart();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::unique_ptr<TQtProgressBinding> progressBinding_;
  AnsiString mapsFolder_;
};

extern TFHromadnyExport* FHromadnyExport;
