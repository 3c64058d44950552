#pragma once
// What the journal's undo, redo and replay and the map's edits do to elements: reading
// elements from journal records against a map, finding and placing them in the map's lists,
// attaching ways, removing media items, and letting go of routes that held a removed element.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "model/map_object.h"
#include "model/media_item.h"
#include "model/place.h"
#include "model/place_list.h"
#include "model/way.h"
#include "regions/region.h"

// A way's end places are looked up at any distance.
inline constexpr double AnyDistanceKm = -1;

// The place at the position: one standing exactly there (the first in list order; a tourist
// stamp, which the nearest-place search passes over, when no other place stands there), else
// the nearest one, but none farther than maxKm unless maxKm is AnyDistanceKm. Null in an
// empty list. Records name places by position only, so of places at one position the first
// stands for all of them.
TUzel* PlaceAtPosition(TUkazateleNaUzly& places, double longitude, double latitude, double maxKm);

// Elements read from records that are whole enough to act on (the fields up to the position
// of a place, the end places and length of a way, the vertices of an object, the source path
// of a media item); null for any other record. A place's media are looked up in media.
std::unique_ptr<TUzel> ParsePlaceRecord(std::string_view record, const TUkazateleNaData& media);
std::unique_ptr<TEntita> ParseObjectRecord(std::string_view record);
std::unique_ptr<TData> ParseMediaRecord(std::string_view record);
// The way of the record with its end places found by PlaceAtPosition in places (an end not
// found stays null), but not attached to them; fields the record does not reach come from
// base when one is given, and so does an end place of base that stands, not as a tourist
// stamp, exactly where the record's end lies.
std::unique_ptr<THrana> ParseWayRecord(std::string_view record, TUkazateleNaUzly& places, double maxKm,
                                       const THrana* base = nullptr);
// Both end places known and different.
bool HasBothEnds(const THrana& way);

// Attaching a way to its end places and taking it off them; the way keeps its pointers.
void AttachWay(THrana& way);
void DetachWay(THrana& way);
// Loads the record into the way and attaches it to the record's end places; false, with the
// way as it was, when the record does not parse or its end places are not both found.
bool LoadWayRecord(THrana& way, std::string_view record, TUkazateleNaUzly& places, double maxKm);

// The 0-based position of the element in the list; -1 when it is not there.
template <class List, class Element>
int32_t IndexInList(List& list, const Element* element) {
  int32_t index = 0;
  for (auto* at = list.First(); at != nullptr; at = list.Next(), ++index) {
    if (at == element) return index;
  }
  return -1;
}

// Puts the element at the 0-based index, or at the end when the index lies outside the list.
template <class List, class Element>
void InsertAtIndex(List& list, Element* element, int32_t index) {
  if (index < 0 || index >= list.Count()) {
    list.Add(element);
    return;
  }
  std::vector<Element*> behind;
  while (list.Count() > index) {
    behind.push_back(list.Last());
    list.RemoveLast();
  }
  list.Add(element);
  for (auto it = behind.rbegin(); it != behind.rend(); ++it) list.Add(*it);
}

// Whether the route (null: none) passes the place or the way.
bool RouteUsesPlace(const TTrasa* route, const TUzel& place);
bool RouteUsesWay(const TTrasa* route, const THrana& way);

// Before a place or way leaves the map, or a way changes: the leg cache is emptied, and the
// saved-route list is dropped when a saved route holds the element (it is read again from
// the route list file when next needed). Either pointer may be null.
void ReleaseRoutesThrough(TOblast& map, const TUzel* place, const THrana* way);

// Replaces the map's joins by those of the join text; false, with the joins as they were,
// when the text does not convert.
bool ParseJoinsChecked(TOblast& map, std::string_view text);

// Places a place in the map's list by name again after its name changed.
void ResortPlace(TOblast& map, TUzel& place);

// The map's media item with the ID; null when there is none.
TData* FindMediaItem(const TUkazateleNaData& media, int32_t id);
// Adds the file at the item's source path to the media stream (made when missing) under the
// ID NextMediaId and appends the item to the map's media; false, with the item not taken,
// when the file cannot be read.
bool ImportMediaItem(TOblast& map, std::unique_ptr<TData> item);
// Cuts the item's bytes from the stream, lowers the offsets behind them, takes the item off
// every place without journal lines, removes it from the map's media and frees it.
void RemoveMediaItem(TOblast& map, TData* item);
