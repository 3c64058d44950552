/*
 * Keeps a snapshot of the map's identifying values beside copied seam chains, so that a caller can
 * tell whether those chains still fit the map.
 */
#include "mapview/region_measures.h"

#include "regions/region.h"
#include "regions/region_joins.h"

namespace {

std::vector<std::unique_ptr<TUkazateleNaUzly>> CopyOf(const std::vector<std::unique_ptr<TUkazateleNaUzly>>& chains) {
  std::vector<std::unique_ptr<TUkazateleNaUzly>> copy;
  copy.reserve(chains.size());
  // Cloning gives the snapshot its own chains, unaffected when the caller's list is destroyed.
  for (const auto& chain : chains) copy.push_back(chain->Clone());
  return copy;
}

}  // namespace

// LabelMode is stored but not compared here, so a true result says nothing about it. Before the
// first Take the answer is false.
bool TRegionMeasures::IsCurrentFor(const TOblast& map) const {
  return Taken && State == TMapState::Of(map) && CountryCode == map.CountryCode && West == map.West &&
         North == map.North && East == map.East && South == map.South && Joins == map.Joins->ToText();
}

void TRegionMeasures::Take(const TOblast& map, int32_t labelMode,
                           const std::vector<std::unique_ptr<TUkazateleNaUzly>>& chains) {
  Taken = true;
  State = TMapState::Of(map);
  Joins = map.Joins->ToText();
  CountryCode = map.CountryCode;
  West = map.West;
  North = map.North;
  East = map.East;
  South = map.South;
  LabelMode = labelMode;
  SeamChains = CopyOf(chains);
}
