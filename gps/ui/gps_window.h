#pragma once
// The GPS records window ("FGps"): a modeless window that reads navigation files on a loading
// thread and lists their tracks, routes and waypoints on three tabs. What it lists is the
// catalogue's; a selected row is zoomed to and drawn highlighted on the main map.

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "gps/elevation_lookup.h"
#include "gps/gps_data.h"
#include "gps/gps_records.h"
#include "platform/text/ansi_string.h"

class QAbstractButton;
class QAction;
class QPushButton;
class QTabWidget;
class TFormStateSteps;
class TImageList;
class TMapa;
class TMessageTexts;
class TNastaveni;
class TNazvyKonstant;
class TOblast;
class TProgressBar;
class TQtListView;
class TRunningWorker;
class TStat;
class TThread;
class TTrasa;

class TFGps : public QWidget {
  Q_OBJECT

 public:
  explicit TFGps(QWidget* parent = nullptr);
  ~TFGps() override;

  QPushButton* BNacist;
  QPushButton* BNovy;
  QPushButton* BOdstranit;
  QPushButton* BDetail;
  QTabWidget* PCGpx;
  QWidget* TSTracks;
  QWidget* TSRoutes;
  QWidget* TSWpts;
  TQtListView* LVTracks;
  TQtListView* LVRoutes;
  TQtListView* LVWpts;
  // Language-file section "FGps".
  TMessageTexts* Messages;

  // The main window's objects, as Open received them; Map is null while no map is open.
  TOblast* Region = nullptr;
  TMapa* Map = nullptr;
  TStat* Catalogue = nullptr;
  TTrasa* Route = nullptr;
  // The route as it is when the map is drawn: the main window makes its route anew and drops
  // it while the window is shown, so a stored pointer would outlive it. Without it, Route.
  std::function<TTrasa*()> CurrentRoute;
  TTrasa* DrawnRoute() const { return CurrentRoute ? CurrentRoute() : Route; }
  QAction* GpsMenuItem = nullptr;
  QAbstractButton* GpsToolButton = nullptr;
  QAction* SaveMapMenuItem = nullptr;
  QAbstractButton* SaveMapToolButton = nullptr;
  TProgressBar* Progress = nullptr;
  TImageList* Icons = nullptr;
  TNazvyKonstant* Names = nullptr;
  // Runs after each drawing of the map, so that the main window shows the new picture.
  std::function<void()> OnMapDrawn;
  // Runs when the track window changed the map, so that the main window counts it as modified.
  std::function<void()> OnMapChanged;
  // The preferences: the position notation of the lists, the speed model of the track window.
  const TNastaveni* Settings = nullptr;
  // Where the loading thread asks for missing heights; read when a load starts.
  TElevationLookup* ElevationLookup = DefaultElevationLookup();

  bool Loading = false;  // a load runs: no second one, no closing
  bool Closing = false;  // the form is being destroyed
  // What the loading thread read, until ThreadTerminated lists it.
  std::vector<std::unique_ptr<TGpx>> LoadedFiles;
  // The file names that the last load could not read or found damaged.
  std::vector<AnsiString> FailedFiles;
  // Those it refused as too large, and those it read whole that held nothing to list.
  std::vector<AnsiString> TooLargeFiles;
  std::vector<AnsiString> EmptyFiles;
  AnsiString OpenFolder;  // the initial folder of the open dialog "OD", made for each use
  int MonitorPpi = 96;

  void Open(TOblast* region, TMapa* map, TStat* catalogue, TTrasa* route, QAction* gpsMenuItem,
            QAbstractButton* gpsToolButton, QAction* saveMapMenuItem, QAbstractButton* saveMapToolButton,
            TProgressBar* progress, TImageList* icons, TNazvyKonstant* names);
  // Starts loading the file, or with an empty name the files chosen in the open dialog. True
  // when a load started or one runs already; false when the dialog was cancelled or the file
  // does not exist.
  bool LoadFiles(const AnsiString& fileName);
  // On the GUI thread, once the loading thread has ended: lists what it read.
  void ThreadTerminated(TThread* thread);
  void UpdateTabCaptions();

  // The lists by tab, and the tab shown (TGpsTab).
  TGpsLists Lists() const;
  int ActiveTab() const;
  void SetActiveTab(int tab);
  // The row of the record selected alone and scrolled to, on its tab; false when none shows it.
  bool SelectRecordRow(int tab, const void* record);

  void BNacistClick();
  void BNovyClick();
  void BOdstranitClick();
  void BDetailClick();
  void PCGpxChange();
  void LVTracksSelectItem(TListView& list);
  void LVTracksInsert();
  void LVTracksKeyUp(TListView& list, int key, bool control);
  void LVKeyPress(int key);
  void FormClose();
  bool FormCloseQuery();
  void FormCreate();
  void FormResize();

  void RegisterStateSteps(TFormStateSteps& steps);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The track window for one track or route (gps/ui/gps_window_detail.cpp); what it changed.
  void OpenTrackWindow(TTrack& track, bool& trackChanged, bool& mapChanged);
  void DrawMap();
  void ReportFailedFiles();
  int PositionNotation() const;
  // The captions of the tabs as the language file leaves them.
  std::vector<AnsiString> BaseTabCaptions() const;
};

extern TFGps* FGps;
