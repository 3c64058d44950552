// The route search's selection through a priority queue: the place it takes next is the one a
// scan of the place list would take (not done, lowest cost, first in list order among equal
// costs), found in logarithmic rather than linear time.

#include <algorithm>
#include <vector>

#include "routing/route_search_pass.h"

namespace {

struct TQueued {
  double Cost;
  int32_t Order;
  TUzel* Place;
};

// The heap keeps the least (cost, list position) on top.
bool ComesLater(const TQueued& a, const TQueued& b) { return a.Cost != b.Cost ? a.Cost > b.Cost : a.Order > b.Order; }

// A place stands in the queue once for every cost it took; only its latest entry counts, and
// only while the place is not done.
class TPlaceQueue {
 public:
  void Push(TUzel& place) {
    entries_.push_back({place.SearchCost, place.SearchOrder, &place});
    std::push_heap(entries_.begin(), entries_.end(), ComesLater);
  }

  TUzel* PopCheapest() {
    while (!entries_.empty()) {
      std::pop_heap(entries_.begin(), entries_.end(), ComesLater);
      const TQueued top = entries_.back();
      entries_.pop_back();
      if (!top.Place->SearchDone && top.Cost == top.Place->SearchCost) return top.Place;
    }
    return nullptr;
  }

 private:
  std::vector<TQueued> entries_;
};

}  // namespace

void SelectByQueue(TRouteSearchPass& pass) {
  const int preference = pass.Preference();
  const int strength = pass.Strength();
  // With no way cheaper than nothing, costs never fall below that of the place being expanded,
  // so once the cheapest open place costs as much as the start place, nothing can still
  // change the start's cost or the next places that lead from it to the target.
  bool costsNeverNegative = true;
  const auto checkWays = [&](const TUzel& place) {
    if (!costsNeverNegative) return;
    for (const THrana* way : place.Ways) {
      if (way != nullptr && !WayCostNeverNegative(*way, preference, strength)) costsNeverNegative = false;
    }
  };
  pass.Reset(checkWays);
  checkWays(pass.Target());

  TPlaceQueue queue;
  const auto enqueue = [&](TUzel& place) {
    if (!place.SearchDone) queue.Push(place);
  };
  const TUzel& start = pass.Start();
  for (TUzel* current = &pass.Target(); current != nullptr;) {
    pass.Expand(*current, enqueue);
    current = queue.PopCheapest();
    if (current == nullptr) return;
    pass.CountExpansion();
    if (costsNeverNegative && current->SearchCost >= start.SearchCost) return;
  }
}
