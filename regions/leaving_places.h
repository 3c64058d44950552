#pragma once
// Places an operation takes off the map, kept readable until it is over: then the map's
// PlacesLeaving hook sees them (so that rows and lists showing them go first) and they are
// freed. Whatever is destroyed unhanded is freed without the hook.

#include <memory>
#include <vector>

#include "model/place.h"

class TOblast;

class TLeavingPlaces {
 public:
  explicit TLeavingPlaces(TOblast& map) : map_(map) {}
  TLeavingPlaces(const TLeavingPlaces&) = delete;
  TLeavingPlaces& operator=(const TLeavingPlaces&) = delete;
  ~TLeavingPlaces();

  // Off the map's place list, not yet freed.
  void Take(TUzel* place);
  // The hook with the places taken, then the places freed.
  void HandOver();

 private:
  TOblast& map_;
  std::vector<std::unique_ptr<TUzel>> places_;
};
