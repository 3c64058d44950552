#pragma once
// Finds the places and ways that a route record names by ID in the map the route is read
// into. A route list names the same elements many times over, so each list is indexed once,
// at its first lookup; as with FindById, the first element of an ID wins.

#include <cstdint>
#include <unordered_map>

#include "model/place_list.h"
#include "model/way_list.h"

class TRouteElementLookup {
 public:
  // The lists must outlive the lookup and stay unchanged while it is used; their cursors end
  // cleared.
  TRouteElementLookup(TUkazateleNaUzly& places, TUkazateleNaHrany& ways) : places_(places), ways_(ways) {}

  // Null for an ID that names no element, and always for MissingElementId.
  TUzel* Place(int32_t id);
  THrana* Way(int32_t id);

 private:
  TUkazateleNaUzly& places_;
  TUkazateleNaHrany& ways_;
  std::unordered_map<int32_t, TUzel*> placeIndex_;
  std::unordered_map<int32_t, THrana*> wayIndex_;
  bool placesIndexed_ = false;
  bool waysIndexed_ = false;
};
