#pragma once
// The geocaching window ("FGeocaching"): a list of geocaches read from LOC and GPX files. Its
// caches live in the catalogue's waypoint list, so the map draws them whether the window is
// shown or not; selecting one centres the map on it. The list is removed from, started anew,
// saved as LOC or GPX, and a cache's web page opened. The form lives for the whole run.

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "gps/geocache_files.h"
#include "platform/text/ansi_string.h"
#include "platform/ui/list_view.h"

class QAbstractButton;
class QAction;
class QFileDialog;
class QPushButton;
class TFormStateSteps;
class TImageList;
class TMapa;
class TMessageTexts;
class TOblast;
class TProgressBar;
class TQtListView;
class TStat;
class TTrasa;

class TFGeocaching : public QWidget {
  Q_OBJECT

 public:
  explicit TFGeocaching(QWidget* parent = nullptr);
  ~TFGeocaching() override;

  TQtListView* LVKese;
  QPushButton* BNacist;
  QPushButton* BNovy;
  QPushButton* BOdstranit;
  QPushButton* BUlozit;
  QPushButton* BWeb;
  QFileDialog* OD;
  QFileDialog* SD;

  // The main window's objects, as Open stored them; the map view is none while no map is open.
  TOblast* Region = nullptr;
  TMapa* Map = nullptr;
  TStat* Catalogue = nullptr;
  TTrasa* Route = nullptr;
  TProgressBar* Progress = nullptr;
  QAction* MenuItem = nullptr;            // checked while the window is shown
  QAbstractButton* ToolButton = nullptr;  // disabled while the window is shown
  // The list holds caches that were not saved as a whole.
  bool Changed = false;
  bool Closing = false;
  AnsiString SaveQuestion;  // "UlozitKese"
  int SortColumn = 0;
  bool SortAscending = true;
  int MonitorPpi = 96;
  // The route as it is when the map is drawn: the main window's route is made anew and dropped
  // while the window is shown, so a stored pointer would outlive it. Without it, Route.
  std::function<TTrasa*()> CurrentRoute;
  TTrasa* DrawnRoute() const { return CurrentRoute ? CurrentRoute() : Route; }
  // The base of the cache links that GPX files lack.
  AnsiString ServiceAddress = DefaultGeocachingAddress;
  TMessageTexts* Messages;

  void Open(TOblast* region, TMapa* mapView, TStat* catalogue, TTrasa* route, QAction* menuItem,
            QAbstractButton* toolButton, TProgressBar* progressBar);
  // The files of the open dialog (fileName empty) or that one file, appended to the list.
  // False when the dialog is cancelled or the file does not exist.
  bool LoadFiles(const AnsiString& fileName);
  // Whether the list may be dropped: unchanged, saved, or the user declined to save.
  bool QuerySave();
  // The list written to a file chosen in the save dialog; false when cancelled or not written.
  bool SaveFile();

  // The icons of the rows: the main window's itinerary icon list.
  void SetIcons(const TImageList* icons);
  void RegisterStateSteps(TFormStateSteps& steps);
  TListView& Rows();
  // Selects exactly the cache's row and shows it; false when the list does not hold it.
  bool ShowCache(const TWpt* cache);

  void BNacistClick();
  void BNovyClick();
  void BOdstranitClick();
  void BUlozitClick();
  void BWebClick();
  void LVKeseSelectItem();
  void LVKeseInsert();
  void LVKeseDeletion();
  void LVKeseDblClick();
  void LVKeseColumnClick(int column);
  // Escape; true when taken.
  bool LVKeseKeyPress(int key);
  void LVKeseKeyUp(int key, Qt::KeyboardModifiers modifiers);
  void FormClose();
  void FormCreate();
  void FormDestroy();
  void FormResize();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The cache leaves the catalogue and is freed.
  void FreeCache(TWpt* cache);
  void RedrawMap();
  void OpenWebPage(const TWpt* cache);
  // The files chosen in the open dialog; false when cancelled.
  bool ChooseFiles(std::vector<AnsiString>& paths);
  void ReportDamaged(const std::vector<AnsiString>& paths);
  // The buttons follow the rows.
  std::unique_ptr<TRowChangeObserver> observer_;
  bool quiet_ = false;  // rows go in bulk: the selection handler waits
  AnsiString openFolder_;
  AnsiString saveFolder_;
};

extern TFGeocaching* FGeocaching;
