// The generator commands of "&Funkce": pictures and data files of the open map or of the
// catalogue (map pictures, the place list and script, the data file of the installed maps,
// the maps' frames on the country overviews), and the runs over every map or saved route
// (web pages and XML documents of the saved routes, pictures of prepared route files, media
// and photos, tourist stamps). They say nothing when done; files that could not be written
// are named.

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <optional>

#include "editing/stamp_import.h"
#include "language/message_texts.h"
#include "model/constants.h"
#include "output/generators/generator_settings.h"
#include "output/generators/map_pictures.h"
#include "output/generators/media_exports.h"
#include "output/generators/output_files.h"
#include "output/generators/overview_frames.h"
#include "output/generators/place_lists.h"
#include "output/generators/region_info.h"
#include "output/generators/route_pictures.h"
#include "output/ui/export_html_dialog.h"
#include "output/ui/export_xml_dialog.h"
#include "platform/files/file_system.h"
#include "platform/graphics/qt_bitmap.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/text/encoding.h"
#include "platform/ui/qt_list_view.h"
#include "platform/ui/screen_dpi.h"
#include "preferences/ui/settings_dialog.h"
#include "regions/ui/open_map_dialog.h"
#include "routing/route_list.h"
#include "shell/component_state.h"
#include "shell/main_window.h"

namespace {

TGeneratorSettings GeneratorSettings() { return ReadGeneratorSettings(TRegIniFile(RegistryKeyPath)); }

AnsiString Lines(const AnsiString& heading, const std::vector<AnsiString>& items) {
  AnsiString text = heading;
  for (const AnsiString& item : items) text += "\n" + item;
  return text;
}

}  // namespace

void TForm1::CreateGeneratorCommands() {
  const auto item = [this](QAction*& action, const char* name, const char* caption, void (TForm1::*handler)()) {
    action = Named(MFunkce->addAction(QString::fromUtf8(caption)), name, -1);
    action->setVisible(false);
    connect(action, &QAction::triggered, this, handler);
  };
  item(Vygenerujmapy1, "Vygenerujmapy1", "Vygeneruj mapu", &TForm1::Vygenerujmapy1Click);
  item(VygenerujCSV1, "VygenerujCSV1", "Vygeneruj CSV", &TForm1::VygenerujCSV1Click);
  item(Vygenerujinfoooblastech1, "Vygenerujinfoooblastech1", "Vygeneruj info o oblastech",
       &TForm1::Vygenerujinfoooblastech1Click);
  item(Vygenerujseznammst1, "Vygenerujseznammst1", "Vygeneruj seznam míst", &TForm1::Vygenerujseznammst1Click);
  item(Vygenerujcelkovoumapu1, "Vygenerujcelkovoumapu1", "Vygeneruj celkovou mapu",
       &TForm1::Vygenerujcelkovoumapu1Click);
  item(Vygenerujvechnytrasy1, "Vygenerujvechnytrasy1", "Vygeneruj všechny trasy", &TForm1::Vygenerujvechnytrasy1Click);
  item(VygenerujvechnaXML1, "VygenerujvechnaXML1", "Vygeneruj všechna XML", &TForm1::VygenerujvechnaXML1Click);
  item(Vygenerujmapyaprofily1, "Vygenerujmapyaprofily1", "Vygeneruj mapy a profily",
       &TForm1::Vygenerujmapyaprofily1Click);
  item(Vygenerujmdiavechmap1, "Vygenerujmdiavechmap1", "Vygeneruj média všech map", &TForm1::Vygenerujmdiavechmap1Click);
  item(Vygenerujvechnyfotky1, "Vygenerujvechnyfotky1", "Vygeneruj všechny fotky", &TForm1::Vygenerujvechnyfotky1Click);
  item(NatidovechoblastTZ1, "NatidovechoblastTZ1", "Načti do všech oblastí TZ", &TForm1::NatidovechoblastTZ1Click);
  // The one generator the window shows from the start.
  VygenerujvechnaXML1->setVisible(true);
}

void TForm1::ShowGeneratorCommands(bool administrator) {
  for (QAction* item : {Vygenerujmapy1, VygenerujCSV1, Vygenerujinfoooblastech1, Vygenerujseznammst1,
                        Vygenerujcelkovoumapu1, Vygenerujvechnytrasy1, Vygenerujmapyaprofily1, Vygenerujmdiavechmap1,
                        Vygenerujvechnyfotky1, NatidovechoblastTZ1})
    SetVisible(item, administrator);
}

void TForm1::ReportUnwritten(const std::vector<AnsiString>& files) {
  if (!files.empty()) Ask(Lines(Messages->Text("SouborNeulozen"), files), 2, 0);
}

bool TForm1::ConfirmGeneratorRun(bool replacesMap) { return (!replacesMap || ConfirmSaveMap()) && ConfirmSaveRoute(); }

bool TForm1::HasMapsToWalk() const { return Catalogue->Headers->Count() > 1; }

int TForm1::ForEachMapAlone(const std::function<bool()>& step) {
  int opened = 0;
  for (int32_t i = 1; i < Catalogue->Headers->Count(); ++i) {
    if (WorkingMap != nullptr) CloseMap();
    Catalogue->OpenHeaders->Clear();
    Catalogue->OpenHeaders->Add(Catalogue->Headers->Item(i));
    BuildWorkingMap(true);
    if (WorkingMap == nullptr) break;
    ++opened;
    if (!step()) break;
  }
  return opened;
}

// ---- The open map and the catalogue.

void TForm1::Vygenerujmapy1Click() {
  if (WorkingMap == nullptr) return;
  const TMapPictureSources sources{WorkingMap.get(), Catalogue.get(), &ILItinerar, FNast,
                                   ScreenPixelsPerInch(this) / 96.0, &Progress};
  TBitmap closeUp;
  TBitmap wholeMap;
  DrawMapPictures(sources, closeUp, wholeMap);
  Progress.SetPosition(0);
  const TGeneratorSettings settings = GeneratorSettings();
  std::vector<AnsiString> failed;
  WriteMapPictures(closeUp, settings.MapPictureFile(WorkingMap->FileStem), wholeMap,
                   settings.RegionPictureFile(WorkingMap->FileStem), failed);
  ReportUnwritten(failed);
}

void TForm1::VygenerujCSV1Click() {
  if (WorkingMap == nullptr) return;
  const AnsiString file = GeneratorSettings().PlaceCsvFile();
  if (!AppendOutputFile(file, PlaceCsvLines(*WorkingMap->Places))) ReportUnwritten({file});
}

void TForm1::Vygenerujinfoooblastech1Click() {
  if (FOblast == nullptr) return;
  // Filled anew from the catalogue: rows filled before a later scan would name freed headers.
  FOblast->Headers = Catalogue->Headers.get();
  FOblast->FillRegionLists();
  std::array<std::vector<const THlavickaOblasti*>, 3> lists;
  for (std::size_t tab = 0; tab < lists.size(); ++tab) {
    const QListWidget* list = FOblast->LVOblasti[tab];
    for (int row = 0; row < list->count(); ++row) lists[tab].push_back(TFOblast::RowHeader(list->item(row)));
  }
  const AnsiString file = GeneratorSettings().RegionInfoFile();
  if (!WriteOutputFile(file, RegionInfoText(RegionInfoOrder(lists), FNast->ProstrediSlozkaMap)))
    ReportUnwritten({file});
}

void TForm1::Vygenerujseznammst1Click() {
  if (WorkingMap == nullptr) return;
  const TPlaceNameScript script = PlaceNameScript(*WorkingMap->Places, WorkingMap->FileStem);
  const AnsiString file = GeneratorSettings().PlaceScriptFile(WorkingMap->FileStem);
  if (!WriteOutputFile(file, script.Text)) ReportUnwritten({file});
  for (const AnsiString& name : script.LeftOut) Ask(name, 3, 0);
}

void TForm1::Vygenerujcelkovoumapu1Click() {
  if (FOblast == nullptr) return;
  const TGeneratorSettings settings = GeneratorSettings();
  std::vector<AnsiString> failed;
  for (const auto& [image, country] : {std::pair{FOblast->IMapaCR, 1}, std::pair{FOblast->IMapaSR, 2}}) {
    TBitmap picture;
    SetBitmapImage(picture, image->pixmap().toImage().convertToFormat(QImage::Format_RGB32));
    DrawOverviewFrames(picture, country, *Catalogue->Headers);
    // The frames stay on the dialog's overviews.
    image->setPixmap(QPixmap::fromImage(BitmapImage(picture)));
    const AnsiString file = settings.OverviewFile(country);
    if (!MakeFolderOf(file) || !WriteImageFile(TImageFile{file, false}, picture, 100)) failed.push_back(file);
  }
  ReportUnwritten(failed);
}

// ---- Runs over the saved routes and the route files.

namespace {

// The saved route shown as the current route: a copy, so that the map's list keeps its own.
void ShowSavedRoute(TForm1& form, TTrasa& saved) {
  form.ClearRoute(false);
  form.Route = saved.Clone(true);
  form.RouteFileName.clear();
  form.RouteInMapList = false;
  form.RefreshRoute(true, true, true, &form.Progress, 100);
  form.Progress.SetPosition(0);
}

}  // namespace

void TForm1::FinishGeneratedRoutes() {
  ClearRoute(true);
  RouteModified = false;
  SetCaption(MapCaption());
}

void TForm1::Vygenerujvechnytrasy1Click() {
  if (WorkingMap == nullptr || FExportHtml == nullptr || !ConfirmGeneratorRun(false)) return;
  LoadSavedRoutes();
  for (TTrasa* saved : *WorkingMap->SavedRoutes) {
    ShowSavedRoute(*this, *saved);
    // The main window's statistics list has no icon list of its own.
    FExportHtml->Execute(Route->DisplayName(RouteFileName), Route.get(), nullptr, WorkingMap.get(), Catalogue.get(),
                         &LVItinerar->List(), &ILItinerar, &LVStatistika->List(), nullptr, nullptr, &Names, false,
                         &FNast->Rychlost);
  }
  FinishGeneratedRoutes();
}

void TForm1::VygenerujvechnaXML1Click() {
  if (FExport == nullptr || !HasMapsToWalk() || !ConfirmGeneratorRun(true)) return;
  ForEachMapAlone([this] {
    WorkingMap->LoadRoutes("", FNast->ProstrediSlozkaMap, &Progress, 100);
    Progress.SetPosition(0);
    for (TTrasa* saved : *WorkingMap->SavedRoutes) {
      if (!(saved->Length > 0)) continue;
      ShowSavedRoute(*this, *saved);
      if (Route->Complete)
        FExport->Execute(Route->DisplayName(RouteFileName), Route.get(), WorkingMap.get(), Catalogue.get(),
                         &ILItinerar, &LVStatistika->List(), &Names);
    }
    return true;
  });
  FinishGeneratedRoutes();
}

void TForm1::Vygenerujmapyaprofily1Click() {
  if (!ConfirmGeneratorRun(true)) return;
  const TGeneratorSettings settings = GeneratorSettings();
  // The user's preferences stay as they are: only the pictures go without markings and scale.
  const TNastaveni plain = PlainPictureSettings(*FNast);
  std::vector<AnsiString> failed;
  for (const AnsiString& name : RouteFileNames(settings.RouteFolder)) {
    const AnsiString file = settings.RouteFolder + name + ".t";
    OpenRouteFile(file, false);
    // A file whose maps are not installed was reported and opened nothing.
    if (Route == nullptr || RouteFileName != file) continue;
    TImageExportSources sources;
    sources.Route = Route.get();
    sources.Region = WorkingMap.get();
    sources.Catalogue = Catalogue.get();
    sources.Icons = &ILItinerar;
    sources.Settings = &plain;
    sources.Progress = &Progress;
    WriteRoutePictures(sources, settings.RouteFolder, name, failed);
    Progress.SetPosition(0);
  }
  ReportUnwritten(failed);
}

// ---- Runs over every map.

void TForm1::Vygenerujmdiavechmap1Click() {
  if (!HasMapsToWalk() || !ConfirmGeneratorRun(true)) return;
  const TGeneratorSettings settings = GeneratorSettings();
  const AnsiString scriptFile = settings.MediaFolder() + "media.sql";
  TMediaScript script;
  // A script that cannot be made stops the run before any map is opened.
  if (!WriteOutputFile(scriptFile, script.Text())) {
    ReportUnwritten({scriptFile});
    return;
  }
  std::vector<AnsiString> failed;
  ForEachMapAlone([&] {
    WriteRegionMedia(*WorkingMap, settings.MediaFolder(), script, failed);
    return true;
  });
  if (!WriteOutputFile(scriptFile, script.Text())) failed.push_back(scriptFile);
  ReportUnwritten(failed);
}

void TForm1::Vygenerujvechnyfotky1Click() {
  if (!HasMapsToWalk() || !ConfirmGeneratorRun(true)) return;
  const TGeneratorSettings settings = GeneratorSettings();
  const AnsiString folder = settings.PhotoFolder();
  if (!DirectoryExists(folder) && !ForceDirectories(folder)) {
    ReportUnwritten({folder});
    return;
  }
  std::vector<AnsiString> skipped;
  std::vector<AnsiString> failed;
  ForEachMapAlone([&] {
    WriteRegionPhotos(*WorkingMap, WorkingMap->ID, folder, skipped, failed);
    return true;
  });
  // A photo named with a folder would be written outside the map's folder.
  if (!skipped.empty()) Ask(Lines(Utf8ToAnsi("Fotky, jejichž název obsahuje složku, nebyly zapsány:"), skipped), 1, 0);
  ReportUnwritten(failed);
}

void TForm1::NatidovechoblastTZ1Click() {
  if (!HasMapsToWalk() || !ConfirmGeneratorRun(true)) return;
  const TGeneratorSettings settings = GeneratorSettings();
  if (settings.StampCsvFile.empty())
    Ask(Utf8ToAnsi("Soubor turistických známek CSV není nastaven: do map s kódem země 1 se nic nenačte."), 3, 0);
  if (settings.StampXmlFile.empty())
    Ask(Utf8ToAnsi("Soubor turistických známek XML není nastaven: do map s kódem země 2 se nic nenačte."), 3, 0);
  bool saved = true;
  const int opened = ForEachMapAlone([&] {
    std::optional<TStampImportCount> count;
    if (WorkingMap->CountryCode == 1 && !settings.StampCsvFile.empty())
      count = ImportTouristStampsCsv(*WorkingMap, settings.StampCsvFile, &Progress);
    else if (WorkingMap->CountryCode == 2 && !settings.StampXmlFile.empty())
      count = ImportTouristStampsXml(*WorkingMap, settings.StampXmlFile, &Progress);
    Progress.SetPosition(0);
    if (count) {
      if (count->Added + count->Updated > 0) SetMapModified(true);
      Ask(StampImportMessage(*count), 3, 0);
    }
    if (!WorkingMap->Save(FNast->ProstrediSlozkaMap)) {
      // The map stays open with its stamps, marked modified.
      ReportUnwritten({FNast->ProstrediSlozkaMap + WorkingMap->FileStem + ".obl"});
      saved = false;
      return false;
    }
    SetMapModified(false);
    return true;
  });
  // Each saved map was released for the next; the last one is closed, not left half in use.
  if (opened == 0 || !saved) return;
  CloseMap();
  Catalogue->OpenHeaders->Clear();
  WorkingMap.reset();
}
