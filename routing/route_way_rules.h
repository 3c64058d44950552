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

// The end of way that is not place (end place 1 for any place that is not end place 1).
inline TUzel* OtherEnd(const THrana& way, const TUzel* place) { return way.Place1 == place ? way.Place2 : way.Place1; }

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

// What a way's cost depends on besides its climb.
struct TWayCostInputs {
  double Length = 0;
  int32_t WayType = 0;
  bool CyclePath = false;           // a cycle code 7
  bool OtherCycleMarking = false;   // a cycle code other than 5, 8 and 11
  bool OtherHikingMarking = false;  // a hiking code other than 11 and 12
};

TWayCostInputs CostInputsOf(const THrana& way);

// The cost of a way with climb metres in the walking direction, in cost mode preference
// (0 shortest, 1 least climbing, 2 most climbing, 3 roads, 4 terrain, 5 cycle markings,
// 6 hiking markings; any other value costs the length) with strength 0 to 9 (0: the length
// in every mode).
inline double WayCost(const TWayCostInputs& way, double climb, int preference, int strength) {
  const double length = way.Length;
  // Way types come from files: 64-bit products cannot overflow.
  const int64_t type = way.WayType;
  const double unwanted = 1 + strength * strength / 25.0;
  switch (preference) {
    case 1:
      return length * (1 + climb * strength / 200);
    case 2:
      return length / (1 + climb * strength / 10);
    case 3:
      return type <= 3 ? length * (1 + static_cast<double>((4 - type) * strength) / 10) : length;
    case 4:
      return length * (1 + static_cast<double>((type < 5 ? type : 5) * strength) / 10);
    case 5:
      if (way.CyclePath) return length * (1 - strength / 10.0);
      return way.OtherCycleMarking ? length : length * unwanted;
    case 6:
      return way.OtherHikingMarking ? length : length * unwanted;
    default:
      return length;
  }
}

// The cost of walking way toward its end place `toward`.
double RouteWayCost(const THrana& way, const TUzel* toward, int preference, int strength);
