// The first show of the main window, its start-up timer and its saved state.

#include <QAction>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>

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

}  // namespace

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!event->spontaneous()) FormShow();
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
  const QSize designed = size();
  StateSteps.ReadAll(registry);
  CheckForMapUpdates();
  SBMapaHorizWidget->setVisible(FNast->MapaPosuvneListy);
  SBMapaVertWidget->setVisible(FNast->MapaPosuvneListy);
  ShowWayDensity(FNast->MapaDetail);
  if (auto* item = findChild<QAction*>("MNepojmenovane")) item->setChecked(FNast->ItinerarNepojmenovane);
  if (auto* item = findChild<QAction*>("MAutoNazev")) item->setChecked(FNast->ItinerarAutoNazev);
  repaint();

  const AnsiString extension = CommandLineExtension();
  if (extension == ".t") {
    OpenRouteFile(ParamStr(1), false);
    return;
  }
  // Without a resize to come, nothing else would draw the reopened maps.
  ReopenLastMaps(registry, size() == designed || isMaximized());
}

void TForm1::SaveFormSettings() {
  TRegIniFile registry(RegistryKeyPath);
  StateSteps.WriteAll(registry);
  if (!registry.Flush()) AskMessage("SouborNeulozen", 2, 0);
}

// Only the world map is installed: the user's first step is to download maps.
void TForm1::OpenMapDownloadAtStart() { MAktualizaceClick(); }
