/*
 * Owns places from their removal from the map's list until one hook call has seen them all.
 */
#include "regions/leaving_places.h"

#include "model/place.h"
#include "regions/region.h"

TLeavingPlaces::~TLeavingPlaces() = default;

void TLeavingPlaces::Take(TUzel* place) {
  map_.Places->Remove(place);
  places_.emplace_back(place);
}

void TLeavingPlaces::HandOver() {
  if (places_.empty()) return;
  if (map_.PlacesLeaving) {
    std::vector<const TUzel*> leaving;
    leaving.reserve(places_.size());
    for (const std::unique_ptr<TUzel>& place : places_) leaving.push_back(place.get());
    map_.PlacesLeaving(leaving);
  }
  // The raw pointers given to the hook dangle from here on.
  places_.clear();
}
