#pragma once
// A route walked leg by leg for the writers: each way with the place it leads to.

#include <cstddef>

#include "model/place.h"
#include "model/way.h"
#include "routing/route.h"

// The route's first place; null for a route without places.
inline TUzel* FirstPlace(const TTrasa& route) {
  return route.Places->Count() > 0 ? *route.Places->begin() : nullptr;
}

// f(way, from, to, toIndex, isLast) for each leg whose way and both places exist, in walking
// order; toIndex is the position of to in the route's places (from 0).
template <class F>
void ForEachLeg(const TTrasa& route, F f) {
  auto place = route.Places->begin();
  if (place == route.Places->end()) return;
  const size_t last = static_cast<size_t>(route.Places->Count()) - 1;
  size_t index = 0;
  for (auto way = route.Ways->begin(); way != route.Ways->end(); ++way) {
    TUzel* from = *place;
    if (++place == route.Places->end()) return;
    ++index;
    if (*way != nullptr && from != nullptr && *place != nullptr)
      f(**way, *from, **place, index, index == last);
  }
}

// f(point) for each shape point of way, walking toward place.
template <class F>
void ForEachShapePoint(const THrana& way, const TUzel& place, F f) {
  for (int32_t i = 1; i <= way.Shape->Count(); ++i) f(*way.PointToward(i, *way.Shape, &place));
}
