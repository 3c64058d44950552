#pragma once
// The detail of one GPS track or route ("Detail stopy nebo trasy"), shown modally from the GPS
// records window: its points, the elevation or speed graph and the route statistics, saving
// it as a navigation file, the web-page and picture exports, the prints, deleting points,
// finding the points near the GPS waypoints and, while the map is edited, turning the track
// into places and ways of the map.

#include <QDialog>
#include <memory>

#include "gps/track_route.h"
#include "platform/graphics/bitmap.h"
#include "platform/text/ansi_string.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/shape.h"
#include "routing/profile.h"

class QAction;
class QComboBox;
class QFileDialog;
class QLabel;
class QMenu;
class QProgressBar;
class QScrollArea;
class QSplitter;
class QTabBar;
class QTimer;
class QWidget;
class TFormStateSteps;
class TImageList;
class TOblast;
class TQtListView;
class TQtProgressBinding;
class TQtShapeWidget;
class TStat;
class TTrack;
struct TNazvyKonstant;
struct TSpeedModel;

class TFStopa : public QDialog {
  Q_OBJECT

 public:
  explicit TFStopa(QWidget* parent = nullptr);
  ~TFStopa() override;

  // Shows the track modally; afterwards trackChanged says points were deleted, mapChanged that
  // the track became places and ways of the region.
  void Execute(TTrack* track, TOblast* region, TStat* catalogue, TImageList* iconList, const TNazvyKonstant* names,
               bool editMode, const TSpeedModel* speedModel, bool& trackChanged, bool& mapChanged);
  // What Execute does before it shows the window: the routes, the rows, the profile and the
  // statistics.
  void Prepare(TTrack* track, TOblast* region, TStat* catalogue, TImageList* iconList, const TNazvyKonstant* names,
               bool editMode, const TSpeedModel* speedModel);
  // "AdresarUlozeni" of "FStopa".
  void RegisterStateSteps(TFormStateSteps& steps);

  TTrack* Track = nullptr;
  std::unique_ptr<TTrackRoute> ElevationRoute;
  std::unique_ptr<TTrackRoute> SpeedRoute;
  std::unique_ptr<TProfil> Profile;
  TOblast* Region = nullptr;
  TStat* Catalogue = nullptr;
  TImageList* IconList = nullptr;
  const TNazvyKonstant* Names = nullptr;
  const TSpeedModel* SpeedModel = nullptr;
  bool OverProfile = false;
  bool TrackChanged = false;
  bool MapChanged = false;
  int MonitorPpi = 96;
  AnsiString SaveFolder;
  // Shown when a file could not be written or a print not delivered; the language loader
  // replaces them through the main window's messages.
  const AnsiString* NotSavedText = nullptr;
  const AnsiString* NotPrintedText = nullptr;

  QMenu* MStopa;
  QAction* MUlozitJako;
  QMenu* MExport;
  QAction* MExportHtml;
  QAction* MExportObr;
  QMenu* MTisk;
  QAction* MTiskMapy;
  QAction* MTiskVyskovehoProfilu;
  QAction* MTiskRychlostnihoProfilu;
  QAction* MTiskStatistiky;
  QAction* MZavrit;
  QMenu* MBody;
  QAction* MWptsPodleCasu;
  QAction* MWptsPodlePolohy;
  QAction* MOdstranitBod;
  QMenu* MAdministrace;
  QAction* Pevenamstaacesty1;
  TQtListView* LVTrack;
  QSplitter* SOddelovac;
  QWidget* PDolni;
  QProgressBar* ProgressWidget;
  TProgressBar Progress;
  QTabBar* TSTrasa;
  TQtListView* LVStatistika;
  QScrollArea* SBProfil;
  QLabel* IProfil;
  TShape Puntik;
  TQtShapeWidget* PuntikProfil;
  QLabel* LGraf;
  QComboBox* CTypProfilu;
  QFileDialog* OD = nullptr;  // unused; the file dialogs come in pairs
  QFileDialog* SD = nullptr;
  QTimer* TPuntik;

  // The picture the profile is drawn in.
  TBitmap ProfileImage;

  void FormCreate();
  void BuildProfile(bool withStatistics);
  void ShowProfileMarker();
  void MUlozitJakoClick();
  void MExportHtmlClick();
  void MExportObrClick();
  void MTiskMapyClick();
  // The elevation route's profile, or the speed route's with speed.
  void MTiskVyskovehoProfiluClick(bool speed);
  void MTiskStatistikyClick();
  void MZavritClick();
  void MWptsPodleCasuClick();
  void MWptsPodlePolohyClick();
  void MOdstranitBodClick();
  void Pevenamstaacesty1Click();
  void LVTrackSelectItem();
  // True when the wheel zoomed the profile.
  bool FormMouseWheel(int delta);
  void SOddelovacMoved();
  void CTypProfiluChange();
  void TSTrasaChange(int tab);
  void TPuntikTimer();
  void FormClose();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void CreateMenus();
  void CreateLayout();
  void BuildRoutes();
  void FreeRoutes();
  void SelectRows(const std::vector<int>& rows);
  // The print dialog with the title; false when cancelled.
  bool AskPrint(QWidget* page, TStat* catalogue);
  void Report(bool done, const AnsiString* failure);
  std::unique_ptr<TQtProgressBinding> progressBinding_;
};

extern TFStopa* FStopa;
