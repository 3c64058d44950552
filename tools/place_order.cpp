/*
 * Puts a place list into collation order by emptying it and adding the same pointers back in rank
 * order. CollationRanks does the string comparing once, so the sort itself only compares integers.
 */
#include "tools/place_order.h"

#include <algorithm>
#include <numeric>

void SortPlacesByName(TUkazateleNaUzly& places) {
  std::vector<TUzel*> ordered;
  // The pointers are copied out first, because the list is emptied before being refilled.
  for (TUzel* place = places.First(); place != nullptr; place = places.Next()) ordered.push_back(place);
  while (places.Count() > 0) places.RemoveLast();
  std::vector<AnsiString> names;
  for (const TUzel* place : ordered) names.push_back(place->DisplayName());
  const std::vector<int32_t> ranks = CollationRanks(names);
  std::vector<size_t> order(ordered.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return ranks[a] < ranks[b]; });
  for (size_t i : order) places.Add(ordered[i]);
}

std::vector<int32_t> CollationRanks(const std::vector<AnsiString>& names) {
  std::vector<size_t> order(names.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return AnsiCompareStr(names[a], names[b]) < 0; });
  std::vector<int32_t> ranks(names.size(), 0);
  int32_t rank = 0;
  for (size_t i = 0; i < order.size(); ++i) {
    // The rank rises only where the name changes: B, A, B gives ranks 1, 0, 1.
    if (i > 0 && AnsiCompareStr(names[order[i - 1]], names[order[i]]) != 0) ++rank;
    ranks[order[i]] = rank;
  }
  return ranks;
}
