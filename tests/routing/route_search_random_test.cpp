// The route search on random small maps against shortest paths computed independently, from
// the generator's own record of which way may be walked in which direction: Floyd-Warshall
// over lengths for the shortest route (and for every mode at strength 0), Bellman-Ford over
// the mode's way costs for the other modes. Lengths are multiples of 1/8 km, so sums are exact
// in any order. All places lie within 0.01° of each other, inside any first-pass box.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "routing/route_list.h"
#include "routing/route_way_rules.h"
#include "tests/routing/route_search_test_map.h"

namespace {

constexpr double kNone = std::numeric_limits<double>::infinity();

struct TGeneratedWay {
  int from;  // end place 1
  int to;    // end place 2
  THrana* way;
  bool oneWay;      // hiking code 12
  int32_t cycleCode;  // 0, 8 or 11
};

class TRandomMap {
 public:
  TRandomMap(uint32_t seed, bool noCycleEntry) : random_(seed), noCycleEntry_(noCycleEntry) {
    call.noCycleEntry = noCycleEntry;
    call.wayTypes[7] = false;
    call.wayTypes[9] = false;
    const int count = 4 + static_cast<int>(random_() % 30);
    for (int i = 0; i < count; ++i) {
      places.push_back(m.Place("P", 16.0 + Uniform(0.01), 49.0 + Uniform(0.01), 10.0 * (random_() % 50)));
      if (random_() % 10 == 0) call.avoid.Add(places.back());
    }
    const int wayCount = count + static_cast<int>(random_() % (2 * count));
    for (int i = 0; i < wayCount; ++i) {
      const int a = static_cast<int>(random_() % count);
      int b = static_cast<int>(random_() % (count - 1));
      if (b >= a) ++b;
      TGeneratedWay w{a, b, m.Way(places[a], places[b], (1 + random_() % 16) / 8.0,
                                  static_cast<int32_t>(random_() % 12)),
                      random_() % 6 == 0, 0};
      if (random_() % 8 == 0) w.cycleCode = 8;
      if (random_() % 8 == 0) w.cycleCode = 11;
      if (w.oneWay) w.way->HikingCodes->Add(OneWayHikingCode);
      if (w.cycleCode != 0) w.way->CycleCodes->Add(w.cycleCode);
      if (random_() % 3 == 0) w.way->CycleCodes->Add(7);
      if (random_() % 3 == 0) w.way->HikingCodes->Add(1 + static_cast<int32_t>(random_() % 11));
      if (random_() % 2 == 0) w.way->Profile->Add(w.way->Length / 2, 10.0 * (random_() % 60));
      ways.push_back(w);
    }
  }

  // Whether the generator's way may be walked from place index `from`.
  bool Walkable(const TGeneratedWay& w, int from) const {
    if (!call.wayTypes[static_cast<size_t>(w.way->WayType)]) return false;
    const bool backward = from == w.to;
    if (backward && w.oneWay) return false;
    if (noCycleEntry_ && w.cycleCode == 8) return false;
    return !(noCycleEntry_ && backward && w.cycleCode == 11);
  }
  bool Avoided(int i) {
    for (TUzel* place = call.avoid.First(); place != nullptr; place = call.avoid.Next()) {
      if (place == places[i]) return true;
    }
    return false;
  }

  // Cheapest costs between all places, passing through no avoided place; cost(way, from, to).
  template <class Cost>
  std::vector<std::vector<double>> FloydWarshall(Cost cost) {
    const size_t n = places.size();
    std::vector<std::vector<double>> d(n, std::vector<double>(n, kNone));
    for (const TGeneratedWay& w : ways) {
      for (int from : {w.from, w.to}) {
        const int to = from == w.from ? w.to : w.from;
        if (Walkable(w, from)) d[from][to] = std::min(d[from][to], cost(w, to));
      }
    }
    for (size_t k = 0; k < n; ++k) {
      if (Avoided(static_cast<int>(k))) continue;
      for (size_t i = 0; i < n; ++i) {
        for (size_t j = 0; j < n; ++j) d[i][j] = std::min(d[i][j], d[i][k] + d[k][j]);
      }
    }
    return d;
  }

  // Cheapest cost from every place to target, by relaxing every walkable way until nothing
  // changes.
  std::vector<double> BellmanFord(int target, int preference, int strength) {
    std::vector<double> cost(places.size(), kNone);
    cost[static_cast<size_t>(target)] = 0;
    for (bool changed = true; changed;) {
      changed = false;
      for (const TGeneratedWay& w : ways) {
        for (int from : {w.from, w.to}) {
          const int to = from == w.from ? w.to : w.from;
          if (!Walkable(w, from) || cost[to] == kNone || (to != target && Avoided(to))) continue;
          const double offer = cost[to] + RouteWayCost(*w.way, places[to], preference, strength);
          if (offer < cost[from] * (1 - 1e-12)) {
            cost[from] = offer;
            changed = true;
          }
        }
      }
    }
    return cost;
  }

  // The passable ways joining start directly to target.
  std::vector<THrana*> DirectWays(int start, int target) const {
    std::vector<THrana*> direct;
    for (THrana* way : places[start]->Ways) {
      for (const TGeneratedWay& w : ways) {
        if (w.way == way && (w.from == start ? w.to : w.from) == target && Walkable(w, start)) direct.push_back(way);
      }
    }
    return direct;
  }

  // Each leg walks a walkable way between its places and passes no avoided place.
  void ExpectSoundLeg(TTrasa& leg, int start, int target) {
    ASSERT_EQ(leg.Places->First(), places[start]);
    ASSERT_EQ(leg.Places->Last(), places[target]);
    for (int32_t i = 0; i < leg.Ways->Count(); ++i) {
      THrana* way = i == 0 ? leg.Ways->First() : leg.Ways->Next();
      int from = -1;
      for (const TGeneratedWay& w : ways) {
        if (w.way == way) from = w.way->Place1 == Nth(leg, i) ? w.from : w.to;
      }
      ASSERT_NE(from, -1);
      EXPECT_TRUE(Walkable(*Find(way), from));
      if (i > 0) {
        EXPECT_FALSE(Avoided(from));
      }
    }
  }

  TSearchTestMap m;
  TSearchCall call;
  std::vector<TUzel*> places;
  std::vector<TGeneratedWay> ways;

 private:
  double Uniform(double span) { return span * static_cast<double>(random_() % 1000) / 1000; }
  static TUzel* Nth(TTrasa& leg, int32_t i) {
    TUzel* place = leg.Places->First();
    while (i-- > 0) place = leg.Places->Next();
    return place;
  }
  const TGeneratedWay* Find(const THrana* way) const {
    for (const TGeneratedWay& w : ways) {
      if (w.way == way) return &w;
    }
    return nullptr;
  }

  std::mt19937 random_;
  bool noCycleEntry_;
};

// What the leg costs in the mode, summed from the target back as the search sums it.
double LegCost(TTrasa& leg, int preference, int strength) {
  std::vector<THrana*> ways;
  std::vector<TUzel*> places;
  for (THrana* way = leg.Ways->First(); way != nullptr; way = leg.Ways->Next()) ways.push_back(way);
  for (TUzel* place = leg.Places->First(); place != nullptr; place = leg.Places->Next()) places.push_back(place);
  double cost = 0;
  for (size_t i = ways.size(); i-- > 0;) cost += RouteWayCost(*ways[i], places[i + 1], preference, strength);
  return cost;
}

// Runs the search for a pair and checks the direct-way cases; true when the search ran and
// gave leg (null: no route).
bool SearchedLeg(TRandomMap& r, int start, int target, TTrasa*& leg) {
  r.m.map.LegCache->DeleteAll();
  while (r.call.directWays.Count() > 0) r.call.directWays.RemoveLast();
  leg = r.call.Find(r.m.map, r.places[start], r.places[target]);
  const std::vector<THrana*> direct = r.DirectWays(start, target);
  EXPECT_EQ(r.call.directWays.Count(), static_cast<int32_t>(direct.size()));
  if (direct.size() >= 2) {
    EXPECT_EQ(leg, nullptr);
    return false;
  }
  if (direct.size() == 1) {
    EXPECT_NE(leg, nullptr);
    if (leg != nullptr) {
      EXPECT_EQ(leg->Ways->First(), direct.front());
    }
    delete leg;
    return false;
  }
  return true;
}

TEST(RouteSearchRandom, ShortestRouteHasTheShortestLength) {
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    TRandomMap r(seed, seed % 2 == 0);
    const auto lengths = r.FloydWarshall([](const TGeneratedWay& w, int) { return w.way->Length; });
    const int n = static_cast<int>(r.places.size());
    for (int pair = 0; pair < 12; ++pair) {
      const int start = static_cast<int>((seed * 7 + pair * 13) % n);
      const int target = static_cast<int>((seed * 3 + pair * 5 + 1) % n);
      if (start == target) continue;
      for (int preference = 0; preference <= 6; ++preference) {
        r.call.preference = preference;
        r.call.strength = preference == 0 ? 9 : 0;
        TTrasa* leg = nullptr;
        if (!SearchedLeg(r, start, target, leg)) continue;
        const double expected = lengths[start][target];
        SCOPED_TRACE(testing::Message() << "seed " << seed << " pair " << start << "-" << target << " mode "
                                        << preference);
        if (expected == kNone) {
          EXPECT_EQ(leg, nullptr);
          continue;
        }
        ASSERT_NE(leg, nullptr);
        EXPECT_EQ(leg->Length, expected);
        r.ExpectSoundLeg(*leg, start, target);
      }
    }
  }
}

TEST(RouteSearchRandom, EveryModeFindsTheCheapestRoute) {
  for (uint32_t seed = 100; seed < 140; ++seed) {
    TRandomMap r(seed, seed % 2 == 1);
    const int n = static_cast<int>(r.places.size());
    for (int preference = 1; preference <= 6; ++preference) {
      const int strength = 1 + static_cast<int>((seed + preference) % 9);
      r.call.preference = preference;
      r.call.strength = strength;
      for (int target = 0; target < n; target += 3) {
        const std::vector<double> costs = r.BellmanFord(target, preference, strength);
        for (int start = 0; start < n; start += 2) {
          if (start == target) continue;
          TTrasa* leg = nullptr;
          if (!SearchedLeg(r, start, target, leg)) continue;
          SCOPED_TRACE(testing::Message() << "seed " << seed << " pair " << start << "-" << target << " mode "
                                          << preference << " strength " << strength);
          if (costs[start] == kNone) {
            EXPECT_EQ(leg, nullptr);
            continue;
          }
          ASSERT_NE(leg, nullptr);
          EXPECT_NEAR(LegCost(*leg, preference, strength), costs[start], 1e-9 * costs[start]);
          r.ExpectSoundLeg(*leg, start, target);
        }
      }
    }
  }
}

}  // namespace
