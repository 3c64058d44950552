#pragma once
// The boxes of a map's ways and the positions of its places, in list order, in flat arrays.
// A view asks which elements lie in its box: a scan of these arrays reads a few bytes per
// element in sequence, where a walk of the element lists waits on memory for every way and
// every shape point.
//
// A copy belongs to the state of the map it was made from: Current gives the map's copy, made
// afresh once the place or way list, the edit journal or the map's change stamp
// (TOblast::NoteChange) has changed - unless all that changed since is told by journal lines
// (edits, undo, redo): then only the elements those lines name, and the ways of the places
// they name, are looked at again, and the arrays are spliced where the lists changed.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/geo_box.h"
#include "regions/map_state.h"

class TEntita;
class THrana;
class TUzel;

class TRegionBoxes {
 public:
  explicit TRegionBoxes(TOblast& map);

  // The map's copy, made now when it has none, or brought up to date when it is out of date.
  static std::shared_ptr<const TRegionBoxes> Current(TOblast& map);
  bool IsCurrentFor(const TOblast& map) const;
  // Whether the two copies hold the same elements, boxes and positions in the same order.
  bool SameAs(const TRegionBoxes& other) const;

  // The ways whose line may cross the box (edges included), in list order: every way with a
  // point in it or points on both sides of it, and every way with a coordinate that is not a
  // number. Ways without points are never listed. A box that is not a number or is turned
  // inside out (west beyond east, south beyond north) stands for the whole plane, here and
  // in PlacesWithin.
  void WaysMeeting(const TGeoBox& box, std::vector<THrana*>& ways) const;
  // The places within the box (edges included) and every place with a coordinate that is
  // not a number, in list order.
  void PlacesWithin(const TGeoBox& box, std::vector<TUzel*>& places) const;
  // The map objects whose vertices' box meets the box (edges included) and every object with
  // a coordinate that is not a number, in list order; objects without vertices never.
  void ObjectsMeeting(const TGeoBox& box, std::vector<TEntita*>& objects) const;

  // The box spanning every place and every way's points, as a walk of the lists gives it,
  // when the copy can tell it exactly: false when a place or point is not a number or lies
  // on a zero meridian or the equator (the sign of a zero would hang on the order of the
  // walk), or when there are no places.
  bool PlacesAndWaysBox(TGeoBox& box) const;

  int32_t WayCount() const { return static_cast<int32_t>(ways_.size()); }
  int32_t PlaceCount() const { return static_cast<int32_t>(places_.size()); }
  int32_t ObjectCount() const { return static_cast<int32_t>(objects_.size()); }

 private:
  // A way's box; a way with a coordinate that is not a number gets the whole plane.
  struct TBox {
    double West, South, East, North;
    bool operator==(const TBox&) const = default;
  };
  struct TPosition {
    double Longitude, Latitude;
  };
  // The elements a journal line names, by ID (-1: none).
  struct TLineElements {
    uint8_t Element = 0;  // TJournalElement
    int32_t Id = -1;
    int32_t OtherId = -1;  // of a change line's new record
  };
  class TIdSet;

  // Brings the copy to the map's present state; false when what changed is not told by the
  // journal, the copy then being of no use.
  bool FollowJournal(TOblast& map);
  void NoteJournal(const TOblast& map);
  void NoteStamps(const TOblast& map);

  // Objects are no part of TMapState: the route search, which shares it, has no use for them.
  TMapState state_;
  const void* objectList_;
  uint64_t objectStamp_;
  bool madeWhileChanging_ = false;  // within a journalled operation: never followed on
  std::vector<THrana*> ways_;
  std::vector<TBox> wayBoxes_;
  std::vector<int32_t> wayIds_;
  std::vector<TUzel*> places_;
  std::vector<TPosition> positions_;
  std::vector<int32_t> placeIds_;
  std::vector<TEntita*> objects_;
  std::vector<TBox> objectBoxes_;
  std::vector<int32_t> objectIds_;
  // The journal as the copy saw it: each line's hash and the elements it names.
  std::vector<size_t> lineHashes_;
  std::vector<TLineElements> lineElements_;
};
