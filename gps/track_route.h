#pragma once
// A track turned into a route: new places at the track's points, joined by new ways, so that
// the route's length, climb, profile and statistics come out of the track. The places and
// ways belong to no map; the route owns them.

#include <memory>
#include <vector>

#include "model/place.h"
#include "model/way.h"
#include "routing/route.h"

class TTrackRoute : public TTrasa {
 public:
  TTrackRoute() = default;

  // The route's first place.
  void StartAt(std::unique_ptr<TUzel> place);
  // A leg to a new place; the caller has tied the way to its two places.
  void AppendOwnedLeg(std::unique_ptr<THrana> way, std::unique_ptr<TUzel> place);

  // A rebuild of the walk that reuses the places and ways of the walk before, so that a long
  // track is not freed and allocated again object by object: BeginRebuild empties the walk,
  // NextPlace and NextWay hand out owned objects (a reused place without ways and at height
  // 0; the caller sets every other field a track's route has), EndRebuild frees the rest.
  void BeginRebuild();
  TUzel* NextPlace();
  THrana* NextWay();
  void EndRebuild();

 private:
  // What the route's lists point at.
  std::vector<std::unique_ptr<TUzel>> ownedPlaces_;
  std::vector<std::unique_ptr<THrana>> ownedWays_;
  size_t placesUsed_ = 0;
  size_t waysUsed_ = 0;
};
