#pragma once
// A map for route-search tests: places and ways added by hand and linked at once, the
// route-search preferences of one call, and the walk of a leg as text.

#include <array>
#include <memory>
#include <string>

#include "model/place_list.h"
#include "model/way_list.h"
#include "platform/ui/progress_bar.h"
#include "regions/region.h"

// A place or a way added to map as TSearchTestMap adds them.
TUzel* AddSearchTestPlace(TOblast& map, const char* name, double longitude, double latitude, double altitude);
THrana* AddSearchTestWay(TOblast& map, TUzel* a, TUzel* b, double length, int32_t wayType);

class TSearchTestMap {
 public:
  // A place named name; IDs count from 1 in the order of adding, which is also list order.
  TUzel* Place(const char* name, double longitude = 16.0, double latitude = 49.0, double altitude = 0);
  // A way from a (end place 1) to b (end place 2), attached to both.
  THrana* Way(TUzel* a, TUzel* b, double length, int32_t wayType = 4);

  TOblast map;
};

// The arguments of TOblast::FindRoute besides the two places: every way type and ski-trail
// code allowed, shortest route, strength 5.
struct TSearchCall {
  std::array<bool, 30> wayTypes;
  std::array<bool, 30> markings;
  bool onlyMarked = false;
  int preference = 0;
  int strength = 5;
  bool narrowBox = false;
  bool noCycleEntry = false;
  TUkazateleNaUzly avoid;
  TUkazateleNaHrany directWays;
  TProgressBar bar;
  int share = 50;

  TSearchCall() {
    wayTypes.fill(true);
    markings.fill(true);
  }
  TTrasa* Find(TOblast& map, TUzel* start, TUzel* target) {
    return map.FindRoute(start, target, &avoid, wayTypes, markings, onlyMarked, preference, strength, &directWays,
                         narrowBox, &bar, share, noCycleEntry);
  }
};

// The names of a leg's places joined by blanks; "none" for no leg.
std::string Walk(TTrasa* leg);
