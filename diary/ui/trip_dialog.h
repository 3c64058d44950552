#pragma once
// The trip editor ("Výlet"): a new or existing trip's date, texts, figures, weather and wind,
// and where its route comes from (none, the stored one, a saved route of an installed map or
// a route file). The group "Další údaje" is hidden but carries its values through. Nothing
// is written unless every field converts; OK then stores the trip and its route member.

#include <QDialog>
#include <functional>
#include <memory>

#include "platform/text/ansi_string.h"
#include "platform/ui/progress_bar.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class TBikeBox;
class TDenik;
class TFormStateSteps;
class TGpx;
class TImageList;
class TMessageTexts;
class TQtProgressBinding;
class TStat;
class THlavickyTras;
class TVylet;
struct TNazvyKonstant;

class TFVylet : public QDialog {
  Q_OBJECT

 public:
  explicit TFVylet(QWidget* parent = nullptr);
  ~TFVylet() override;

  // Fills the dialog from the trip (not owned), shows it modally and returns Confirmed. A
  // route file given is read into the fields first. names may be null (Czech defaults).
  bool Execute(TDenik* diary, int32_t mode, TStat* catalogue, TVylet* trip, const AnsiString& routeFile,
               const TNazvyKonstant* names);
  void LoadRouteFile(const AnsiString& path);
  void FillRouteCombo();
  // The open dialog's starting folder, kept in the form-state store.
  void RegisterStateSteps(TFormStateSteps& steps);

  // Reads a GPS file (".gpx", ".kml", ".kmz", ".plt") into gpx; false when it cannot be read.
  // It starts as the GPS readers; cleared, a GPS file gives no route.
  std::function<bool(const AnsiString& path, const AnsiString& extension, TGpx& gpx)> ReadGpsFile;
  // The weather and wind icons (not owned; the program's by default; may be null).
  TImageList* Icons = nullptr;
  AnsiString MapsFolder;  // taken from the settings when they exist
  AnsiString OpenFolder;

  bool Confirmed = false;
  int32_t Mode = 0;
  TDenik* Diary = nullptr;
  TStat* Catalogue = nullptr;
  TVylet* Trip = nullptr;
  std::unique_ptr<THlavickyTras> RouteHeaders;
  bool RouteChanged = false;
  TMessageTexts* Messages;

  void BOKClick();
  void BStornoClick();
  void COblastChange();
  void CTrasaChange();
  // A typed character chooses the first entry beginning with it; true when it was taken.
  bool COblastKeyPress(QComboBox& box, QChar key);
  void EDelkaChange(QLineEdit& edit);
  // The numeric edits' filter: key may be changed (',' to '.'); false drops it.
  bool EDelkaKeyPress(const QLineEdit& edit, QChar& key);
  void RBTrasaRegClick();
  void RBTrasaNeClick();
  void RBTrasaSouborClick();
  void ESouborChange();
  void BProchazetClick();
  void CKoloChange();
  void BPridatClick();
  void BOdstranitClick();
  void EDelkaExit();
  void EAVSExit();
  void ECasExit();
  void FormCreate();

  QLabel* LDatum;
  QDateEdit* DTDatum;
  QLineEdit* ENazev;
  QPlainTextEdit* MPoznamka;
  QComboBox* CPocasi;
  QComboBox* CVitr;
  QLineEdit* EOd;
  QLineEdit* EDo;
  QLineEdit* EDelka;
  QGroupBox* GBTrasa;
  QRadioButton* RBTrasaNe;
  QRadioButton* RBTrasaZip;
  QRadioButton* RBTrasaReg;
  QWidget* PTrasa;
  QComboBox* COblast;
  QComboBox* CTrasa;
  QRadioButton* RBTrasaSoubor;
  QLineEdit* ESoubor;
  QPushButton* BProchazet;
  QGroupBox* GBTachometr;
  QLineEdit* EAVS;
  QLineEdit* EMAX;
  QLineEdit* ECas;
  QLineEdit* ENastVyska;
  QLineEdit* ESjetaVyska;
  QLineEdit* EKadence;
  QLineEdit* EEnergie;
  QLineEdit* EPrumTep;
  QLineEdit* EMaxTep;
  QLineEdit* ECasNizkehoTepu;
  QLineEdit* ECasStrednihoTepu;
  QLineEdit* ECasVysokehoTepu;
  QComboBox* CKolo;
  QPushButton* BPridat;
  QPushButton* BOdstranit;
  QProgressBar* ProgressWidget;
  QPushButton* BOK;
  QPushButton* BStorno;
  TProgressBar Progress;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The trip as the fields give it, or false with the message naming the field that does
  // not convert.
  bool ReadFields(TVylet& trip, AnsiString& problem) const;
  void ShowMessage(const AnsiString& text);

  std::unique_ptr<TQtProgressBinding> progressBinding_;
  std::unique_ptr<TBikeBox> bikes_;
};

extern TFVylet* FVylet;
