#include "regions/region_boxes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <span>
#include <string>

#include "model/map_object.h"
#include "model/place.h"
#include "model/way.h"
#include "model/way_polyline.h"
#include "platform/thread/parallel_parts.h"
#include "regions/journal_lines.h"
#include "regions/region.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

constexpr TGeoBox kWholePlane{
    .East = kInfinity, .North = kInfinity, .West = -kInfinity, .South = -kInfinity, .Empty = false};

// A box that is not a number or is turned inside out culls nothing: the callers' own tests
// then decide as they would without the copy.
TGeoBox QueryBox(const TGeoBox& box) {
  return box.West <= box.East && box.South <= box.North ? box : kWholePlane;
}

// The box of the points that forEachPoint(visit) visits: the whole plane when one is not a
// number, and a box of not-a-numbers, which no comparison admits, when there are none.
template <class Box, class ForEachPoint>
Box BoxOf(ForEachPoint forEachPoint) {
  Box box{kInfinity, kInfinity, -kInfinity, -kInfinity};
  bool notANumber = false, empty = true;
  forEachPoint([&](double lon, double lat) {
    if (std::isnan(lon) || std::isnan(lat)) notANumber = true;
    empty = false;
    box.West = std::min(box.West, lon);
    box.East = std::max(box.East, lon);
    box.South = std::min(box.South, lat);
    box.North = std::max(box.North, lat);
  });
  if (empty) return {std::nan(""), std::nan(""), std::nan(""), std::nan("")};
  if (notANumber) return {-kInfinity, -kInfinity, kInfinity, kInfinity};
  return box;
}

// The boxes of the elements, worked out on several threads: each element's points lie in
// memory of their own, and the parts wait on memory side by side.
template <class Box, class Element, class ForEachPoint>
std::vector<Box> BoxesOf(const std::vector<Element*>& elements, ForEachPoint forEachPoint) {
  const auto parts = MakeInParts(elements.size(), 4096, [&](size_t first, size_t last) {
    std::vector<Box> boxes;
    boxes.reserve(last - first);
    for (size_t i = first; i < last; ++i) {
      const Element* element = elements[i];
      boxes.push_back(BoxOf<Box>([&](auto visit) {
        if (element != nullptr) forEachPoint(*element, visit);
      }));
    }
    return boxes;
  });
  std::vector<Box> boxes;
  boxes.reserve(elements.size());
  for (const auto& part : parts) boxes.insert(boxes.end(), part.begin(), part.end());
  return boxes;
}

template <class Box, class Element>
void ListMeeting(const TGeoBox& box, const std::vector<Element*>& elements, const std::vector<Box>& boxes,
                 std::vector<Element*>& meeting) {
  meeting.clear();
  const TGeoBox query = QueryBox(box);
  for (size_t i = 0; i < elements.size(); ++i) {
    const Box& b = boxes[i];
    if (b.West <= query.East && query.West <= b.East && b.South <= query.North && query.South <= b.North &&
        elements[i] != nullptr)
      meeting.push_back(elements[i]);
  }
}

template <class Visit>
void ForEachObjectVertex(const TEntita& object, Visit visit) {
  for (int32_t i = 0; i < object.Vertices->Count(); ++i) {
    const TBod* vertex = object.Vertices->Item(i);
    visit(double{vertex->x}, double{vertex->y});
  }
}

template <class Box>
Box WayBox(const THrana* way) {
  return BoxOf<Box>([&](auto visit) {
    if (way != nullptr) ForEachWayPoint(*way, visit);
  });
}

template <class Box>
Box ObjectBox(const TEntita* object) {
  return BoxOf<Box>([&](auto visit) {
    if (object != nullptr) ForEachObjectVertex(*object, visit);
  });
}

template <class Position>
Position PositionOf(const TUzel* place) {
  return place != nullptr ? Position{place->Longitude, place->Latitude}
                          : Position{std::nan(""), std::nan("")};
}

template <class Element>
std::vector<int32_t> IdsOf(const std::vector<Element*>& elements) {
  std::vector<int32_t> ids(elements.size(), -1);
  for (size_t i = 0; i < elements.size(); ++i) {
    if (elements[i] != nullptr) ids[i] = elements[i]->ID;
  }
  return ids;
}

template <class T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

// More elements named than this since the copy was made: made afresh, on several threads.
constexpr size_t kMostFollowed = 20000;

}  // namespace

// IDs of elements that journal lines name; asked about once for every element of a list.
class TRegionBoxes::TIdSet {
 public:
  void Add(int32_t id) {
    if (id >= 0) ids_.push_back(id);
  }
  void Seal() {
    std::sort(ids_.begin(), ids_.end());
    ids_.erase(std::unique(ids_.begin(), ids_.end()), ids_.end());
    few_.fill(std::numeric_limits<int32_t>::min());  // no element's ID, nor the -1 of a null
    if (ids_.size() <= few_.size()) {
      std::copy(ids_.begin(), ids_.end(), few_.begin());
      return;
    }
    first_ = ids_.front();
    bits_.assign((static_cast<size_t>(ids_.back() - first_) >> 6) + 1, 0);
    for (int32_t id : ids_)
      bits_[static_cast<size_t>(id - first_) >> 6] |= uint64_t{1} << ((id - first_) & 63);
  }
  bool Contains(int32_t id) const {
    if (ids_.size() <= few_.size()) {
      // Without branches: a scan of a list's IDs runs several at a time.
      bool found = false;
      for (int32_t named : few_) found |= id == named;
      return found;
    }
    if (id < first_ || id > ids_.back()) return false;
    return ((bits_[static_cast<size_t>(id - first_) >> 6] >> ((id - first_) & 63)) & 1) != 0;
  }
  // The positions in ids of the IDs in the set, in order. A list of a million elements is
  // scanned for every edit: with a few IDs, one named ID at a time over a block, which the
  // compiler runs several IDs a step.
  void FindIn(const std::vector<int32_t>& ids, std::vector<size_t>& at) const {
    if (ids_.empty()) return;
    constexpr size_t kBlock = 512;
    for (size_t first = 0; first < ids.size(); first += kBlock) {
      const size_t count = std::min(ids.size() - first, kBlock);
      const int32_t* block = ids.data() + first;
      int any = 0;
      if (ids_.size() <= few_.size()) {
        for (int32_t named : ids_) {
          for (size_t i = 0; i < count; ++i) any |= static_cast<int>(block[i] == named);
        }
      } else {
        for (size_t i = 0; i < count; ++i) any |= static_cast<int>(Contains(block[i]));
      }
      if (any == 0) continue;
      for (size_t i = 0; i < count; ++i) {
        if (Contains(block[i])) at.push_back(first + i);
      }
    }
  }
  size_t Size() const { return ids_.size(); }

 private:
  std::vector<int32_t> ids_;
  std::array<int32_t, 8> few_{};
  std::vector<uint64_t> bits_;  // from first_, once there are more than a few
  int32_t first_ = 0;
};

namespace {

// How many entries from a and b, stepping by step (1 or -1), are the same; at most count.
template <class T>
size_t SameRun(const T* a, const T* b, size_t count, std::ptrdiff_t step) {
  constexpr size_t kBlock = 512;
  size_t n = 0;
  for (; n + kBlock <= count; n += kBlock) {
    const std::ptrdiff_t at =
        step > 0 ? static_cast<std::ptrdiff_t>(n) : -static_cast<std::ptrdiff_t>(n + kBlock - 1);
    if (std::memcmp(a + at, b + at, kBlock * sizeof(T)) != 0) break;
  }
  while (n < count && a[step * static_cast<std::ptrdiff_t>(n)] == b[step * static_cast<std::ptrdiff_t>(n)])
    ++n;
  return n;
}

// Brings a copy of a list (elements, their values and IDs) to the list as it stands, where
// only the elements with an ID in named may have been added, removed, moved or changed: the
// copy's other elements must stand in the list in the same order, or false. The named
// elements of the list get make(element) and are appended to found. unchanged: the list's
// stamp says no entry was added, removed or moved since the copy was made.
template <class Element, class Value, class IdSet, class Make>
bool FollowList(std::vector<Element*>& elements, std::vector<Value>& values, std::vector<int32_t>& ids,
                std::span<Element* const> list, bool unchanged, const IdSet& named, Make make,
                std::vector<Element*>& found) {
  std::vector<size_t> marked;  // the copy's named elements
  named.FindIn(ids, marked);
  const size_t oldCount = elements.size(), newCount = list.size();
  const size_t shorter = std::min(oldCount, newCount);
  // An unchanged list needs no walk to find where it differs.
  const size_t head =
      unchanged && oldCount == newCount ? oldCount : SameRun(elements.data(), list.data(), shorter, 1);
  const size_t tail =
      oldCount == 0 || newCount == 0
          ? 0
          : SameRun(elements.data() + oldCount - 1, list.data() + newCount - 1, shorter - head, -1);
  // Named elements that stand where they stood: changed in place.
  for (size_t m : marked) {
    if (m >= head && m < oldCount - tail) continue;
    values[m] = make(elements[m]);
    ids[m] = elements[m]->ID;
    found.push_back(elements[m]);
  }
  if (head == oldCount && head == newCount) return true;
  // Between them the lists differ: the copy's unnamed elements are taken over in order.
  std::vector<Element*> middle;
  std::vector<Value> middleValues;
  std::vector<int32_t> middleIds;
  auto next = std::lower_bound(marked.begin(), marked.end(), head);
  size_t i = head;
  const size_t oldEnd = oldCount - tail, newEnd = newCount - tail;
  const auto skipNamed = [&] {
    while (i < oldEnd && next != marked.end() && *next == i) {
      ++i;
      ++next;
    }
  };
  for (size_t j = head; j < newEnd; ++j) {
    skipNamed();
    Element* element = list[j];
    if (i < oldEnd && elements[i] == element) {
      middle.push_back(element);
      middleValues.push_back(values[i]);
      middleIds.push_back(ids[i]);
      ++i;
      continue;
    }
    if (element == nullptr || !named.Contains(element->ID)) return false;
    middle.push_back(element);
    middleValues.push_back(make(element));
    middleIds.push_back(element->ID);
    found.push_back(element);
  }
  skipNamed();
  if (i != oldEnd) return false;  // an unnamed element left the list
  const auto splice = [&](auto& array, auto& part) {
    const auto at = array.begin() + static_cast<std::ptrdiff_t>(head);
    const size_t replaced = oldEnd - head;
    const size_t common = std::min(replaced, part.size());
    std::copy(part.begin(), part.begin() + static_cast<std::ptrdiff_t>(common), at);
    if (part.size() > replaced) {
      array.insert(at + static_cast<std::ptrdiff_t>(common),
                   part.begin() + static_cast<std::ptrdiff_t>(common), part.end());
    } else {
      array.erase(at + static_cast<std::ptrdiff_t>(common), at + static_cast<std::ptrdiff_t>(replaced));
    }
  };
  splice(elements, middle);
  splice(values, middleValues);
  splice(ids, middleIds);
  return true;
}

template <class Element>
std::span<Element* const> EntriesOf(const TCursorList<Element>& list) {
  return {list.begin(), list.end()};
}

}  // namespace

TRegionBoxes::TRegionBoxes(TOblast& map) : objectList_(nullptr), objectStamp_(0) {
  ways_.assign(map.Ways->begin(), map.Ways->end());
  places_.assign(map.Places->begin(), map.Places->end());
  objects_.assign(map.Objects->begin(), map.Objects->end());
  wayBoxes_ = BoxesOf<TBox>(ways_, [](const THrana& way, auto visit) { ForEachWayPoint(way, visit); });
  objectBoxes_ = BoxesOf<TBox>(objects_, [](const TEntita& object, auto visit) { ForEachObjectVertex(object, visit); });
  positions_.reserve(places_.size());
  for (const TUzel* place : places_) positions_.push_back(PositionOf<TPosition>(place));
  wayIds_ = IdsOf(ways_);
  placeIds_ = IdsOf(places_);
  objectIds_ = IdsOf(objects_);
  NoteJournal(map);
  NoteStamps(map);
}

void TRegionBoxes::NoteStamps(const TOblast& map) {
  state_ = TMapState::Of(map);
  objectList_ = map.Objects.get();
  objectStamp_ = map.Objects->Stamp();
  madeWhileChanging_ = map.JournalledChangeUnderway();
}

void TRegionBoxes::NoteJournal(const TOblast& map) {
  const auto count = static_cast<size_t>(map.Journal.Count());
  lineHashes_.resize(count);
  lineElements_.resize(count);
  size_t same = 0;
  for (size_t i = 0; i < count; ++i) {
    const std::string& text = map.Journal[static_cast<int32_t>(i)];
    const size_t hash = std::hash<std::string>()(text);
    if (same == i && lineHashes_[i] == hash && i < lineElements_.size()) {
      ++same;  // taken apart already
      continue;
    }
    lineHashes_[i] = hash;
    const TJournalLine line = ParseJournalLine(text);
    const std::string_view prefix = RecordPrefixOf(line.Element);
    TLineElements& elements = lineElements_[i];
    elements = {static_cast<uint8_t>(line.Element), -1, -1};
    if (line.Element == TJournalElement::None || line.Element == TJournalElement::Media) continue;
    if (line.Action == TJournalAction::Create || line.Action == TJournalAction::Delete) {
      elements.Id = RecordId(line.Record, prefix, -1);
    } else if (line.Action == TJournalAction::Change) {
      elements.Id = RecordId(line.OldRecord, prefix, -1);
      elements.OtherId = RecordId(line.NewRecord, prefix, -1);
    }
  }
}

bool TRegionBoxes::FollowJournal(TOblast& map) {
  if (madeWhileChanging_ || state_.Places != map.Places.get() || state_.Ways != map.Ways.get() ||
      objectList_ != map.Objects.get() || state_.MapStamp != map.ChangeStamp()) {
    return false;
  }
  // The lines the map now stands beyond and those it stood beyond when the copy was made, from
  // the first that differs between the two or that one of them has not applied.
  const std::vector<size_t> oldHashes = lineHashes_;
  const std::vector<TLineElements> oldElements = lineElements_;
  const int64_t oldLast =
      std::min<int64_t>(state_.JournalPosition, static_cast<int64_t>(oldHashes.size()) - 1);
  NoteJournal(map);
  const int64_t newLast =
      std::min<int64_t>(map.JournalPosition, static_cast<int64_t>(lineHashes_.size()) - 1);
  int64_t common = 0;
  while (common < static_cast<int64_t>(std::min(oldHashes.size(), lineHashes_.size())) &&
         oldHashes[static_cast<size_t>(common)] == lineHashes_[static_cast<size_t>(common)]) {
    ++common;
  }
  const int64_t from = std::min({common, oldLast + 1, newLast + 1});
  TIdSet places, ways, objects;
  const auto name = [&](const TLineElements& line) {
    TIdSet* set = nullptr;
    switch (static_cast<TJournalElement>(line.Element)) {
      case TJournalElement::Place:
        set = &places;
        break;
      case TJournalElement::Way:
        set = &ways;
        break;
      case TJournalElement::Object:
        set = &objects;
        break;
      default:
        return;
    }
    set->Add(line.Id);
    set->Add(line.OtherId);
  };
  if (oldLast - from + newLast - from > static_cast<int64_t>(2 * kMostFollowed)) return false;
  for (int64_t i = from; i <= oldLast; ++i) name(oldElements[static_cast<size_t>(i)]);
  for (int64_t i = from; i <= newLast; ++i) name(lineElements_[static_cast<size_t>(i)]);
  places.Seal();
  objects.Seal();

  std::vector<TUzel*> foundPlaces;
  if (!FollowList(
          places_, positions_, placeIds_, EntriesOf(*map.Places), state_.PlaceStamp == map.Places->Stamp(),
          places, [](const TUzel* place) { return PositionOf<TPosition>(place); }, foundPlaces)) {
    return false;
  }
  // A way's line runs from and to its end places.
  for (const TUzel* place : foundPlaces) {
    for (const THrana* way : place->Ways) {
      if (way != nullptr) ways.Add(way->ID);
    }
  }
  ways.Seal();
  if (places.Size() + ways.Size() + objects.Size() > kMostFollowed) return false;
  std::vector<THrana*> foundWays;
  std::vector<TEntita*> foundObjects;
  if (!FollowList(ways_, wayBoxes_, wayIds_, EntriesOf(*map.Ways), state_.WayStamp == map.Ways->Stamp(), ways,
                  WayBox<TBox>, foundWays) ||
      !FollowList(objects_, objectBoxes_, objectIds_, EntriesOf(*map.Objects),
                  objectStamp_ == map.Objects->Stamp(), objects, ObjectBox<TBox>, foundObjects)) {
    return false;
  }
  NoteStamps(map);
  return true;
}

bool TRegionBoxes::IsCurrentFor(const TOblast& map) const {
  return state_ == TMapState::Of(map) && objectList_ == map.Objects.get() &&
         objectStamp_ == map.Objects->Stamp();
}

std::shared_ptr<const TRegionBoxes> TRegionBoxes::Current(TOblast& map) {
  if (map.Boxes != nullptr && map.Boxes->IsCurrentFor(map)) return map.Boxes;
  if (map.Boxes != nullptr && !map.JournalledChangeUnderway()) {
    // A copy that views still hold stays as it is for them.
    std::shared_ptr<TRegionBoxes> boxes =
        map.Boxes.use_count() == 1 ? map.Boxes : std::make_shared<TRegionBoxes>(*map.Boxes);
    if (boxes->FollowJournal(map)) {
      map.Boxes = std::move(boxes);
      return map.Boxes;
    }
  }
  map.Boxes = std::make_shared<TRegionBoxes>(map);
  return map.Boxes;
}

bool TRegionBoxes::SameAs(const TRegionBoxes& other) const {
  return ways_ == other.ways_ && places_ == other.places_ && objects_ == other.objects_ &&
         SameBytes(wayBoxes_, other.wayBoxes_) && SameBytes(positions_, other.positions_) &&
         SameBytes(objectBoxes_, other.objectBoxes_) && wayIds_ == other.wayIds_ &&
         placeIds_ == other.placeIds_ && objectIds_ == other.objectIds_;
}

bool TRegionBoxes::PlacesAndWaysBox(TGeoBox& box) const {
  if (positions_.empty()) return false;
  TBox span{kInfinity, kInfinity, -kInfinity, -kInfinity};
  const auto exact = [](double v) { return std::isfinite(v) && v != 0.0; };
  for (const TPosition& p : positions_) {
    if (!exact(p.Longitude) || !exact(p.Latitude)) return false;
    span.West = std::min(span.West, p.Longitude);
    span.East = std::max(span.East, p.Longitude);
    span.South = std::min(span.South, p.Latitude);
    span.North = std::max(span.North, p.Latitude);
  }
  // A way's box also spans its end places, which are places of the list.
  for (const TBox& b : wayBoxes_) {
    if (std::isnan(b.West)) continue;  // a way without points
    if (!exact(b.West) || !exact(b.East) || !exact(b.South) || !exact(b.North)) return false;
    span.West = std::min(span.West, b.West);
    span.East = std::max(span.East, b.East);
    span.South = std::min(span.South, b.South);
    span.North = std::max(span.North, b.North);
  }
  box =
      TGeoBox{.East = span.East, .North = span.North, .West = span.West, .South = span.South, .Empty = false};
  return true;
}

void TRegionBoxes::WaysMeeting(const TGeoBox& box, std::vector<THrana*>& ways) const {
  ListMeeting(box, ways_, wayBoxes_, ways);
}

void TRegionBoxes::ObjectsMeeting(const TGeoBox& box, std::vector<TEntita*>& objects) const {
  ListMeeting(box, objects_, objectBoxes_, objects);
}

void TRegionBoxes::PlacesWithin(const TGeoBox& box, std::vector<TUzel*>& places) const {
  places.clear();
  const TGeoBox query = QueryBox(box);
  for (size_t i = 0; i < places_.size(); ++i) {
    const TPosition& p = positions_[i];
    const bool within = query.West <= p.Longitude && p.Longitude <= query.East && query.South <= p.Latitude &&
                        p.Latitude <= query.North;
    if ((within || std::isnan(p.Longitude) || std::isnan(p.Latitude)) && places_[i] != nullptr)
      places.push_back(places_[i]);
  }
}
