/*
 * Builds and runs the modal detail window of one track. Prepare stores the caller's pointers,
 * builds an elevation and a speed route from the track, fills the point rows and draws the
 * profile; Execute wraps it with the modal loop and the clean-up. BuildProfile is the centre:
 * changes of graph, splitter and zoom come back to it, and it ends by placing the blinking marker
 * of the selected point. The profile depends on the routes' places, so the two are built and
 * dropped together, while the scales and fonts come from the shared preferences in FNast.
 */
#include "gps/ui/track_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QProgressBar>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedLayout>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "gps/gps_data.h"
#include "gps/track_points.h"
#include "gps/track_profile.h"
#include "model/name_tables.h"
#include "platform/graphics/qt_bitmap.h"
#include "platform/graphics/qt_string.h"
#include "platform/ui/list_view.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_list_view.h"
#include "platform/ui/qt_progress_bar.h"
#include "platform/ui/qt_shape.h"
#include "platform/ui/screen_dpi.h"
#include "preferences/form_state_steps.h"
#include "preferences/ui/dialog_components.h"
#include "preferences/ui/profile_box.h"
#include "preferences/ui/settings_dialog.h"
#include "regions/catalogue.h"
#include "routing/route_profile_setup.h"

TFStopa* FStopa = nullptr;

namespace {

constexpr const char* Section = "FStopa";
// Room beside and under the curve, at 96 dpi.
constexpr double ProfileMargin = 40;
// The least height of the lower pane, at 96 dpi.
constexpr int SplitterMinimum = 100;
constexpr int MarkerSize = 9;
constexpr int BlinkMs = 300;

QAction* Item(QMenu* menu, const char* name, const char* caption) {
  return Named(menu->addAction(Utf8Text(caption)), name);
}

// The built-in name tables, for a window shown without the main window's.
const TNazvyKonstant& DefaultNames() {
  // Built on the first call and kept until the program ends, so Names can hold its address without
  // owning it.
  static const TNazvyKonstant names = [] {
    TNazvyKonstant built;
    built.FillFromFile("");
    return built;
  }();
  return names;
}

}  // namespace

// The order matters: CreateMenus installs the window's layout, CreateLayout adds the splitter to
// it, and FormCreate uses widgets made by both.
TFStopa::TFStopa(QWidget* parent) : QDialog(parent) {
  setObjectName(Section);
  setProperty("Tag", 0);
  setWindowTitle(Utf8Text("Detail stopy nebo trasy"));
  CreateMenus();
  CreateLayout();
  FormCreate();
}

TFStopa::~TFStopa() = default;

void TFStopa::CreateMenus() {
  auto* bar = Named(new QMenuBar(this), "MainMenu1");
  MStopa = Named(bar->addMenu(Utf8Text("&Stopa")), "MStopa");
  MUlozitJako = Item(MStopa, "MUlozitJako", "&Uložit jako...");
  MExport = Named(MStopa->addMenu(Utf8Text("Export")), "MExport");
  MExportHtml = Item(MExport, "MExportHtml", " &Webová stránka...");
  MExportObr = Item(MExport, "MExportObr", " &Obrázek...");
  MTisk = Named(MStopa->addMenu(Utf8Text("&Tisk")), "MTisk");
  MTiskMapy = Item(MTisk, "MTiskMapy", "&Mapy...");
  MTiskVyskovehoProfilu = Item(MTisk, "MTiskVyskovehoProfilu", "&Výškového profilu...");
  MTiskRychlostnihoProfilu = Item(MTisk, "MTiskRychlostnihoProfilu", "&Rychlostního profilu...");
  MTiskStatistiky = Item(MTisk, "MTiskStatistiky", "&Statistiky...");
  MStopa->addSeparator();
  MZavrit = Item(MStopa, "MZavrit", "&Zavřít");
  MBody = Named(bar->addMenu(Utf8Text("&Body")), "MBody");
  MWptsPodleCasu = Item(MBody, "MWptsPodleCasu", "Najdi WayPoints podle času");
  MWptsPodlePolohy = Item(MBody, "MWptsPodlePolohy", "Najdi WayPoints podle polohy");
  MBody->addSeparator();
  MOdstranitBod = Item(MBody, "MOdstranitBod", "&Odstranit");
  MOdstranitBod->setShortcut(QKeySequence(Qt::Key_Delete));
  MOdstranitBod->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  // The action must belong to the window itself, not just to the menu, for its shortcut context to
  // cover the window and its children.
  addAction(MOdstranitBod);
  MAdministrace = Named(bar->addMenu(Utf8Text("Administrace")), "MAdministrace");
  Pevenamstaacesty1 = Item(MAdministrace, "Pevenamstaacesty1", "Převeď na místa a cesty");
  connect(MUlozitJako, &QAction::triggered, this, &TFStopa::MUlozitJakoClick);
  connect(MExportHtml, &QAction::triggered, this, &TFStopa::MExportHtmlClick);
  connect(MExportObr, &QAction::triggered, this, &TFStopa::MExportObrClick);
  connect(MTiskMapy, &QAction::triggered, this, &TFStopa::MTiskMapyClick);
  // Both profile prints share one handler; the flag picks the route, true for speed.
  connect(MTiskVyskovehoProfilu, &QAction::triggered, this, [this] { MTiskVyskovehoProfiluClick(false); });
  connect(MTiskRychlostnihoProfilu, &QAction::triggered, this, [this] { MTiskVyskovehoProfiluClick(true); });
  connect(MTiskStatistiky, &QAction::triggered, this, &TFStopa::MTiskStatistikyClick);
  connect(MZavrit, &QAction::triggered, this, &TFStopa::MZavritClick);
  connect(MWptsPodleCasu, &QAction::triggered, this, &TFStopa::MWptsPodleCasuClick);
  connect(MWptsPodlePolohy, &QAction::triggered, this, &TFStopa::MWptsPodlePolohyClick);
  connect(MOdstranitBod, &QAction::triggered, this, &TFStopa::MOdstranitBodClick);
  connect(Pevenamstaacesty1, &QAction::triggered, this, &TFStopa::Pevenamstaacesty1Click);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setMenuBar(bar);
}

void TFStopa::CreateLayout() {
  SOddelovac = Named(new QSplitter(Qt::Vertical, this), "SOddelovac");
  SOddelovac->setOpaqueResize(false);
  SOddelovac->setChildrenCollapsible(false);
  LVTrack = Named(new TQtListView(SOddelovac), "LVTrack");
  PDolni = Named(new QWidget(SOddelovac), "PDolni");
  SBProfil = CreateProfileBox(PDolni, IProfil);
  PuntikProfil = Named(new TQtShapeWidget(Puntik, IProfil), "PuntikProfil");
  Puntik.SetBounds(0, 0, MarkerSize, MarkerSize);
  LVStatistika = Named(new TQtListView(PDolni), "LVStatistika");
  TSTrasa = Named(new QTabBar(PDolni), "TSTrasa");
  for (const char* tab : {" Profil ", " Statistika "}) TSTrasa->addTab(Utf8Text(tab));
  TSTrasa->setShape(QTabBar::RoundedSouth);
  LGraf = Named(new QLabel(Utf8Text("Graf"), PDolni), "LGraf");
  CTypProfilu = Named(new QComboBox(PDolni), "CTypProfilu");
  LGraf->setBuddy(CTypProfilu);
  ProgressWidget = Named(new QProgressBar(PDolni), "Progress");
  ProgressWidget->setTextVisible(false);
  progressBinding_ = std::make_unique<TQtProgressBinding>(Progress, *ProgressWidget);
  // The order of the two views matches the tabs, profile 0 and statistics 1, because TSTrasaChange
  // uses the tab number as the view number.
  auto* views = new QStackedLayout;
  views->addWidget(SBProfil);
  views->addWidget(LVStatistika);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(TSTrasa);
  bottom->addWidget(LGraf);
  bottom->addWidget(CTypProfilu);
  bottom->addWidget(ProgressWidget, 1);
  auto* lower = new QVBoxLayout(PDolni);
  lower->setContentsMargins(0, 0, 0, 0);
  lower->setSpacing(0);
  // This has to stay the first item of the lower layout: TSTrasaChange fetches the stacked views
  // as item 0 and casts without a check.
  lower->addLayout(views, 1);
  lower->addLayout(bottom);
  // The cast relies on CreateMenus having set a QVBoxLayout on the window.
  static_cast<QVBoxLayout*>(layout())->addWidget(SOddelovac, 1);

  SD = Named(new QFileDialog(this), "SD");
  SD->setOption(QFileDialog::DontUseNativeDialog);
  SD->setAcceptMode(QFileDialog::AcceptSave);
  SD->setFileMode(QFileDialog::AnyFile);
  SD->setWindowTitle(Utf8Text("Uložení stopy nebo trasy"));
  TPuntik = new QTimer(this);
  TPuntik->setObjectName("TPuntik");
  TPuntik->setInterval(BlinkMs);

  const int ppi = ScreenPixelsPerInch(this);
  resize(ScaleFrom96(700, ppi), ScaleFrom96(560, ppi));
  PDolni->setMinimumHeight(ScaleFrom96(SplitterMinimum, ppi));
  // Extra height goes to the point list when the window grows; the lower pane has no stretch of
  // its own.
  SOddelovac->setStretchFactor(0, 1);
  SOddelovac->setSizes({ScaleFrom96(260, ppi), ScaleFrom96(260, ppi)});

  TListView& points = LVTrack->List();
  points.SetMultiSelect(true);
  for (const char* caption : {"Název", "Výška", "Šířka", "Délka", "Datum", "Čas", "Komentář"})
    points.AddColumn(FromQString(Utf8Text(caption)), 80);
  // The measured values, the date and the time line up on the right; the name and the comment stay
  // on the left.
  for (int column : {1, 2, 3, 4, 5}) points.SetColumnAlignment(column, taRightJustify);
  points.SetColumnWidth(0, 120);
  // Room for degrees, minutes and seconds.
  points.SetColumnWidth(2, 110);
  points.SetColumnWidth(3, 110);
  points.SetColumnWidth(6, 160);
  // The arguments are dropped because the handler looks at the whole selection, not at the row
  // that changed.
  points.OnSelectItem = [this](TListItem*, bool) { LVTrackSelectItem(); };
  LVStatistika->List().AddColumn(FromQString(Utf8Text("Název")), 230);
  LVStatistika->List().AddColumn("Hodnota", 150);
  connect(TSTrasa, &QTabBar::currentChanged, this, &TFStopa::TSTrasaChange);
  connect(SOddelovac, &QSplitter::splitterMoved, this, [this] { SOddelovacMoved(); });
  // The activated signal comes from the user's choice only, so filling the box and setting its
  // index in Prepare does not trigger a rebuild.
  connect(CTypProfilu, &QComboBox::activated, this, [this] { CTypProfiluChange(); });
  connect(TPuntik, &QTimer::timeout, this, &TFStopa::TPuntikTimer);
  // The viewports are watched too, because a scroll area's mouse and wheel events arrive there,
  // while keys go to the list itself.
  for (QObject* watched : std::initializer_list<QObject*>{LVTrack, LVTrack->viewport(), IProfil, SBProfil->viewport()})
    watched->installEventFilter(this);
}

void TFStopa::FormCreate() {
  MonitorPpi = ScreenPixelsPerInch(this);
  TSTrasaChange(0);
  MOdstranitBod->setEnabled(false);
}

void TFStopa::RegisterStateSteps(TFormStateSteps& steps) {
  steps.RegisterRead(Section, [this](const TRegIniFile& store) {
    SaveFolder = store.ReadString(Section, "AdresarUlozeni", "");
  });
  steps.RegisterWrite(Section, [this](TRegIniFile& store) { store.WriteString(Section, "AdresarUlozeni", SaveFolder); });
}

void TFStopa::Execute(TTrack* track, TOblast* region, TStat* catalogue, TImageList* iconList,
                      const TNazvyKonstant* names, bool editMode, const TSpeedModel* speedModel, bool& trackChanged,
                      bool& mapChanged) {
  // Prepare clears both change flags, so the results below speak of this showing alone.
  Prepare(track, region, catalogue, iconList, names, editMode, speedModel);
  ExecuteModal(*this);
  // Runs however the window was closed; the flags are plain members and survive it.
  FormClose();
  trackChanged = TrackChanged;
  mapChanged = MapChanged;
}

void TFStopa::Prepare(TTrack* track, TOblast* region, TStat* catalogue, TImageList* iconList,
                      const TNazvyKonstant* names, bool editMode, const TSpeedModel* speedModel) {
  TrackChanged = false;
  MapChanged = false;
  Track = track;
  Region = region;
  Catalogue = catalogue;
  IconList = iconList;
  Names = names != nullptr ? names : &DefaultNames();
  SpeedModel = speedModel;
  MAdministrace->menuAction()->setVisible(editMode);
  CTypProfilu->clear();
  // The entry order is fixed: index 1 means speed in BuildProfile and ShowProfileMarker. Each
  // showing starts with elevation.
  for (int i = 0; i < 2; ++i) CTypProfilu->addItem(ToQString(Names->ProfileKindNames[static_cast<size_t>(i)]));
  CTypProfilu->setCurrentIndex(0);
  BuildRoutes();
  LVTrack->List().Clear();
  LVStatistika->List().Clear();
  if (Track != nullptr)
    FillTrackPointRows(LVTrack->List(), *Track, FNast != nullptr ? FNast->ProstrediZapisPolohy : 0);
  MOdstranitBod->setEnabled(false);
  // Needs the routes from BuildRoutes and the emptied statistics list. This is the one call that
  // asks for statistics.
  BuildProfile(true);
  // Without waypoints in the catalogue there is nothing to search by, so both commands are greyed.
  const bool waypoints = Catalogue != nullptr && Catalogue->Waypoints->Count() > 0;
  MWptsPodleCasu->setEnabled(waypoints);
  MWptsPodlePolohy->setEnabled(waypoints);
}

void TFStopa::BuildRoutes() {
  if (Track == nullptr) {
    FreeRoutes();
    return;
  }
  // After a deletion the routes are built again over their own places and ways.
  if (ElevationRoute == nullptr) ElevationRoute = std::make_unique<TTrackRoute>();
  // The two routes are created together, so code that finds ElevationRoute set may use SpeedRoute
  // as well.
  if (SpeedRoute == nullptr) SpeedRoute = std::make_unique<TTrackRoute>();
  // The kind passed here, 0 for elevation and 1 for speed, follows the order of the graph box.
  Track->RebuildRoute(*ElevationRoute, 0, nullptr);
  Track->RebuildRoute(*SpeedRoute, 1, nullptr);
}

void TFStopa::FreeRoutes() {
  // The profile points at the routes' places.
  Profile.reset();
  ElevationRoute.reset();
  SpeedRoute.reset();
}

// Draws the chosen route into ProfileImage and shows it in IProfil at the same size, so pixel
// positions from the profile can place the marker directly. With statistics it also fills the list
// in the other tab.
void TFStopa::BuildProfile(bool withStatistics) {
  const bool speed = CTypProfilu->currentIndex() == 1;
  TTrasa* route = speed ? SpeedRoute.get() : ElevationRoute.get();
  // A curve needs at least two places. Otherwise the picture, profile and statistics are all
  // cleared, and ShowProfileMarker, finding no profile, leaves the marker hidden.
  if (route == nullptr || route->Places->Count() < 2 || FNast == nullptr) {
    IProfil->hide();
    Profile.reset();
    LVStatistika->List().Clear();
    ShowProfileMarker();
    return;
  }
  const TNastaveni& p = *FNast;
  Profile = std::make_unique<TProfil>();
  const TFont font = CanvasFontOf(p.ProfilFont);
  // Font and margin sizes are meant for 96 dpi; at 144 dpi the factor is 1.5 and the margin grows
  // from 40 to 60 pixels.
  const double factor = MonitorPpi / 96.0;
  SetUpTrackProfile(*Profile, p, &font, speed, &ProfileImage.Canvas(), factor, &Progress);
  // Speed has no fixed vertical scale here: its height is fitted to the pane whatever ProfilAutoY
  // says.
  const bool fitHeight = speed || p.ProfilAutoY;
  // The client area measured without scroll bars.
  IProfil->resize(p.ProfilAutoX ? 0 : SBProfil->width(), fitHeight ? 0 : SBProfil->height());
  const QSize client = SBProfil->maximumViewportSize();
  const double margin = ProfileMargin * factor;
  // Each axis gets either the pixels it may fill or its scale from the preferences. At 96 dpi a
  // viewport 800 pixels wide leaves 760 for a fitted curve, and the margin is added back when the
  // picture is sized below.
  Profile->Compute(route, p.ProfilAutoX ? client.width() - margin : p.ProfilPomerX,
                   fitHeight ? client.height() - margin : p.ProfilPomerY, p.ProfilHodnotaMinY, p.ProfilHodnotaMaxY);
  const int width = static_cast<int>(std::lround(Profile->PixelWidth() + margin));
  const int height = static_cast<int>(std::lround(Profile->PixelHeight() + margin));
  ProfileImage.SetSize(width, height);
  IProfil->hide();
  // When statistics follow, drawing is given 80 of the progress and FillItinerary the remaining
  // 20; alone it is given 100.
  Profile->Draw(nullptr, width, height, 0, withStatistics ? 80 : 100);
  IProfil->setPixmap(QPixmap::fromImage(BitmapImage(ProfileImage)));
  IProfil->resize(width, height);
  IProfil->show();
  // The graph box stands at elevation whenever this runs, since Prepare resets it first, so the
  // rows describe the elevation route.
  if (withStatistics)
    route->FillItinerary(nullptr, *Names, nullptr, LVStatistika->List(), p.ItinerarNepojmenovane,
                         p.ItinerarAutoNazev, p.ProstrediZapisPolohy, &Progress, 20);
  Progress.SetPosition(0);
  // The scale or the route may have changed, so the marker's old pixel position no longer holds.
  ShowProfileMarker();
}

bool TFStopa::FormMouseWheel(int delta) {
  // With ProfilAutoX the curve is fitted to the width and the horizontal scale is not used, so the
  // wheel has nothing to change.
  if (delta == 0 || !OverProfile || FNast == nullptr || FNast->ProfilAutoX || ElevationRoute == nullptr)
    return true;
  // The shared preference: the main window's profile takes the scale too.
  if (ZoomTrackProfile(FNast->ProfilPomerX, delta)) BuildProfile(false);
  Progress.SetPosition(0);
  return true;
}

void TFStopa::TSTrasaChange(int tab) {
  auto* views = static_cast<QStackedLayout*>(PDolni->layout()->itemAt(0)->layout());
  // The tab bar reports -1 when it has no current tab; clamping keeps the index on one of the two
  // views.
  views->setCurrentIndex(std::clamp(tab, 0, 1));
}

void TFStopa::SOddelovacMoved() {
  // A fitted height depends on the pane, hence the new drawing. As opaque resizing is off, this
  // comes once the handle is released, not during the drag. Before Prepare there are no routes to
  // draw.
  if (ElevationRoute != nullptr) BuildProfile(false);
}

void TFStopa::CTypProfiluChange() { BuildProfile(false); }

void TFStopa::LVTrackSelectItem() {
  MOdstranitBod->setEnabled(LVTrack->List().SelCount() > 0);
  ShowProfileMarker();
}

void TFStopa::ShowProfileMarker() {
  // Switched off first, so each early return below leaves the marker hidden and the timer stopped.
  Puntik.SetVisible(false);
  Puntik.SetEnabled(false);
  TPuntik->stop();
  const TListView& points = LVTrack->List();
  // The marker stands for one point, so none is shown for an empty or multiple selection.
  if (points.SelCount() != 1 || Profile == nullptr || ElevationRoute == nullptr) return;
  const TTrasa& route = CTypProfilu->currentIndex() == 1 ? *SpeedRoute : *ElevationRoute;
  double km = 0;
  double value = 0;
  // The row number doubles as the point's index; a point without values to show gets no marker.
  if (!TrackMarkerValues(route, points.ItemIndex(), km, value)) return;
  int x = 0;
  int y = 0;
  Profile->ValuesToPixel(km, value, x, y);
  // Centres the marker on the curve and lifts it by one pixel. With the 9 pixel marker, a point at
  // 100, 50 gives a left edge of 96 and a top of 45.
  Puntik.SetBounds(x - Puntik.Width() / 2, y - Puntik.Height() / 2 - 1, Puntik.Width(), Puntik.Height());
  Puntik.SetColours(FNast != nullptr ? FNast->MapaBarvaMista : clFuchsia,
                    FNast != nullptr ? FNast->ProfilFont.Color : clBlack);
  Puntik.SetVisible(true);
  Puntik.SetEnabled(true);
  TPuntik->start();
}

void TFStopa::TPuntikTimer() {
  // Enabled says that a marker is placed, Visible is just the current blink phase. At 300 ms a
  // tick, a full blink takes 600 ms.
  if (Puntik.Enabled()) Puntik.SetVisible(!Puntik.Visible());
}

void TFStopa::MZavritClick() { close(); }

// Called by Execute after the modal loop, not by closeEvent, because a dialog can also be
// dismissed without a close event. The timer is therefore stopped here too.
void TFStopa::FormClose() {
  TPuntik->stop();
  ElevationRoute.reset();
  SpeedRoute.reset();
  // The profile stays until the next rebuild but must not reach the freed places.
  Profile.reset();
}

void TFStopa::closeEvent(QCloseEvent* event) {
  TPuntik->stop();
  QDialog::closeEvent(event);
}

void TFStopa::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The window may have moved to a screen of another density; the next BuildProfile scales by this
  // value.
  MonitorPpi = ScreenPixelsPerInch(this);
}

bool TFStopa::eventFilter(QObject* watched, QEvent* event) {
  const bool overProfile = watched == IProfil || watched == SBProfil->viewport();
  const bool overList = watched == LVTrack || watched == LVTrack->viewport();
  if (event->type() == QEvent::MouseMove) {
    // OverProfile remembers which of the two areas the mouse last moved over, and FormMouseWheel
    // refuses to zoom unless it is the profile.
    if (overProfile) OverProfile = true;
    if (overList) OverProfile = false;
  } else if (event->type() == QEvent::Wheel && overProfile) {
    // The wheel can turn before any mouse move was seen, so the flag is set here as well.
    OverProfile = true;
    if (FormMouseWheel(static_cast<QWheelEvent*>(event)->angleDelta().y())) return true;
  } else if (event->type() == QEvent::KeyPress && overList &&
             static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    // Goes through close, as the menu's command does, and keeps the key from the list.
    close();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}
