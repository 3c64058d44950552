// Adding a single way to the route: straight on from the selected stop, both ends with the
// nearer one by route first, one-way ways, the approach that comes along the way itself, and
// a way that cannot be reached.

#include <gtest/gtest.h>

#include <memory>

#include "model/place.h"
#include "model/way.h"
#include "routing/route_list.h"
#include "tests/routing/route_driver_fixture.h"

namespace {

// A -1- B -1- C -3- D, and B -1- E.
class AddWayTest : public RouteDriverTest {
 protected:
  TUzel* a = Place("A");
  TUzel* b = Place("B");
  TUzel* c = Place("C");
  TUzel* d = Place("D");
  TUzel* e = Place("E");
  THrana* ab = Way(a, b, 1);
  THrana* bc = Way(b, c, 1);
  THrana* cd = Way(c, d, 3);
  THrana* be = Way(b, e, 1);

  int Refreshes() const {
    int count = 0;
    for (const std::string& event : window.Events) count += event == "refresh" ? 1 : 0;
    return count;
  }
};

TEST_F(AddWayTest, WayFromTheSelectedStopAddsItsFarEndWithoutASearch) {
  SetStops({a, b, d});
  via.SetItemIndex(1);
  driver.AddWayToRoute(be);
  EXPECT_EQ(Names(via), "A B E D");
  EXPECT_EQ(via.ItemIndex(), 2);
  EXPECT_EQ(RouteWalk(), "A B E B C D");
  // The cached leg walks the way from B to E.
  bool cached = false;
  for (TTrasa* leg = map->LegCache->First(); leg != nullptr; leg = map->LegCache->Next()) {
    cached = cached || (leg->Places->First() == b && leg->Places->Last() == e && leg->Ways->First() == be);
  }
  EXPECT_TRUE(cached);
}

TEST_F(AddWayTest, WayElsewhereAddsBothEndsNearerFirstAndPlansOnce) {
  SetStops({a});
  driver.AddWayToRoute(cd);
  EXPECT_EQ(Names(via), "A C D");
  EXPECT_EQ(RouteWalk(), "A B C D");
  EXPECT_EQ(Refreshes(), 1);
  // From D's side the other end comes first.
  SetStops({d});
  route.reset();
  driver.AddWayToRoute(ab);
  EXPECT_EQ(Names(via), "D B A");
  EXPECT_EQ(RouteWalk(), "D C B A");
}

TEST_F(AddWayTest, OneWayWayIsEnteredAtItsFirstEndOrRefused) {
  // C -> D one-way: entered at C only. From D, C is reached the long way round.
  cd->HikingCodes->Add(OneWayHikingCode);
  TUzel* f = Place("F");
  Way(d, f, 1);
  Way(f, a, 1);
  SetStops({d});
  driver.AddWayToRoute(cd);
  EXPECT_EQ(Names(via), "D C D");
  EXPECT_EQ(RouteWalk(), "D F A B C D");
  EXPECT_TRUE(window.Messages.empty());

  // Without the way round, C cannot be reached from D: the way is refused.
  map->LegCache->DeleteAll();
  route.reset();
  TUzel* g = Place("G");
  TUzel* h = Place("H");
  THrana* oneWay = Way(g, h, 1);
  oneWay->HikingCodes->Add(OneWayHikingCode);
  Way(h, a, 1);  // H is reachable, G only through the way itself
  SetStops({a});
  driver.AddWayToRoute(oneWay);
  EXPECT_EQ(Names(via), "A");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{driver.Messages.NepovolenaCesta});
}

TEST_F(AddWayTest, ApproachAlongTheWayItselfMeetsItAtItsOtherEnd) {
  // Z is joined to A by two ways, so the search leaves the approach to Z to the user; the
  // approach to Y comes through Z along the one-way way Z -> Y.
  TUzel* z = Place("Z");
  TUzel* y = Place("Y");
  Way(a, z, 1);
  Way(a, z, 2);
  THrana* zy = Way(z, y, 1);
  zy->HikingCodes->Add(OneWayHikingCode);
  SetStops({a});
  driver.AddWayToRoute(zy);
  // The way is walked once, in its own direction, and nobody is asked.
  EXPECT_EQ(Names(via), "A Z Y");
  EXPECT_EQ(RouteWalk(), "A Z Y");
  EXPECT_TRUE(window.ChoicesAsked.empty());
}

TEST_F(AddWayTest, WayClosedToBikesIsRefusedWithTheNoEntryOption) {
  settings.TrasaZakaz = true;
  be->CycleCodes->Add(8);  // "Zákaz vjezdu kol"
  SetStops({b});
  driver.AddWayToRoute(be);
  EXPECT_EQ(Names(via), "B");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{driver.Messages.NepovolenaCesta});
}

TEST_F(AddWayTest, CachedLegsAlongTheWayGoBeforeItIsAdded) {
  // A leg from C to B along the way, as a search may have cached it.
  auto backward = std::make_unique<TTrasa>();
  backward->Start(c);
  backward->AppendLeg(bc, b);
  map->LegCache->Add(backward.release());
  SetStops({b});
  driver.AddWayToRoute(bc);
  for (TTrasa* leg = map->LegCache->First(); leg != nullptr; leg = map->LegCache->Next()) {
    EXPECT_FALSE(leg->Places->First() == c && leg->Places->Last() == b);
  }
  EXPECT_EQ(RouteWalk(), "B C");
}

}  // namespace
