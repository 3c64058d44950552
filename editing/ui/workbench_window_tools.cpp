// The workbench's tools: the stamp and seam imports, the media window, the batch imports, the
// checker, the height lookups and the hidden maintenance row.

#include <QLineEdit>
#include <QSpinBox>
#include <memory>

#include "editing/height_review.h"
#include "editing/map_maintenance.h"
#include "editing/seam_import.h"
#include "editing/stamp_import.h"
#include "editing/ui/height_review_dialogs.h"
#include "editing/ui/input_box.h"
#include "editing/ui/media_window.h"
#include "editing/ui/region_checker_window.h"
#include "editing/ui/named_control.h"
#include "editing/ui/open_file_choice.h"
#include "editing/ui/way_dialog.h"
#include "editing/ui/workbench_window.h"
#include "gps/elevation_lookup.h"
#include "gps/elevation_service.h"
#include "gps/ui/import_objects_dialog.h"
#include "gps/ui/import_places_dialog.h"
#include "gps/ui/import_ways_dialog.h"
#include "model/program_folders.h"
#include "model/ui/message_box.h"
#include "platform/files/path_names.h"
#include "platform/graphics/qt_string.h"
#include "platform/text/numbers.h"
#include "platform/ui/list_view.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_list_view.h"
#include "regions/catalogue.h"
#include "regions/region.h"
#include "regions/ui/open_map_dialog.h"

namespace {

constexpr int kErrorKind = 2;
constexpr int kInfoKind = 3;
constexpr int kOkButtons = 0;
constexpr int kCzechMaps = 1;
constexpr int kSlovakMaps = 2;
// The point the "Test" button asks the service about: Sněžka.
constexpr double kTestLatitude = 50.735942;
constexpr double kTestLongitude = 15.739914;

}  // namespace

// ---- Tourist stamps.

void TFAdmin::BCVTZClick() {
  const AnsiString file =
      ChooseOpenFile(this, "Soubory CSV a XML (*.csv *.xml);;Všechny soubory (*)", OpenFolder);
  if (file.empty()) return;
  // Stays empty for a map of neither country: no import runs and no message is shown, though the
  // list is still refilled.
  std::optional<TStampImportCount> count;
  if (Region->CountryCode == kCzechMaps) {
    count = ImportTouristStampsCsv(*Region, file, &ProgressBar);
  } else if (Region->CountryCode == kSlovakMaps) {
    count = ImportTouristStampsXml(*Region, file, &ProgressBar);
  }
  if (count) Ask(StampImportMessage(*count), kInfoKind, kOkButtons);
  RefillPlaces(100);
  ProgressBar.SetPosition(0);
  Modified = true;
}

// ---- Seams.

void TFAdmin::BImportSvuClick() {
  if (FOblast == nullptr || Catalogue == nullptr) return;
  if (!FOblast->Execute(false, Catalogue->Headers.get())) return;
  const AnsiString stem = FOblast->SelectedStem;
  // The other map is read into a local object that lasts only for this call; the seams are
  // imported into Region.
  TOblast other;
  other.SetFileName(stem);
  TRegionFileState state = TRegionFileState::Whole;
  // Loading takes 70 of the bar and the refill of the places below the other 30. The state comes
  // back through the pointer.
  other.Load(MapsFolder(), true, true, "", &ProgressBar, 70, &state);
  if (state != TRegionFileState::Whole) {
    // Seams the other map seems not to answer would be taken away: nothing is changed.
    const AnsiString file = MapsFolder() + stem + ".obl";
    ProgressBar.SetPosition(0);
    // Without a FileProblem callback the message is the bare path of the file.
    Ask(FileProblem ? FileProblem(file, state) : file, kErrorKind, kOkButtons);
    return;
  }
  const int32_t count = ImportSeams(*Region, other);
  Ask(SeamImportMessage(stem, Region->ID, count), kInfoKind, kOkButtons);
  RefillPlaces(30);
  ProgressBar.SetPosition(0);
  Modified = true;
}

// ---- The media window and the batch imports.

void TFAdmin::DoOziExploreru1Click() {
  if (FMedia == nullptr) return;
  // The window's own result is not used; whether the map changed is read from the count of journal
  // appends before and after.
  const uint64_t before = Region->JournalAppends;
  FMedia->Execute(Region, true, false);
  // After undos the journal may be as long as before although lines were added.
  if (Region->JournalAppends != before) Modified = true;
}

void TFAdmin::BImportUzluClick() {
  // The dialog is given the list itself, so no refill follows, only the sort. A missing dialog or
  // a false result changes nothing here.
  if (FImportMist == nullptr || !FImportMist->Execute(Region, &LVUzly->List(), *Names)) return;
  SortPlaces();
  Modified = true;
}

void TFAdmin::BImportHranClick() {
  if (FImportCest == nullptr || !FImportCest->Execute(Region, &LVHrany->List(), *Names)) return;
  SortWays();
  Modified = true;
}

void TFAdmin::BImportEntitClick() {
  if (FImportObj == nullptr || !FImportObj->Execute(Region, &LVEntity->List(), *Names)) return;
  SortObjects();
  Modified = true;
}

// ---- The checker and the height reviews.

void TFAdmin::BitBtn2Click() {
  if (FKontrolor == nullptr || !FKontrolor->Execute(Region, Catalogue, Names)) return;
  Modified = true;
  ProgressBar.SetPosition(0);
  // The shares for places, ways and objects add up to the whole bar, 40 + 55 + 5 = 100.
  RefillUnfiltered(40, 55, 5);
  ProgressBar.SetPosition(0);
}

void TFAdmin::Button10Click() {
  if (FSrtm == nullptr) return;
  // The review's rows are made and sorted before it opens, and the bar is cleared in between
  // because this step has used it.
  FillPlaceHeightRows(FSrtm->LVUzly->List(), *Region, DefaultElevationLookup(), &ProgressBar);
  ProgressBar.SetPosition(0);
  FSrtm->SortList();
  if (!FSrtm->Execute(Catalogue, Region, Names)) return;
  // The empty filter brings back every place the list may show, whatever was filtered before the
  // review.
  Region->FillPlaceList(LVUzly->List(), "", *Names, FullLists(), &ProgressBar, 100);
  SortPlaces();
  ProgressBar.SetPosition(0);
  Modified = true;
}

void TFAdmin::Button12Click() {
  if (FSrtmHran == nullptr) return;
  // The length coefficient is read from the way editor's spin box even while that editor is
  // closed; without the editor it is 0.
  const double coefficient = FCesta != nullptr ? FCesta->SEKoeficientDelky->value() : 0;
  FillWayProfileRows(FSrtmHran->LVHrany->List(), *Region, coefficient, DefaultElevationLookup(), &ProgressBar);
  ProgressBar.SetPosition(0);
  FSrtmHran->SortList();
  if (!FSrtmHran->Execute(Catalogue, Region, Names)) return;
  // Both end filters are passed empty, so the refill does not keep the filter used before.
  Region->FillWayList(LVHrany->List(), "", "", FullLists(), &ProgressBar, 100);
  SortWays();
  ProgressBar.SetPosition(0);
  Modified = true;
}

// ---- Maintenance, never shown.

void TFAdmin::Button1Click() {
  // The rows point to the objects, so the list is emptied before the objects are removed.
  LVEntity->List().Clear();
  RemoveAllObjectsAndMedia(*Region);
}

void TFAdmin::Button2Click() { MakeUserMap(*Region); }

void TFAdmin::Button3Click() { SetMapMakerContact(*Region); }

void TFAdmin::Button4Click() { CropAtLongitude(*Region, CropLongitude, &ProgressBar); }

void TFAdmin::Button5Click() {
  const std::optional<AnsiString> number =
      InputBox("P\xF8ihr\xE1t ze souboru", "\xC8\xEDslo mapy", "", this);
  // A cancelled box gives no value and a confirmed one may be empty; both end the command before
  // anything is marked as changed.
  if (!number || number->empty()) return;
  Modified = true;
  // The merge takes 30 of the bar and the three refills 20 each, 90 in all; the bar is then set
  // back to 0.
  Region->MergeRegionFile(&ProgressBar, 30, MapsFolder(), *number);
  RefillUnfiltered(20, 20, 20);
  ProgressBar.SetPosition(0);
}

void TFAdmin::Button6Click() {
  RouteNumbersFromNotes(*Region, FromQString(EMaska->text()));
  RefillWays(100);
  ProgressBar.SetPosition(0);
  Modified = true;
}

void TFAdmin::Button7Click() {
  ShiftCoordinates(*Region);
  Modified = true;
}

void TFAdmin::Button8Click() { SlopeLengths(*Region); }

void TFAdmin::Button9Click() {
  const AnsiString folder = MediaExportFolder();
  const std::vector<AnsiString> failed = WriteMediaFiles(*Region, folder);
  // Success is silent. Otherwise the message has the folder on its first line and one failed name
  // on each line after it, so two failures give three lines.
  if (failed.empty()) return;
  AnsiString text = folder;
  for (const AnsiString& name : failed) text += "\n" + name;
  Ask(text, kErrorKind, kOkButtons);
}

void TFAdmin::Button13Click() {
  // The service the program looks heights up from, over the platform's TLS client.
  auto* service = dynamic_cast<TElevationService*>(DefaultElevationLookup());
  if (service == nullptr) return;
  bool received = false;
  // The query takes the longitude first, while the message shows the latitude first.
  const double height = service->QueryElevation(kTestLongitude, kTestLatitude, &received);
  const AnsiString point = FloatToStr(kTestLatitude) + ", " + FloatToStr(kTestLongitude);
  // The height is shown only when an answer was received; otherwise a question mark takes its
  // place.
  Ask(received ? point + ": " + FloatToStr(height) : point + ": ?", received ? kInfoKind : kErrorKind, kOkButtons);
}
