#include "model/place_list.h"

#include <algorithm>
#include <iterator>

#include "model/way.h"
#include "model/weighted_distance.h"

namespace {

AnsiString NameOf(const TUzel* place) { return place == nullptr ? AnsiString() : place->DisplayName(); }

double CoordinateOf(const TUzel* place, bool byLatitude) {
  if (place == nullptr) return 0;
  return byLatitude ? place->Latitude : place->Longitude;
}

}  // namespace

std::unique_ptr<TUkazateleNaUzly> TUkazateleNaUzly::Clone() {
  auto copy = std::make_unique<TUkazateleNaUzly>();
  CloneInto(*copy);
  return copy;
}

void TUkazateleNaUzly::InsertSortedByName(TUzel* place) {
  const AnsiString name = NameOf(place);
  // Before the last of an equal name, after the others. A reader appends in name order, so
  // the end is tried first; elsewhere a binary search, since collating is what costs and a
  // map of 100,000 places re-sorts a place for every rename the journal replays.
  auto at = entries_.end();
  const int toLast = entries_.empty() ? 1 : AnsiCompareStr(name, NameOf(entries_.back()));
  if (toLast == 0) {
    --at;
  } else if (toLast < 0) {
    at = std::upper_bound(entries_.begin(), entries_.end(), name, [](const AnsiString& wanted, const TUzel* entry) {
      return AnsiCompareStr(wanted, NameOf(entry)) < 0;
    });
    if (at != entries_.begin() && AnsiCompareStr(name, NameOf(*std::prev(at))) == 0) --at;
  }
  entries_.insert(at, place);
  ClearCursor();
  NoteChange();
}

void TUkazateleNaUzly::InsertSortedByCoordinate(TUzel* place, bool byLatitude) {
  const double value = CoordinateOf(place, byLatitude);
  auto at = entries_.end();
  if (!entries_.empty()) {
    at = std::prev(entries_.end());
    while (at != entries_.begin() && CoordinateOf(*at, byLatitude) > value) --at;
    if (!(CoordinateOf(*at, byLatitude) > value)) ++at;
  }
  entries_.insert(at, place);
  ClearCursor();
  NoteChange();
}

template <class Counts>
TUzel* TUkazateleNaUzly::NearestWhere(double longitude, double latitude, Counts counts) {
  TUzel* best = nullptr;
  double least = FarthestDegreeDistance;
  for (TUzel* place : entries_) {
    if (place == nullptr || place->PlaceType == TouristStampPlaceType || !counts(*place)) continue;
    const double distance = WeightedDegreeDistance(longitude, latitude, place->Longitude, place->Latitude);
    if (distance < least) {
      least = distance;
      best = place;
    }
  }
  ClearCursor();
  return best;
}

TUzel* TUkazateleNaUzly::Nearest(double longitude, double latitude) {
  return NearestWhere(longitude, latitude, [](const TUzel&) { return true; });
}

TUzel* TUkazateleNaUzly::NearestPassable(double longitude, double latitude, const TUzel* excludedA,
                                         const TUzel* excludedB, std::span<const bool> wayTypeFilter,
                                         std::span<const bool> markingFilter, bool onlyMarked) {
  return NearestWhere(longitude, latitude, [&](const TUzel& place) {
    if (&place == excludedA || &place == excludedB) return false;
    for (const THrana* way : place.Ways) {
      if (way != nullptr && way->IsPassable(nullptr, wayTypeFilter, markingFilter, onlyMarked)) return true;
    }
    return false;
  });
}
