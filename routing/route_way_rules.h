#pragma once
// Which ways a route leg may walk, and what walking a way costs in each cost mode of the
// route search.

#include <cstdint>
#include <span>

#include "model/place.h"
#include "model/way.h"

// Marking codes the cost modes and the no-entry option read.
inline constexpr int32_t RecommendedCycleCode = 5;  // "Doporučená cyklo"
inline constexpr int32_t CyclePathCycleCode = 7;    // "Stezka cyklo"
inline constexpr int32_t NoCycleEntryCycleCode = 8;  // "Zákaz vjezdu kol"
inline constexpr int32_t CycleOneWayCycleCode = 11;  // "Cyklo jednosměrka": ridden from end place 1 only
inline constexpr int32_t ExposedHikingCode = 11;     // "Exponovaný úsek"

// The route-search preferences that decide passability.
struct TRouteWayFilter {
  std::span<const bool> WayTypes;  // by way type
  std::span<const bool> Markings;  // by ski-trail code
  bool OnlyMarked = false;
  // Keep off ways closed to bikes (cycle code 8) and ride cycle one-way ways (cycle code 11)
  // from end place 1 only.
  bool NoCycleEntry = false;

  // Whether a leg may walk way entered at entryPlace (null: anywhere): THrana::IsPassable,
  // narrowed by NoCycleEntry.
  bool Allows(const THrana& way, const TUzel* entryPlace) const;
};

// The cost of walking way toward the end place `toward` in cost mode preference (0 shortest,
// 1 least climbing, 2 most climbing, 3 roads, 4 terrain, 5 cycle markings, 6 hiking markings;
// any other value costs the length) with strength 0 to 9 (0: the length in every mode).
double RouteWayCost(const THrana& way, const TUzel* toward, int preference, int strength);

// False when RouteWayCost could come out negative for way in this mode and strength: a
// negative length (a damaged map), a negative way type in mode 4, a strength outside 0 to 9.
bool WayCostNeverNegative(const THrana& way, int preference, int strength);
