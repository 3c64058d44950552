// Planning the route and showing it: the forwards to the headless route driver, the window's
// side of what the driver asks (messages, the choice among direct ways, the redisplay, the
// commands kept in step), the route commands and the map's double click.

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <cmath>

#include "language/message_texts.h"
#include "mapview/ui/ruler_window.h"
#include "model/ui/message_box.h"
#include "platform/ui/qt_list_view.h"
#include "platform/ui/screen_dpi.h"
#include "preferences/ui/settings_dialog.h"
#include "routing/ignore_selection.h"
#include "routing/place_rows.h"
#include "routing/route_driver.h"
#include "routing/route_list.h"
#include "routing/route_profile_setup.h"
#include "routing/ui/direct_way_dialog.h"
#include "shell/bitmap_view.h"
#include "shell/component_state.h"
#include "shell/main_window.h"

namespace {

// Pixels around the mouse in which the double click finds a place or a way.
constexpr int DoubleClickRadius = 20;
// Side of the square profile marker at 96 dots per inch; PlaceProfileMarker scales it to the
// screen.
constexpr int MarkerSize = 16;

}  // namespace

TRouteDriver& TForm1::Driver() {
  if (driver_ == nullptr) {
    // Made at first use: the preferences come after the main window.
    driver_ = std::make_unique<TRouteDriver>(*this, LVPruchoziMista->List(), LVZakazanaMista->List(), WorkingMap,
                                             Catalogue.get(), *FNast, Route, IgnoreSelection, &Progress);
    // The texts are bound once, together with the driver's creation: each table entry pairs a
    // message key with a pointer to the text member that receives it.
    for (const TRoutePlanningMessageKey& key : RoutePlanningMessageKeys()) Messages->Bind(key.Key, driver_->Messages.*key.Text);
  }
  return *driver_;
}

void TForm1::SearchRoute(bool showMessages, bool fit) { Driver().SearchRoute(showMessages, fit); }

void TForm1::AddWayToRoute(THrana* way) { Driver().AddWayToRoute(way); }

void TForm1::BNajdiTrasuClick() { SearchRoute(true, true); }

void TForm1::MUzavritTrasuClick() { Driver().CloseCircuit(); }

void TForm1::MStejnouCestouZpetClick() { Driver().AddWayBack(); }

void TForm1::MOtocitTrasuClick() { Driver().ReverseRoute(); }

// A cancelled prompt or a failed save makes ConfirmSaveRoute return false, and then the route and
// both lists stay as they are.
void TForm1::MNovaTrasaClick() {
  if (ConfirmSaveRoute()) ClearRoute(true);
}

// Turns the circuit so that the selected stop becomes its start. An open list is closed first by
// repeating its first stop at the end. With A B C A and C selected (index 2), the passes give B C
// A, then C A B, then C A B C. With nothing selected the index is -1, the loop does not run and
// the list is only closed.
void TForm1::MStartOkruhuClick() {
  TListView& via = LVPruchoziMista->List();
  if (via.Count() == 0) return;
  const int selected = via.ItemIndex();
  {
    // Holds back the selection handling while rows are added and deleted. It ends with this block,
    // and the two calls after it then bring the commands and the selection up to date once.
    const TIgnoreSelection quiet(IgnoreSelection);
    const auto appendCopyOfFirst = [&via] {
      const TListItem& first = *via.Item(0);
      InsertPlaceRow(via, via.Count(), *PlaceOfRow(first), first.Caption)->ImageIndex = first.ImageIndex;
    };
    if (PlaceOfRow(via, 0) != PlaceOfRow(via, via.Count() - 1)) appendCopyOfFirst();
    // The first pass only deletes, because the closing row already repeats the old start. The last
    // pass only appends, because the selected stop must stay in front. With index 0 neither
    // happens.
    for (int i = 0; i <= selected; ++i) {
      if (i > 0) appendCopyOfFirst();
      if (i < selected) via.Delete(0);
    }
    via.SetItemIndex(0);
  }
  ViaListChanged(-1);
  LVPruchoziMistaSelectItem();
  if (FNast->TrasaOkamzite) SearchRoute(false, false);
}

void TForm1::LayOutNow() {
  // Layouts run from posted requests; a panel just shown has no size until they ran.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// The profile is rebuilt on every call; refill adds the itinerary and statistics, redraw the map.
// The order matters: the panel must be visible and laid out before the profile is sized from it,
// and the marker is placed last because its position comes from the new profile. fit has an effect
// only together with redraw.
void TForm1::RefreshRoute(bool refill, bool redraw, bool fit, TProgressBar* bar, int share) {
  CancelRuler();
  HandToolWindowsTheMap();
  Profile = std::make_unique<TProfil>();
  PuntikProfil.SetVisible(false);
  // Showing the panel takes room from the map, so the layout has to run before ResizeMap measures
  // what is left.
  if (PTrasa->isHidden()) {
    PTrasa->show();
    LayOutNow();
    ResizeMap();
  }
  // Splits the progress share evenly among the stages that run. A share of 100 with refill and
  // redraw gives 100 / 3 = 33 for each, and with neither the profile gets all 100.
  const int part = share / (1 + (refill ? 1 : 0) + (redraw ? 1 : 0));
  if (refill && Route != nullptr) {
    Route->FillItinerary(&LVItinerar->List(), Names, &FNast->Rychlost, LVStatistika->List(),
                         FNast->ItinerarNepojmenovane, FNast->ItinerarAutoNazev && !IsEnabled(MUpravy),
                         FNast->ProstrediZapisPolohy, bar, part);
  }

  // The profile of the route, fitted into the profile panel where the preferences fit it.
  const double d = ScreenPixelsPerInch(this) / 96.0;
  // Kept in a member because the setup is given its address and the profile lives on after this
  // method returns.
  profileFont_ = CanvasFontOf(FNast->ProfilFont);
  SetUpRouteProfile(*Profile, *FNast, &profileFont_, IsEnabled(MUpravy), &IProfil->Bitmap().Canvas(),
                    &IMeritkoY->Bitmap().Canvas(), [this](const AnsiString& text) { CMeritkoProfilu.SetText(text); },
                    d, bar);
  const TProfileViewport viewport{PProfil->width(), PProfil->height(), SBProfilVertWidget->sizeHint().width(),
                                  SBProfilHorizWidget->sizeHint().height()};
  // The image size follows from the route and the viewport, so it must be known before the bitmaps
  // are made. Widget and bitmap get the same size, and the scale at the side shares the image's
  // height so that its marks stay level with the curve.
  const TProfileImageSize size = ComputeRouteProfile(*Profile, *FNast, Route.get(), viewport, d);
  IProfil->resize(size.Width, size.Height);
  IProfil->Bitmap().SetSize(size.Width, size.Height);
  IMeritkoY->resize(Panel3->width(), size.Height);
  IMeritkoY->Bitmap().SetSize(Panel3->width(), size.Height);
  LayoutProfileScrollBars();
  IProfil->hide();
  Profile->Draw(&ILItinerar, size.Width, size.Height, IMeritkoY->width(), part);
  IProfil->show();
  IProfil->update();
  IMeritkoY->update();

  if (redraw && MapView != nullptr) {
    // The zoom has to come before the drawing, which would otherwise show the old section of the
    // map.
    if (fit) MapView->ZoomToRoute(Route.get());
    DrawMap(Route.get());
  }
  PlaceProfileMarker();
}

// Passes the whole 100 to the profile, since neither the itinerary nor the map is renewed.
void TForm1::RebuildProfile() {
  RefreshRoute(false, false, false, &Progress, 100);
  Progress.SetPosition(0);
}

// Hides the marker first, so it stays hidden when the driver has no position for it. Otherwise it
// is centred on the point: with a size of 16 and x = 100 its left edge is at 92.
void TForm1::PlaceProfileMarker() {
  PuntikProfil.SetVisible(false);
  int x = 0;
  int y = 0;
  if (!Driver().ProfileMarkerPosition(Profile.get(), x, y)) return;
  // The dot lies on the profile image, so the scroll bars move it with the curve.
  const int size = ScaleFrom96(MarkerSize, ScreenPixelsPerInch(this));
  PuntikProfil.SetBounds(x - size / 2, y - size / 2, size, size);
  PuntikProfil.SetColours(FNast->MapaBarvaMista, FNast->ProfilFont.Color);
  PuntikProfil.SetVisible(true);
}

int TForm1::ShowMessage(const AnsiString& text, int kind, int buttons) { return Ask(text, kind, buttons); }

THrana* TForm1::ChooseDirectWay(TOblast& map, TUkazateleNaHrany& ways) {
  // Without the dialog (a window made on its own) the first candidate stands, as the dialog's
  // default would.
  if (FViceCest == nullptr) return ways.First();
  return FViceCest->Execute(&map, Catalogue.get(), &ways, &ILItinerar);
}

// Puts the commands in the state of a new, unsaved route. MUlozitTrasu is enabled only when the
// route already has a target, a file name or a place in the map's list; MUlozitReg needs a single
// open map.
void TForm1::RoutePlanned() {
  ScrollProfileToEnd(true);
  SetEnabled(MUlozitTrasuJako, true);
  SetEnabled(MUlozitReg, !SeveralMapsOpen);
  SetEnabled(BUlozitTrasu, true);
  SetEnabled(MUlozitTrasu, !RouteFileName.empty() || RouteInMapList);
  SetEnabledAll(true, BZoomProfilu, CMeritkoProfiluWidget, BPriblizitProfil, BOddalitProfil, MOtocitTrasu,
                BOtocitTrasu, MUzavritTrasu, BUzavritTrasu, MStejnouCestouZpet, BStejnouCestouZpet, BZoomTrasa,
                MOdeslatTrasu, MTrasaDoDeniku, MTisk, MVlastnostiCest);
  RouteModified = true;
  Progress.SetPosition(0);
}

// Enables the save command even without a target, since MUlozitTrasuClick then asks for a file.
void TForm1::RouteReversed() {
  SetEnabled(MUlozitTrasu, true);
  RouteModified = true;
  ScrollProfileToEnd(true);
}

// Updates only the window and leaves the Route member to the caller, unlike ClearRoute, which
// resets it. When the lists were cleared too, the map also zooms back to the whole region.
void TForm1::RouteDropped(bool listsCleared) {
  if (listsCleared) {
    PZakazanaMista->hide();
    SetVisibleAll(false, MNovaTrasa, BNovaTrasa);
  }
  SetEnabled(MVlastnostiTrasy, false);
  ShowRouteGone(listsCleared);
}

// A negative or too large row means that only the commands are updated, which callers use by
// passing -1. The focus moves only to a visible list.
void TForm1::ViaListChanged(int focusRow) {
  UpdateViaCommands();
  if (focusRow < 0 || focusRow >= LVPruchoziMista->List().Count()) return;
  const QModelIndex row = LVPruchoziMista->Model().index(focusRow, 0);
  LVPruchoziMista->scrollTo(row);
  if (LVPruchoziMista->isVisible()) LVPruchoziMista->setFocus();
}

void TForm1::AvoidListChanged() { PZakazanaMista->setVisible(LVZakazanaMista->List().Count() > 0); }

void TForm1::ShowNewRouteCommands(bool enableProperties) {
  SetVisibleAll(true, MNovaTrasa, BNovaTrasa);
  if (enableProperties) SetEnabled(MVlastnostiTrasy, true);
}

void TForm1::HideNewRouteCommands() {
  SetVisibleAll(false, MNovaTrasa, BNovaTrasa);
  SetEnabled(MVlastnostiTrasy, false);
}

// The timer is stopped and the flags are set before the first return, so they hold whatever the
// double click turns out to mean. After that the first match wins: a running measurement, a place,
// a way, and last another region.
void TForm1::PBMapaDblClick(int x, int y) {
  TMapaClick->stop();
  MapDoubleClicked = true;
  SkipNextMapPress = true;
  MapPanning = false;
  if (MapView == nullptr) return;
  // The double click of a measurement ends it, nothing else.
  if (RulerShown() && FPravitko->Active) return;
  if (TUzel* place = MapView->PlaceAt(x, y, DoubleClickRadius, true, true, true)) {
    Driver().InsertAfterSelectedStop(place);
    return;
  }
  // A way can only extend a route that has a stop, so with an empty list the click goes on to the
  // region test.
  if (LVPruchoziMista->List().Count() > 0) {
    if (THrana* way = MapView->WayAt(x, y, DoubleClickRadius)) {
      AddWayToRoute(way);
      return;
    }
  }
  // Inside the open region a miss does nothing; only a point outside it can open another map.
  if (MapView->IsInsideRegion(x, y)) return;
  if (const THlavickaOblasti* header = MapView->RegionAt(x, y)) OpenMapAlone(header->ID);
}

void TForm1::PopUpMapaOblastClick(int mapId) {
  OpenMapAlone(mapId);
  ContextMenuOpen = false;
}

// Looks the map up before asking, so an unknown number causes no prompts. Both prompts come before
// CloseMap, so a refusal at either leaves the present map and route open.
void TForm1::OpenMapAlone(int mapId) {
  THlavickaOblasti* header = Catalogue->Headers->FindById(mapId);
  if (header == nullptr || !ConfirmSaveMap() || !ConfirmSaveRoute()) return;
  if (WorkingMap != nullptr) CloseMap();
  // The list of open headers decides what is built, so it is cut down to this one. The caption is
  // set only if a map came of it.
  Catalogue->OpenHeaders->Clear();
  Catalogue->OpenHeaders->Add(header);
  BuildWorkingMap(true);
  if (WorkingMap != nullptr) SetCaption(WithCaptionPart(BaseCaption(), header->Name));
}

// Where a command has both a menu action and a button, both lead to the same slot. Call this once
// per window: a second call would double the connections and run each command twice per click.
void TForm1::ConnectRouteCommands() {
  connect(BNajdiTrasu, &QPushButton::clicked, this, &TForm1::BNajdiTrasuClick);
  connect(MNovaTrasa, &QAction::triggered, this, &TForm1::MNovaTrasaClick);
  connect(BNovaTrasa, &QToolButton::clicked, this, &TForm1::MNovaTrasaClick);
  connect(MUzavritTrasu, &QAction::triggered, this, &TForm1::MUzavritTrasuClick);
  connect(BUzavritTrasu, &QToolButton::clicked, this, &TForm1::MUzavritTrasuClick);
  connect(MStejnouCestouZpet, &QAction::triggered, this, &TForm1::MStejnouCestouZpetClick);
  connect(BStejnouCestouZpet, &QToolButton::clicked, this, &TForm1::MStejnouCestouZpetClick);
  connect(MOtocitTrasu, &QAction::triggered, this, &TForm1::MOtocitTrasuClick);
  connect(BOtocitTrasu, &QToolButton::clicked, this, &TForm1::MOtocitTrasuClick);
  connect(MStartOkruhu, &QAction::triggered, this, &TForm1::MStartOkruhuClick);
}
