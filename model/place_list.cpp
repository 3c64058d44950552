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
  auto at = entries_.end();
  if (!entries_.empty()) {
    at = std::prev(entries_.end());
    while (at != entries_.begin() && AnsiCompareStr(name, NameOf(*at)) < 0) --at;
    if (AnsiCompareStr(name, NameOf(*at)) > 0) ++at;
  }
  entries_.insert(at, place);
  ClearCursor();
  NoteChange();
}

std::string TUkazateleNaUzly::NameKey(const TUzel* place) { return AnsiCompareStrKey(NameOf(place)); }

// On a list in name order, one insert puts a place just before the last entry of equal name,
// or, with none, after every smaller name. So within one name the entries there come first
// but for their last, then the new places in their order, then that last one; a name new to
// the list has its first place last. A list out of order (a place renamed in place) is left
// to the one-by-one walk, whose result there only the walk itself gives.
void TUkazateleNaUzly::InsertSortedByName(std::vector<TKeyedPlace> places) {
  if (places.empty()) return;
  const std::vector<TUzel*> own(entries_.begin(), entries_.end());
  std::vector<std::string> ownKeys;
  ownKeys.reserve(own.size());
  for (const TUzel* place : own) ownKeys.push_back(NameKey(place));
  if (!std::is_sorted(ownKeys.begin(), ownKeys.end())) {
    for (const TKeyedPlace& place : places) InsertSortedByName(place.Place);
    return;
  }
  const auto byKey = [](const TKeyedPlace& a, const TKeyedPlace& b) { return a.Key < b.Key; };
  if (!std::is_sorted(places.begin(), places.end(), byKey))
    std::stable_sort(places.begin(), places.end(), byKey);

  std::vector<TUzel*> merged;
  merged.reserve(own.size() + places.size());
  size_t i = 0;
  for (size_t j = 0; j < places.size();) {
    const std::string& key = places[j].Key;
    while (i < own.size() && ownKeys[i] < key) merged.push_back(own[i++]);
    size_t runEnd = j;
    while (runEnd < places.size() && places[runEnd].Key == key) ++runEnd;
    size_t equalEnd = i;
    while (equalEnd < own.size() && ownKeys[equalEnd] == key) ++equalEnd;
    if (equalEnd > i) {
      merged.insert(merged.end(), own.begin() + static_cast<std::ptrdiff_t>(i),
                    own.begin() + static_cast<std::ptrdiff_t>(equalEnd - 1));
      for (size_t k = j; k < runEnd; ++k) merged.push_back(places[k].Place);
      merged.push_back(own[equalEnd - 1]);
      i = equalEnd;
    } else {
      for (size_t k = j + 1; k < runEnd; ++k) merged.push_back(places[k].Place);
      merged.push_back(places[j].Place);
    }
    j = runEnd;
  }
  merged.insert(merged.end(), own.begin() + static_cast<std::ptrdiff_t>(i), own.end());
  entries_.assign(merged.begin(), merged.end());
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
