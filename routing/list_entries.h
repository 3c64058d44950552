#pragma once
// The entries of a cursor list in order, null entries included. A cursor walk that stops at
// the first null would end at a route's first gap, so the walk is counted instead.

#include <cstdint>
#include <vector>

#include "model/cursor_list.h"

// The list's cursor ends cleared.
template <class T>
std::vector<T*> EntriesOf(TCursorList<T>& list) {
  std::vector<T*> entries;
  entries.reserve(static_cast<size_t>(list.Count()));
  T* element = list.First();
  for (int32_t i = 0; i < list.Count(); ++i, element = list.Next()) entries.push_back(element);
  return entries;
}
