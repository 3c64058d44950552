// The signposted routes derived from the ways' marking names: the splitting of designations,
// and the routes of small maps, one table row per case.

#include "routing/marked_routes.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "bench/marked_routes_reference.h"
#include "routing/route_list.h"
#include "tests/routing/route_search_test_map.h"

namespace {

TEST(MarkedRoutes, DesignationsSplitAtNumbersAndBetweenThem) {
  const std::vector<std::pair<const char*, std::vector<AnsiString>>> cases = {
      {"4 6082", {"4", "6082"}},
      {"EV 13", {"EV", "13"}},
      {"Dolni okruh 5", {"Dolni okruh", "5"}},
      {"Dolni okruh", {"Dolni okruh"}},
      {"a1 A1", {"a1", "A1"}},
      {"X", {"X"}},
      {"", {}},
      {"12 ", {"12"}},
      // A single letter stands alone: no blank is kept after it.
      {"A B", {"A", "B"}},
      {"Z Dolni okruh", {"Z", "Dolni okruh"}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(SplitDesignations(text), expected) << text;
}

// A map of named places and ways with marking names, given as "A-B:names" with the way stored
// from its first to its second place.
struct TMarkedCase {
  const char* what;
  std::vector<const char*> places;
  std::vector<std::string> ways;
  // Each route as "name: walk | note", in the order derived.
  std::vector<std::string> routes;
};

std::string WayIds(TTrasa& route) {
  std::string text = " |";
  for (THrana* way : *route.Ways) text += " " + std::to_string(way->ID);
  return text;
}

std::string Describe(TTrasa& route) {
  std::string text = route.Name + ":";
  for (TUzel* place : *route.Places) text += " " + place->Name;
  return text + " | " + route.Note;
}

TEST(MarkedRoutes, RoutesOfSmallMaps) {
  const std::vector<TMarkedCase> cases = {
      {"three ways in any direction, the middle one listed first",
       {"A", "B", "C", "D"},
       {"C-B:7", "A-B:7", "D-C:7"},
       {"7: A B C D | A -> D"}},
      {"letters and a number apart", {"A", "B"}, {"A-B:EV 13"}, {"EV: B A | B -> A", "13: B A | B -> A"}},
      {"a two-word name", {"A", "B", "C"}, {"A-B:Dolni okruh", "B-C:Dolni okruh"},
       {"Dolni okruh: C B A | C -> A"}},
      {"1 does not match 12", {"A", "B", "C"}, {"A-B:1", "B-C:12"}, {"1: B A | B -> A", "12: C B | C -> B"}},
      {"a1 and A1 are one route", {"A", "B", "C"}, {"A-B:a1", "B-C:A1"}, {"a1: C B A | C -> A"}},
      {"a circle ends where it starts", {"A", "B", "C"}, {"A-B:5", "B-C:5", "C-A:5"}, {"5: A C B A | A -> A"}},
      {"a fork takes the first way at the place, the branch is a route of its own",
       {"A", "B", "C", "D"},
       {"A-B:9", "B-C:9", "B-D:9"},
       {"9: C B A | C -> A", "9: D B A | D -> A"}},
  };
  for (const TMarkedCase& c : cases) {
    TSearchTestMap test;
    std::vector<TUzel*> places;
    for (std::size_t i = 0; i < c.places.size(); ++i)
      places.push_back(test.Place(c.places[i], 16.0 + 0.01 * static_cast<double>(i), 49.0));
    auto find = [&](char name) {
      for (TUzel* place : places)
        if (place->Name == std::string(1, name)) return place;
      return static_cast<TUzel*>(nullptr);
    };
    for (const std::string& way : c.ways) test.Way(find(way[0]), find(way[2]), 1.0)->TrailNumbers = way.substr(4);
    TUkazateleNaTrasy routes;
    DeriveMarkedRoutes(*test.map.Ways, routes);
    std::vector<std::string> derived;
    for (TTrasa* route : routes) derived.push_back(Describe(*route));
    EXPECT_EQ(derived, c.routes) << c.what;
    for (TTrasa* route : routes) EXPECT_EQ(route->ID, -1) << c.what;
    routes.DeleteAll();
  }
}

// Maps of crossing, forking and circling designations, in every case, either way round:
// the derivation gives exactly the routes that walking the designations step by step gives.
TEST(MarkedRoutes, RandomMapsGiveTheRoutesOfTheStepByStepWalk) {
  const char* const names[] = {"1", "12", "a1", "A1", "EV 13", "Dolni okruh 5", "4 6082", "7", "7 12", "x"};
  std::mt19937 random(11);
  for (int map = 0; map < 300; ++map) {
    SCOPED_TRACE(map);
    TSearchTestMap test;
    const int side = 2 + static_cast<int>(random() % 5);
    std::vector<TUzel*> places;
    for (int i = 0; i < side * side; ++i) {
      const std::string name = i % 3 == 0 ? "" : "P" + std::to_string(i);
      places.push_back(test.Place(name.c_str(), 16.0 + 0.01 * (i % side), 49.0 + 0.01 * (i / side)));
    }
    const int ways = side * side + static_cast<int>(random() % (2 * side * side));
    for (int w = 0; w < ways; ++w) {
      TUzel* a = places[random() % places.size()];
      TUzel* b = places[random() % places.size()];
      if (a == b && random() % 4 != 0) continue;
      THrana* way = test.Way(a, b, 1.0);
      if (random() % 5 != 0) way->TrailNumbers = names[random() % std::size(names)];
    }
    TUkazateleNaTrasy derived;
    TUkazateleNaTrasy reference;
    DeriveMarkedRoutes(*test.map.Ways, derived);
    ReferenceMarkedRoutes(*test.map.Ways, reference);
    std::vector<std::string> got;
    std::vector<std::string> expected;
    for (TTrasa* route : derived) got.push_back(Describe(*route) + WayIds(*route));
    for (TTrasa* route : reference) expected.push_back(Describe(*route) + WayIds(*route));
    EXPECT_EQ(got, expected);
    derived.DeleteAll();
    reference.DeleteAll();
  }
}

}  // namespace
