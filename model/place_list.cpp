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

// One insert walks back from the end to the last entry whose name is not greater than the new
// one and puts the place after it, or before it when the names are equal (at the front when
// every name is greater). Such a stopping entry is always smaller than every entry after it,
// so the only entries that can stop a walk are those, a chain in name order ending with the
// last entry; every other entry stays in front of the next chain entry. Inserted one by one,
// the places of a name the chain lacks become a chain entry each, the first of them last;
// those of a chain entry's name go just before it, in their order. In a list in name order
// the chain is each name's last entry.
void TUkazateleNaUzly::InsertSortedByName(std::vector<TKeyedPlace> places) {
  if (places.empty()) return;
  const std::vector<TUzel*> own(entries_.begin(), entries_.end());
  std::vector<std::string> ownKeys;
  ownKeys.reserve(own.size());
  for (const TUzel* place : own) ownKeys.push_back(NameKey(place));
  std::vector<size_t> chain;
  for (size_t p = own.size(); p-- > 0;) {
    if (chain.empty() || ownKeys[p] < ownKeys[chain.back()]) chain.push_back(p);
  }
  std::reverse(chain.begin(), chain.end());
  const auto byKey = [](const TKeyedPlace& a, const TKeyedPlace& b) { return a.Key < b.Key; };
  if (!std::is_sorted(places.begin(), places.end(), byKey)) {
    std::stable_sort(places.begin(), places.end(), byKey);
  }

  std::vector<TUzel*> merged;
  merged.reserve(own.size() + places.size());
  size_t taken = 0;  // own entries before this one are in merged
  const auto takeOwnUpTo = [&](size_t end) {
    merged.insert(merged.end(), own.begin() + static_cast<std::ptrdiff_t>(taken),
                  own.begin() + static_cast<std::ptrdiff_t>(end));
    taken = end;
  };
  size_t next = 0;  // the chain entry the next name meets
  for (size_t j = 0; j < places.size();) {
    const std::string& key = places[j].Key;
    for (; next < chain.size() && ownKeys[chain[next]] < key; ++next) takeOwnUpTo(chain[next] + 1);
    size_t runEnd = j;
    while (runEnd < places.size() && places[runEnd].Key == key) ++runEnd;
    if (next < chain.size() && ownKeys[chain[next]] == key) {
      takeOwnUpTo(chain[next]);
      for (size_t k = j; k < runEnd; ++k) merged.push_back(places[k].Place);
      takeOwnUpTo(chain[next] + 1);
      ++next;
    } else {
      for (size_t k = j + 1; k < runEnd; ++k) merged.push_back(places[k].Place);
      merged.push_back(places[j].Place);
    }
    j = runEnd;
  }
  takeOwnUpTo(own.size());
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

TUzel* TUkazateleNaUzly::NearestWayEnd(double longitude, double latitude) {
  return NearestWhere(longitude, latitude, [](const TUzel& place) { return place.PlaceType != CachePlaceType; });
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
