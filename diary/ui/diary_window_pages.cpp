// The diary window's web-page export: the diary handed to the export dialog as a site of
// year and trip pages, and the window's views put back on its selection afterwards.

#include "diary/ui/diary_window_pages.h"

#include "diary/ui/diary_window.h"
#include "output/ui/export_html_dialog.h"
#include "platform/files/path_names.h"
#include "platform/ui/qt_list_view.h"
#include "preferences/ui/settings_dialog.h"

std::vector<TVylet*> TDiaryWindowPages::SortTripsNewestFirst() {
  window_.SortColumn = 0;
  window_.SortAscending = false;
  window_.SortTrips();
  const TListView& rows = window_.LVVylety->List();
  std::vector<TVylet*> trips;
  trips.reserve(static_cast<size_t>(rows.Count()));
  for (int i = 0; i < rows.Count(); ++i) trips.push_back(static_cast<TVylet*>(rows.Item(i)->Data));
  return trips;
}

void TDiaryWindowPages::LoadTripRoute(TVylet& trip, bool withMap, TProgressBar* progress) {
  window_.LoadTripRoute(&trip, withMap, progress);
}

AnsiString TDiaryWindowPages::TripRouteFile() const { return window_.TripRouteFile; }

TTrasa* TDiaryWindowPages::TripRoute() const { return window_.TripRoute.get(); }

TOblast* TDiaryWindowPages::TripMap() const { return window_.TripMap.get(); }

const TImageList* TDiaryWindowPages::TripIcons() const { return window_.LVVylety->List().SmallImages(); }

void TFDenik::MExportHtmlClick() {
  if (FExportHtml == nullptr) return;
  const AnsiString title = DiaryFileName.empty() ? AnsiString() : ChangeFileExt(ExtractFileName(DiaryFileName), "");
  TDiaryWindowPages pages(*this);
  // The statistics list has no icon list of its own: its table has no pictograms.
  FExportHtml->Execute(title, nullptr, nullptr, nullptr, Catalogue, &LVItinerar->List(), IconList,
                       &LVStatistika->List(), nullptr, &pages, Names, false,
                       FNast != nullptr ? &FNast->Rychlost : nullptr);
  // The export leaves the last trip's route loaded: the views follow the selection again, so
  // that the route shown and opened is the selected trip's.
  LVVyletySelectItem(nullptr, LVVylety->List().Selected() != nullptr);
}
