#pragma once
// Walks over the map's cursor lists. The map's own lists hold no null entries, so the walk
// ends at the first null; it uses the list's cursor, which ends cleared.

#include <cstddef>
#include <vector>

template <class List, class Visit>
void ForEachElement(List& list, Visit visit) {
  for (auto* element = list.First(); element != nullptr; element = list.Next()) visit(*element);
}

// The elements in list order, for work that must not hold the list's cursor.
template <class List>
auto ElementsOf(List& list) {
  std::vector<decltype(list.First())> elements;
  elements.reserve(static_cast<std::size_t>(list.Count()));
  ForEachElement(list, [&](auto& element) { elements.push_back(&element); });
  return elements;
}
