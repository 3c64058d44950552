#pragma once
// The web-page export ("Export do webové stránky"): which parts of a route's page are
// written and in what order, the sizes of its pictures, the itinerary's columns, the diary
// site's yearly columns; the export button asks for the page file and writes.

#include <QDialog>
#include <memory>
#include <vector>

#include "output/route_page.h"
#include "platform/text/ansi_string.h"
#include "platform/ui/progress_bar.h"

class QCheckBox;
class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;
class TDiaryPagesSource;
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
struct TSpeedModel;

// The default ticks of the itinerary columns, by column.
inline const AnsiString DefaultItineraryColumnTicks = "11010000011111";

class TFExportHtml : public QDialog {
  Q_OBJECT

 public:
  explicit TFExportHtml(QWidget* parent = nullptr);
  ~TFExportHtml() override;

  // Keeps the context, shows the dialog and, when a page was written, says so.
  void Execute(const AnsiString& title, TTrasa* route, TTrasa* speedRoute, TOblast* region, TStat* catalogue,
               const TListView* itineraryView, TImageList* itineraryIcons, const TListView* statisticsView,
               TImageList* statisticsIcons, TDiaryPagesSource* diaryWindow, const TNazvyKonstant* nameTables,
               bool emailMode, const TSpeedModel* speedSettings);

  // The export context; nothing is owned.
  TTrasa* Route = nullptr;
  TTrasa* SpeedRoute = nullptr;
  TOblast* Region = nullptr;
  TStat* Catalogue = nullptr;
  const TListView* ItineraryView = nullptr;
  TImageList* ItineraryIcons = nullptr;
  const TListView* StatisticsView = nullptr;
  TImageList* StatisticsIcons = nullptr;
  TDiaryPagesSource* DiaryWindow = nullptr;
  const TNazvyKonstant* NameTables = nullptr;
  const TSpeedModel* SpeedSettings = nullptr;
  bool EmailMode = false;
  bool Exported = false;
  // The preferences the pictures are drawn with; the program's own when not set.
  const TNastaveni* Preferences = nullptr;

  // The writers, over the controls of this dialog and of the appearance dialog.
  bool WriteRoutePage(const AnsiString& path, const AnsiString& title, const AnsiString& backLink,
                      const AnsiString& sourceFile, TDateTime start, double speed);
  bool WriteDiaryPages(const AnsiString& path);
  // The choices as the controls hold them now.
  TRoutePageOptions Options() const;
  TSectionOrder SectionOrder() const;
  void SetSectionOrder(const TSectionOrder& order);
  // What the last export could not write, and the trips whose pages failed.
  std::vector<TExportFailure> Failures;
  std::vector<AnsiString> FailedTrips;

  // Section "FExportHtml", read in three pieces between those of the appearance dialog.
  void ReadSizes(const TRegIniFile& store);
  void ReadPartsAndFolder(const TRegIniFile& store);
  void ReadColumnsAndOrder(const TRegIniFile& store, const TNazvyKonstant& names);
  void WriteState(TRegIniFile& store) const;
  void RegisterStateSteps(TFormStateSteps& steps, const TNazvyKonstant& names);

  QLabel* LTitulek;
  QLineEdit* ETitulek;
  QGroupBox* Exportovat;
  QCheckBox* CBTrasa;
  QCheckBox* CBItinerar;
  QCheckBox* CBStatistika;
  QCheckBox* CBProfil;
  QSpinBox* SESirkaProfilu;
  QSpinBox* SEVyskaProfilu;
  QCheckBox* CBMapa;
  QSpinBox* SESirkaMapy;
  QSpinBox* SEVyskaMapy;
  QSpinBox* SEOkrajMapy;
  QCheckBox* CBGpx;
  QPushButton* BGpx;
  QCheckBox* CBKml;
  QCheckBox* CBT;
  QCheckBox* CBPlt;
  QCheckBox* CBRychlostniProfil;
  QGroupBox* Tabulky;
  QLabel* LIZobrazitSloupce;
  QListWidget* CLBItinerar;
  QGroupBox* GBDenik;
  QCheckBox* CBRocniVzdalenost;
  QCheckBox* CBRocniNahoru;
  QCheckBox* CBRocniDolu;
  QCheckBox* CBRocniCas;
  QLabel* LPrehledVyletu;
  QRadioButton* RBVyletyVTabulce;
  QRadioButton* RBVyletyVRadcich;
  QGroupBox* GroupBox1;
  QLabel* Label5;
  QListWidget* LVPoradi;
  QPushButton* BVzhled;
  QPushButton* BExport;
  QPushButton* BStorno;
  QLabel* LPocitadlo;
  QWidget* PDolni;
  QProgressBar* ProgressWidget;
  TProgressBar Progress;
  QFileDialog* SDHtml;
  TMessageTexts* Messages;
  // Lets only digits and Backspace into the five size spin edits.
  TDigitsOnly* SESirkaProfiluKeyPress;
  AnsiString SaveFolder;  // "AdresarUlozeni": where the save dialog starts

  void BExportClick();
  void BStornoClick();
  void BVzhledClick();
  void BGpxClick();
  void FormCreate();
  void FormShow();
  void FormClose();
  // Whether a drag may end over the order list: only its own items.
  bool LVPoradiDragOver(const QObject* source) const;
  // The dragged item takes the target's place, before it upward and after it downward; a
  // drop beside every item (target -1) changes nothing.
  void LVPoradiDragDrop(int dragged, int target);
  // What the last write could not write, as one error message.
  void ReportFailures();

 private:
  TRoutePageContext Context();
  std::unique_ptr<TQtProgressBinding> progressBinding_;
  // The states FormShow changes and FormClose puts back.
  bool savedSameName_ = false;
  bool savedSpeedProfile_ = false;
  bool savedItinerary_ = false;
  bool savedRouteLine_ = false;
};

extern TFExportHtml* FExportHtml;
