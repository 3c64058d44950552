#pragma once
// Which of a route's places have a row of their own in the itinerary list.

#include <cstddef>

#include "model/place.h"

// The place at 1-based position number of count: every place when unnamed junctions are
// shown, else the first, the last and the named ones; a missing place always, so that the
// error shows.
inline bool ItineraryShowsPlace(const TUzel* place, size_t number, size_t count, bool showUnnamed) {
  return showUnnamed || place == nullptr || !place->Name.empty() || number == 1 || number == count;
}
