#pragma once
// A list of whole routes with a cursor: a region's saved routes and its cache of route legs.
// Whoever owns the list owns its routes; they are freed only through the Delete operations.

#include <cstdint>

#include "model/cursor_list.h"
#include "routing/route.h"

class TUkazateleNaTrasy : public TCursorList<TTrasa> {
 public:
  // The first route with this ID, found by a walk with the list's cursor, which stays on the
  // route found (cleared when none has the ID), so that Next continues after it.
  TTrasa* FindById(int32_t id);
  // Frees the first route, from the front, whose ID is route's ID; nothing when none has it.
  void DeleteSameId(const TTrasa* route);
};
