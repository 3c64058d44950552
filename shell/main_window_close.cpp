// Closing the main window: the save prompts, the saved state, freeing the documents and the
// temporary files of the run.

#include <QCloseEvent>
#include <QPointer>

#include "model/constants.h"
#include "model/program_folders.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/ui/qt_list_view.h"
#include "platform/ui/screen_dpi.h"
#include "gps/ui/geocaching_window.h"
#include "mapview/ui/ruler_window.h"
#include "shell/main_window.h"
#include "preferences/ui/settings_dialog.h"
#include "shell/temporary_files.h"
#include "platform/thread/worker_threads.h"

void TForm1::closeEvent(QCloseEvent* event) {
  if (!FormCloseQuery()) {
    event->ignore();
    return;
  }
  FormClose();
  event->accept();
}

bool TForm1::FormCloseQuery() {
  // Closing ends the program and destroys every window, also one whose worker thread still
  // runs; so the close waits for the threads and is asked again when the last has ended.
  if (TRunningWorker::Count() > 0) {
    if (!closeWaiting_) {
      closeWaiting_ = true;
      QPointer<TForm1> self(this);
      TRunningWorker::WhenNoneRuns([self] {
        if (self == nullptr) return;
        self->closeWaiting_ = false;
        self->close();
      });
    }
    return false;
  }
  return ConfirmSaveMap() && ConfirmSaveRoute() && (FGeocaching == nullptr || FGeocaching->QuerySave());
}

void TForm1::FormClose() {
  // A column switched off has width 0 now and keeps the width stored for it.
  TListView& itinerary = LVItinerar->List();
  const int ppi = ScreenPixelsPerInch(this);
  for (int i = 0; i < itinerary.ColumnCount() && static_cast<size_t>(i) < ItineraryColumnCount; ++i) {
    if (FNast->ItinerarSloupec[static_cast<size_t>(i)])
      FNast->ItinerarSirkaSloupce[static_cast<size_t>(i)] = itinerary.Column(i).Width * 96 / ppi;
  }
  {
    TRegIniFile registry(RegistryKeyPath);
    FNast->SaveItineraryColumnWidths(registry);
  }
  SaveFormSettings();
  MapView.reset();
  HandToolWindowsTheMap();
  // Nothing may keep the places of the map that goes.
  ClearRoute(true);
  WorkingMap.reset();
  RemoveRoutePackage(TempFolder());
}

void TForm1::FormDestroy() {
  if (destroyed_) return;
  destroyed_ = true;
  DropToolElements();
  PlacesUnderCursor.reset();
  WaysUnderCursor.reset();
  ObjectsUnderCursor.reset();
  // The map headers under the cursor are the catalogue's.
  MapsUnderCursor->Clear();
  Catalogue.reset();
  Route.reset();
  MapView.reset();
  WorkingMap.reset();
  HandToolWindowsTheMap();
  RemoveViewingCopies(TempFolder());
}
