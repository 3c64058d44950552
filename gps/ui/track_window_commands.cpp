// The track window's commands: saving as a navigation file, the web-page and picture
// exports, the prints, deleting points, finding the points near the GPS waypoints and the
// conversion of the track into places and ways.

#include <QAction>
#include <QFileDialog>
#include <QStringList>
#include <vector>

#include "gps/gps_data.h"
#include "gps/track_conversion.h"
#include "gps/track_points.h"
#include "gps/track_prints.h"
#include "gps/track_profile.h"
#include "gps/ui/route_file_export.h"
#include "gps/ui/track_window.h"
#include "model/ui/message_box.h"
#include "output/ui/export_html_dialog.h"
#include "output/ui/export_image_dialog.h"
#include "output/ui/print_dialog.h"
#include "platform/files/native_path.h"
#include "platform/files/path_names.h"
#include "platform/graphics/qt_string.h"
#include "platform/printer/qt_printer.h"
#include "platform/ui/list_view.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_list_view.h"
#include "preferences/ui/dialog_start_folder.h"
#include "preferences/ui/settings_dialog.h"
#include "regions/catalogue.h"

// Stays silent on success, and also on failure when no text or message window has been set.
void TFStopa::Report(bool done, const AnsiString* failure) {
  if (!done && failure != nullptr && FZprava != nullptr) FZprava->Execute(*failure, 2, 0);
}

void TFStopa::MUlozitJakoClick() {
  if (Track == nullptr || ElevationRoute == nullptr) return;
  const QStringList filters = RouteFileFilters();
  SD->setNameFilters(filters);
  SD->selectNameFilter(filters.front());
  SD->setDirectory(StartFolder(SaveFolder));
  // Suggests the file name part of the track's description.
  SD->selectFile(ToQString(ExtractFileName(Track->Description)));
  if (ExecuteModal(*SD) != QDialog::Accepted || SD->selectedFiles().isEmpty()) return;
  AnsiString path;
  // A name the 8-bit text cannot spell could not be written or read again.
  if (!TryFromNativePath(SD->selectedFiles().first().toUtf8().toStdString(), path)) {
    Report(false, NotSavedText);
    return;
  }
  // Remembered before writing, so the next save starts in this folder even if the write fails.
  // RegisterStateSteps stores it between runs.
  SaveFolder = ExtractFilePath(path);
  // The writers always save the elevation route, by the chosen filter entry.
  const std::optional<bool> written =
      ExportRouteFile(*ElevationRoute, filters.indexOf(SD->selectedNameFilter()), path, *Names);
  // No result means that the options dialog was cancelled or the filter matched no format; neither
  // is reported as a failure.
  if (written) Report(*written, NotSavedText);
}

void TFStopa::MExportHtmlClick() {
  if (FExportHtml == nullptr || Track == nullptr) return;
  FExportHtml->Execute(TrackTitle(*Track), ElevationRoute.get(), SpeedRoute.get(), Region, Catalogue, nullptr,
                       IconList, &LVStatistika->List(), nullptr, nullptr, Names, false, SpeedModel);
}

void TFStopa::MExportObrClick() {
  if (FExportObr == nullptr || Track == nullptr) return;
  FExportObr->Execute(TrackTitle(*Track), ElevationRoute.get(), Region, Catalogue, IconList, Track,
                      &LVStatistika->List(), Names);
}

// True guarantees that FTisk, FNast and Track are set, which lets the print commands use them
// without checks of their own.
bool TFStopa::AskPrint(QWidget* page, TStat* catalogue) {
  if (FTisk == nullptr || Track == nullptr || FNast == nullptr) return false;
  return FTisk->Execute(TrackTitle(*Track), page, catalogue, *Names);
}

void TFStopa::MTiskMapyClick() {
  // The page argument is evaluated before AskPrint can test FNast, so it needs its own null check.
  if (Region == nullptr || !AskPrint(FNast != nullptr ? FNast->TSMapa : nullptr, Catalogue)) return;
  Report(PrintTrackMap(Printer(), FTisk->Heading(), Region, Catalogue, Track, *FNast, IconList, &Progress),
         NotPrintedText);
}

void TFStopa::MTiskVyskovehoProfiluClick(bool speed) {
  const TTrasa* route = speed ? SpeedRoute.get() : ElevationRoute.get();
  if (route == nullptr || !AskPrint(FNast != nullptr ? FNast->TSProfil : nullptr, Catalogue)) return;
  Report(PrintTrackProfile(Printer(), FTisk->Heading(), route, *FNast, IconList, &Progress), NotPrintedText);
}

void TFStopa::MTiskStatistikyClick() {
  if (!AskPrint(nullptr, nullptr)) return;
  // Prints the rows as they stand in the statistics list, not values computed anew from the route.
  Report(TTrasa::PrintStatistics(Printer(), FTisk->Heading(), LVStatistika->List()), NotPrintedText);
}

void TFStopa::SelectRows(const std::vector<int>& rows) {
  TListView& points = LVTrack->List();
  // The found points replace the user's selection instead of extending it; when none are found,
  // nothing stays selected.
  points.ClearSelection();
  points.SelectRows(rows);
}

void TFStopa::MWptsPodlePolohyClick() {
  if (Track == nullptr || Catalogue == nullptr) return;
  SelectRows(PointsNearWaypoints(*Track, *Catalogue->Waypoints));
}

void TFStopa::MWptsPodleCasuClick() {
  if (Track == nullptr || Catalogue == nullptr) return;
  SelectRows(PointsNearWaypointTimes(*Track, *Catalogue->Waypoints));
}

void TFStopa::MOdstranitBodClick() {
  TListView& points = LVTrack->List();
  if (Track == nullptr || points.SelCount() == 0) return;
  std::vector<int> rows;
  for (int i = 0; i < points.Count(); ++i)
    if (points.Item(i)->Selected()) rows.push_back(i);
  // The rows were gathered from the top, so this is the lowest one. It exists because SelCount was
  // checked above.
  const int first = rows.front();
  DeleteTrackPoints(*Track, rows);
  // A single point costs just its own row; after a larger deletion the whole list is filled again
  // from the track.
  if (rows.size() == 1) {
    points.Delete(first);
  } else {
    FillTrackPointRows(points, *Track, FNast != nullptr ? FNast->ProstrediZapisPolohy : 0);
  }
  // Selects the row that moved into the gap, or the last one. Deleting rows 8 and 9 of ten leaves
  // eight rows, so row 7 is chosen; an emptied list gets no selection.
  if (points.Count() > 0) points.SetItemIndex(std::min(first, points.Count() - 1));
  // The routes come first, because BuildProfile draws from them and not from the track.
  BuildRoutes();
  BuildProfile(false);
  // Execute hands this to its caller after the window closes.
  TrackChanged = true;
  MOdstranitBod->setEnabled(points.SelCount() > 0);
}

void TFStopa::Pevenamstaacesty1Click() {
  if (Track == nullptr || Region == nullptr) return;
  const TListView& points = LVTrack->List();
  // One flag per point, true where its row is selected: with rows 0 and 2 of four selected the
  // flags are true, false, true, false. The rows must still match the track's points one to one.
  std::vector<bool> nodes(static_cast<size_t>(points.Count()));
  for (int i = 0; i < points.Count(); ++i) nodes[static_cast<size_t>(i)] = points.Item(i)->Selected();
  ConvertTrackToMap(*Track, nodes, *Region);
  // Set before closing, so Execute finds it once the modal loop ends.
  MapChanged = true;
  close();
}
