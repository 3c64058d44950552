#pragma once
// The trip diary as a small web site: an index page with a row per year, a page per year
// listing its trips, and a route page per trip that has a route, in a folder named after
// the index page.

#include <functional>
#include <vector>

#include "output/route_page.h"

class TDiaryPagesSource;
class TVylet;

// Which yearly totals the index page shows.
struct TDiaryYearColumns {
  bool Distance = true;
  bool Climb = true;
  bool Descent = true;
};

// "2023-05-07" and, for the second and later trips of a date, "-2", "-3", ... then ".htm".
AnsiString TripPageName(TDateTime date, int sameDateCount);
// "7.5.2023".
AnsiString TripDateText(TDateTime date);

class TDiaryPagesWriter {
 public:
  // base holds the catalogue, the lists, icons, names, preferences and progress bar; its
  // route and map are each trip's.
  TDiaryPagesWriter(TDiaryPagesSource& source, const TRoutePageContext& base, const TRoutePageOptions& options,
                    const THtmlAppearance& look, const TRoutePageTexts& texts, const TPageGpxOptions& gpx,
                    const TDiaryYearColumns& columns);

  // True when the index page was written, or the diary has no trips; false when a folder,
  // a year page or the index could not be written (Failures says which). Trips whose page
  // could not be written are listed in FailedTrips; their rows carry no link.
  bool WriteDiaryPages(const AnsiString& path, const AnsiString& title);

  std::vector<TExportFailure> Failures;
  std::vector<const TVylet*> FailedTrips;
  // Told before each trip: its position from 1 and the number of trips.
  std::function<void(int position, int count)> OnTrip;

 private:
  TDiaryPagesSource& source_;
  const TRoutePageContext& base_;
  const TRoutePageOptions& options_;
  const THtmlAppearance& look_;
  const TRoutePageTexts& texts_;
  const TPageGpxOptions& gpx_;
  TDiaryYearColumns columns_;
};
