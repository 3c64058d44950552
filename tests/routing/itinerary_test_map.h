#pragma once
// The walk the itinerary and statistics tests fill lists from:
// Alfa (100 m) --w1 "Lesní", 2 km, path, over 200 m at 1 km--> unnamed junction 2 (200 m)
// --w2, 1 km, cart track--> Cyril (150 m)
// with the default names, the default speed model and the two lists.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/name_tables.h"
#include "platform/ui/list_view.h"
#include "preferences/speed_model.h"
#include "tests/routing/route_test_map.h"

// The texts given as UTF-8, in the model's encoding.
std::vector<AnsiString> Ansi(const std::vector<std::string>& utf8);
AnsiString Ansi(const std::string& utf8);

class ItineraryTest : public testing::Test {
 protected:
  ItineraryTest();

  // Fills the lists from route; itinerary only with withItinerary, times only with withSpeed.
  void Fill(TTrasa& route, bool withItinerary, bool withSpeed, bool showUnnamed = true, bool autoName = false);
  std::unique_ptr<TTrasa> Forward() { return NewWalk({a, j, c}, {w1, w2}); }

  TRouteTestMap map;
  TUzel* a = map.AddPlace(1, "Alfa", 100);
  TUzel* j = map.AddPlace(2, "", 200);
  TUzel* c = map.AddPlace(3, "Cyril", 150);
  THrana* w1 = map.AddWay(10, a, j, 2.0, {{1.0, 200, 0}});
  THrana* w2 = map.AddWay(11, j, c, 1.0);
  TNazvyKonstant names;
  TSpeedModel speed;
  TListView itinerary;
  TListView statistics;
};
