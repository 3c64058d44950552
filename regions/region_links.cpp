// Linking through an index by ID. The result is that of scanning the place list from its
// start for each way until both ends are found: a way takes every place with its start ID,
// and every place with its end ID, that such a scan would pass, the last of each as its end
// place; each place lists its ways in way-list order.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "model/bulk_slabs.h"
#include "platform/thread/parallel_parts.h"
#include "platform/ui/progress_bar.h"
#include "regions/change_note.h"
#include "regions/list_walk.h"
#include "regions/region.h"

namespace {

// The places by ID, each ID's places in list order. IDs are mostly unique and dense, so an ID
// finds its place's position through a table by ID; a map with repeated IDs keeps its entries
// sorted by ID and list position, found through the table or, for sparse IDs, by search. The
// index is held beside the whole map at the peak of a load, so it holds no more than it needs.
class TPlaceIndex {
 public:
  static constexpr uint32_t kNone = UINT32_MAX;

  explicit TPlaceIndex(std::span<TUzel* const> places) : places_(places) {
    if (places.empty()) return;
    int64_t lowest = places.front()->ID, highest = lowest;
    for (const TUzel* place : places) {
      lowest = std::min<int64_t>(lowest, place->ID);
      highest = std::max<int64_t>(highest, place->ID);
    }
    lowest_ = static_cast<int32_t>(lowest);
    const bool dense = highest - lowest + 1 <= 4 * static_cast<int64_t>(places.size()) + 1024;
    if (dense) {
      firstById_.assign(static_cast<size_t>(highest - lowest) + 1, kNone);
      unique_ = true;
      for (size_t i = 0; i < places.size() && unique_; ++i) {
        uint32_t& slot = firstById_[Slot(places[i]->ID)];
        unique_ = slot == kNone;
        slot = static_cast<uint32_t>(i);
      }
      if (unique_) return;  // an entry is a list position
    }
    entries_.reserve(places.size());
    for (size_t i = 0; i < places.size(); ++i) entries_.push_back({places[i]->ID, static_cast<uint32_t>(i)});
    std::sort(entries_.begin(), entries_.end(), [](const TEntry& a, const TEntry& b) {
      return a.Id != b.Id ? a.Id < b.Id : a.Position < b.Position;
    });
    if (!dense) return;
    std::fill(firstById_.begin(), firstById_.end(), kNone);
    for (size_t i = entries_.size(); i-- > 0;) firstById_[Slot(entries_[i].Id)] = static_cast<uint32_t>(i);
  }

  // The first entry of the ID; kNone when no place has it.
  uint32_t Find(int32_t id) const {
    if (firstById_.empty()) return Search(id);
    if (id < lowest_ || int64_t{id} - lowest_ >= static_cast<int64_t>(firstById_.size())) return kNone;
    return firstById_[Slot(id)];
  }
  size_t PositionOf(uint32_t entry) const { return unique_ ? entry : entries_[entry].Position; }
  // Whether no ID repeats: then each ID has one place, and a way's ends are its end places.
  bool Unique() const { return unique_; }
  // Frees the table by ID once nothing is found any more.
  void DropTable() { std::vector<uint32_t>().swap(firstById_); }
  // Calls visit with each place of the ID whose first entry is first that stands at or before
  // the stop, in list order.
  template <class Visit>
  void ForEachUpTo(uint32_t first, size_t stop, Visit visit) const {
    if (unique_) {
      if (first <= stop) visit(first, places_[first]);
      return;
    }
    for (size_t e = first; e < entries_.size() && entries_[e].Id == entries_[first].Id; ++e) {
      if (entries_[e].Position > stop) break;
      visit(entries_[e].Position, places_[entries_[e].Position]);
    }
  }

 private:
  struct TEntry {
    int32_t Id;
    uint32_t Position;  // in the place list
  };

  size_t Slot(int32_t id) const { return static_cast<size_t>(int64_t{id} - lowest_); }
  uint32_t Search(int32_t id) const {
    const auto first = std::lower_bound(entries_.begin(), entries_.end(), id,
                                        [](const TEntry& a, int32_t value) { return a.Id < value; });
    return first != entries_.end() && first->Id == id ? static_cast<uint32_t>(first - entries_.begin()) : kNone;
  }

  std::span<TUzel* const> places_;
  bool unique_ = false;     // no ID repeats and the table holds list positions
  std::vector<TEntry> entries_;  // with repeated IDs only
  int32_t lowest_ = 0;
  std::vector<uint32_t> firstById_;  // by ID - lowest_: the first entry of the ID, or kNone
};

// The places a way takes: those of its start and end IDs' entries (their first entries here)
// that stand at or before the scan's stop, the later of the two first places. Starts is kNone
// for a way that does not find both its end places.
struct TWayEnds {
  uint32_t Starts = TPlaceIndex::kNone;
  uint32_t Ends = TPlaceIndex::kNone;
  bool Linked() const { return Starts != TPlaceIndex::kNone; }
  size_t Stop(const TPlaceIndex& index) const { return std::max(index.PositionOf(Starts), index.PositionOf(Ends)); }
};

TWayEnds FindEnds(const THrana& way, const TPlaceIndex& index) {
  if (way.Place1Id == way.Place2Id) return {};  // a scan tests the start ID first, so never finds end 2
  const uint32_t starts = index.Find(way.Place1Id);
  const uint32_t ends = index.Find(way.Place2Id);
  if (starts == TPlaceIndex::kNone || ends == TPlaceIndex::kNone) return {};
  return {starts, ends};
}

// Counts one more way at each place of the ID's entries at or before the stop; a count stops
// at 255, as it only sizes the place's way list.
void CountUpTo(const TPlaceIndex& index, uint32_t first, size_t stop, std::vector<std::atomic<uint8_t>>& ways) {
  index.ForEachUpTo(first, stop, [&](size_t position, TUzel*) {
    std::atomic<uint8_t>& count = ways[position];
    for (uint8_t seen = count.load(std::memory_order_relaxed);
         seen < UINT8_MAX && !count.compare_exchange_weak(seen, static_cast<uint8_t>(seen + 1), std::memory_order_relaxed);) {
    }
  });
}

// The last place of the ID's entries at or before the stop: the way's end place.
TUzel* LastUpTo(const TPlaceIndex& index, uint32_t first, size_t stop) {
  TUzel* end = nullptr;
  index.ForEachUpTo(first, stop, [&](size_t, TUzel* place) { end = place; });
  return end;
}

// Places are attached to by parts, each part holding the places of some buckets, so that
// one place is only ever touched by one part.
constexpr size_t kPlaceBuckets = 16;
constexpr size_t kMinWaysPerPart = 20000;

size_t BucketOf(const TUzel* place) { return (reinterpret_cast<uintptr_t>(place) >> 6) % kPlaceBuckets; }

// Attaches the way to the places of range at or before the stop that lie in buckets
// [first, last).
void AttachInBuckets(THrana& way, const TPlaceIndex& index, uint32_t firstEntry, size_t stop, size_t first,
                     size_t last) {
  index.ForEachUpTo(firstEntry, stop, [&](size_t, TUzel* place) {
    const size_t bucket = BucketOf(place);
    if (bucket >= first && bucket < last) place->AddWay(&way);
  });
}

// Takes a way out of the way lists of the places it points at (from an earlier linking), so
// that no place keeps a pointer to it once it is freed.
void DetachEverywhere(THrana& way) {
  for (int n = 1; n <= 2; ++n) {
    TUzel* place = way.Place(n);
    if (place == nullptr) continue;
    place->Ways.erase(std::remove(place->Ways.begin(), place->Ways.end(), &way), place->Ways.end());
  }
}

// Frees the dead ways; the others keep their order. The list is rebuilt in one pass, since
// removing entries one by one would scan the whole list for each.
void DeleteWays(TUkazateleNaHrany& ways, const std::vector<THrana*>& dead) {
  if (dead.empty()) return;
  std::vector<THrana*> all = ElementsOf(ways);
  while (ways.Count() > 0) ways.RemoveLast();
  const std::unordered_set<const THrana*> isDead(dead.begin(), dead.end());
  for (THrana* way : all) {
    if (!isDead.contains(way)) ways.Add(way);
  }
  for (THrana* way : dead) {
    DetachEverywhere(*way);
    delete way;
  }
}

}  // namespace

void TOblast::LinkReferences(TProgressBar* progress, int share) {
  const TChangeNote changing(*this);
  TProgressShare bar(progress, share);
  // The lists' own arrays: neither changes until the dead ways go at the end.
  const std::span<TUzel* const> places(Places->begin(), Places->end());
  const std::span<THrana* const> ways(Ways->begin(), Ways->end());
  const int64_t total = static_cast<int64_t>(places.size() + ways.size());
  const bool inParts = ways.size() >= 2 * kMinWaysPerPart;

  // Each way's ends, found side by side, and the number of ways each place will list, so that
  // its list is made at its size: grown by doubling, the lists of a large map hold a megabyte
  // of room they never use. With unique IDs a way's end places are all it is attached to, so
  // only whether it was linked is kept; else the first entries of its two IDs.
  TPlaceIndex index(places);
  const bool unique = index.Unique();
  std::vector<TWayEnds> ends(unique ? 0 : ways.size());
  std::vector<uint8_t> linked(ways.size(), 0);
  std::vector<std::atomic<uint8_t>> wayCounts(places.size());
  MakeInParts(ways.size(), inParts ? kMinWaysPerPart : ways.size() + 1, [&](size_t first, size_t last) {
    for (size_t i = first; i < last; ++i) {
      const TWayEnds found = FindEnds(*ways[i], index);
      if (!found.Linked()) continue;
      linked[i] = 1;
      if (!unique) ends[i] = found;
      const size_t stop = found.Stop(index);
      ways[i]->SetPlace(1, LastUpTo(index, found.Starts, stop));
      ways[i]->SetPlace(2, LastUpTo(index, found.Ends, stop));
      CountUpTo(index, found.Starts, stop, wayCounts);
      CountUpTo(index, found.Ends, stop, wayCounts);
    }
    return 0;
  });
  if (unique) index.DropTable();
  bar.Step(static_cast<int64_t>(ways.size()), total);

  std::unordered_map<int32_t, TData*> mediaById;
  for (int32_t i = 0; i < Media->Count(); ++i) {
    if (TData* item = Media->Item(i)) mediaById.emplace(item->ID, item);  // the first item of an ID wins
  }
  // Every part walks all the ways in list order, so each place lists its ways in that order,
  // and then the places in list order for their media.
  MakeInParts(inParts ? kPlaceBuckets : 1, 1, [&](size_t firstBucket, size_t lastBucket) {
    // The lists live and die with their places, as the elements read with the map do.
    const TBulkPlacement inBulk;
    if (!inParts) lastBucket = kPlaceBuckets;
    const auto inBuckets = [&](const TUzel* place) {
      const size_t bucket = BucketOf(place);
      return bucket >= firstBucket && bucket < lastBucket;
    };
    for (size_t i = 0; i < places.size(); ++i) {
      if (inBuckets(places[i])) places[i]->Ways.reserve(places[i]->Ways.size() + wayCounts[i].load(std::memory_order_relaxed));
    }
    for (size_t i = 0; i < ways.size(); ++i) {
      if (linked[i] == 0) continue;
      THrana& way = *ways[i];
      if (unique) {
        if (inBuckets(way.Place1)) way.Place1->AddWay(&way);
        if (inBuckets(way.Place2)) way.Place2->AddWay(&way);
        continue;
      }
      const size_t stop = ends[i].Stop(index);
      AttachInBuckets(way, index, ends[i].Starts, stop, firstBucket, lastBucket);
      AttachInBuckets(way, index, ends[i].Ends, stop, firstBucket, lastBucket);
    }
    if (mediaById.empty()) return 0;
    for (TUzel* place : places) {
      if (!inBuckets(place)) continue;
      for (const int32_t id : place->MediaIds) {
        if (const auto found = mediaById.find(id); found != mediaById.end()) place->Media->Add(found->second);
      }
    }
    return 0;
  });

  std::vector<THrana*> dead;
  for (size_t i = 0; i < ways.size(); ++i) {
    if (linked[i] == 0) dead.push_back(ways[i]);
  }
  DeleteWays(*Ways, dead);
  bar.Step(total, total);
}

void TOblast::UnlinkReferences() {
  const TChangeNote changing(*this);
  ForEachElement(*Ways, [](THrana& way) {
    way.SetPlace(1, nullptr);
    way.SetPlace(2, nullptr);
  });
  ForEachElement(*Places, [](TUzel& place) {
    place.ClearWays();
    place.Media->Clear();
  });
}
