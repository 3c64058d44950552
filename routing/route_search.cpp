/*
 * Finds the leg between two places by trying the cheapest source first: the map's leg cache, then
 * the ways that join the two directly, then a search pass, inside a box if the box allows one and
 * then over the whole map. A leg found by a pass goes into the cache, so the next request for the
 * same two ends stops at the first step. A null result covers a missing end, a choice between
 * several direct ways, and no leg found.
 */
#include "routing/route_search.h"

#include <vector>

#include "routing/route_list.h"

namespace {

// The first cached leg from start to target.
TTrasa* CachedLeg(TUkazateleNaTrasy& cache, const TUzel* start, const TUzel* target) {
  // Only the two ends are compared, not the filter or cost mode, so a cached leg is a right answer
  // only as long as those stay as they were when it was found.
  for (TTrasa* leg = cache.First(); leg != nullptr; leg = cache.Next()) {
    if (leg->Places->First() == start && leg->Places->Last() == target) return leg;
  }
  return nullptr;
}

// The ways of start, in stored order, that join it to target and may be walked from start.
std::vector<THrana*> DirectWays(const TUzel& start, const TUzel* target, const TRouteWayFilter& filter) {
  // Parallel ways between the same two places each get an entry, which is how the caller notices
  // that there is a choice.
  std::vector<THrana*> ways;
  for (THrana* way : start.Ways) {
    if (way != nullptr && OtherEnd(*way, &start) == target && filter.Allows(*way, &start)) ways.push_back(way);
  }
  return ways;
}

std::unique_ptr<TTrasa> OneWayLeg(TUzel* start, THrana* way, TUzel* target) {
  auto leg = std::make_unique<TTrasa>();
  leg->Start(start);
  leg->AppendLeg(way, target);
  return leg;
}

}  // namespace

TTrasa* FindRouteWith(TRouteSearchPass pass, TOblast& map, TUzel* start, TUzel* target, TUkazateleNaUzly* avoid,
                      std::span<const bool> wayTypes, std::span<const bool> markings, bool onlyMarked,
                      int preference, int strength, TUkazateleNaHrany* directWays, bool narrowBox,
                      TProgressBar* progressBar, int progressShare, bool noCycleEntry) {
  TProgressShare progress(progressBar, progressShare);
  if (start == nullptr || target == nullptr) return nullptr;
  // A cached leg ends the call before the direct ways are looked up, so directWays stays as it was
  // passed in.
  if (TTrasa* cached = CachedLeg(*map.LegCache, start, target)) {
    progress.Finish();
    return cached;
  }

  const TRouteWayFilter filter{wayTypes, markings, onlyMarked, noCycleEntry};
  const std::vector<THrana*> direct = DirectWays(*start, target, filter);
  if (directWays != nullptr) {
    for (THrana* way : direct) directWays->Add(way);
  }
  // Exactly one direct way becomes a leg of its own, which is not put into the cache. With two or
  // more the result is null, and directWays, if given, holds the candidates to choose from.
  if (!direct.empty()) {
    progress.Finish();
    return direct.size() == 1 ? OneWayLeg(start, direct.front(), target).release() : nullptr;
  }
  // A place has no leg to itself: the target never gets a next place.
  if (start == target) return nullptr;

  const TRouteSearchBox box(*start, *target, preference, strength, narrowBox);
  // Lives outside the loop because the request refers to it: the whole-map pass counts on from
  // where the box pass stopped.
  int64_t expansions = 0;
  const TRouteSearchRequest request{map, *start, *target, avoid, filter, preference, strength, progress, expansions};
  for (const TRouteSearchBox* passBox : {&box, static_cast<const TRouteSearchBox*>(nullptr)}) {
    if (passBox != nullptr && !box.HasBoxPass()) continue;
    if (std::unique_ptr<TTrasa> leg = pass(request, passBox)) {
      // The cache and the caller end up with the same object, not with a copy each.
      map.LegCache->Add(leg.get());
      progress.Finish();
      return leg.release();
    }
  }
  return nullptr;
}

TTrasa* TOblast::FindRoute(TUzel* start, TUzel* target, TUkazateleNaUzly* avoid, std::span<const bool> wayTypes,
                           std::span<const bool> markings, bool onlyMarked, int preference, int strength,
                           TUkazateleNaHrany* directWays, bool narrowBox, TProgressBar* progressBar, int progressShare,
                           bool noCycleEntry) {
  return FindRouteWith(SearchPassTowardStart, *this, start, target, avoid, wayTypes, markings, onlyMarked, preference,
                       strength, directWays, narrowBox, progressBar, progressShare, noCycleEntry);
}
