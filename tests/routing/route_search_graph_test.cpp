// The route search's copy of a map: positions and arcs, when the copy counts as current, and
// that a search sees edits recorded in the map's journal.

#include <gtest/gtest.h>

#include <array>
#include <random>

#include "routing/route_list.h"
#include "routing/route_search_graph.h"
#include "tests/routing/route_search_test_map.h"

namespace {

TEST(RouteSearchGraph, PlacesByListPositionAndWaysAsArcsInStoredOrder) {
  TSearchTestMap m;
  TUzel* a = m.Place("A", 16.1, 49.1, 100);
  TUzel* b = m.Place("B", 16.2, 49.2, 300);
  TUzel* c = m.Place("C");
  m.map.Places->Add(a);  // listed twice: the first position counts
  TUzel outsider;
  THrana* ab = m.Way(a, b, 2.5, 3);
  ab->HikingCodes->Add(OneWayHikingCode);
  ab->CycleCodes->Add(CyclePathCycleCode);
  ab->SkiCodes->Add(4);
  ab->SkiCodes->Add(12);  // opens nothing
  THrana* cb = m.Way(c, b, 1);
  cb->CycleCodes->Add(NoCycleEntryCycleCode);
  cb->CycleCodes->Add(CycleOneWayCycleCode);
  cb->HikingCodes->Add(2);
  m.Way(&outsider, b, 1);  // leads out of the map: no arc

  TRouteSearchGraph graph(m.map);
  // The place list has four entries, but the repeated one gets no index of its own.
  ASSERT_EQ(graph.PlaceCount(), 3);
  // An index in the graph is not taken to be the position in the place list; ListPosition
  // translates between them.
  const int32_t ia = graph.IndexOf(a);
  const int32_t ib = graph.IndexOf(b);
  const int32_t ic = graph.IndexOf(c);
  EXPECT_EQ(graph.IndexOf(&outsider), -1);
  ASSERT_TRUE(ia >= 0 && ib >= 0 && ic >= 0);
  EXPECT_EQ(graph.ListPosition(ia), 0);
  EXPECT_EQ(graph.ListPosition(ib), 1);
  EXPECT_EQ(graph.ListPosition(ic), 2);
  EXPECT_EQ(graph.Place(ib), b);
  EXPECT_EQ(graph.Longitude(ib), 16.2);

  const auto toB = graph.ArcsTo(ib);
  ASSERT_EQ(toB.size(), 2u);
  // Arc numbers of a place follow on from FirstArc in the order of ArcsTo, so FirstArc plus 1
  // belongs to toB[1].
  EXPECT_EQ(graph.ArcWay(graph.FirstArc(ib)), ab);
  EXPECT_EQ(toB[0].Neighbour, ia);
  // Climb is counted in the direction of travel: 300 - 100 = 200 m towards B, and 0 on the same
  // way back to A.
  EXPECT_EQ(toB[0].Climb, 200);
  EXPECT_EQ(toB[0].Length, 2.5);
  EXPECT_EQ(toB[0].WayType, 3);
  // Ski codes are kept as bits. Code 4 sets bit 4, and code 12 leaves none.
  EXPECT_EQ(toB[0].SkiCodes, 1u << 4);
  // The comparison is exact, so the one-way hiking code must not also count as another hiking
  // marking. Entry from A, the way's first place, leaves kEnteredAtPlace2 unset.
  EXPECT_EQ(toB[0].Flags, TRouteSearchGraph::kOneWay | TRouteSearchGraph::kCyclePath |
                              TRouteSearchGraph::kOtherCycleMarking);
  EXPECT_EQ(graph.ArcWay(graph.FirstArc(ib) + 1), cb);
  EXPECT_EQ(toB[1].Flags, TRouteSearchGraph::kClosedToBikes | TRouteSearchGraph::kCycleOneWay |
                              TRouteSearchGraph::kOtherHikingMarking);
  const auto toA = graph.ArcsTo(ia);
  ASSERT_EQ(toA.size(), 1u);
  EXPECT_EQ(toA[0].Climb, 0);
  EXPECT_EQ(toA[0].Flags & TRouteSearchGraph::kEnteredAtPlace2, TRouteSearchGraph::kEnteredAtPlace2);
  const auto toC = graph.ArcsTo(ic);
  ASSERT_EQ(toC.size(), 1u);
  EXPECT_EQ(toC[0].Neighbour, ib);
}

TEST(RouteSearchGraph, CurrentUntilCountsOrTheJournalChange) {
  TSearchTestMap m;
  TUzel* a = m.Place("A");
  TUzel* b = m.Place("B");
  m.Way(a, b, 1);
  TRouteSearchGraph graph(m.map);
  EXPECT_TRUE(graph.IsCurrentFor(m.map));

  m.map.Journal.Add("UPRAVA HRANA|1@@@HRANA|2");
  m.map.JournalPosition = 0;
  EXPECT_FALSE(graph.IsCurrentFor(m.map));
  TRouteSearchGraph journalled(m.map);
  // The number of lines and the position stay the same here, so the text of the line itself has to
  // be compared.
  m.map.Journal[0] = "UPRAVA HRANA|1@@@HRANA|3";  // the last line replaced after an undo
  EXPECT_FALSE(journalled.IsCurrentFor(m.map));
  TRouteSearchGraph edited(m.map);
  m.map.JournalPosition = -1;
  EXPECT_FALSE(edited.IsCurrentFor(m.map));
  m.map.JournalPosition = 0;
  // Going back to the old position makes the copy current again: it compares the state of the
  // journal and does not count changes.
  EXPECT_TRUE(edited.IsCurrentFor(m.map));
  m.Place("C");
  EXPECT_FALSE(edited.IsCurrentFor(m.map));
  TRouteSearchGraph placed(m.map);
  m.Way(a, b, 2);
  EXPECT_FALSE(placed.IsCurrentFor(m.map));
}

TEST(RouteSearchGraph, NegativeCostsOnlyFromDamagedWaysOrStrengthsOutOfRange) {
  TSearchTestMap m;
  TUzel* a = m.Place("A");
  TUzel* b = m.Place("B");
  THrana* way = m.Way(a, b, 0);
  {
    // The graph holds its own values of the ways, so each change to the way below needs a new
    // graph to be seen.
    TRouteSearchGraph graph(m.map);
    EXPECT_FALSE(graph.MayCostLessThanNothing(4, 9));
    EXPECT_FALSE(graph.MayCostLessThanNothing(1, 0));
    EXPECT_TRUE(graph.MayCostLessThanNothing(5, 11));
    EXPECT_TRUE(graph.MayCostLessThanNothing(1, -1));
  }
  way->WayType = -3;
  {
    TRouteSearchGraph graph(m.map);
    // A negative way type matters from mode 4 on here; mode 3 does not make the cost negative.
    EXPECT_FALSE(graph.MayCostLessThanNothing(3, 9));
    EXPECT_TRUE(graph.MayCostLessThanNothing(4, 9));
  }
  // The type is put right again so that the negative length alone decides, even with mode and
  // strength at 0.
  way->WayType = 2;
  way->Length = -0.5;
  EXPECT_TRUE(TRouteSearchGraph(m.map).MayCostLessThanNothing(0, 0));
}

// The arcs answer passability and cost exactly as the way itself does, for random ways, filters,
// modes and strengths, in both directions.
TEST(RouteSearchGraph, ArcsAgreeWithTheirWays) {
  // The fixed seed repeats the same trials on each run, so a trial number in a failure message can
  // be found again.
  std::mt19937 random(42);
  for (int trial = 0; trial < 300; ++trial) {
    TSearchTestMap m;
    TUzel* a = m.Place("A", 16, 49, 10.0 * (random() % 80));
    TUzel* b = m.Place("B", 16, 49, 10.0 * (random() % 80));
    // Lengths run from 0 to 9.975 and way types from -1 to 12, so free and oddly typed ways occur
    // too.
    THrana* way = m.Way(a, b, (random() % 400) / 40.0, static_cast<int32_t>(random() % 14) - 1);
    for (int i = 0; i < 3; ++i) way->Profile->Add(way->Length * (i + 1) / 4, 10.0 * (random() % 80));
    for (TZnaceni* codes : {way->HikingCodes.get(), way->CycleCodes.get(), way->SkiCodes.get()}) {
      for (uint32_t n = random() % 3; n > 0; --n) codes->Add(static_cast<int32_t>(random() % 14));
    }
    std::array<bool, 30> types{}, markings{};
    for (bool& allowed : types) allowed = random() % 4 != 0;
    for (bool& allowed : markings) allowed = random() % 3 == 0;
    const TRouteWayFilter filter{types, markings, random() % 3 == 0, random() % 2 == 0};
    TRouteSearchGraph graph(m.map);
    for (TUzel* toward : {a, b}) {
      // The map has a single way, so the first arc towards either end is the one to compare.
      const TRouteSearchGraph::TArc& arc = graph.ArcsTo(graph.IndexOf(toward))[0];
      EXPECT_EQ(ArcAllowed(arc, TArcFilter(filter)), filter.Allows(*way, OtherEnd(*way, toward))) << trial;
      for (int preference = 0; preference <= 7; ++preference) {
        const int strength = static_cast<int>(random() % 10);
        // The costs are compared without a tolerance, so ArcCost and RouteWayCost have to agree to
        // the last bit. A change to the sums in one belongs in the other.
        EXPECT_EQ(ArcCost(arc, preference, strength), RouteWayCost(*way, toward, preference, strength))
            << trial << " mode " << preference;
      }
    }
  }
}

// The way the route editor takes: the change is journalled, so the next search sees it without
// being told.
TEST(RouteSearchGraph, SearchSeesAJournalledEdit) {
  TSearchTestMap m;
  TSearchCall call;
  TUzel* s = m.Place("S");
  TUzel* a = m.Place("A");
  TUzel* b = m.Place("B");
  TUzel* t = m.Place("T");
  m.Way(s, a, 1);
  THrana* at = m.Way(a, t, 1);
  m.Way(s, b, 2);
  m.Way(b, t, 2);
  // Through A the walk is 2 km against 4 through B. Once the second way is 5 km long it is 6
  // against 4, and the answer has to turn.
  EXPECT_EQ(Walk(call.Find(m.map, s, t)), "S A T");

  at->Length = 5;
  // The counts of places and ways have not changed, so without this line the copy would still pass
  // as current and keep the old length.
  m.map.Journal.Add("UPRAVA HRANA|...");
  m.map.JournalPosition = 0;
  // Emptied so that no leg kept from the first search can answer the second.
  m.map.LegCache->DeleteAll();
  EXPECT_EQ(Walk(call.Find(m.map, s, t)), "S B T");
}

}  // namespace
