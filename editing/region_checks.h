#pragma once
// The region checker's four checks: ways with impossible lengths, profiles or slopes and
// duplicated ways; places with impossible heights, missing types or ways and near-identical
// positions; media items no place shows; saved routes that lost an element. Each finding goes
// to the caller's sink in the order it is found; the region is never changed, except that its
// saved-route list is read when it was not yet.

#include <functional>
#include <vector>

#include "platform/text/ansi_string.h"

class TOblast;
class TProgressBar;
class TUzel;

// The limits a value must stay within; every comparison is strict.
struct TCheckThresholds {
  int MaxSlope = 30;       // %
  int MinHeight = 1;       // m
  int MaxHeight = 2500;    // m
  int MaxLength = 10;      // km
  int MinDistance = 30;    // m between two places
};

struct TRegionFinding {
  void* Element = nullptr;  // THrana, TUzel, TData or TTrasa; null for the region-wide finding
  int Image = -1;
  AnsiString Label;  // "Cesta 12", "Místo 3", ...; "Místa" for the region-wide finding
  AnsiString Name;
  AnsiString Finding;
  AnsiString Detail;
};

using TFindingSink = std::function<void(const TRegionFinding&)>;

// The labels' beginnings, which tell the kind of a finding's element.
inline const AnsiString WayFindingLabel = "Cesta ";
inline const AnsiString PlaceFindingLabel = "M\xEDsto ";
inline const AnsiString MediaFindingLabel = "M\xE9" "dium ";
inline const AnsiString RouteFindingLabel = "Trasa ";
inline const AnsiString RegionFindingLabel = "M\xEDsta";

// The first icon of the way types in the itinerary icon list.
inline constexpr int WayTypeFirstImage = 133;

void CheckWays(TOblast& region, const TCheckThresholds& limits, TProgressBar* progress, int share,
               const TFindingSink& sink);
void CheckPlaces(TOblast& region, const TCheckThresholds& limits, TProgressBar* progress, int share,
                 const TFindingSink& sink);
void CheckMedia(TOblast& region, TProgressBar* progress, int share, const TFindingSink& sink);
// Reads the saved-route list from mapsFolder first when the region has none.
void CheckRoutes(TOblast& region, const AnsiString& mapsFolder, TProgressBar* progress, int share,
                 const TFindingSink& sink);

// For each place, in order, the indices of the other places lying closer than minMetres by
// DistanceKm, ascending: what comparing every place with every other gives, found through a
// grid of cells.
std::vector<std::vector<int>> ClosePlaces(const std::vector<const TUzel*>& places, double minMetres);
