#pragma once
// Deleting many elements of a map's own list at once: the list is rebuilt from the first
// dead element on, since removing entries one by one would scan the whole list for each.

#include <cstddef>
#include <vector>

#include "model/cursor_list.h"
#include "regions/list_walk.h"

// Frees every element for which dead(element) holds; the others keep their order.
template <class T, class Dead>
void DeleteWhere(TCursorList<T>& list, Dead dead) {
  const std::vector<T*> all = ElementsOf(list);
  std::vector<bool> isDead(all.size());
  size_t firstDead = all.size();
  for (size_t i = all.size(); i-- > 0;) {
    isDead[i] = dead(*all[i]);
    if (isDead[i]) firstDead = i;
  }
  while (static_cast<size_t>(list.Count()) > firstDead) list.RemoveLast();
  for (size_t i = firstDead; i < all.size(); ++i) {
    if (isDead[i]) {
      delete all[i];
    } else {
      list.Add(all[i]);
    }
  }
}
