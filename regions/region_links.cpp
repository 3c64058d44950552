// Linking through an index by ID. The result is that of scanning the place list from its
// start for each way until both ends are found: a way takes every place with its start ID,
// and every place with its end ID, that such a scan would pass, the last of each as its end
// place; each place lists its ways in way-list order.

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "regions/change_note.h"
#include "regions/list_walk.h"
#include "platform/ui/progress_bar.h"
#include "regions/region.h"

namespace {

// The places by ID, each ID's places in list order. IDs are mostly dense, so an ID usually
// finds its places through a table by ID; sparse IDs are searched for in the sorted entries.
class TPlaceIndex {
 public:
  struct TEntry {
    int32_t Id;
    size_t Position;  // in the place list
    TUzel* Place;
  };
  struct TRange {
    const TEntry* First;
    const TEntry* Last;  // one past
    bool Empty() const { return First == Last; }
  };

  explicit TPlaceIndex(const std::vector<TUzel*>& places) {
    entries_.reserve(places.size());
    for (size_t i = 0; i < places.size(); ++i) entries_.push_back({places[i]->ID, i, places[i]});
    std::sort(entries_.begin(), entries_.end(), [](const TEntry& a, const TEntry& b) {
      return a.Id != b.Id ? a.Id < b.Id : a.Position < b.Position;
    });
    if (entries_.empty()) return;
    lowest_ = entries_.front().Id;
    const int64_t span = int64_t{entries_.back().Id} - lowest_ + 1;
    if (span > 4 * static_cast<int64_t>(entries_.size()) + 1024) return;
    firstById_.assign(static_cast<size_t>(span) + 1, kNone);
    for (size_t i = entries_.size(); i-- > 0;) firstById_[Slot(entries_[i].Id)] = static_cast<uint32_t>(i);
  }

  TRange Find(int32_t id) const {
    if (firstById_.empty()) return Search(id);
    if (id < lowest_ || int64_t{id} - lowest_ >= static_cast<int64_t>(firstById_.size())) return {nullptr, nullptr};
    const uint32_t first = firstById_[Slot(id)];
    if (first == kNone) return {nullptr, nullptr};
    size_t last = first + 1;
    while (last < entries_.size() && entries_[last].Id == id) ++last;
    return {entries_.data() + first, entries_.data() + last};
  }

 private:
  static constexpr uint32_t kNone = UINT32_MAX;

  size_t Slot(int32_t id) const { return static_cast<size_t>(int64_t{id} - lowest_); }
  TRange Search(int32_t id) const {
    const auto [first, last] = std::equal_range(entries_.begin(), entries_.end(), TEntry{id, 0, nullptr},
                                                [](const TEntry& a, const TEntry& b) { return a.Id < b.Id; });
    return {entries_.data() + (first - entries_.begin()), entries_.data() + (last - entries_.begin())};
  }

  std::vector<TEntry> entries_;
  int32_t lowest_ = 0;
  std::vector<uint32_t> firstById_;  // by ID - lowest_: the first entry of the ID, or kNone
};

// Attaches the way to the places of range that stand at or before the scan's stop; the last
// of them is the end place.
TUzel* AttachUpTo(THrana& way, TPlaceIndex::TRange range, size_t stop) {
  TUzel* end = nullptr;
  for (const TPlaceIndex::TEntry* entry = range.First; entry != range.Last && entry->Position <= stop; ++entry) {
    entry->Place->AddWay(&way);
    end = entry->Place;
  }
  return end;
}

// Whether the way found both its end places; a way that does not is left attached nowhere.
bool LinkWay(THrana& way, const TPlaceIndex& index) {
  if (way.Place1Id == way.Place2Id) return false;  // a scan tests the start ID first, so never finds end 2
  const TPlaceIndex::TRange starts = index.Find(way.Place1Id);
  const TPlaceIndex::TRange ends = index.Find(way.Place2Id);
  if (starts.Empty() || ends.Empty()) return false;
  const size_t stop = std::max(starts.First->Position, ends.First->Position);
  way.SetPlace(1, AttachUpTo(way, starts, stop));
  way.SetPlace(2, AttachUpTo(way, ends, stop));
  return true;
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
  const std::vector<TUzel*> places = ElementsOf(*Places);
  const std::vector<THrana*> ways = ElementsOf(*Ways);
  const int64_t total = static_cast<int64_t>(places.size() + ways.size());
  int64_t handled = 0;

  const TPlaceIndex index(places);
  std::vector<THrana*> dead;
  for (THrana* way : ways) {
    if (!LinkWay(*way, index)) dead.push_back(way);
    bar.Step(++handled, total);
  }
  DeleteWays(*Ways, dead);

  std::unordered_map<int32_t, TData*> mediaById;
  for (int32_t i = 0; i < Media->Count(); ++i) {
    if (TData* item = Media->Item(i)) mediaById.emplace(item->ID, item);  // the first item of an ID wins
  }
  for (size_t i = 0; i < places.size(); ++i) {
    TUzel& place = *places[i];
    for (const int32_t id : place.MediaIds) {
      if (const auto found = mediaById.find(id); found != mediaById.end()) place.Media->Add(found->second);
    }
    if ((i + 1) % 100 == 0) bar.Step(handled + static_cast<int64_t>(i) + 1, total);
  }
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
