// The via list (the stops), the avoid list and the places list with its search box: the
// forwards to the route driver, the lists' commands and pop-up menus kept in step with their
// rows and selection, and the Qt signals connected to the handlers.

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "platform/graphics/qt_string.h"
#include "platform/ui/qt_list_view.h"
#include "routing/ignore_selection.h"
#include "routing/place_rows.h"
#include "routing/place_search_box.h"
#include "routing/route_driver.h"
#include "routing/via_list_commands.h"
#include "shell/bitmap_view.h"
#include "shell/component_state.h"
#include "shell/main_window.h"

namespace {

// Turns clicks, keys, drags and selection changes in the place, via and avoid lists into calls on
// the route driver, and keeps the commands and the map highlight in step with the selected rows.
// ConnectStopLists wires the widgets to the handlers, which look up the selected row's place and
// pass it on. IgnoreSelection is the shared guard: while it is set, changes that the code itself
// makes to a list or to the search box do not come back as the user's own.
constexpr int DeleteKey = Qt::Key_Delete;

// Gives null when no row is selected, so callers test the result before using it.
TUzel* SelectedPlace(TQtListView* list) {
  const TListItem* row = list->List().Selected();
  return row != nullptr ? PlaceOfRow(*row) : nullptr;
}

// Qt reports the main key as Key_Return and the keypad's as Key_Enter.
bool IsEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

bool TForm1::InsertViaPlace(int index, TUzel* place) { return Driver().InsertViaPlace(index, place); }

void TForm1::RemoveSelectedViaPlaces() { Driver().RemoveSelectedViaPlaces(); }

void TForm1::MoveViaRow(int from, int to) { Driver().MoveViaRow(from, to); }

void TForm1::AddAvoidedPlaces(TUkazateleNaUzly& places) { Driver().AddAvoidedPlaces(places); }

void TForm1::RemoveSelectedAvoidedPlaces() { Driver().RemoveSelectedAvoidedPlaces(); }

// The leading :: is needed: without it the name would find this method again and recurse without
// end.
void TForm1::RefreshPlaceCaptions(TListView& list) { ::RefreshPlaceCaptions(list); }

void TForm1::UpdateViaCommands() {
  // All the states come from one reading of the list, so a button and its menu item cannot
  // disagree. This must run again after a change of the rows or of the selection.
  const TViaListCommands commands = ViaListCommands(LVPruchoziMista->List());
  BNajdiTrasu->setEnabled(commands.Search);
  SetEnabledAll(commands.Earlier, BPruchoziPred, MPruchoziPred);
  SetEnabledAll(commands.Later, BPruchoziZa, MPruchoziZa);
  SetEnabledAll(commands.Remove, BPruchoziSmaz, MOdstranitPruchozi, MZakazanyUzel3);
  SetEnabled(MStartOkruhu, commands.StartCircuitHere);
  SetEnabledAll(commands.Information, MInformacePruchozi, MOznacitPruchozi);
  SetEnabled(PopUpPruchozi, commands.PopUp);
}

void TForm1::HighlightOnMap(TZakladniInfo* element) {
  if (MapView == nullptr) return;
  CancelRuler();
  MapView->Draw(Route.get(), element, true, 2);
  IMapa->update();
  Progress.SetPosition(0);
}

// ---- The search box and the places list.

void TForm1::EMistoChange() {
  // The flag also stops re-entry, because the setText below emits textChanged, which leads back
  // here.
  if (WorkingMap == nullptr || IgnoreSelection) return;
  TListView& places = LVMista->List();
  const AnsiString typed = FromQString(EMisto->text());
  TPlaceCompletion completion;
  {
    // Filling the list may change its selection; the guard lasts to the end of this block, so
    // LVMistaSelectItem does not run for it. The completion is declared outside because it is used
    // afterwards.
    const TIgnoreSelection quiet(IgnoreSelection);
    completion = CompletePlaceSearch(*WorkingMap, places, typed, IsEnabled(MUpravy), Names);
  }
  if (places.ItemIndex() >= 0) LVMista->scrollTo(LVMista->Model().index(places.ItemIndex(), 0));
  if (completion.Completed) {
    const TIgnoreSelection quiet(IgnoreSelection);
    EMisto->setText(ToQString(completion.Text));
    // The selection counts in characters; the texts are 8-bit, one character a byte.
    EMisto->setSelection(completion.SelStart, completion.SelLength);
  }
  // The list's commands wait for the user's own choice of a row.
  SetEnabledAll(false, PopUpMista, BZobrazInfo, BPridejMisto, BMapa);
}

// Returns true for Enter alone, even when no row was selected. Backspace returns false even after
// the text was changed here.
bool TForm1::EMistoKeyPress(int key) {
  if (key == Qt::Key_Backspace) {
    AnsiString text = FromQString(EMisto->text());
    // QLineEdit gives -1 when nothing is selected; there is then no completion to remove and the
    // text stays as it is.
    const int start = EMisto->selectionStart();
    int caret = 0;
    if (start >= 0 && RemoveCompletion(text, start, static_cast<int>(EMisto->selectedText().size()), caret)) {
      {
        // Without the guard the shortened text would be completed again at once, and Backspace
        // would seem to do nothing.
        const TIgnoreSelection quiet(IgnoreSelection);
        EMisto->setText(ToQString(text));
        // Set after the text, since setText puts the cursor at the end.
        EMisto->setCursorPosition(caret);
      }
      if (text.empty()) {
        // EMistoChange was silenced above, so the list is emptied here. The direct call then
        // disables the commands, as no row is selected.
        LVMista->List().Clear();
        LVMistaSelectItem();
      }
    }
    return false;
  }
  if (!IsEnterKey(key)) return false;
  if (TUzel* place = SelectedPlace(LVMista)) Driver().InsertAfterSelectedStop(place);
  // With the whole text selected, the next name typed replaces this one.
  EMisto->selectAll();
  return true;
}

void TForm1::LVMistaKeyPress(int key) {
  if (!IsEnterKey(key)) return;
  if (TUzel* place = SelectedPlace(LVMista)) Driver().InsertAfterSelectedStop(place);
}

void TForm1::BPridejMistoClick() {
  if (TUzel* place = SelectedPlace(LVMista)) Driver().InsertAfterSelectedStop(place);
}

// Does not test IgnoreSelection itself; the OnSelectItem handler does that before calling, which
// lets EMistoKeyPress call it directly.
void TForm1::LVMistaSelectItem() {
  TUzel* place = SelectedPlace(LVMista);
  SetEnabledAll(place != nullptr, PopUpMista, BZobrazInfo, BPridejMisto, BMapa);
  if (place != nullptr) HighlightPlaceOnMap(place);
}

// ---- The via list.

void TForm1::BPruchoziPredClick() { Driver().MoveSelectedStop(-1); }

void TForm1::BPruchoziZaClick() { Driver().MoveSelectedStop(1); }

void TForm1::BPruchoziSmazClick() { RemoveSelectedViaPlaces(); }

void TForm1::LVPruchoziMistaKeyUp(int key) {
  if (key == DeleteKey && LVPruchoziMista->List().SelCount() > 0) RemoveSelectedViaPlaces();
}

// Rows of the avoid list are not accepted on either list, because both drag-over handlers use this
// test.
bool TForm1::LVPruchoziMistaDragOver(const QObject* source) const {
  return source == LVMista || source == LVPruchoziMista;
}

bool TForm1::LVZakazanaMistaDragOver(const QObject* source) const { return LVPruchoziMistaDragOver(source); }

void TForm1::LVPruchoziMistaDragDrop(const QObject* source, int target) {
  if (source == LVMista) {
    // A row from the places list adds a stop at the target, while a row of the via list itself is
    // moved there.
    if (TUzel* place = SelectedPlace(LVMista)) Driver().DropPlaceOnViaList(place, target);
  } else if (source == LVPruchoziMista) {
    Driver().DragViaRow(target);
  }
}

void TForm1::LVZakazanaMistaDragDrop(const QObject* source) {
  // Any other source gives null and the drop is ignored.
  auto* list = source == LVMista ? LVMista : source == LVPruchoziMista ? LVPruchoziMista : nullptr;
  TUzel* place = list != nullptr ? SelectedPlace(list) : nullptr;
  if (place == nullptr) return;
  TUkazateleNaUzly places;
  places.Add(place);
  AddAvoidedPlaces(places);
}

void TForm1::LVPruchoziMistaSelectItem() {
  if (IgnoreSelection) return;
  UpdateViaCommands();
  TListView& via = LVPruchoziMista->List();
  // The details of a single place make sense for one row only, so a selection of several
  // highlights nothing new and stops the timer of the dots.
  const bool one = via.SelCount() == 1;
  if (one) HighlightPlaceOnMap(PlaceOfRow(*via.Selected()));
  if (MapView != nullptr) MapView->UpdateListMarker();
  PlaceProfileMarker();
  // The dots show a moment later, once the map is drawn.
  PuntikMapa.SetVisible(false);
  // Both dots are hidden at each change, so they do not stay at the former stop. Starting the
  // timer again restarts its wait, so quick steps through the list show them only after the last
  // one.
  PuntikProfil.SetVisible(false);
  if (one)
    TPuntik->start();
  else
    TPuntik->stop();
}

// ---- The avoid list.

void TForm1::LVZakazanaMistaSelectItem() {
  if (IgnoreSelection) return;
  TListView& avoid = LVZakazanaMista->List();
  const bool one = avoid.SelCount() == 1;
  // Removal works on several rows, so the menu needs at least one; the two commands below need
  // exactly one.
  SetEnabled(PopUpZakazana, avoid.SelCount() > 0);
  SetEnabledAll(one, MInformaceZakazane, MOznacitZakazane);
  if (one) HighlightPlaceOnMap(PlaceOfRow(*avoid.Selected()));
}

void TForm1::LVZakazanaMistaKeyUp(int key) {
  if (key == DeleteKey && LVZakazanaMista->List().SelCount() > 0) RemoveSelectedAvoidedPlaces();
}

void TForm1::MOznacitZakazaneClick() {
  TUzel* place = SelectedPlace(LVZakazanaMista);
  if (place == nullptr || MapView == nullptr) return;
  // Zoomed first, so that HighlightOnMap draws the place in the new view.
  MapView->ZoomToPlace(place);
  HighlightOnMap(place);
}

void TForm1::MOznacitVMape2Click() {
  TUzel* place = SelectedPlace(LVItinerar);
  if (place == nullptr || MapView == nullptr) return;
  MapView->ZoomToPlace(place);
  HighlightOnMap(place);
}

void TForm1::MOdstranitZakazaneClick() { RemoveSelectedAvoidedPlaces(); }

void TForm1::MZakazanyUzel2Click() {
  if (TUzel* place = SelectedPlace(LVMista)) {
    TUkazateleNaUzly places;
    places.Add(place);
    AddAvoidedPlaces(places);
  }
}

void TForm1::MZakazanyUzel3Click() { Driver().AvoidSelectedStops(); }

void TForm1::MZakazanyUzel4Click() {
  if (TUzel* place = SelectedPlace(LVItinerar)) {
    TUkazateleNaUzly places;
    places.Add(place);
    AddAvoidedPlaces(places);
  }
}

// ---- The map's and the profile's pop-up items of places and ways.

void TForm1::PopUpMapaPridejUzelClick(int index) {
  ContextMenuOpen = false;
  // The index counts in PlacesUnderCursor, which ForgetShownElements empties before an undo or
  // redo, so the place is looked up at the click and tested for null.
  if (TUzel* place = PlacesUnderCursor->Item(index)) Driver().InsertAfterSelectedStop(place);
}

void TForm1::PopUpMapaPridejHranuClick(int index) {
  ContextMenuOpen = false;
  if (THrana* way = WaysUnderCursor->Item(index)) AddWayToRoute(way);
}

void TForm1::PopUpMapaZakazClick(int index) {
  // Cleared before the early return, so the flag does not stay set when there is no place.
  ContextMenuOpen = false;
  TUzel* place = PlacesUnderCursor->Item(index);
  if (place == nullptr) return;
  TUkazateleNaUzly places;
  places.Add(place);
  AddAvoidedPlaces(places);
}

void TForm1::ConnectStopLists() {
  LVPruchoziMista->List().OnSelectItem = [this](TListItem*, bool) { LVPruchoziMistaSelectItem(); };
  LVZakazanaMista->List().OnSelectItem = [this](TListItem*, bool) { LVZakazanaMistaSelectItem(); };
  // The guard stands here and not in the method, unlike for the other two lists.
  LVMista->List().OnSelectItem = [this](TListItem*, bool) {
    if (!IgnoreSelection) LVMistaSelectItem();
  };
  // QLineEdit emits textChanged for setText as well as for typing, hence the guards around each
  // setText.
  connect(EMisto, &QLineEdit::textChanged, this, &TForm1::EMistoChange);
  connect(BZobrazInfo, &QPushButton::clicked, this, &TForm1::BZobrazInfoClick);
  connect(BPridejMisto, &QPushButton::clicked, this, &TForm1::BPridejMistoClick);
  connect(BMapa, &QPushButton::clicked, this, &TForm1::BMapaClick);
  connect(Pidatmstodotrasy1, &QAction::triggered, this, &TForm1::BPridejMistoClick);
  connect(LVMista, &QAbstractItemView::doubleClicked, this, &TForm1::BPridejMistoClick);
  connect(BPruchoziPred, &QToolButton::clicked, this, &TForm1::BPruchoziPredClick);
  connect(BPruchoziZa, &QToolButton::clicked, this, &TForm1::BPruchoziZaClick);
  connect(BPruchoziSmaz, &QToolButton::clicked, this, &TForm1::BPruchoziSmazClick);
  connect(MPruchoziPred, &QAction::triggered, this, &TForm1::BPruchoziPredClick);
  connect(MPruchoziZa, &QAction::triggered, this, &TForm1::BPruchoziZaClick);
  connect(MOdstranitPruchozi, &QAction::triggered, this, &TForm1::BPruchoziSmazClick);
  connect(MZakazanyUzel3, &QAction::triggered, this, &TForm1::MZakazanyUzel3Click);
  connect(MOznacitZakazane, &QAction::triggered, this, &TForm1::MOznacitZakazaneClick);
  connect(MOdstranitZakazane, &QAction::triggered, this, &TForm1::MOdstranitZakazaneClick);
  connect(MZakazanyUzel2, &QAction::triggered, this, &TForm1::MZakazanyUzel2Click);
  connect(MOznacitVMape2, &QAction::triggered, this, &TForm1::MOznacitVMape2Click);
  connect(MZakazanyUzel4, &QAction::triggered, this, &TForm1::MZakazanyUzel4Click);
  // The lists' pop-up menus open where the list was right-clicked, while they are enabled.
  for (auto [list, menu] : {std::pair{LVPruchoziMista, PopUpPruchozi}, std::pair{LVZakazanaMista, PopUpZakazana},
                            std::pair{LVMista, PopUpMista}, std::pair{LVItinerar, PopUpItinerar}}) {
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    // The list and menu are captured by value because the handler runs long after the loop has
    // ended.
    connect(list, &QWidget::customContextMenuRequested, this, [list, menu](const QPoint& at) {
      // Scroll areas give the position relative to the viewport, so the viewport must map it to
      // the screen.
      if (IsEnabled(menu)) menu->popup(list->viewport()->mapToGlobal(at));
    });
  }
  // Qt sends mouse and drag events of a list to its viewport but keys to the list itself, so both
  // are watched.
  for (QWidget* watched : {static_cast<QWidget*>(EMisto), LVMista->viewport(), LVPruchoziMista->viewport(),
                           LVZakazanaMista->viewport(), static_cast<QWidget*>(LVMista),
                           static_cast<QWidget*>(LVPruchoziMista), static_cast<QWidget*>(LVZakazanaMista)}) {
    watched->installEventFilter(this);
  }
  // The places list is only a source of drags, so it accepts no drops.
  for (TQtListView* list : {LVPruchoziMista, LVZakazanaMista}) list->viewport()->setAcceptDrops(true);
  // Sets the commands for the present rows, before any selection signal has come.
  UpdateViaCommands();
}
