#pragma once
// The boxes of a map's ways and the positions of its places, in list order, in flat arrays.
// A view asks which elements lie in its box: a scan of these arrays reads a few bytes per
// element in sequence, where a walk of the element lists waits on memory for every way and
// every shape point.
//
// A copy belongs to the state of the map it was made from: Current gives the map's copy,
// made afresh once the place or way list, the edit journal or the map's change stamp
// (TOblast::NoteChange) has changed.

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

  // The map's copy, made now when it has none or its copy is out of date.
  static std::shared_ptr<const TRegionBoxes> Current(TOblast& map);
  bool IsCurrentFor(const TOblast& map) const;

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
  };
  struct TPosition {
    double Longitude, Latitude;
  };
  // Objects are no part of TMapState: the route search, which shares it, has no use for them.
  TMapState state_;
  const void* objectList_;
  uint64_t objectStamp_;
  std::vector<THrana*> ways_;
  std::vector<TBox> wayBoxes_;
  std::vector<TUzel*> places_;
  std::vector<TPosition> positions_;
  std::vector<TEntita*> objects_;
  std::vector<TBox> objectBoxes_;
};
