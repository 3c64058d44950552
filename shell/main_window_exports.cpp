// The route's export to a navigation file in the format of the chosen filter entry, and the
// export of every way of the working map to one GPX file.

#include <QFileDialog>
#include <QStringList>

#include "gps/all_ways_gpx.h"
#include "gps/elevation_lookup.h"
#include "gps/ui/export_gpx_dialog.h"
#include "gps/wpt_writer.h"
#include "output/ui/export_html_dialog.h"
#include "model/text_functions.h"
#include "platform/files/file_system.h"
#include "platform/files/native_path.h"
#include "platform/files/path_names.h"
#include "platform/graphics/qt_string.h"
#include "platform/ui/qt_list_view.h"
#include "preferences/ui/settings_dialog.h"
#include "regions/region.h"
#include "routing/route.h"
#include "shell/main_window.h"

namespace {

// In the order of the formats below.
const char* const kNavigationFilters[] = {
    "GPS eXchange (*.gpx)",       "GoogleEarth (*.kml)",       "GoogleEarth komprimovaný (*.kmz)",
    "Trasa OziExploreru (*.plt)", "Body OziExploreru (*.wpt)",
};
enum TNavigationFormat { kGpx, kKml, kKmz, kPlt, kWpt };

QString SaveStartFolder(const AnsiString& saved) {
  const AnsiString folder = !saved.empty() && DirectoryExists(saved) ? saved : FNast->ProstrediSlozkaMap;
  return QString::fromStdString(NativePath(folder));
}

bool EndsWithGpx(const AnsiString& name) {
  if (name.size() < 4) return false;
  AnsiString end = name.substr(name.size() - 4);
  for (char& c : end) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return end == ".gpx";
}

}  // namespace

void TForm1::MExportOziClick() {
  if (Route == nullptr) return;
  QStringList filters;
  for (const char* filter : kNavigationFilters) filters << QString::fromUtf8(filter);
  SD->setDirectory(SaveStartFolder(SaveFolder));
  SD->setWindowTitle(QString::fromUtf8("Export trasy do GPS"));
  SD->setNameFilters(filters);
  SD->selectNameFilter(filters.front());
  SD->selectFile(ToQString(StripFileNameChars(Route->DisplayName(RouteFileName))));
  AnsiString fileName;
  if (!ChosenFile(*SD, fileName)) return;
  SaveFolder = ExtractFilePath(fileName);
  // The filter entry decides the format, whatever extension was typed.
  bool written = false;
  switch (filters.indexOf(SD->selectedNameFilter())) {
    case kGpx: {
      if (FExportGPX == nullptr || !FExportGPX->Execute()) return;
      int modes[3];
      FExportGPX->Modes(modes);
      written = Route->ExportGpx(fileName, modes, FExportGPX->ExportNames, FExportGPX->KeepDiacritics,
                                 FExportGPX->AutoNameJunctions, FExportGPX->StartTime,
                                 FExportGPX->AverageSpeed, Names, DefaultElevationLookup());
      break;
    }
    case kKml:
      written = Route->ExportKml(fileName);
      break;
    case kKmz:
      written = Route->ExportKmz(fileName);
      break;
    case kPlt:
      written = Route->ExportPlt(fileName);
      break;
    case kWpt:
      written = ExportPlacesToWpt(*Route->Places, fileName);
      break;
    default:
      return;
  }
  if (!written) {
    AskMessage("SouborNeulozen", 2, 0);
    return;
  }
  AskMessage("ExportTrasyUspesny", 3, 0);
}

void TForm1::MExportCestDoGPXClick() {
  if (WorkingMap == nullptr) return;
  SD->setDirectory(SaveStartFolder(SaveFolder));
  SD->setWindowTitle(QString::fromUtf8("Export všech cest do GPX"));
  SD->setNameFilter(QString::fromUtf8("GPS eXchange (*.gpx)"));
  SD->selectFile(QString());
  AnsiString fileName;
  if (!ChosenFile(*SD, fileName)) return;
  SaveFolder = ExtractFilePath(fileName);
  if (!EndsWithGpx(fileName)) fileName += ".gpx";
  // The administrator's export says nothing on success; a failed write is still reported.
  if (!ExportWaysToGpx(*WorkingMap->Ways, fileName)) AskMessage("SouborNeulozen", 2, 0);
}

void TForm1::MExportHtmlClick() {
  if (Route == nullptr || FExportHtml == nullptr) return;
  // The main window's statistics list has no icon list of its own: its table has no pictograms.
  FExportHtml->Execute(Route->DisplayName(RouteFileName), Route.get(), nullptr, WorkingMap.get(), Catalogue.get(),
                       &LVItinerar->List(), &ILItinerar, &LVStatistika->List(), nullptr, nullptr, &Names, false,
                       &FNast->Rychlost);
}
