#pragma once
// A small map for route tests: owning place and way lists with linked ways, and the bytes of
// a route record.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "model/place_list.h"
#include "model/way_list.h"
#include "routing/route.h"
#include "routing/route_element_lookup.h"
#include "tests/model/element_records.h"

class TRouteTestMap {
 public:
  TRouteTestMap() = default;
  ~TRouteTestMap();

  TUzel* AddPlace(int32_t id, const AnsiString& name, double altitude);
  // A way from a (end place 1) to b (end place 2); profile points are {km from a, height}.
  THrana* AddWay(int32_t id, TUzel* a, TUzel* b, double length, std::initializer_list<TBod> profile = {});

  TRouteElementLookup Lookup() { return TRouteElementLookup(Places, Ways); }

  TUkazateleNaUzly Places;
  TUkazateleNaHrany Ways;
};

// A new route started at the first place, with one leg per way to the following places.
std::unique_ptr<TTrasa> NewWalk(std::initializer_list<TUzel*> places, std::initializer_list<THrana*> ways);

// What WriteRecord writes for the route.
std::string RecordBytes(const TTrasa& route);

// The map most route tests walk:
// A (100 m) --w1: 2.5 km, over 150 m at 0.5 km and 120 m at 1.5 km--> B (130 m) --w2: 1 km--> C (90 m)
class ThreePlacesTest : public testing::Test {
 protected:
  TRouteTestMap map;
  TUzel* a = map.AddPlace(1, "A", 100);
  TUzel* b = map.AddPlace(2, "B", 130);
  TUzel* c = map.AddPlace(3, "C", 90);
  THrana* w1 = map.AddWay(10, a, b, 2.5, {{0.5, 150, 0}, {1.5, 120, 0}});
  THrana* w2 = map.AddWay(11, b, c, 1.0);
};

// A fresh empty folder for one test, ending with "/".
AnsiString FreshTestFolder();
