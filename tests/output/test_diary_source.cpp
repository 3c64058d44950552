/*
 * Holds one trip's route at a time: loading a trip drops the previous route, has the trip write
 * its own to a temporary file, loads that file and fills both lists from it. The lists therefore
 * describe the trip loaded last, and a failed load leaves them cleared and the file name empty.
 */
#include "tests/output/test_diary_source.h"

#include <algorithm>

#include "model/program_folders.h"
#include "platform/files/file_system.h"
#include "platform/files/path_names.h"
#include "routing/itinerary_columns.h"
#include "routing/route.h"
#include "tests/output/test_icons.h"

TTestDiarySource::TTestDiarySource(TDenik& diary, TStat& catalogue, const AnsiString& mapsFolder)
    : diary_(diary), routes_(catalogue, mapsFolder, nullptr) {
  AddItineraryColumns(Itinerary, false);
  Statistics.AddColumn("", 100);
  Statistics.AddColumn("", 100);
  FillTestIcons(icons_, 12);
  FillTestIcons(Pictograms, 150);
}

TTestDiarySource::~TTestDiarySource() {
  for (const AnsiString& file : written_) DeleteFile(file);
}

std::vector<TVylet*> TTestDiarySource::SortTripsNewestFirst() {
  std::vector<TVylet*> trips = diary_.Trips;
  // The stable sort keeps trips of the same date in diary order.
  std::stable_sort(trips.begin(), trips.end(), [](const TVylet* a, const TVylet* b) { return a->Date > b->Date; });
  return trips;
}

void TTestDiarySource::LoadTripRoute(TVylet& trip, bool, TProgressBar* progress) {
  ++Loads;
  routes_.DropRoute();
  Itinerary.Clear();
  Statistics.Clear();
  const AnsiString name = trip.WriteRouteToTemp(routes_, "web_trip" + std::to_string(Loads), progress, 0);
  file_ = name.empty() ? AnsiString() : TempFolder() + name;
  // Noted before loading, so the destructor deletes the file even if the load fails.
  if (!file_.empty()) written_.push_back(file_);
  if (file_.empty() || !routes_.LoadRoute(file_, LowerCase(ExtractFileExt(file_))) || routes_.Route == nullptr) {
    file_.clear();
    return;
  }
  routes_.Route->FillItinerary(&Itinerary, names_, nullptr, Statistics, true, false, 0, nullptr, 0);
}
