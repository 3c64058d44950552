// The panels of the main window: the map, the right-hand panel with the route's stops and the
// place search, the route panel at the bottom.

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QPushButton>
#include <QToolButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "platform/ui/qt_list_view.h"
#include "platform/ui/qt_progress_bar.h"
#include "platform/ui/qt_scroll_bar.h"
#include "platform/ui/qt_shape.h"
#include "platform/ui/screen_dpi.h"
#include "routing/itinerary_columns.h"
#include "routing/route_statistics.h"
#include "shell/bitmap_view.h"
#include "shell/component_state.h"
#include "shell/main_window.h"

namespace {

// Builds the main window's widgets area by area and links scroll bars, progress bar and markers to
// the form's own state objects, which the other code reads and sets instead of the Qt widgets.
// CreateRoutePanel has to run last, because it ends by putting PMapa and PLevy, made by the other
// two methods, into the splitters. Most widgets start without a parent and get one when a layout
// or splitter takes them in. Parts that mean nothing without a map, a route or a selection start
// disabled or hidden.
QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// A scroll bar of the map or the profile, shown by a widget that follows it.
QScrollBar* ScrollBarWidget(TScrollBar& bar, Qt::Orientation orientation, const char* name, int smallChange,
                            int largeChange, std::unique_ptr<TQtScrollBinding>& binding) {
  auto* widget = Named(new QScrollBar(orientation), name);
  widget->setSingleStep(smallChange);
  widget->setPageStep(largeChange);
  // The caller's member keeps the binding, so the link between bar and widget lasts beyond this
  // call.
  binding = std::make_unique<TQtScrollBinding>(bar, *widget);
  return widget;
}

// A report-style list of places: one column, no header, several rows selectable. The column
// fills the list, less the room of its frame and scroll bar.
TQtListView* PlaceList(const char* name, const TImageList& icons, bool multiSelect) {
  auto* view = Named(new TQtListView, name);
  // The 150 is only a starting width: ResizeMap later sets the column to the list's width less the
  // same frame.
  view->List().AddColumn("", 150);
  view->FillWithFirstColumn(PlaceListFrame(ScreenPixelsPerInch(view)));
  // AddPlaceRow sets a row's ImageIndex to its place type, so the pictures have to be ordered by
  // place type.
  view->List().SetSmallImages(&icons);
  view->List().SetMultiSelect(multiSelect);
  view->setHeaderHidden(true);
  return view;
}

// Starts disabled because no stop is selected when the window is built. The hint must be UTF-8, as
// Text() decodes it.
QToolButton* StopButton(const char* name, const char* hint, QStyle::StandardPixmap icon) {
  auto* button = Named(new QToolButton, name);
  button->setToolTip(Text(hint));
  button->setIcon(button->style()->standardIcon(icon));
  button->setAutoRaise(true);
  button->setEnabled(false);
  return button;
}

}  // namespace

void TForm1::CreateMapPanel() {
  PMapa = Named(new QWidget, "PMapa");
  IMapa = Named(new TBitmapView, "IMapa");
  // The splitters do not collapse their children, so this minimum keeps a part of the map in view
  // however far the handles are dragged.
  IMapa->setMinimumSize(50, 50);
  // The mouse surface lies over the whole picture, the marker over both.
  PBMapa = Named(new QWidget, "PBMapa");
  // With no margins PBMapa covers IMapa exactly, so mouse positions taken in PBMapa go to MapView
  // as picture pixels without an offset.
  auto* overlay = new QGridLayout(IMapa);
  overlay->setContentsMargins(0, 0, 0, 0);
  overlay->addWidget(PBMapa, 0, 0);
  // The marker stays out of the grid, which would stretch it over the whole picture. raise() puts
  // it above PBMapa whatever the order of creation.
  puntikMapaWidget_ = Named(new TQtShapeWidget(PuntikMapa, IMapa), "PuntikMapa");
  puntikMapaWidget_->raise();

  // The map bars count in pixels: a drag from x 100 to x 90 adds 10 to the position. An arrow
  // click therefore moves the map 20 pixels and a page click 100.
  SBMapaHorizWidget = ScrollBarWidget(SBMapaHoriz, Qt::Horizontal, "SBMapaHoriz", 20, 100, sbMapaHorizBinding_);
  SBMapaVertWidget = ScrollBarWidget(SBMapaVert, Qt::Vertical, "SBMapaVert", 20, 100, sbMapaVertBinding_);
  // The enabled state matters even while the widgets are hidden: Image3MouseDown starts panning
  // only if at least one bar is enabled.
  SBMapaHoriz.SetEnabled(false);
  SBMapaVert.SetEnabled(false);
  SBMapaHorizWidget->hide();
  SBMapaVertWidget->hide();

  // Hidden bars take no room in the grid, so the picture fills the panel until they are shown.
  auto* grid = new QGridLayout(PMapa);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  grid->addWidget(IMapa, 0, 0);
  grid->addWidget(SBMapaVertWidget, 0, 1);
  grid->addWidget(SBMapaHorizWidget, 1, 0);
}

void TForm1::CreateRightPanel() {
  PLevy = Named(new QWidget, "PLevy");
  ProgressWidget = Named(new QProgressBar, "Progress");
  ProgressWidget->setTextVisible(false);
  progressBinding_ = std::make_unique<TQtProgressBinding>(Progress, *ProgressWidget);

  GBTrasa = Named(new QGroupBox(Text("Průchozí místa trasy")), "GBTrasa");
  LVPruchoziMista = PlaceList("LVPruchoziMista", ILItinerar, true);
  PZakazanaMista = Named(new QWidget, "PZakazanaMista");
  LVZakazanaMista = PlaceList("LVZakazanaMista", ILItinerar, true);
  // The avoided places share the group box with the stops at equal stretch, so the two lists split
  // the height when both show. While hidden, the panel leaves all of it to the stops.
  auto* avoidLayout = new QVBoxLayout(PZakazanaMista);
  avoidLayout->setContentsMargins(0, 0, 0, 0);
  avoidLayout->addWidget(new QLabel(Text("Zakázaná průchozí místa")));
  avoidLayout->addWidget(LVZakazanaMista);
  PZakazanaMista->hide();
  BNajdiTrasu = Named(new QPushButton(Text("Hledat")), "BNajdiTrasu");
  BNajdiTrasu->setEnabled(false);
  BPruchoziPred = StopButton("BPruchoziPred", "Místo v trase dříve", QStyle::SP_ArrowUp);
  BPruchoziZa = StopButton("BPruchoziZa", "Místo v trase později", QStyle::SP_ArrowDown);
  BPruchoziSmaz = StopButton("BPruchoziSmaz", "Odstranit místo z trasy (Del)", QStyle::SP_DialogDiscardButton);
  auto* stopButtons = new QHBoxLayout;
  stopButtons->addWidget(BNajdiTrasu);
  // The stretch pushes the three stop buttons to the right edge, away from the search button.
  stopButtons->addStretch(1);
  for (QToolButton* button : {BPruchoziPred, BPruchoziZa, BPruchoziSmaz}) stopButtons->addWidget(button);
  auto* routeLayout = new QVBoxLayout(GBTrasa);
  routeLayout->addWidget(LVPruchoziMista, 1);
  routeLayout->addLayout(stopButtons);
  routeLayout->addWidget(PZakazanaMista, 1);

  GBMista = Named(new QGroupBox(Text("Místa")), "GBMista");
  EMisto = Named(new QLineEdit, "EMisto");
  LVMista = PlaceList("LVMista", ILItinerar, false);
  BZobrazInfo = Named(new QPushButton(Text("Info...")), "BZobrazInfo");
  BPridejMisto = Named(new QPushButton(Text("Do trasy")), "BPridejMisto");
  BMapa = Named(new QPushButton(Text("Mapa")), "BMapa");
  auto* placeButtons = new QHBoxLayout;
  for (QPushButton* button : {BZobrazInfo, BPridejMisto, BMapa}) {
    button->setEnabled(false);
    placeButtons->addWidget(button);
  }
  auto* placesLayout = new QVBoxLayout(GBMista);
  placesLayout->addWidget(EMisto);
  placesLayout->addWidget(LVMista, 1);
  placesLayout->addLayout(placeButtons);

  // The partner panel: this build has no partner logo to show, so it stays hidden.
  PZemovid = Named(new QWidget, "PZemovid");
  LPartner = Named(new QLabel(Text("Hlavní partner ")), "LPartner");
  IZemovid = Named(new QLabel, "IZemovid");
  IZemovid->setCursor(Qt::PointingHandCursor);
  // A QLabel has no clicked signal, so the form watches the label's events through the filter.
  IZemovid->installEventFilter(this);
  auto* partnerLayout = new QHBoxLayout(PZemovid);
  partnerLayout->addWidget(LPartner);
  partnerLayout->addWidget(IZemovid, 1);
  PZemovid->hide();

  auto* layout = new QVBoxLayout(PLevy);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(ProgressWidget);
  // Stretch 2 against 3: of 500 pixels for both boxes the stops get 200 and the search 300, unless
  // a minimum size asks for more.
  layout->addWidget(GBTrasa, 2);
  layout->addWidget(GBMista, 3);
  layout->addWidget(PZemovid);
}

void TForm1::CreateRoutePanel() {
  PTrasa = Named(new QWidget, "PTrasa");
  TSTrasa = Named(new QTabBar, "TSTrasa");
  for (const char* tab : {" Profil ", " Itinerář ", " Statistika "}) TSTrasa->addTab(Text(tab));

  // The profile's images are placed by hand: the scroll bars move the curve image under the
  // height scale, and the panel shows the part of it that fits.
  PProfil = Named(new QWidget, "PProfil");
  IProfil = Named(new TBitmapView(PProfil), "IProfil");
  IProfil->hide();
  puntikProfilWidget_ = Named(new TQtShapeWidget(PuntikProfil, IProfil), "PuntikProfil");
  // Created after IProfil, so it lies above it and the curve slides under the scale. Without its
  // own background the curve would show through.
  Panel3 = Named(new QWidget(PProfil), "Panel3");
  Panel3->setAutoFillBackground(true);
  IMeritkoY = Named(new TBitmapView(Panel3), "IMeritkoY");
  SBProfilHorizWidget = ScrollBarWidget(SBProfilHoriz, Qt::Horizontal, "SBProfilHoriz", 20, 100, sbProfilHorizBinding_);
  SBProfilVertWidget = ScrollBarWidget(SBProfilVert, Qt::Vertical, "SBProfilVert", 10, 50, sbProfilVertBinding_);
  // No layout takes these bars in, as the grid does for the map's bars, so they get their parent
  // here. Without one they would be separate windows.
  SBProfilHorizWidget->setParent(PProfil);
  SBProfilVertWidget->setParent(PProfil);
  SBProfilVert.SetEnabled(false);
  // 30 pixels at 96 dpi become 45 at 144. FormMouseWheel subtracts this panel's width to find the
  // pointer's place on the curve. The height stays 0 until the profile is laid out.
  const int scaleWidth = ScaleFrom96(30, ScreenPixelsPerInch(this));
  Panel3->setGeometry(0, 0, scaleWidth, 0);
  IMeritkoY->setGeometry(0, 0, scaleWidth, 0);
  PProfil->installEventFilter(this);

  const int ppi = ScreenPixelsPerInch(this);
  LVItinerar = Named(new TQtListView, "LVItinerar");
  AddItineraryColumns(LVItinerar->List(), true, ppi);
  LVItinerar->List().SetSmallImages(&ILItinerar);
  LVStatistika = Named(new TQtListView, "LVStatistika");
  AddStatisticsColumns(LVStatistika->List(), ppi);

  // The pages go in the same order as the tabs of TSTrasa, so a tab's index is also its page's
  // index. A change to one order must be made in the other.
  auto* pages = new QStackedWidget;
  pages->addWidget(PProfil);
  pages->addWidget(LVItinerar);
  pages->addWidget(LVStatistika);
  auto* layout = new QVBoxLayout(PTrasa);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(TSTrasa);
  layout->addWidget(pages, 1);
  PTrasa->hide();

  // The map over the route panel, and both beside the right-hand panel.
  SDolni = Named(new QSplitter(Qt::Vertical), "SDolni");
  SDolni->addWidget(PMapa);
  SDolni->addWidget(PTrasa);
  // Only the map has a stretch factor, so it takes up the change when the window is resized and
  // the route panel keeps its height. SPravy does the same for the width of PLevy.
  SDolni->setStretchFactor(0, 1);
  SDolni->setChildrenCollapsible(false);
  SPravy = Named(new QSplitter(Qt::Horizontal), "SPravy");
  SPravy->addWidget(SDolni);
  SPravy->addWidget(PLevy);
  SPravy->setStretchFactor(0, 1);
  SPravy->setChildrenCollapsible(false);
  // Scaled like the profile's scale: 200 pixels at 96 dpi, 300 at 144.
  PLevy->setMinimumWidth(ScaleFrom96(200, ScreenPixelsPerInch(this)));
}
