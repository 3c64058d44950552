// Merging the trimmed and stitched maps into the joined map.
//
// Each source is freed as soon as it is merged, so its elements move into the joined map
// instead of being copied: the joined map ends as it would with copies (IDs converted, links
// and scratch fields cleared, media IDs rebuilt) at a fraction of the cost.

#include <cstdint>
#include <memory>
#include <vector>

#include "regions/joined_map_parts.h"
#include "regions/list_walk.h"

namespace {

// An end-place ID from this high on was already joined when the seams were stitched.
int32_t JoinedEndId(int32_t mapId, int32_t placeId) {
  return placeId < JoinedIdFactor ? JoinedId(mapId, placeId) : placeId;
}

// The elements of a map's own list, which is left empty; the caller owns them and adds them
// to into, which is given room for them.
template <class List>
auto TakeAll(List& list, List& into) {
  auto elements = ElementsOf(list);
  while (list.Count() > 0) list.RemoveLast();
  into.Reserve(static_cast<size_t>(into.Count()) + elements.size());
  return elements;
}

// Appends the source's media bytes to the joined map's stream; false when the source has no
// media stream or its bytes cannot be copied, in which case its media items are not taken.
bool TakeMediaBytes(const TOblast& source, TOblast& joined, int64_t& base) {
  if (source.MediaStream == nullptr) return false;
  if (joined.MediaStream == nullptr) joined.MediaStream = TMediaStream::Create();
  if (joined.MediaStream == nullptr) return false;
  base = joined.MediaStream->Size();
  return joined.MediaStream->AppendRange(*source.MediaStream, 0, source.MediaStream->Size());
}

void MergeSource(TOblast& source, TOblast& joined) {
  const int32_t mapId = source.ID;
  int64_t base = 0;
  // Places name only media items that the joined map holds.
  const bool withMedia = TakeMediaBytes(source, joined, base);
  if (withMedia) {
    for (int32_t i = 0; i < source.Media->Count(); ++i) {
      std::unique_ptr<TData> item = source.Media->Item(i)->Clone();
      item->ID = JoinedId(mapId, item->ID);
      item->Offset += base;
      joined.Media->Add(item.release());
    }
  }
  for (TUzel* place : TakeAll(*source.Places, *joined.Places)) {
    place->ID = JoinedId(mapId, place->ID);
    std::vector<int32_t> mediaIds;
    if (withMedia) {
      for (const int32_t id : place->MediaIds) mediaIds.push_back(JoinedId(mapId, id));
    }
    place->MediaIds = std::move(mediaIds);
    place->ClearWays();
    place->Media->Clear();
    place->SearchDone = false;
    place->SearchCost = 0;
    place->SearchNext = nullptr;
    place->SearchNextWay = nullptr;
    joined.Places->Add(place);
  }
  for (THrana* way : TakeAll(*source.Ways, *joined.Ways)) {
    way->SetPlace(1, nullptr);
    way->SetPlace(2, nullptr);
    way->ID = JoinedId(mapId, way->ID);
    way->Place1Id = JoinedEndId(mapId, way->Place1Id);
    way->Place2Id = JoinedEndId(mapId, way->Place2Id);
    joined.Ways->Add(way);
  }
  for (TEntita* object : TakeAll(*source.Objects, *joined.Objects)) {
    object->ID = JoinedId(mapId, object->ID);
    joined.Objects->Add(object);
  }
}

}  // namespace

void MergeSources(std::vector<TJoinSource>& sources, TOblast& joined) {
  // The last map first, each freed once taken, so that only the maps not yet merged are held
  // besides the joined one.
  while (!sources.empty()) {
    MergeSource(*sources.back().Map, joined);
    sources.pop_back();
  }
}
