#pragma once
// The export dialog ("Export"). In XML mode: the sizes of the profile and map pictures and the
// JPEG quality; the export button asks for the document's name and writes the document, its
// two pictures and the photos and texts of its places. In on-line mode: the login of the
// on-line diary and, for a route without a diary trip, the trip's name, date and description;
// the export button uploads the package (output/ui/export_online.cpp).

#include <QDialog>
#include <atomic>
#include <memory>
#include <vector>

#include "platform/net/http_request.h"
#include "platform/text/ansi_string.h"
#include "platform/ui/progress_bar.h"

class QDateEdit;
class QFileDialog;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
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
class TSecretStore;
class TStat;
class TTrasa;
class TVylet;
struct TImageExportSources;
struct TNazvyKonstant;

class TFExport : public QDialog {
  Q_OBJECT

 public:
  explicit TFExport(QWidget* parent = nullptr);
  ~TFExport() override;

  // True when the whole export was written (the done text has then been shown) or the upload
  // was answered.
  bool Execute(const AnsiString& name, TTrasa* route, TOblast* region, TStat* catalogue, TImageList* icons,
               const TListView* statisticsView, const TNazvyKonstant* names, bool onLine = false,
               TVylet* trip = nullptr);
  // The document and its companions; false, with Failed filled, when any could not be written.
  bool WriteXml(const AnsiString& fileName);
  // On-line mode: checks the fields, builds the package and posts it; true once the service
  // answered (its text has been shown). The dialog stays usable for the cancel meanwhile.
  bool UploadTrip();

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
  bool OnLine = false;
  TVylet* Trip = nullptr;
  // The service's TLS options (the CA file setting, time-outs); its address comes from the
  // preferences unless set here.
  TNetOptions NetOptions;
  AnsiString ServiceAddress;
  // Where the password is remembered; the program's keyring when not set.
  TSecretStore* Secrets = nullptr;
  bool Uploading() const { return uploading_; }

  void ReadState(const TRegIniFile& store);
  void WriteState(TRegIniFile& store) const;
  void RegisterStateSteps(TFormStateSteps& steps);

  QWidget* POnLineDenik;
  QLabel* LOnLineDenik;
  QLabel* LAdresaWebu;
  QLineEdit* EUsername;
  QLineEdit* EPassword;
  QWidget* PXml;
  QSpinBox* SESirkaProfilu;
  QSpinBox* SEVyskaProfilu;
  QSpinBox* SESirkaMapy;
  QSpinBox* SEVyskaMapy;
  QSpinBox* SEKomprese;
  QWidget* PVylet;
  QLineEdit* ENazevVyletu;
  QDateEdit* DTDatumVyletu;
  QPlainTextEdit* MPopisVyletu;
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
  void LAdresaWebuClick() {}
  // Closing while an upload runs cancels it instead.
  void reject() override;

 private:
  void CreateOnlinePanels();
  AnsiString OnlineAddress() const;
  // What the pictures are drawn from.
  TImageExportSources DrawingSources();
  TSecretStore& SecretStore() const;
  // The first size field that is empty, named by its caption; empty when all are filled.
  AnsiString EmptySizeField() const;
  std::unique_ptr<TQtProgressBinding> progressBinding_;
  std::atomic<bool> cancel_{false};
  bool uploading_ = false;
};

extern TFExport* FExport;
