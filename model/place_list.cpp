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
// at the one with the greatest key not above the name's. Such an entry is its place's last
// entry, so the place finds it from the back. Valid while the list's stamp is Stamp.
struct TUkazateleNaUzly::TNameChain {
  using ByKeyMap = std::map<std::string, TUzel*>;
  uint64_t Stamp = 0;
  ByKeyMap ByKey;
  std::unordered_map<const TUzel*, ByKeyMap::iterator> ByPlace;

  ByKeyMap::iterator Add(ByKeyMap::iterator hint, std::string key, TUzel* place) {
    const auto added = ByKey.emplace_hint(hint, std::move(key), place);
    ByPlace[place] = added;
    return added;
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
  for (size_t at = entries_.size(); at-- > 0;) {
    std::string key = NameKey(entries_[at]);
    if (chain_->ByKey.empty() || key < chain_->ByKey.begin()->first) {
      chain_->Add(chain_->ByKey.begin(), std::move(key), entries_[at]);
    }
  }
  chain_->Stamp = Stamp();
  return *chain_;
}

size_t TUkazateleNaUzly::LastIndexOf(const TUzel* place) const {
  const auto at = std::find(entries_.rbegin(), entries_.rend(), place);
  return static_cast<size_t>(entries_.rend() - at) - 1;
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
      InsertEntry(0, place);
      chain.Add(above, std::move(key), place);
    } else if (const auto stop = std::prev(above); stop->first == key) {
      InsertEntry(LastIndexOf(stop->second), place);
    } else {
      InsertEntry(LastIndexOf(stop->second) + 1, place);
      chain.Add(above, std::move(key), place);
    }
    ClearCursor();
    chain.Stamp = Stamp();
    return;
  }
  const AnsiString name = NameOf(place);
  size_t at = entries_.size();
  if (at > 0) {
    --at;
    while (at > 0 && AnsiCompareStr(name, NameOf(entries_[at])) < 0) --at;
    if (AnsiCompareStr(name, NameOf(entries_[at])) > 0) ++at;
  }
  InsertEntry(at, place);
  ClearCursor();
}

std::string TUkazateleNaUzly::NameKey(const TUzel* place) { return AnsiCompareStrKey(NameOf(place)); }

void TUkazateleNaUzly::Remove(const TUzel* place) { RemoveKeepingChain(place); }

void TUkazateleNaUzly::Delete(TUzel* place) {
  if (RemoveKeepingChain(place) && place != nullptr) delete place;
}

bool TUkazateleNaUzly::RemoveKeepingChain(const TUzel* place) {
  const auto first = std::find(entries_.begin(), entries_.end(), place);
  if (first == entries_.end()) return false;
  const size_t erased = static_cast<size_t>(first - entries_.begin());
  if (nameBatches_ == 0 || place == nullptr || std::find(first + 1, entries_.end(), place) != entries_.end()) {
    RemoveAll(place);
    return true;
  }
  TNameChain& chain = Chain();
  const auto member = chain.ByPlace.find(place);
  if (member == chain.ByPlace.end()) {
    // An entry that stops no walk has one that does after it, which stays.
    EraseEntry(erased);
    chain.Stamp = Stamp();
    return true;
  }
  // Entries between the chain's previous member and this one that only it kept out of the
  // chain now join it: scan them from the back against the next member's key.
  auto next = std::next(member->second);
  const TUzel* previous = member->second == chain.ByKey.begin() ? nullptr : std::prev(member->second)->second;
  std::optional<std::string> least;
  if (next != chain.ByKey.end()) least = next->first;
  chain.ByKey.erase(member->second);
  chain.ByPlace.erase(member);
  EraseEntry(erased);
  for (size_t at = erased; at > 0;) {
    --at;
    // The previous member is its place's last entry, so the first met from here.
    if (previous != nullptr && entries_[at] == previous) break;
    std::string key = NameKey(entries_[at]);
    if (!least || key < *least) {
      least = key;
      next = chain.Add(next, std::move(key), entries_[at]);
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
  const std::vector<TUzel*>& own = entries_;  // replaced only once merged is whole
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
  entries_ = std::move(merged);
  ClearCursor();
  NoteChange();
}

void TUkazateleNaUzly::InsertSortedByCoordinate(TUzel* place, bool byLatitude) {
  const double value = CoordinateOf(place, byLatitude);
  size_t at = entries_.size();
  if (at > 0) {
    --at;
    while (at > 0 && CoordinateOf(entries_[at], byLatitude) > value) --at;
    if (!(CoordinateOf(entries_[at], byLatitude) > value)) ++at;
  }
  InsertEntry(at, place);
  ClearCursor();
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
