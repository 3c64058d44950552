// The route's export to a navigation file in the format of the chosen filter entry or as a
// table, and the administrator's exports of the working map: every way to one GPX file, the
// places to WPT, the ways and the objects of one type to PLT.

#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

#include "gps/all_ways_gpx.h"
#include "gps/element_plt_export.h"
#include "gps/elevation_lookup.h"
#include "gps/ui/export_gpx_dialog.h"
#include "gps/ui/route_file_export.h"
#include "gps/wpt_writer.h"
#include "language/message_texts.h"
#include "model/name_tables.h"
#include "model/text_functions.h"
#include "model/ui/message_box.h"
#include "output/ui/batch_export_dialog.h"
#include "output/ui/email_dialog.h"
#include "output/ui/export_html_dialog.h"
#include "output/ui/export_image_dialog.h"
#include "output/ui/export_xml_dialog.h"
#include "platform/files/atomic_file.h"
#include "platform/files/file_system.h"
#include "platform/files/native_path.h"
#include "platform/files/path_names.h"
#include "platform/graphics/qt_string.h"
#include "platform/ui/qt_list_view.h"
#include "preferences/ui/dialog_start_folder.h"
#include "preferences/ui/settings_dialog.h"
#include "regions/region.h"
#include "routing/route.h"
#include "routing/route_table.h"
#include "shell/component_state.h"
#include "shell/main_window.h"

namespace {

// The length is tested first because the sizes are unsigned: for "a" and ".gpx", 1 - 4 would wrap
// to a huge position and substr would throw. For "mapa.gpx" the tail starts at 8 - 4 = 4.
bool EndsWith(const AnsiString& name, std::string_view extension) {
  return name.size() >= extension.size() && SameText(std::string_view(name).substr(name.size() - extension.size()), extension);
}

}  // namespace

// Ends in one of three ways: silently when the dialog is cancelled or the export returns no
// result, with an error message when it returns false, and with a success message when it returns
// true.
void TForm1::MExportOziClick() {
  if (Route == nullptr) return;
  const QStringList filters = RouteFileFilters();
  // SD is shared by the exports, so folder, title, filter and proposed name are set anew before it
  // is shown; otherwise the previous export's values would still stand there.
  SD->setDirectory(StartFolder(SaveFolder));
  SD->setWindowTitle(QString::fromUtf8("Export trasy do GPS"));
  SD->setNameFilters(filters);
  // The chosen filter's position in this same list is later handed to ExportRouteFile as the
  // format, so the order of RouteFileFilters must agree with what that function expects.
  SD->selectNameFilter(filters.front());
  SD->selectFile(ToQString(StripFileNameChars(Route->DisplayName(RouteFileName))));
  AnsiString fileName;
  if (!ChosenFile(*SD, fileName)) return;
  SaveFolder = ExtractFilePath(fileName);
  // The filter entry decides the format, whatever extension was typed.
  const std::optional<bool> exported =
      ExportRouteFile(*Route, filters.indexOf(SD->selectedNameFilter()), fileName, Names);
  // Tests whether there is a result at all, not its value: a failed write is a present false,
  // passes this line and is reported below.
  if (!exported) return;
  const bool written = *exported;
  if (!written) {
    AskMessage("SouborNeulozen", 2, 0);
    return;
  }
  AskMessage("ExportTrasyUspesny", 3, 0);
}

// The save dialog of an administrator export with an empty name; false when cancelled. The
// chosen folder is kept.
bool TForm1::ChooseAdministratorFile(const char* title, const char* filter, AnsiString& fileName) {
  SD->setDirectory(StartFolder(SaveFolder));
  SD->setWindowTitle(QString::fromUtf8(title));
  SD->setNameFilter(QString::fromUtf8(filter));
  SD->selectFile(QString());
  if (!ChosenFile(*SD, fileName)) return false;
  // Kept before anything is written, so the next dialog starts in this folder even if the export
  // then fails. A cancelled dialog leaves the old folder.
  SaveFolder = ExtractFilePath(fileName);
  return true;
}

// The administrator's exports say nothing on success; a failed write is still reported.
void TForm1::MExportCestDoGPXClick() {
  // The map is tested before the dialog in one condition, so without an open map no file is asked
  // for. The other administrator exports keep the same order.
  AnsiString fileName;
  if (WorkingMap == nullptr || !ChooseAdministratorFile("Export všech cest do GPX", "GPS eXchange (*.gpx)", fileName))
    return;
  // Appends and does not replace: "cesty" becomes "cesty.gpx", and "cesty.txt" becomes
  // "cesty.txt.gpx".
  if (!EndsWith(fileName, ".gpx")) fileName += ".gpx";
  if (!ExportWaysToGpx(*WorkingMap->Ways, fileName)) AskMessage("SouborNeulozen", 2, 0);
}

// Hands the chosen name to the writer unchanged, with no extension added here, unlike the GPX
// export.
void TForm1::MExportMistDoWPTClick() {
  AnsiString fileName;
  if (WorkingMap == nullptr ||
      !ChooseAdministratorFile("Export všech míst do WPT", "Body OziExploreru (*.wpt)", fileName))
    return;
  if (!ExportPlacesToWpt(*WorkingMap->Places, fileName)) AskMessage("SouborNeulozen", 2, 0);
}

void TForm1::MExportCestDoPLTClick() {
  AnsiString fileName;
  if (WorkingMap == nullptr ||
      !ChooseAdministratorFile("Export všech cest do PLT", "Trasa OziExploreru (*.plt)", fileName))
    return;
  if (!ExportWaysToPlt(*WorkingMap->Ways, fileName)) AskMessage("SouborNeulozen", 2, 0);
}

// objectType is the tag that FillObjectExportMenu gave the menu item: a running number over line
// and area types, or LabelObjectSelector.
void TForm1::MExportObjektuDoPLTClick(int objectType) {
  AnsiString fileName;
  if (WorkingMap == nullptr ||
      !ChooseAdministratorFile("Export všech objektů do PLT", "Trasa OziExploreru (*.plt)", fileName))
    return;
  if (!ExportObjectsToPlt(*WorkingMap->Objects, fileName, objectType)) AskMessage("SouborNeulozen", 2, 0);
}

// Must run before FillObjectExportMenu can do anything, since that returns while the submenu is
// null.
void TForm1::CreateAdministratorExports() {
  // The menu may already exist; then it is used with its present state. A new one starts disabled
  // and hidden, and its enabled state is also what AddInformationItems reads as edit mode.
  if (MUpravy == nullptr) {
    MUpravy = Named(menuBar()->addMenu(QString::fromUtf8("&Úpravy")), "MUpravy");
    SetEnabled(MUpravy, false);
    SetVisible(MUpravy, false);
  }
  CreateUndoCommands();
  // Adds to MUpravy without a test, so the menu must exist by now. Items appear in the order of
  // the calls.
  const auto item = [this](const char* name, const char* caption) {
    return Named(MUpravy->addAction(QString::fromUtf8(caption)), name);
  };
  MExportMistDoWPT = item("MExportMistDoWPT", "Export všech míst do &WPT...");
  MExportCestDoGPX = item("MExportCestDoGPX", "Export všech cest do &GPX...");
  MExportCestDoPLT = item("MExportCestDoPLT", "Export všech cest do PLT...");
  // A submenu, not an action: its entries and their handlers come from FillObjectExportMenu, so it
  // has no connection below.
  MExportObjektuDoPLT = Named(MUpravy->addMenu(QString::fromUtf8("Export objektů do PLT...")), "MExportObjektuDoPLT");
  connect(MExportMistDoWPT, &QAction::triggered, this, &TForm1::MExportMistDoWPTClick);
  connect(MExportCestDoGPX, &QAction::triggered, this, &TForm1::MExportCestDoGPXClick);
  connect(MExportCestDoPLT, &QAction::triggered, this, &TForm1::MExportCestDoPLTClick);
}

// Rebuilds the submenu from the current name tables. A hidden submenu is skipped, so it has to be
// made visible before this call, or it keeps its old entries.
void TForm1::FillObjectExportMenu() {
  if (MExportObjektuDoPLT == nullptr || !MExportObjektuDoPLT->menuAction()->isVisible()) return;
  // Without this, each refill would add the same types once more.
  MExportObjektuDoPLT->clear();
  const auto add = [this](const AnsiString& name, int tag) {
    QAction* item = MExportObjektuDoPLT->addAction(ToQString(name));
    item->setProperty("Tag", tag);
    // The tag is captured by value, because the parameter is gone long before the item is clicked.
    connect(item, &QAction::triggered, this, [this, tag] { MExportObjektuDoPLTClick(tag); });
  };
  // The count runs on from lines to areas: with three line types and two area types, the lines get
  // 0 to 2 and the areas 3 and 4. ExportObjectsToPlt receives these numbers, so changing the order
  // of the loops would select other types.
  int tag = 0;
  for (const AnsiString& name : Names.LineTypeNames) add(name, tag++);
  for (const AnsiString& name : Names.AreaTypeNames) add(name, tag++);
  // Labels have a selector of their own and do not take the next running number.
  add(Names.ObjectKindNames[okLabel], LabelObjectSelector);
}

// Uses the route's name as the proposed file name, as the navigation export does, but with one
// fixed format and the extension completed.
void TForm1::MExportCSVClick() {
  if (Route == nullptr) return;
  SD->setDirectory(StartFolder(SaveFolder));
  SD->setWindowTitle(QString::fromUtf8("Export trasy do CSV"));
  SD->setNameFilter(QString::fromUtf8("CSV soubor (*.csv)"));
  SD->selectFile(ToQString(StripFileNameChars(Route->DisplayName(RouteFileName))));
  AnsiString fileName;
  if (!ChosenFile(*SD, fileName)) return;
  SaveFolder = ExtractFilePath(fileName);
  if (!EndsWith(fileName, ".csv")) fileName += ".csv";
  // The table is built from the route together with the itinerary rows as the window holds them
  // now, so the list has to be filled for this route.
  const AnsiString table = RouteTableText(*Route, LVItinerar->List(), Names, FNast->ItinerarNepojmenovane);
  if (!WriteFileAtomic(fileName, table)) {
    AskMessage("SouborNeulozen", 2, 0);
    return;
  }
  AskMessage("ExportTrasyUspesny", 3, 0);
}

// The dialog receives plain pointers to the route, map and catalogue, which the window goes on
// owning. Vygenerujvechnytrasy1Click makes the same call for every saved route, so a change to the
// arguments concerns both.
void TForm1::MExportHtmlClick() {
  if (Route == nullptr || FExportHtml == nullptr) return;
  // The main window's statistics list has no icon list of its own: its table has no pictograms.
  FExportHtml->Execute(Route->DisplayName(RouteFileName), Route.get(), nullptr, WorkingMap.get(), Catalogue.get(),
                       &LVItinerar->List(), &ILItinerar, &LVStatistika->List(), nullptr, nullptr, &Names, false,
                       &FNast->Rychlost);
}

// The settings flag is read after Execute has returned; an export that changed no settings does
// not apply them again.
void TForm1::MExportObrazkuClick() {
  if (Route == nullptr || FExportObr == nullptr) return;
  FExportObr->Execute(Route->DisplayName(RouteFileName), Route.get(), WorkingMap.get(), Catalogue.get(), &ILItinerar,
                      nullptr, &LVStatistika->List(), &Names);
  // The dialog may have changed the map's or the profile's appearance.
  if (FExportObr->SettingsChanged) ApplySettings();
}

void TForm1::MOdeslatTrasuClick() {
  if (Route == nullptr || FEmail == nullptr) return;
  FEmail->Execute(Route->DisplayName(RouteFileName), Route.get(), WorkingMap.get(), Catalogue.get(),
                  &LVItinerar->List(), &ILItinerar, &LVStatistika->List(), nullptr, &Names);
}

// Needs no open route, as the dialog is given just the icon list. A false result ends without a
// message.
void TForm1::MHromadnyExportClick() {
  if (FHromadnyExport == nullptr || !FHromadnyExport->Execute(&ILItinerar)) return;
  // The success text is taken from the picture export dialog's messages, so that dialog must exist
  // as well as the message box; without either, the finished batch goes unannounced.
  if (FZprava != nullptr && FExportObr != nullptr) FZprava->Execute(FExportObr->Messages->Text("ExportUspesny"), 3, 0);
}

// VygenerujvechnaXML1Click calls the same dialog with the same arguments for the complete saved
// routes of every map, so the two calls have to change together.
void TForm1::MExportXmlClick() {
  if (Route == nullptr || FExport == nullptr) return;
  FExport->Execute(Route->DisplayName(RouteFileName), Route.get(), WorkingMap.get(), Catalogue.get(), &ILItinerar,
                   &LVStatistika->List(), &Names);
}
