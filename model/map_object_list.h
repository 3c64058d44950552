#pragma once
// The list of map objects with a cursor (the region's own list owns its objects, every other
// list refers to them), and the plain vector of objects that hit tests fill.

#include <cstdint>

#include "model/cursor_list.h"
#include "model/map_object.h"
#include "model/pointer_vector.h"

class TUkazateleNaEntity : public TCursorList<TEntita> {
 public:
  // Walks with the list's own cursor: it is left on the object found, cleared when none is.
  TEntita* FindById(int32_t id) { return WalkToId(id); }
};

using TVektorEntit = TPointerVector<TEntita>;
