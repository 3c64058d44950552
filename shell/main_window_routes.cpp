// The route document: dropping the route, the save prompt, saving it to its file, to a new
// file or into the map's saved routes, opening a route file and showing a loaded route.

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QScrollBar>
#include <QToolButton>

#include "language/message_texts.h"
#include "mapview/ui/ruler_window.h"
#include "model/constants.h"
#include "model/program_folders.h"
#include "model/text_functions.h"
#include "platform/files/file_system.h"
#include "platform/files/native_path.h"
#include "platform/files/path_names.h"
#include "platform/graphics/qt_string.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/text/numbers.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_list_view.h"
#include "preferences/ui/dialog_start_folder.h"
#include "preferences/ui/settings_dialog.h"
#include "routing/ignore_selection.h"
#include "routing/list_entries.h"
#include "routing/route_list.h"
#include "shell/bitmap_view.h"
#include "shell/component_state.h"
#include "shell/file_problem_texts.h"
#include "shell/main_window.h"

namespace {

// Must stay in lower case, because OpenRouteFile compares it with a lowered extension.
const char* const RouteFileExtension = ".t";

// The length is tested first, since the unsigned subtraction would wrap around for a text shorter
// than the ending. "Tour.T" matches ".t", while "t" does not.
bool EndsWithCaseless(const AnsiString& text, const AnsiString& end) {
  return text.size() >= end.size() && LowerCase(text.substr(text.size() - end.size())) == LowerCase(end);
}

QString NativeFolder(const AnsiString& folder) { return QString::fromStdString(NativePath(folder)); }

// The folder of a chosen file, as the dialog's next initial folder.
AnsiString FolderOf(const AnsiString& fileName) { return ExtractFilePath(fileName); }

}  // namespace

// Returns false for a cancelled dialog, an empty selection or a name that cannot be converted.
// Callers use fileName only after true.
bool TForm1::ChosenFile(QFileDialog& dialog, AnsiString& fileName) {
  if (ExecuteModal(dialog) != QDialog::Accepted) return false;
  const QStringList files = dialog.selectedFiles();
  // A name the program's 8-bit text cannot spell could not be opened or written again.
  return !files.isEmpty() && TryFromNativePath(files.first().toUtf8().toStdString(), fileName);
}

// A null list means that the routes have not been read yet, so repeated calls cost nothing and
// keep unsaved changes in the list. The caller makes sure that a map is open.
void TForm1::LoadSavedRoutes() {
  if (WorkingMap->SavedRoutes != nullptr) return;
  WorkingMap->LoadRoutes("", FNast->ProstrediSlozkaMap, &Progress, 100);
  Progress.SetPosition(0);
}

// The stops and the forbidden places survive unless clearLists is set, which lets a caller replace
// the route or plan it again. Without a route it returns before ShowRouteGone, so the file name
// and the flags are then left untouched.
void TForm1::ClearRoute(bool clearLists) {
  CancelRuler();
  if (clearLists) {
    {
      // Emptying the lists must not run the selection handling for rows that are going away.
      const TIgnoreSelection quiet(IgnoreSelection);
      LVPruchoziMista->List().Clear();
      LVZakazanaMista->List().Clear();
    }
    PZakazanaMista->hide();
    SetVisibleAll(false, MNovaTrasa, BNovaTrasa);
    UpdateViaCommands();
  }
  SetEnabled(MVlastnostiTrasy, false);
  if (Route == nullptr) return;

  // The cached legs are dropped along with the route, as long as there is a map that holds them.
  if (WorkingMap != nullptr) WorkingMap->LegCache->DeleteAll();
  Route.reset();
  ShowRouteGone(clearLists);
}

// Common end of ClearRoute and RouteDropped. It takes away all that was shown of the route and
// then draws the map without it.
void TForm1::ShowRouteGone(bool zoomToRegion) {
  Profile.reset();
  PuntikProfil.SetVisible(false);
  if (!PTrasa->isHidden()) {
    // The map takes the panel's room back before it is fitted and drawn again.
    PTrasa->hide();
    LayOutNow();
  }
  if (MapView != nullptr)
    ResizeMap();
  else
    IMapa->FitBitmap();
  LVItinerar->List().Clear();

  SetEnabledAll(false, MUlozitTrasuJako, BUlozitTrasu, MUlozitTrasu, BZoomProfilu);
  CMeritkoProfilu.SetText("");
  SetEnabledAll(false, CMeritkoProfiluWidget, BPriblizitProfil, BOddalitProfil, MOtocitTrasu, BOtocitTrasu,
                MUzavritTrasu, BUzavritTrasu, MStejnouCestouZpet, BStejnouCestouZpet, MVlastnostiCest, MOdeslatTrasu,
                MTrasaDoDeniku, MTisk, BZoomTrasa);

  // The next route starts unmodified and without a target, so it cannot be saved over the file or
  // list entry of this one.
  RouteModified = false;
  RouteInMapList = false;
  RouteFileName.clear();
  SetCaption(MapCaption());
  if (MapView != nullptr) {
    if (zoomToRegion) MapView->ZoomToRegion();
    DrawMap(nullptr);
    Progress.SetPosition(0);
  }
}

// True means that the caller may drop the route. Answer 0 saves it to its file, else to the map's
// list, else to a file the user picks; answer 1 gives it up; any other answer cancels. A save that
// fails or is cancelled returns false as well, so the changes are not lost.
bool TForm1::ConfirmSaveRoute() {
  if (Route == nullptr || !RouteModified) return true;
  switch (AskMessage("UlozitTrasu", 0, 1)) {
    case 0:
      if (!RouteFileName.empty()) {
        if (!WorkingMap->SaveRouteFile(RouteFileName, *Route)) {
          AskMessage("SouborNeulozen", 2, 0);
          return false;
        }
        RouteSaved();
        return true;
      }
      // The list becomes the owner of what it is given, so it gets a clone and Route stays with
      // the window. Passing the route itself as the replaced one removes the earlier entry with
      // the same id.
      if (RouteInMapList) return SaveRouteToMapList(Route.get(), Route->Clone(true));
      return SaveRouteFileAs();
    case 1:
      return true;
    default:
      return false;
  }
}

// Marks the route as saved but records no target; the callers set the file name or the list flag
// themselves.
void TForm1::RouteSaved() {
  RouteModified = false;
  BUlozitTrasu->setEnabled(false);
  MUlozitTrasu->setEnabled(false);
}

// A changed route with a target is written straight there, and a file name takes precedence over
// the map's list. A route without a target, or without changes, goes to the file dialog.
void TForm1::MUlozitTrasuClick() {
  if (Route == nullptr) return;
  if (RouteModified && (!RouteFileName.empty() || RouteInMapList)) {
    if (RouteFileName.empty()) {
      SaveRouteToMapList(Route.get(), Route->Clone(true));
    } else if (WorkingMap->SaveRouteFile(RouteFileName, *Route)) {
      RouteSaved();
    } else {
      AskMessage("SouborNeulozen", 2, 0);
    }
    return;
  }
  SaveRouteFileAs();
}

void TForm1::MExportTrasyClick() {
  if (Route != nullptr) SaveRouteFileAs();
}

// Starts in the folder of the route's own file if that still exists, else in the folder last used
// for saving. Returns false when the dialog is cancelled or the file cannot be written.
bool TForm1::SaveRouteFileAs() {
  const AnsiString routeFolder = ExtractFilePath(RouteFileName);
  if (!routeFolder.empty() && DirectoryExists(routeFolder))
    SD->setDirectory(NativeFolder(routeFolder));
  else
    SD->setDirectory(StartFolder(SaveFolder));
  SD->setWindowTitle(QString::fromUtf8("Uložit trasu do souboru"));
  SD->setNameFilter(QString::fromUtf8("Samostatné trasy (*.t)"));
  SD->selectFile(ToQString(StripFileNameChars(Route->DisplayName(RouteFileName))));
  AnsiString fileName;
  if (!ChosenFile(*SD, fileName)) return false;
  SaveFolder = FolderOf(fileName);
  // "Tour" becomes "Tour.t", and "Tour.T" is kept as typed.
  if (!EndsWithCaseless(fileName, RouteFileExtension)) fileName += RouteFileExtension;
  if (!WorkingMap->SaveRouteFile(fileName, *Route)) {
    AskMessage("SouborNeulozen", 2, 0);
    return false;
  }
  // Set only after a successful write, so a failure leaves the earlier target in force.
  RouteFileName = fileName;
  RouteSaved();
  SetCaption(WithCaptionPart(MapCaption(), ExtractFileName(fileName)));
  return true;
}

// Takes ownership of route and writes the map's whole list of routes. replaced may be null, in
// which case nothing is removed. After a failed write the route still counts as modified, although
// the list in memory already holds it.
bool TForm1::SaveRouteToMapList(const TTrasa* replaced, std::unique_ptr<TTrasa> route) {
  Progress.SetPosition(0);
  LoadSavedRoutes();
  // Removed before the new one is added: both may carry the same id, and the deletion would
  // otherwise hit the new entry too.
  if (replaced != nullptr) WorkingMap->SavedRoutes->DeleteSameId(replaced);
  // Copied now, because route is null after the release in the next step and the caption needs the
  // name later.
  const AnsiString name = route->Name;
  WorkingMap->SavedRoutes->Add(route.release());
  const bool written = WorkingMap->SaveRoutes(FNast->ProstrediSlozkaMap, &Progress, 100);
  if (written) {
    SetCaption(WithCaptionPart(WithCaptionPart(BaseCaption(), WorkingMap->Name), name));
    RouteSaved();
    RouteInMapList = true;
  } else {
    AskMessage("SouborNeulozen", 2, 0);
  }
  Progress.SetPosition(0);
  return written;
}

// Asks about the current route before showing the dialog, because OpenRouteFile drops it without
// asking.
void TForm1::MImportTrasyClick() {
  if (!ConfirmSaveRoute()) return;
  OD->setDirectory(StartFolder(OpenFolder));
  OD->setWindowTitle(QString::fromUtf8("Otevřít trasu ze souboru"));
  OD->setNameFilter(QString::fromUtf8("Samostatné trasy (*.t??? *.t)"));
  AnsiString fileName;
  if (!ChosenFile(*OD, fileName)) return;
  OpenFolder = FolderOf(fileName);
  OpenRouteFile(fileName, false);
}

// Works out the maps the file needs and checks them all before anything open is touched. Only then
// does it change the map if necessary, drop the old route and load the new one. A temporary file
// leaves no file name behind, so a later save asks where to put the route.
void TForm1::OpenRouteFile(const AnsiString& fileName, bool temporary) {
  // A file that is not there, or not a route's, names no map: it is said so, not that its
  // map is missing.
  if (!FileExists(fileName)) {
    Ask(fileName + ": " + Messages->Text("SouborNeexistuje"), 2, 0);
    return;
  }
  // A ".t" file states its maps inside. For any other extension the last three characters of the
  // name serve as the map: "trip.t012" gives "012". A name shorter than three characters is taken
  // whole.
  const bool currentFormat = LowerCase(ExtractFileExt(fileName)) == RouteFileExtension;
  const AnsiString mapList = currentFormat ? TStat::ReadRouteFileMapList(fileName)
                                           : fileName.substr(fileName.size() >= 3 ? fileName.size() - 3 : 0);
  const AnsiString& mapsFolder = FNast->ProstrediSlozkaMap;
  if (mapList.empty()) {
    Ask(fileName + ": " + Messages->Text("NeniTrasa"), 2, 0);
    return;
  }
  // A map that is missing, or one the catalogue leaves out, changes nothing.
  AnsiString missing = TStat::FirstMissingMap(mapsFolder, mapList);
  std::vector<THlavickaOblasti*> headers;
  // Collects the headers in the order of the list and stops at the first number that is not an
  // integer or not in the catalogue. If a map is already known to be missing, the loop ends at
  // once and that one is reported.
  for (const AnsiString& number : SplitMapList(mapList)) {
    if (!missing.empty()) break;
    int id = 0;
    THlavickaOblasti* header = TryStrToInt(number, id) ? Catalogue->Headers->FindById(id) : nullptr;
    if (header == nullptr) missing = number;
    headers.push_back(header);
  }
  if (!missing.empty()) {
    Ask(missing + ": " + Messages->Text("OblastNenainstalovana"), 3, 0);
    return;
  }

  // When the open map already has the same file stem it stays, with no question about saving it
  // and no rebuilding.
  const bool otherMap = WorkingMap == nullptr || WorkingMap->FileStem != mapList;
  if (WorkingMap != nullptr && otherMap) {
    if (!ConfirmSaveMap()) return;
    CloseMap();
  }
  if (otherMap) {
    Catalogue->OpenHeaders->Clear();
    for (THlavickaOblasti* header : headers) Catalogue->OpenHeaders->Add(header);
    BuildWorkingMap(true);
  }

  // The forbidden places stay, but the stops are emptied because the loaded route brings its own.
  ClearRoute(false);
  LVPruchoziMista->List().Clear();
  TRegionFileState state = TRegionFileState::Whole;
  try {
    if (currentFormat) {
      Route = WorkingMap->Load(mapsFolder, false, false, fileName, &Progress, 1, &state);
      RouteFileName = temporary ? AnsiString() : fileName;
    } else {
      TRouteDataState read = TRouteDataState::Whole;
      Route = WorkingMap->LoadRoutes(fileName, mapsFolder, &Progress, 1, &read);
      state = FileStateOf(read);
      RouteFileName.clear();
    }
  } catch (const EConvertError&) {
    // A number that cannot be converted counts as damage, and nothing half read is kept.
    Route.reset();
    state = TRegionFileState::Damaged;
  }
  if (state != TRegionFileState::Whole) {
    // Moving the route out leaves the member null, so the window has no current route while the
    // stops are rescued.
    ShowDamagedRouteStops(fileName, state, std::move(Route));
    return;
  }
  if (Route == nullptr) {
    // Nothing of the file could be read as a route.
    RouteFileName.clear();
    Progress.SetPosition(0);
    AskMessage("ChybaTrasy", 3, 0);
    return;
  }
  ShowLoadedRoute();
  RouteInMapList = false;
}

// Owns the partial route and takes only its places from it. With no place read, the message leaves
// out the part about kept stops and the commands for a new route stay hidden.
void TForm1::ShowDamagedRouteStops(const AnsiString& fileName, TRegionFileState state,
                                   std::unique_ptr<TTrasa> partial) {
  RouteFileName.clear();
  Progress.SetPosition(0);
  // The places read stay as stops, for the search to plan the route anew; no route is shown
  // that the file does not hold whole.
  if (partial != nullptr) AddViaRows(*partial->Places);
  const bool kept = LVPruchoziMista->List().Count() > 0;
  Ask(FileProblemText(*Messages, fileName, state, kept ? "TrasaMista" : ""), 1, 0);
  if (kept) SetVisibleAll(true, MNovaTrasa, BNovaTrasa);
  ViaListChanged(-1);
}

// Appends without clearing, so callers empty the list beforehand. Null places are skipped. A row
// stores the pointer to the place, not a copy, so the place has to outlive the row.
void TForm1::AddViaRows(TUkazateleNaUzly& places) {
  TListView& via = LVPruchoziMista->List();
  for (TUzel* place : EntriesOf(places)) {
    if (place == nullptr) continue;
    TListItem* item = via.Add();
    item->Caption = place->DisplayName();
    item->ImageIndex = place->PlaceType;
    item->Data = place;
  }
}

// Needs a route in Route and an empty via list. RouteInMapList is left to the caller, which alone
// knows where the route came from.
void TForm1::ShowLoadedRoute() {
  const bool administrator = TRegIniFile(RegistryKeyPath).ReadBool("", "Administrator", false);
  Progress.SetPosition(0);
  // The map is fitted to the route unless the registry value is set; when it is absent, the
  // default false means fitting.
  RefreshRoute(true, true, !administrator, &Progress, 100);
  ScrollProfileToEnd(false);

  SetEnabledAll(true, MUlozitTrasuJako, BZoomProfilu, CMeritkoProfiluWidget, BPriblizitProfil, BOddalitProfil,
                MOtocitTrasu, BOtocitTrasu, MUzavritTrasu, BUzavritTrasu, MStejnouCestouZpet, BStejnouCestouZpet,
                MVlastnostiCest, MOdeslatTrasu, MTrasaDoDeniku, MVlastnostiTrasy, MTisk, BZoomTrasa);
  // A route just loaded has nothing to save, so only saving under a new name stays enabled.
  MUlozitTrasu->setEnabled(false);
  RouteModified = false;
  SetVisibleAll(true, MNovaTrasa, BNovaTrasa);

  SetCaption(WithCaptionPart(MapCaption(), RouteFileName.empty() ? Route->Name : ExtractFileName(RouteFileName)));

  AddViaRows(*Route->Places);
  ViaListChanged(-1);
  Progress.SetPosition(0);
  // Asked last, so that an incomplete route is already on show with its stops when the message
  // appears.
  if (!Route->Complete) AskMessage("ChybaTrasy", 3, 0);
}
