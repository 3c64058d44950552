#pragma once
// The route's XML export ("Export"): the sizes of the profile and map pictures and the JPEG
// quality; the export button asks for the document's name and writes the document, its two
// pictures and the photos and texts of its places.

#include <QDialog>
#include <memory>
#include <vector>

#include "platform/text/ansi_string.h"
#include "platform/ui/progress_bar.h"

class QFileDialog;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QWidget;
class TDigitsOnly;
class TFormStateSteps;
class TImageList;
class TListView;
class TMessageTexts;
class TNastaveni;
class TOblast;
class TQtProgressBinding;
class TRegIniFile;
class TStat;
class TTrasa;
struct TNazvyKonstant;

class TFExport : public QDialog {
  Q_OBJECT

 public:
  explicit TFExport(QWidget* parent = nullptr);
  ~TFExport() override;

  // True when the whole export was written; then the done text has been shown.
  bool Execute(const AnsiString& name, TTrasa* route, TOblast* region, TStat* catalogue, TImageList* icons,
               const TListView* statisticsView, const TNazvyKonstant* names);
  // The document and its companions; false, with Failed filled, when any could not be written.
  bool WriteXml(const AnsiString& fileName);

  TTrasa* Route = nullptr;
  TOblast* Region = nullptr;
  TStat* Catalogue = nullptr;
  TImageList* Icons = nullptr;
  const TListView* StatisticsView = nullptr;
  const TNazvyKonstant* Names = nullptr;
  // The preferences the pictures are drawn with; the program's own when not set.
  const TNastaveni* Preferences = nullptr;
  bool Result = false;
  std::vector<AnsiString> Failed;
  AnsiString SaveFolder;  // "AdresarUlozeni"

  void ReadState(const TRegIniFile& store);
  void WriteState(TRegIniFile& store) const;
  void RegisterStateSteps(TFormStateSteps& steps);

  QWidget* PXml;
  QSpinBox* SESirkaProfilu;
  QSpinBox* SEVyskaProfilu;
  QSpinBox* SESirkaMapy;
  QSpinBox* SEVyskaMapy;
  QSpinBox* SEKomprese;
  QWidget* PTlacitka;
  QPushButton* BExport;
  QPushButton* BStorno;
  QWidget* PDolni;
  QProgressBar* ProgressWidget;
  TProgressBar Progress;
  QFileDialog* SDXml;
  TMessageTexts* Messages;
  TDigitsOnly* SESirkaProfiluKeyPress;

  void BExportClick();
  void BStornoClick();

 private:
  // The first size field that is empty, named by its caption; empty when all are filled.
  AnsiString EmptySizeField() const;
  std::unique_ptr<TQtProgressBinding> progressBinding_;
};

extern TFExport* FExport;
