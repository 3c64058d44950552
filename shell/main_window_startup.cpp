// The first show of the main window, its start-up timer and its saved state.

#include <QAction>
#include <QCoreApplication>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

#include "diary/ui/diary_window.h"
#include "model/constants.h"
#include "model/program_folders.h"
#include "platform/files/file_system.h"
#include "platform/files/find_files.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/text/numbers.h"
#include "platform/ui/qt_list_view.h"
#include "platform/ui/screen_dpi.h"
#include "routing/itinerary_columns.h"
#include "shell/about_box.h"
#include "regions/ui/open_map_dialog.h"
#include "shell/command_line.h"
#include "gps/gps_file_loading.h"
#include "shell/main_window.h"
#include "preferences/ui/settings_dialog.h"
#include "shell/temporary_files.h"

namespace {

// The start-up timer's interval while the splash fades.
constexpr int FadeInterval = 50;
// How long the start waits for the window system to show the main window, in ms.
constexpr int ExposeWait = 500;

}  // namespace

void TForm1::setVisible(bool visible) {
  // Run from the show event, the first show would end before the window system had the
  // window, which stayed blank or unseen until the maps of the last run were open.
  const bool firstShow = visible && IgnoreSelection && !isVisible();
  if (firstShow) PlaceAsStored(TRegIniFile(RegistryKeyPath));
  QMainWindow::setVisible(visible);
  if (firstShow) FormShow();
}

void TForm1::PaintBeforeBlockingWork() {
  QWindow* window = windowHandle();
  if (window == nullptr || !isVisible()) return;
  if (!window->isExposed()) {
    // A window that is never exposed (started minimised, say) holds the start no longer.
    QTimer enough;
    enough.setSingleShot(true);
    enough.start(ExposeWait);
    while (!window->isExposed() && enough.isActive())
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
  }
  repaint();
  if (QWidget* splash = Splash.Window(); splash != nullptr && splash->isVisible()) splash->repaint();
}

void TForm1::FormShow() {
  if (!IgnoreSelection) return;
  if (FAbout != nullptr) {
    FAbout->Execute(false, Catalogue.get());
    Splash.Start(FAbout);
  }
  const AnsiString& mapsFolder = FNast->ProstrediSlozkaMap;
  // Before the catalogue reads the map headers, so that it reads whole pairs.
  RemoveLeftoversOfKilledRuns(mapsFolder);
  Catalogue->ScanMapFolder(mapsFolder);
  if (FileExists(ProgramFolder() + WorldOutlineFileName)) Catalogue->LoadWorldOutline();
  ApplyDiaryItineraryColumns();
  ShowItineraryChecks();
  LoadLanguage();
  LoadFormSettings();
  FillObjectExportMenu();
  repaint();
  TUvod->start();
  IgnoreSelection = false;
}

void TForm1::TUvodTimer() {
  if (Splash.Tick()) {
    TUvod->setInterval(FadeInterval);
    return;
  }
  TUvod->stop();
  Splash.Finish();
  // The timer serves once per run.
  if (startupFilesOpened_) return;
  startupFilesOpened_ = true;
  const AnsiString extension = CommandLineExtension();
  // A navigation file opens in the GPS records window, then the start goes on as usual.
  if (IsGpsFileExtension(extension)) OpenGpsFile(ParamStr(1), true);
  // Route files were opened with the saved state.
  if (extension == ".t") return;
  // Geocaches open in their own window, and nothing else follows.
  if (extension == ".loc") {
    OpenGeocacheFileAtStart(ParamStr(1));
    return;
  }
  const bool diaryShown = FDenik == nullptr || FDenik->isVisible();
  if ((extension == ".dnk" || extension == ".dnz") && !diaryShown) {
    FDenik->DiaryFileName = ParamStr(1);
    MDenikClick();
    return;
  }
  if (FNast->ProstrediOtevreniDeniku && !diaryShown) {
    MDenikClick();
    return;
  }
  if (!MapFilesPresent(FNast->ProstrediSlozkaMap)) {
    OpenMapDownloadAtStart();
    return;
  }
  if (WorkingMap == nullptr && (FOblast == nullptr || !FOblast->isVisible())) OpenMaps();
}

bool TForm1::MapFilesPresent(const AnsiString& folder) {
  for (const AnsiString& name : FindFiles(folder, "*.obl")) {
    if (name != "000.obl") return true;
  }
  return false;
}

void TForm1::LoadFormSettings() {
  const TRegIniFile registry(RegistryKeyPath);
  StateSteps.ReadAll(registry);
  CheckForMapUpdates();
  SBMapaHorizWidget->setVisible(FNast->MapaPosuvneListy);
  SBMapaVertWidget->setVisible(FNast->MapaPosuvneListy);
  ShowWayDensity(FNast->MapaDetail);
  if (auto* item = findChild<QAction*>("MNepojmenovane")) item->setChecked(FNast->ItinerarNepojmenovane);
  if (auto* item = findChild<QAction*>("MAutoNazev")) item->setChecked(FNast->ItinerarAutoNazev);
  // Opening a route or maps blocks the event loop, and the progress bar must be seen moving.
  PaintBeforeBlockingWork();

  const AnsiString extension = CommandLineExtension();
  if (extension == ".t") {
    OpenRouteFile(ParamStr(1), false);
    return;
  }
  // The window has its stored size by now, so the maps are drawn at it.
  ReopenLastMaps(registry);
}

void TForm1::SaveFormSettings() {
  TRegIniFile registry(RegistryKeyPath);
  StateSteps.WriteAll(registry);
  if (!registry.Flush()) AskMessage("SouborNeulozen", 2, 0);
}

// Only the world map is installed: the user's first step is to download maps.
void TForm1::OpenMapDownloadAtStart() { MAktualizaceClick(); }
