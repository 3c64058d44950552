// The main window's itinerary and statistics lists: the itinerary's pop-up switches, a
// statistics row shown on the map, and the mouse over the lists for the hover bubbles.

#include <QAction>
#include <QMenu>

#include "platform/ui/qt_list_view.h"
#include "shell/main_window.h"
#include "preferences/ui/settings_dialog.h"

void TForm1::MNepojmenovaneClick() {
  MNepojmenovane->setChecked(!FNast->ItinerarNepojmenovane);
  FNast->ItinerarNepojmenovane = MNepojmenovane->isChecked();
  RefillItinerary();
}

void TForm1::MAutoNazevClick() {
  MAutoNazev->setChecked(!FNast->ItinerarAutoNazev);
  FNast->ItinerarAutoNazev = MAutoNazev->isChecked();
  RefillItinerary();
}

void TForm1::RefillItinerary() {
  // The settings change in memory only; they are written with the others.
  if (Route != nullptr) {
    Route->FillItinerary(&LVItinerar->List(), Names, &FNast->Rychlost, LVStatistika->List(),
                         FNast->ItinerarNepojmenovane, FNast->ItinerarAutoNazev,
                         FNast->ProstrediZapisPolohy, &Progress, 100);
  }
  Progress.SetPosition(0);
}

void TForm1::ShowItineraryChecks() {
  MNepojmenovane->setChecked(FNast->ItinerarNepojmenovane);
  MAutoNazev->setChecked(FNast->ItinerarAutoNazev);
}

void TForm1::LVStatistikaSelectItem(TListItem* item, bool selected) {
  // Only the rows of the extreme and the steepest points carry a place.
  if (!selected || item == nullptr || item->Data == nullptr || MapView == nullptr) return;
  auto* place = static_cast<TUzel*>(item->Data);
  MapView->ScrollToPlace(place);
  HighlightOnMap(place);
}

void TForm1::LVStatistikaMouseMove() { HoverSurface = 2; }

void TForm1::ConnectItineraryLists() {
  connect(MNepojmenovane, &QAction::triggered, this, &TForm1::MNepojmenovaneClick);
  connect(MAutoNazev, &QAction::triggered, this, &TForm1::MAutoNazevClick);
  LVStatistika->List().OnSelectItem = [this](TListItem* item, bool selected) {
    LVStatistikaSelectItem(item, selected);
  };
  for (TQtListView* list : HoverLists()) {
    list->viewport()->setMouseTracking(true);
    list->viewport()->installEventFilter(this);
  }
}

std::array<TQtListView*, 5> TForm1::HoverLists() const {
  return {LVPruchoziMista, LVZakazanaMista, LVMista, LVItinerar, LVStatistika};
}
