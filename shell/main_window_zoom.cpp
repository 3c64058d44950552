// The map's zoom buttons, the map and profile scale boxes, the way density, the map's scroll
// bars, and the map and profile following the window's size.

#include <QAction>
#include <QComboBox>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <array>

#include "shell/bitmap_view.h"
#include "shell/component_state.h"
#include "shell/main_window.h"
#include "preferences/ui/settings_dialog.h"

namespace {

// The scale boxes' items: the map's scale denominators, the profile's km per pixel.
constexpr std::array<double, 14> MapScales = {1000,   2000,   5000,   10000,   20000,   50000,   75000,
                                              100000, 200000, 500000, 750000, 1000000, 2000000, 5000000};
constexpr std::array<double, 8> ProfileScaleFactors = {0.0005, 0.00075, 0.001, 0.002, 0.005, 0.0075, 0.01, 0.02};
// The profile's km per pixel of a scale factor.
constexpr double ProfileScalePixels = 28;
// Outside the map area: the zoom keeps the view's centre.
constexpr int ViewCentre = -1;

}  // namespace

void TForm1::BPriblizitMapuClick() {
  if (MapView == nullptr) return;
  TZoomMapa->stop();
  MapView->ZoomIn(ViewCentre, ViewCentre);
  TZoomMapa->start();
}

void TForm1::BOddalitMapuClick() {
  if (MapView == nullptr) return;
  TZoomMapa->stop();
  MapView->ZoomOut(ViewCentre, ViewCentre);
  TZoomMapa->start();
}

void TForm1::BCelaMapaClick() {
  if (MapView == nullptr) return;
  MapView->ZoomToRegion();
  RedrawMap(true);
}

void TForm1::BZoomTrasaClick() {
  if (MapView == nullptr) return;
  MapView->ZoomToRoute(Route.get());
  RedrawMap(true);
}

void TForm1::CMeritkoMapySelect(int index) {
  if (MapView == nullptr) return;
  if (index >= 0 && static_cast<size_t>(index) < MapScales.size()) MapView->SetScale(MapScales[static_cast<size_t>(index)]);
  RedrawMap(true);
}

void TForm1::CMeritkoProfiluSelect(int index) {
  FNast->ProfilAutoX = false;
  if (index >= 0 && static_cast<size_t>(index) < ProfileScaleFactors.size())
    FNast->ProfilPomerX = ProfileScaleFactors[static_cast<size_t>(index)] * ProfileScalePixels;
  if (Route != nullptr) RebuildProfile();
}

void TForm1::BZoomProfiluClick() {
  FNast->ProfilAutoX = true;
  FNast->ProfilAutoY = true;
  if (Route != nullptr) RebuildProfile();
}

void TForm1::MHodneCestClick(int density) {
  FNast->MapaDetail = density;
  ShowWayDensity(density);
  if (WorkingMap == nullptr || MapView == nullptr) return;
  ApplyMapOptions();
  RedrawMap(true);
}

void TForm1::ShowWayDensity(int density) {
  QAction* item = density == 1 ? MMaloCest : density == 2 ? MMeneCest : density == 4 ? MViceCest
                                                    : density == 5 ? MHodneCest : MStredneCest;
  item->setChecked(true);
}

void TForm1::SBMapaVertScroll(bool endScroll) {
  if (!endScroll || MapView == nullptr) return;
  MapView->ApplyScrollBars();
  RedrawMap(true);
  SyncRulerAnchor();
}

void TForm1::FormResize() {
  ResizeMap();
  if (MapView == nullptr) return;
  RedrawMap(true);
  SyncRulerAnchor();
  if (Route != nullptr) {
    RebuildProfile();
    ScrollProfileToEnd(false);
  }
  Progress.SetPosition(0);
}

void TForm1::SplitterMoved(QSplitter* splitter, int position) {
  int& previous = splitter == SDolni ? sDolniTag_ : sPravyTag_;
  // Moved down: the map grew and is laid out again; moved up, it keeps its picture. The right
  // splitter changes the map's width whichever way it moves.
  if (splitter == SPravy || position > previous) FormResize();
  previous = position;
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // Before the first show the panels have no size of their own yet.
  if (isVisible()) {
    LayOutNow();
    FormResize();
  }
}

void TForm1::ConnectZoomControls() {
  connect(BPriblizitMapu, &QToolButton::clicked, this, &TForm1::BPriblizitMapuClick);
  connect(BOddalitMapu, &QToolButton::clicked, this, &TForm1::BOddalitMapuClick);
  connect(BCelaMapa, &QToolButton::clicked, this, &TForm1::BCelaMapaClick);
  connect(BZoomTrasa, &QToolButton::clicked, this, &TForm1::BZoomTrasaClick);
  connect(BPriblizitProfil, &QToolButton::clicked, this, &TForm1::BPriblizitProfilClick);
  connect(BOddalitProfil, &QToolButton::clicked, this, &TForm1::BOddalitProfilClick);
  connect(BZoomProfilu, &QToolButton::clicked, this, &TForm1::BZoomProfiluClick);
  connect(CMeritkoMapyWidget, &QComboBox::activated, this, &TForm1::CMeritkoMapySelect);
  connect(CMeritkoProfiluWidget, &QComboBox::activated, this, &TForm1::CMeritkoProfiluSelect);
  // A scroll ends when the thumb is let go, or at once for a click on the bar or its arrows.
  for (QScrollBar* bar : {SBMapaHorizWidget, SBMapaVertWidget}) {
    connect(bar, &QScrollBar::sliderReleased, this, [this] { SBMapaVertScroll(true); });
    connect(bar, &QScrollBar::valueChanged, this, [this, bar] { SBMapaVertScroll(!bar->isSliderDown()); });
  }
  SBProfilHoriz.OnScroll = [this](const TScrollBar&) { SBProfilHorizChange(); };
  SBProfilVert.OnScroll = [this](const TScrollBar&) { SBProfilVertChange(); };
  connect(SDolni, &QSplitter::splitterMoved, this, [this](int position) { SplitterMoved(SDolni, position); });
  connect(SPravy, &QSplitter::splitterMoved, this, [this](int position) { SplitterMoved(SPravy, position); });
}
