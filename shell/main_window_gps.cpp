// The GPS records window from the main window: its commands, its place below the tool bar,
// the files it opens at start-up and from the diary, keeping it in step with the map view,
// and the clicks on GPS waypoints and tracks on the map.

#include <QAction>
#include <QBoxLayout>
#include <QMenu>
#include <QStyle>
#include <QToolButton>

#include "gps/gps_file_loading.h"
#include "gps/ui/gps_window.h"
#include "platform/graphics/qt_string.h"
#include "platform/ui/qt_list_view.h"
#include "preferences/ui/dialog_components.h"
#include "preferences/ui/settings_dialog.h"
#include "shell/bitmap_view.h"
#include "shell/main_window.h"

// Whichever way the window is reached, OpenGpsWindow prepares it with settings, callbacks, map and
// a route getter, and LoadFiles then fills it. The menu item and the tool button share MGpsClick,
// which reads the menu's check mark to choose between opening and closing. The handlers return
// quietly while FGps is null, but MImport, MOtevritTrasu and the ruler's menu item and button must
// exist before the commands are created.
void TForm1::CreateGpsCommands() {
  MGps = Named(new QAction(Utf8Text("GPS &záznamy..."), MFunkce), "MGps");
  MGps->setCheckable(true);
  MGps->setEnabled(false);
  // Among the tool windows, before the ruler.
  MFunkce->insertAction(MPravitko, MGps);
  BGps = Named(new QToolButton(TB), "BGps");
  BGps->setToolTip(Utf8Text("GPS Záznamy"));
  BGps->setIcon(style()->standardIcon(QStyle::SP_DriveNetIcon));
  BGps->setAutoRaise(true);
  BGps->setEnabled(false);
  // The layout must be a box layout, as the cast is unchecked. BGps takes the ruler button's index
  // and pushes it one place on.
  auto* bar = static_cast<QBoxLayout*>(TB->layout());
  bar->insertWidget(bar->indexOf(BPravitko), BGps);
  GPSsouboru1 = Named(MImport->addAction(Utf8Text("&Soubory navigace...")), "GPSsouboru1");
  GPSsoubory1 = Named(MOtevritTrasu->addAction(Utf8Text("Soubory navigace...")), "GPSsoubory1");
  connect(BGps, &QToolButton::clicked, this, &TForm1::MGpsClick);
  connect(MGps, &QAction::triggered, this, [this] {
    // The click toggled the mark; the command decides it.
    MGps->setChecked(!MGps->isChecked());
    // With the window closed, Qt has just set the mark; it is cleared again first, so MGpsClick
    // sees it off and opens.
    MGpsClick();
  });
  connect(GPSsouboru1, &QAction::triggered, this, &TForm1::GPSsouboru1Click);
  connect(GPSsoubory1, &QAction::triggered, this, &TForm1::GPSsouboru1Click);
}

void TForm1::PlaceToolWindow(QWidget& window) {
  const QPoint corner = PHorni->mapToGlobal(QPoint(0, PHorni->height()));
  window.move(corner);
}

void TForm1::OpenGpsWindow() {
  if (FGps == nullptr) return;
  FGps->Settings = FNast;
  FGps->OnMapDrawn = [this] { IMapa->update(); };
  FGps->OnMapChanged = [this] { SetMapModified(true); };
  PlaceToolWindow(*FGps);
  // Asked anew on each call, so a route replaced while the window is open is still found.
  FGps->CurrentRoute = [this] { return Route.get(); };
  FGps->Open(WorkingMap.get(), MapView.get(), Catalogue.get(), nullptr, MGps, BGps, MUlozitOblast, BUlozitOblast,
             &Progress, &ILItinerar, &Names);
}

void TForm1::MGpsClick() {
  if (FGps == nullptr) return;
  if (MGps->isChecked()) {
    FGps->close();
    return;
  }
  OpenGpsWindow();
  if (FGps->Lists().Empty()) FGps->LoadFiles("");
}

void TForm1::GPSsouboru1Click() {
  if (FGps == nullptr) return;
  // Read before opening, which may change it: a failed load closes only a window that this command
  // opened.
  const bool hidden = !FGps->isVisible();
  if (hidden) OpenGpsWindow();
  if (!FGps->LoadFiles("") && hidden) FGps->close();
}

void TForm1::OpenGpsFile(const AnsiString& file, bool closeWhenMissing) {
  if (FGps == nullptr) return;
  if (!FGps->isVisible()) OpenGpsWindow();
  if (!FGps->LoadFiles(file) && closeWhenMissing) FGps->close();
}

void TForm1::HandGpsWindowTheMap() {
  if (FGps == nullptr) return;
  FGps->Map = MapView.get();
  FGps->Region = WorkingMap.get();
  FGps->Catalogue = Catalogue.get();
  FGps->Route = nullptr;
  FGps->CurrentRoute = [this] { return Route.get(); };
  if (MapView == nullptr && FGps->isVisible()) FGps->close();
}

// The waypoint must not be null, since its kind is read at once.
void TForm1::ShowGpsWaypoint(TWpt* waypoint) {
  // Caches are the geocaching window's.
  if (FGps == nullptr || waypoint->CacheKind != 0) return;
  if (!MGps->isChecked()) OpenGpsWindow();
  FGps->SelectRecordRow(GpsWaypointsTab, waypoint);
}

void TForm1::ShowGpsTrack(TTrack* track) {
  if (FGps == nullptr) return;
  if (!MGps->isChecked()) OpenGpsWindow();
  FGps->SetActiveTab(GpsWaypointsTab);
  // The track may be listed on either tab, so both lose their old selection and both are tried.
  for (const int tab : {GpsRoutesTab, GpsTracksTab}) {
    FGps->Lists().OnTab(tab).ClearSelection();
    FGps->SelectRecordRow(tab, track);
  }
}
