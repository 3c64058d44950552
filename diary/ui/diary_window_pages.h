#pragma once
// The diary window as the source of the diary's web pages: its trip list sorted newest first,
// each trip's route loaded into the window's views, and the list's weather and wind icons.
// The window's members of the same names (TripRoute, TripMap, TripRouteFile) are read through
// this object, which lives as long as one export.

#include <vector>

#include "output/diary_pages_source.h"

class TFDenik;

class TDiaryWindowPages : public TDiaryPagesSource {
 public:
  explicit TDiaryWindowPages(TFDenik& window) : window_(window) {}

  // Sets the window's sort to the date, descending; the window keeps it.
  std::vector<TVylet*> SortTripsNewestFirst() override;
  // withMap: a ".t" route is read through the catalogue, so that the page has its map.
  void LoadTripRoute(TVylet& trip, bool withMap, TProgressBar* progress) override;
  AnsiString TripRouteFile() const override;
  TTrasa* TripRoute() const override;
  TOblast* TripMap() const override;
  const TImageList* TripIcons() const override;

 private:
  TFDenik& window_;
};
