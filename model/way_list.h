#pragma once
// The list of ways with a cursor (the region's own list owns its ways, every other list
// refers to them), and the plain vector of ways that hit tests and selections fill.

#include <memory>

#include "model/cursor_list.h"
#include "model/pointer_vector.h"
#include "model/way.h"

class TUkazateleNaHrany : public TCursorList<THrana> {
 public:
  // A new list of the same pointers; this list's cursor ends cleared.
  std::unique_ptr<TUkazateleNaHrany> Clone() {
    auto copy = std::make_unique<TUkazateleNaHrany>();
    CloneInto(*copy);
    return copy;
  }
};

using TVektorHran = TPointerVector<THrana>;
