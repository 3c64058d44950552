#pragma once
// The route statistics: what one pass over a route's profile gathers, and the rows of the
// statistics list made from it.

#include <array>

#include "model/constants.h"
#include "platform/text/ansi_string.h"

class TListView;
class TTrasa;
class TUzel;
struct TNazvyKonstant;

// A point of the route the statistics name: its description and the place a click shows.
struct TRoutePointNote {
  AnsiString Text;
  TUzel* Place = nullptr;
};

// The steepest segment of one direction.
struct TSteepestSegment {
  double Slope = 0;  // percent
  double Km = 0;
  TRoutePointNote Where;
};

struct TItineraryTotals {
  double Climb = 0;  // metres
  double Descent = 0;
  double UphillKm = 0;
  double DownhillKm = 0;
  // Minutes; infinite once a stretch had a speed of 0.
  double Minutes = 0;
  double UphillMinutes = 0;
  double DownhillMinutes = 0;
  // Indexed by way type.
  std::array<double, WayTypeCount> MinutesByType{};
  std::array<double, WayTypeCount> KmByType{};
  TSteepestSegment SteepestClimb;
  TSteepestSegment SteepestDescent;
  TRoutePointNote Highest;
  TRoutePointNote Lowest;
};

// Clears view and fills it: caption, icon and one value per row; the rows of the highest and
// lowest point and of the steepest segments carry their place. An incomplete route (or one
// without places) gets the single row "Statistiku není možno zobrazit". withTimes adds the
// total time row and the times after the km values; withSteepest the two steepest-grade rows.
void FillRouteStatistics(TListView& view, const TTrasa& route, const TItineraryTotals& totals,
                         const TNazvyKonstant& names, bool withTimes, bool withSteepest);

// The statistics list's "Název" and "Hodnota" columns at their design widths for a list shown
// at ppi pixels per inch: wide enough for "Úseky cesty typu \"Silnice III.třídy/MK\"" and
// for "12.3 % (v úseku 123 m, " and a place name of 25 letters.
void AddStatisticsColumns(TListView& view, int ppi);
