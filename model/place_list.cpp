#include "model/place_list.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <unordered_map>

#include "model/way.h"
#include "model/weighted_distance.h"

namespace {

AnsiString NameOf(const TUzel* place) { return place == nullptr ? AnsiString() : place->DisplayName(); }

double CoordinateOf(const TUzel* place, bool byLatitude) {
  if (place == nullptr) return 0;
  return byLatitude ? place->Latitude : place->Longitude;
}

}  // namespace

// The entries that stop an insert's walk back from the end: each is less than every entry
// after it, so their keys rise with their places in the list, and the walk for a name stops
// at the one with the greatest key not above the name's. Valid while the list's stamp is
// Stamp.
struct TUkazateleNaUzly::TNameChain {
  using ByKeyMap = std::map<std::string, Entries::iterator>;
  uint64_t Stamp = 0;
  ByKeyMap ByKey;
  std::unordered_map<const TUzel*, ByKeyMap::iterator> ByPlace;

  void Add(ByKeyMap::iterator hint, std::string key, Entries::iterator at) {
    const auto added = ByKey.emplace_hint(hint, std::move(key), at);
    ByPlace[*at] = added;
  }
};

TUkazateleNaUzly::TUkazateleNaUzly() = default;
TUkazateleNaUzly::~TUkazateleNaUzly() = default;

TUkazateleNaUzly::TNameBatch::~TNameBatch() {
  if (--list_.nameBatches_ == 0) list_.chain_.reset();
}

TUkazateleNaUzly::TNameChain& TUkazateleNaUzly::Chain() {
  if (chain_ != nullptr && chain_->Stamp == Stamp()) return *chain_;
  chain_ = std::make_unique<TNameChain>();
  for (auto at = entries_.end(); at != entries_.begin();) {
    --at;
    std::string key = NameKey(*at);
    if (chain_->ByKey.empty() || key < chain_->ByKey.begin()->first) {
      chain_->Add(chain_->ByKey.begin(), std::move(key), at);
    }
  }
  chain_->Stamp = Stamp();
  return *chain_;
}

std::unique_ptr<TUkazateleNaUzly> TUkazateleNaUzly::Clone() {
  auto copy = std::make_unique<TUkazateleNaUzly>();
  CloneInto(*copy);
  return copy;
}

void TUkazateleNaUzly::InsertSortedByName(TUzel* place) {
  if (nameBatches_ > 0) {
    TNameChain& chain = Chain();
    std::string key = NameKey(place);
    const auto above = chain.ByKey.upper_bound(key);
    if (above == chain.ByKey.begin()) {
      // Every entry's name is greater: the new one goes first and is the least.
      chain.Add(above, std::move(key), entries_.insert(entries_.begin(), place));
    } else if (const auto stop = std::prev(above); stop->first == key) {
      entries_.insert(stop->second, place);
    } else {
      chain.Add(above, std::move(key), entries_.insert(std::next(stop->second), place));
    }
    ClearCursor();
    NoteChange();
    chain.Stamp = Stamp();
    return;
  }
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

void TUkazateleNaUzly::Remove(const TUzel* place) { RemoveKeepingChain(place); }

void TUkazateleNaUzly::Delete(TUzel* place) {
  if (RemoveKeepingChain(place) && place != nullptr) delete place;
}

bool TUkazateleNaUzly::RemoveKeepingChain(const TUzel* place) {
  std::vector<Entries::iterator> found;
  for (auto at = entries_.begin(); at != entries_.end(); ++at) {
    if (*at == place) found.push_back(at);
  }
  if (found.empty()) return false;
  if (nameBatches_ == 0 || found.size() > 1 || place == nullptr) {
    for (const auto at : found) EraseEntry(at);
    return true;
  }
  TNameChain& chain = Chain();
  const auto member = chain.ByPlace.find(place);
  if (member == chain.ByPlace.end()) {
    // An entry that stops no walk has one that does after it, which stays.
    EraseEntry(found.front());
    chain.Stamp = Stamp();
    return true;
  }
  // Entries between the chain's previous member and this one that only it kept out of the
  // chain now join it: scan them from the back against the next member's key.
  auto next = std::next(member->second);
  const std::optional<Entries::iterator> previous =
      member->second == chain.ByKey.begin() ? std::nullopt : std::optional(std::prev(member->second)->second);
  std::optional<std::string> least;
  if (next != chain.ByKey.end()) least = next->first;
  chain.ByKey.erase(member->second);
  chain.ByPlace.erase(member);
  for (auto at = EraseEntry(found.front()); at != entries_.begin();) {
    --at;
    if (previous && at == *previous) break;
    std::string key = NameKey(*at);
    if (!least || key < *least) {
      least = key;
      chain.Add(next, std::move(key), at);
      next = chain.ByPlace[*at];
    }
  }
  chain.Stamp = Stamp();
  return true;
}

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
