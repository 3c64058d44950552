/*
 * Decides whether a route leg may enter a way and prices it, reducing the way's code lists to the
 * few inputs WayCost reads.
 */
#include "routing/route_way_rules.h"

bool TRouteWayFilter::Allows(const THrana& way, const TUzel* entryPlace) const {
  if (!way.IsPassable(entryPlace, WayTypes, Markings, OnlyMarked)) return false;
  if (!NoCycleEntry) return true;
  if (way.CycleCodes->Contains(NoCycleEntryCycleCode)) return false;
  // An unknown entry place passes; otherwise code 11 refuses entry from Place2.
  return entryPlace == nullptr || entryPlace != way.Place2 || !way.CycleCodes->Contains(CycleOneWayCycleCode);
}

TWayCostInputs CostInputsOf(const THrana& way) {
  TWayCostInputs inputs;
  inputs.Length = way.Length;
  inputs.WayType = way.WayType;
  for (int32_t code : *way.CycleCodes) {
    if (code == CyclePathCycleCode) inputs.CyclePath = true;
    // Code 7 sets both flags, which is why WayCost tests CyclePath first.
    if (code != RecommendedCycleCode && code != NoCycleEntryCycleCode && code != CycleOneWayCycleCode) {
      inputs.OtherCycleMarking = true;
    }
  }
  for (int32_t code : *way.HikingCodes) {
    if (code != ExposedHikingCode && code != OneWayHikingCode) inputs.OtherHikingMarking = true;
  }
  return inputs;
}

double RouteWayCost(const THrana& way, const TUzel* toward, int preference, int strength) {
  // The other modes ignore climb. With length 2, climb 100 and strength 4, mode 1 costs 2 * (1 +
  // 2) = 6.
  const double climb = preference == 1 || preference == 2 ? way.AscentToward(toward) : 0;
  return WayCost(CostInputsOf(way), climb, preference, strength);
}
