// Map editing from the main window: the edit-mode switch, the edit menu's items, the workbench
// and media commands, a list place highlighted on the map and the route panel's pages.

#include <QAction>
#include <QBoxLayout>
#include <QKeySequence>
#include <QMenu>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>

#include "editing/ui/media_window.h"
#include "editing/ui/workbench_window.h"
#include "platform/ui/qt_list_view.h"
#include "preferences/ui/settings_dialog.h"
#include "routing/place_rows.h"
#include "regions/catalogue.h"
#include "shell/bitmap_view.h"
#include "shell/component_state.h"
#include "shell/main_window.h"

namespace {

// Each item goes directly before the given action, so calls that name the same action leave their
// items in the order of the calls. The menu is the item's parent and destroys it.
QAction* EditItem(QMenu* menu, QAction* before, const char* name, const char* caption, QKeySequence shortcut) {
  auto* item = Named(new QAction(QString::fromUtf8(caption), menu), name);
  item->setShortcut(shortcut);
  menu->insertAction(before, item);
  return item;
}

}  // namespace

void TForm1::CreateEditCommands() {
  // "&Režim úprav" stands last before "&Konec" and its separator.
  const QList<QAction*> mapItems = MMapa->actions();
  // With "&Konec" at index 7 the new item goes before item 6, its separator. At index 0, or at -1
  // when it is not in the menu, there is nothing before it to use and the item goes directly
  // before "&Konec".
  const qsizetype konec = mapItems.indexOf(MKonec);
  QAction* beforeKonec = konec > 0 ? mapItems[konec - 1] : MKonec;
  MRezimUprav = Named(new QAction(QString::fromUtf8("&Režim úprav"), MMapa), "MRezimUprav");
  MRezimUprav->setCheckable(true);
  MMapa->insertAction(beforeKonec, MRezimUprav);
  // The item's own toggle is taken back: the switch toggles it, in its order of steps.
  connect(MRezimUprav, &QAction::triggered, this, [this](bool checked) {
    // Qt has already toggled the item when this runs. A click on an unchecked item arrives as
    // true, is set back to false here, and MRezimUpravClick then reads false and sets true.
    // setChecked does not emit triggered, so this does not call itself.
    MRezimUprav->setChecked(!checked);
    MRezimUpravClick();
  });

  // The edit menu's commands stand before the administrator's exports.
  QAction* exports = MExportMistDoWPT;
  // The order of these calls is the order in the menu. CreateElementCommands connects MVlozit, so
  // it has to run after this method.
  MVytvoritMisto = EditItem(MUpravy, exports, "MVytvoritMisto", "Vytvořit &místo [Ctrl+1]", QKeySequence(Qt::CTRL | Qt::Key_M));
  MVytvoritCestu = EditItem(MUpravy, exports, "MVytvoritCestu", "Vytvořit &cestu [Ctrl+2]", QKeySequence(Qt::CTRL | Qt::Key_C));
  MVytvoritObjekt = EditItem(MUpravy, exports, "MVytvoritObjekt", "Vytvořit &objekt [Ctrl+3]", QKeySequence(Qt::CTRL | Qt::Key_B));
  MPanelUprav = EditItem(MUpravy, exports, "MPanelUprav", "&Panel úprav mapy...", QKeySequence(Qt::CTRL | Qt::Key_A));
  MMedia = EditItem(MUpravy, exports, "MMedia", "Mé&dia...", QKeySequence());
  MVlastnostiCest = EditItem(MUpravy, exports, "MVlastnostiCest", "&Vlastnosti cest v trase...", QKeySequence(Qt::CTRL | Qt::Key_T));
  MVlastnostiCest->setEnabled(false);
  MVlozit = EditItem(MUpravy, exports, "MVlozit", "Vložit ze &schránky", QKeySequence(Qt::CTRL | Qt::Key_V));
  MUpravy->insertSeparator(exports);
  connect(MPanelUprav, &QAction::triggered, this, &TForm1::MPanelUpravClick);
  connect(MMedia, &QAction::triggered, this, &TForm1::MMediaClick);
  connect(MVlastnostiCest, &QAction::triggered, this, &TForm1::MVlastnostiCestClick);

  // "Administrace..." follows the ruler's button on the tool bar.
  BAdministrace = Named(new QToolButton(TB), "BAdministrace");
  BAdministrace->setToolTip(QString::fromUtf8("Administrace..."));
  BAdministrace->setIcon(TB->style()->standardIcon(QStyle::SP_FileDialogInfoView));
  BAdministrace->setAutoRaise(true);
  BAdministrace->setEnabled(false);
  BAdministrace->hide();
  // The cast is unchecked: the tool bar's layout must be a QBoxLayout. Were the ruler's button not
  // in it, indexOf would give -1 and the new button would go to position 0.
  auto* bar = static_cast<QBoxLayout*>(TB->layout());
  bar->insertWidget(bar->indexOf(BPravitko) + 1, BAdministrace);
  connect(BAdministrace, &QToolButton::clicked, this, &TForm1::MPanelUpravClick);

  connect(TSTrasa, &QTabBar::currentChanged, this, &TForm1::TSTrasaChange);

  // "Označit v mapě" of the via list's and the places list's pop-ups.
  MOznacitPruchozi = Named(new QAction(QString::fromUtf8("Označit v mapě"), PopUpPruchozi), "MOznacitPruchozi");
  PopUpPruchozi->insertAction(MStartOkruhu, MOznacitPruchozi);
  connect(MOznacitPruchozi, &QAction::triggered, this, &TForm1::MOznacitPruchoziClick);
  MOznacitVMape1 = Named(PopUpMista->addAction(QString::fromUtf8("Označit v mapě")), "MOznacitVMape1");
  connect(MOznacitVMape1, &QAction::triggered, this, &TForm1::BMapaClick);
  ConnectKeys();
}

// The edit menu's enabled state is the editing flag, not the check mark of the switch. With the
// switch on and two maps open, the menu is disabled and this returns false.
bool TForm1::EditingEnabled() const { return IsEnabled(MUpravy); }

// Changes visibility only. Whether a shown command can be used is set separately, as
// MRezimUpravClick does for the edit menu.
void TForm1::ShowEditCommands(bool editMode) {
  SetVisibleAll(editMode, MUlozitOblast, BUlozitOblast, MUpravy, MUlozitReg, BAdministrace, MZpet, BZpet, MVpred,
                BVpred, MOdstranit);
}

void TForm1::MRezimUpravClick() {
  // The old state is read before the toggle. Attaching maps is enabled when edit mode is being
  // left and disabled when it is being entered, as editing needs exactly one open map.
  const bool before = MRezimUprav->isChecked();
  SetEnabledAll(before, MPripojitOblast, MPripojitRychleOblast);
  MRezimUprav->setChecked(!before);
  const bool editMode = MRezimUprav->isChecked();
  ShowEditCommands(editMode);
  // The switch may be on without this, but the edit menu then stays disabled, and with it
  // everything that asks EditingEnabled. Neither the map nor the route is refreshed in that case.
  const bool oneMap = WorkingMap != nullptr && Catalogue->OpenHeaders->Count() == 1;
  SetEnabledAll(editMode && oneMap, MUpravy, BAdministrace);
  if (!oneMap) return;
  CancelRuler();
  Progress.SetPosition(0);
  if (MapView != nullptr) {
    // Set before the drawing, which would otherwise still show the map in the former mode.
    MapView->EditMode = editMode;
    MapView->Draw(Route.get(), nullptr, false, 2);
    IMapa->update();
  }
  // The profile takes the editing flag from the edit menu; junctions are named automatically
  // only while editing is off.
  if (Route != nullptr) RefreshRoute(FNast->ItinerarAutoNazev, false, false, &Progress, 100);
  Progress.SetPosition(0);
}

// With a route the search runs again, since the edit may have changed what it runs over; without
// one the map only has to be redrawn.
void TForm1::SearchOrRedraw() {
  if (Route != nullptr) {
    SearchRoute(false, false);
  } else {
    CancelRuler();
    RedrawMap(true);
  }
  Progress.SetPosition(0);
}

void TForm1::MPanelUpravClick() {
  if (!EditingEnabled() || WorkingMap == nullptr) return;
  // False means there is nothing to take over, and the map is then neither marked as edited nor
  // refreshed.
  if (!RunWorkbench()) return;
  MarkMapEdited();
  RefreshAll();
}

bool TForm1::RunWorkbench() {
  if (FAdmin == nullptr) return false;
  // The workbench gets the main window's clipboard before it opens. It is a plain pointer; the
  // main window keeps the ownership.
  FAdmin->Clipboard = ElementClipboard.get();
  return FAdmin->Open(Route.get(), WorkingMap.get(), Catalogue.get(), &Names, &Progress);
}

void TForm1::MMediaClick() {
  if (!EditingEnabled() || WorkingMap == nullptr || FMedia == nullptr) return;
  // Appended lines tell a change: after undos the redo tail goes first, so the journal's
  // length alone may stay the same.
  const uint64_t appended = WorkingMap->JournalAppends;
  FMedia->Execute(WorkingMap.get(), true, false);
  // With a journal of 10 lines, undoing 2 and then appending 2 gives 10 lines again, while the
  // counter has risen by 2.
  if (WorkingMap->JournalAppends <= appended) return;
  MarkMapEdited();
  SearchOrRedraw();
}

void TForm1::HighlightPlaceOnMap(TUzel* place) {
  if (IgnoreSelection || !FNast->MapaOznacovatNazvy || MapView == nullptr) return;
  CancelRuler();
  // Three cases: a place on screen is drawn highlighted; a null or off-screen place removes an
  // earlier highlight by drawing without one; with no earlier highlight nothing is drawn.
  // PlaceHighlighted carries the state between calls and saves a redraw for every selection that
  // shows nothing.
  if (place != nullptr && MapView->IsPlaceOnScreen(place)) {
    MapView->Draw(Route.get(), place, true, 2);
    PlaceHighlighted = true;
  } else if (PlaceHighlighted) {
    MapView->Draw(Route.get(), nullptr, true, 2);
    PlaceHighlighted = false;
  } else {
    return;
  }
  IMapa->update();
  Progress.SetPosition(0);
}

// The view moves first, because a highlight is meant for a place that is on screen. A null place,
// as from a list without a selection, changes nothing.
void TForm1::ShowListPlace(TUzel* place) {
  if (place == nullptr || MapView == nullptr) return;
  MapView->ZoomToPlace(place);
  HighlightOnMap(place);
}

void TForm1::BMapaClick() {
  const TListItem* row = LVMista->List().Selected();
  ShowListPlace(row != nullptr ? PlaceOfRow(*row) : nullptr);
}

void TForm1::MOznacitPruchoziClick() {
  const TListItem* row = LVPruchoziMista->List().Selected();
  ShowListPlace(row != nullptr ? PlaceOfRow(*row) : nullptr);
}

void TForm1::LVItinerarSelectItem(TListItem* item, bool selected) {
  // Runs for deselection too, since the commands depend on whether a row is selected. Only a newly
  // selected row goes on to move the map.
  UpdateItineraryItems();
  if (!selected || item == nullptr || MapView == nullptr) return;
  TUzel* place = PlaceOfRow(*item);
  if (place == nullptr) return;
  // Moved only when off screen, the scale kept.
  MapView->ScrollToPlace(place);
  HighlightOnMap(place);
}

void TForm1::TSTrasaChange(int index) {
  // The order is that of the tabs: 0 the profile, 1 the itinerary, 2 the statistics.
  // IsCursorOverProfile relies on the profile being 0.
  QWidget* pages[] = {PProfil, LVItinerar, LVStatistika};
  for (QWidget* page : pages) page->hide();
  // QTabBar reports -1 when no tab is current; all pages then stay hidden.
  if (index < 0 || index > 2) return;
  if (auto* stack = qobject_cast<QStackedWidget*>(PProfil->parentWidget())) stack->setCurrentWidget(pages[index]);
  // Needed even inside the stack: setting the widget that is already current does nothing, and the
  // loop above has just hidden it.
  pages[index]->show();
}
