// The pass that heads for the start against the pass in cost order and the list-scanning
// reference, on random grid maps full of equal and nearly equal costs: lengths in eighths of a
// kilometre (sums tie exactly), in metres (sums that tie in decimals differ in their last
// bits), long ways that differ by millimetres, ways doubled between the same places, a few ways of no length, one-way ways, avoided
// places, places beyond the first-pass box; and the landmarks' bounds against costs computed
// by Bellman-Ford.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bench/route_search_reference.h"
#include "routing/route_list.h"
#include "routing/route_search.h"
#include "routing/route_search_graph.h"
#include "routing/route_search_landmarks.h"
#include "tests/routing/route_search_test_map.h"

namespace {

// Nearly: long ways that differ by less than the landmarks keep of a cost, so that the pass
// expands places before their cost is final.
enum class TLengths { Eighths, Metres, SomeZero, Nearly };

struct TGridMap {
  // side: of a square grid; 0 for a small one of random size.
  TGridMap(uint32_t seed, TLengths lengths, int side = 0) : random(seed) {
    const int most = lengths == TLengths::Nearly ? 16 : 10;
    const int columns = side > 0 ? side : 2 + static_cast<int>(random() % (most - 1));
    const int rows = side > 0 ? side : 2 + static_cast<int>(random() % (most - 1));
    // 0.004° apart: a narrow box leaves out places a few steps beyond the two ends. Listed in
    // an order of their own, not that of the grid.
    std::vector<int> cells(static_cast<size_t>(columns * rows));
    for (size_t k = 0; k < cells.size(); ++k) cells[k] = static_cast<int>(k);
    std::shuffle(cells.begin(), cells.end(), random);
    places.resize(cells.size());
    names.resize(cells.size());
    for (int cell : cells) {
      const int x = cell % columns, y = cell / columns;
      names[static_cast<size_t>(cell)] = "P" + std::to_string(cell);
      places[static_cast<size_t>(cell)] =
          m.Place(names[static_cast<size_t>(cell)].c_str(), 16.0 + 0.006 * (x + Jitter()),
                  49.0 + 0.004 * (y + Jitter()), 10.0 * static_cast<double>(random() % 40));
    }
    const auto at = [&](int x, int y) { return places[static_cast<size_t>(y * columns + x)]; };
    for (int y = 0; y < rows; ++y) {
      for (int x = 0; x < columns; ++x) {
        if (x + 1 < columns && random() % 10 < 8) AddWay(at(x, y), at(x + 1, y), lengths);
        if (y + 1 < rows && random() % 10 < 8) AddWay(at(x, y), at(x, y + 1), lengths);
        if (x + 1 < columns && y + 1 < rows && random() % 5 == 0) AddWay(at(x, y), at(x + 1, y + 1), lengths);
      }
    }
  }

  double Jitter() { return std::uniform_real_distribution<double>(-0.3, 0.3)(random); }

  void AddWay(TUzel* a, TUzel* b, TLengths lengths) {
    if (random() % 2 == 0) std::swap(a, b);
    const auto length = [&]() -> double {
      if (lengths == TLengths::SomeZero && random() % 12 == 0) return 0;
      if (lengths == TLengths::Metres) return static_cast<double>(300 + random() % 200) / 1000;
      if (lengths == TLengths::Nearly) return 1000 + static_cast<double>(random() % 8) * 1e-5;
      return static_cast<double>(1 + random() % 4) / 8;
    };
    const int copies = random() % 8 == 0 ? 2 : 1;  // two ways between the same places
    for (int copy = 0; copy < copies; ++copy) {
      THrana* way = m.Way(a, b, length(), static_cast<int32_t>(random() % 12));
      if (random() % 10 == 0) way->HikingCodes->Add(OneWayHikingCode);
      if (random() % 3 == 0) way->HikingCodes->Add(1 + static_cast<int32_t>(random() % 4));
      if (random() % 4 == 0) way->CycleCodes->Add(random() % 2 == 0 ? CyclePathCycleCode : 5);
      if (random() % 12 == 0) way->CycleCodes->Add(NoCycleEntryCycleCode);
      if (random() % 2 == 0) way->Profile->Add(way->Length / 2, 10.0 * static_cast<double>(random() % 40));
    }
  }

  std::mt19937 random;
  TSearchTestMap m;
  std::vector<std::string> names;
  std::vector<TUzel*> places;
};

// What a search returned: the leg's places and ways, and the direct ways it listed.
struct TOutcome {
  std::vector<const void*> walk;
  std::vector<const void*> direct;
  bool found = false;
  bool operator==(const TOutcome&) const = default;
};

TOutcome Search(TRouteSearchPass pass, TGridMap& grid, TUzel* start, TUzel* target, const TSearchCall& call,
                TUkazateleNaUzly& avoid) {
  TUkazateleNaHrany direct;
  TTrasa* leg = FindRouteWith(pass, grid.m.map, start, target, &avoid, call.wayTypes, call.markings, call.onlyMarked,
                              call.preference, call.strength, &direct, call.narrowBox, nullptr, 0, call.noCycleEntry);
  TOutcome outcome;
  outcome.found = leg != nullptr;
  if (leg != nullptr) {
    for (TUzel* place = leg->Places->First(); place != nullptr; place = leg->Places->Next()) outcome.walk.push_back(place);
    for (THrana* way = leg->Ways->First(); way != nullptr; way = leg->Ways->Next()) outcome.walk.push_back(way);
  }
  for (THrana* way = direct.First(); way != nullptr; way = direct.Next()) outcome.direct.push_back(way);
  if (direct.Count() == 1) delete leg;  // not cached
  grid.m.map.LegCache->DeleteAll();
  return outcome;
}

TEST(RouteGoalSearch, SameLegsAsTheSearchInCostOrder) {
  int legs = 0;
  for (uint32_t seed = 1; seed <= 320; ++seed) {
    const auto lengths = static_cast<TLengths>(seed % 4);
    TGridMap grid(seed, lengths);
    const int n = static_cast<int>(grid.places.size());
    for (int pair = 0; pair < 14; ++pair) {
      TSearchCall call;
      call.preference = static_cast<int>(grid.random() % 7);
      call.strength = static_cast<int>(grid.random() % 10);
      call.narrowBox = grid.random() % 2 == 0;
      call.noCycleEntry = grid.random() % 3 == 0;
      call.onlyMarked = grid.random() % 8 == 0;
      if (grid.random() % 3 == 0) call.wayTypes[grid.random() % 12] = false;
      if (call.onlyMarked) call.markings.fill(false);
      TUzel* start = grid.places[grid.random() % static_cast<size_t>(n)];
      TUzel* target = grid.places[grid.random() % static_cast<size_t>(n)];
      TUkazateleNaUzly avoid;
      for (int k = 0, count = static_cast<int>(grid.random() % 4); k < count; ++k) {
        avoid.Add(grid.places[grid.random() % static_cast<size_t>(n)]);
      }
      if (grid.random() % 10 == 0) avoid.Add(start);
      SCOPED_TRACE(testing::Message() << "seed " << seed << " pair " << pair << " mode " << call.preference
                                      << " strength " << call.strength);
      const TOutcome ours = Search(SearchPassTowardStart, grid, start, target, call, avoid);
      EXPECT_EQ(ours, Search(SearchPassOnGraph, grid, start, target, call, avoid));
      EXPECT_EQ(ours, Search(SearchPassByListScan, grid, start, target, call, avoid));
      legs += ours.found ? 1 : 0;
    }
  }
  EXPECT_GT(legs, 2000);  // most pairs have a leg: the comparison is not of empty results
}

// A map too large to make its landmarks at once: legs searched while they are made aside, after
// a new pricing has stopped that, and once they are there, are those of the pass in cost
// order; a map closed while they are made stops that.
TEST(RouteGoalSearch, LandmarksMadeAsideOnALargeMap) {
  auto grid = std::make_unique<TGridMap>(7, TLengths::Metres, 142);
  ASSERT_GE(static_cast<int32_t>(grid->places.size()), TRouteSearchGraph::kPlacesForLandmarksAside);
  TSearchCall call;
  TUkazateleNaUzly avoid;
  const auto compare = [&](const char* when) {
    for (int pair = 0; pair < 3; ++pair) {
      TUzel* start = grid->places[grid->random() % grid->places.size()];
      TUzel* target = grid->places[grid->random() % grid->places.size()];
      SCOPED_TRACE(testing::Message() << when << " pair " << pair);
      EXPECT_EQ(Search(SearchPassTowardStart, *grid, start, target, call, avoid),
                Search(SearchPassOnGraph, *grid, start, target, call, avoid));
    }
  };
  compare("while making");
  call.preference = 3;
  compare("after a new pricing");
  grid->m.map.SearchGraph->WaitForLandmarks();
  compare("with landmarks");
  call.preference = 5;
  Search(SearchPassTowardStart, *grid, grid->places.front(), grid->places.back(), call, avoid);
  grid.reset();
}

// The graph made aside while a large map opens, with the place list walked meanwhile as a
// drawing walks it: handed over, it gives the legs a graph made at the first search gives; a
// making not handed over leaves the map to make its own.
TEST(RouteGoalSearch, GraphMadeWhileTheMapOpens) {
  auto grid = std::make_unique<TGridMap>(11, TLengths::Metres, 142);
  TSearchCall call;
  TUkazateleNaUzly avoid;
  const TRouteWayFilter filter{call.wayTypes, call.markings, call.onlyMarked, call.noCycleEntry};
  TOblast& map = grid->m.map;
  {
    TSearchGraphMaking unused(map, filter, call.preference, call.strength);
  }
  EXPECT_EQ(map.SearchGraph, nullptr);

  TSearchGraphMaking making(map, filter, call.preference, call.strength);
  int32_t walked = 0;
  for (TUzel* place = map.Places->First(); place != nullptr; place = map.Places->Next()) walked += place->ID > 0;
  EXPECT_GT(walked, 0);
  making.HandOver(map);
  ASSERT_NE(map.SearchGraph, nullptr);
  const TRouteSearchGraph* handed = map.SearchGraph.get();
  std::vector<std::pair<TUzel*, TUzel*>> pairs;
  std::vector<TOutcome> legs;
  for (int pair = 0; pair < 4; ++pair) {
    pairs.emplace_back(grid->places[grid->random() % grid->places.size()],
                       grid->places[grid->random() % grid->places.size()]);
    legs.push_back(Search(SearchPassTowardStart, *grid, pairs.back().first, pairs.back().second, call, avoid));
  }
  EXPECT_EQ(map.SearchGraph.get(), handed) << "the first search made the graph again";
  map.ForgetSearchGraph();
  for (size_t pair = 0; pair < pairs.size(); ++pair) {
    EXPECT_EQ(legs[pair], Search(SearchPassOnGraph, *grid, pairs[pair].first, pairs[pair].second, call, avoid))
        << pair;
  }
}

// After the hand-over the landmarks are still being made aside from the graph alone: the map
// edited, its lists changed (as joining another map changes them) or the map closed meanwhile
// must neither disturb that making nor be disturbed by it.
TEST(RouteGoalSearch, MapChangedOrClosedWhileTheHandedGraphMakesLandmarks) {
  TSearchCall call;
  TUkazateleNaUzly avoid;
  const TRouteWayFilter filter{call.wayTypes, call.markings, call.onlyMarked, call.noCycleEntry};
  const auto compare = [&](TGridMap& grid, const char* when) {
    for (int pair = 0; pair < 3; ++pair) {
      TUzel* start = grid.places[grid.random() % grid.places.size()];
      TUzel* target = grid.places[grid.random() % grid.places.size()];
      SCOPED_TRACE(testing::Message() << when << " pair " << pair);
      EXPECT_EQ(Search(SearchPassTowardStart, grid, start, target, call, avoid),
                Search(SearchPassOnGraph, grid, start, target, call, avoid));
    }
  };
  const auto any = [](TGridMap& grid) { return grid.places[grid.random() % grid.places.size()]; };
  const std::vector<std::pair<const char*, std::function<void(TGridMap&)>>> changes = {
      {"a place moved and journalled",
       [&](TGridMap& grid) {
         TUzel* place = any(grid);
         const AnsiString before = place->ToText();
         place->Longitude += 0.001;
         grid.m.map.AddJournalEntry("UPRAVA " + before + "@@@" + place->ToText());
       }},
      {"a way added", [&](TGridMap& grid) { grid.m.Way(any(grid), any(grid), 0.001, 4); }},
      {"the map closed", [](TGridMap&) {}},
  };
  uint32_t seed = 20;
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    auto grid = std::make_unique<TGridMap>(seed++, TLengths::Metres, 142);
    {
      TSearchGraphMaking making(grid->m.map, filter, call.preference, call.strength);
      making.HandOver(grid->m.map);
    }
    ASSERT_NE(grid->m.map.SearchGraph, nullptr);
    change(*grid);
    if (grid->m.map.SearchGraph->IsCurrentFor(grid->m.map)) {
      grid.reset();  // closed with the landmarks being made
      continue;
    }
    compare(*grid, what);
  }
}

// Equal costs: the leg through the place first in the list, whichever of the two the bounds
// make the pass expand first.
TEST(RouteGoalSearch, EqualCostsFollowTheListOrder) {
  for (bool straightFirst : {true, false}) {
    TSearchTestMap m;
    TUzel* start = m.Place("S", 16.0, 49.0);
    TUzel* first = m.Place("F", 16.01, straightFirst ? 49.0 : 49.006);
    TUzel* second = m.Place("G", 16.01, straightFirst ? 49.006 : 49.0);
    TUzel* target = m.Place("T", 16.02, 49.0);
    for (TUzel* via : {first, second}) {
      m.Way(start, via, 0.5);
      m.Way(via, target, 0.5);
    }
    TSearchCall call;
    EXPECT_EQ(Walk(call.Find(m.map, start, target)), "S F T") << straightFirst;
  }
}

// cost(a to b) over the priced arcs, for every a, by Bellman-Ford.
std::vector<double> CostsTo(const TRouteSearchGraph& graph, std::span<const TRouteSearchGraph::TPricedArc> arcs,
                            int32_t b) {
  std::vector<double> cost(static_cast<size_t>(graph.PlaceCount()), std::numeric_limits<double>::infinity());
  cost[static_cast<size_t>(b)] = 0;
  for (bool changed = true; changed;) {
    changed = false;
    for (int32_t i = 0; i < graph.PlaceCount(); ++i) {
      for (int32_t a = graph.FirstArc(i); a < graph.FirstArc(i + 1); ++a) {
        double& from = cost[static_cast<size_t>(arcs[static_cast<size_t>(a)].Neighbour)];
        const double offer = cost[static_cast<size_t>(i)] + arcs[static_cast<size_t>(a)].Cost;
        if (offer < from) {
          from = offer;
          changed = true;
        }
      }
    }
  }
  return cost;
}

TEST(RouteGoalSearch, LandmarkBoundsNeverExceedTheCost) {
  for (uint32_t seed = 500; seed < 540; ++seed) {
    TGridMap grid(seed, TLengths::Metres);
    TRouteSearchGraph graph(grid.m.map);
    std::array<bool, 30> wayTypes{};
    wayTypes.fill(true);
    wayTypes[seed % 12] = false;
    const std::array<bool, 30> markings{};
    const int preference = static_cast<int>(seed % 7);
    const auto arcs = graph.PricedArcs(TArcFilter(TRouteWayFilter{wayTypes, markings, false, true}), preference, 7);
    const TRouteSearchLandmarks landmarks(graph, arcs, nullptr);
    int bounded = 0;
    for (int32_t b = 0; b < graph.PlaceCount(); ++b) {
      const std::vector<double> costs = CostsTo(graph, arcs, b);
      for (int32_t a = 0; a < graph.PlaceCount(); ++a) {
        const double cost = costs[static_cast<size_t>(a)];
        SCOPED_TRACE(testing::Message() << "seed " << seed << " from " << a << " to " << b);
        const TRouteSearchLandmarks::TBoundsFrom towardB(landmarks, a, b);
        if (towardB.CannotReachToward()) {
          EXPECT_TRUE(std::isinf(cost));
        }
        // Bounds read with the terms chosen for the walk to b, and for a walk elsewhere.
        const int32_t elsewhere = (a * 7 + b * 3 + 1) % graph.PlaceCount();
        for (const double bound : {towardB.To(b), TRouteSearchLandmarks::TBoundsFrom(landmarks, a, elsewhere).To(b)}) {
          if (std::isinf(bound)) {
            EXPECT_TRUE(std::isinf(cost));  // only where no walk leads
          } else {
            EXPECT_LE(bound, cost + landmarks.Slack());
          }
          bounded += bound > 0 ? 1 : 0;
        }
      }
    }
    EXPECT_GT(bounded, 0);  // the bounds are not all nothing
  }
}

}  // namespace
