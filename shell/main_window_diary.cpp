// The main window's diary commands: the diary window, and the current route put into it.

#include "diary/ui/diary_window.h"
#include "gps/gps_file_loading.h"
#include "model/program_folders.h"
#include "platform/files/path_names.h"
#include "platform/ui/qt_list_view.h"
#include "platform/ui/screen_dpi.h"
#include "preferences/ui/settings_dialog.h"
#include "routing/itinerary_columns.h"
#include "shell/main_window.h"

void TForm1::MDenikClick() { OpenDiary(""); }

void TForm1::MTrasaDoDenikuClick() {
  if (WorkingMap == nullptr || Route == nullptr) return;
  // Overwritten each time: the diary copies it into its own archive.
  const AnsiString path = TempFolder() + "trasa.t";
  if (!WorkingMap->SaveRouteFile(path, *Route)) {
    AskMessage("SouborNeulozen", 2, 0);
    return;
  }
  OpenDiary(path);
}

void TForm1::OpenDiary(const AnsiString& routeFile) {
  if (FDenik == nullptr) return;
  if (!FDenik->Execute(WorkingMap.get(), Route.get(), Catalogue.get(), routeFile, &ILItinerar, &Names)) return;
  const AnsiString& file = FDenik->TripRouteFile;
  // A trip's ".t" route opens as a route of no file of its own, so that saving it does not
  // write over the diary's copy. Its GPS files go to the GPS records window, which stays
  // open even when the file is gone.
  const AnsiString extension = AnsiLowerCase(ExtractFileExt(file));
  if (extension == ".t" && ConfirmSaveRoute()) OpenRouteFile(file, true);
  else if (IsGpsFileExtension(extension)) OpenGpsFile(file, false);
}

void TForm1::ApplyDiaryItineraryColumns() {
  TListView* diary = FDenik != nullptr ? &FDenik->LVItinerar->List() : nullptr;
  ApplyItineraryColumns(LVItinerar->List(), ScreenPixelsPerInch(this), diary,
                        FDenik != nullptr ? FDenik->MonitorPpi : 0, *FNast);
}
