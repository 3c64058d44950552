// The route search of a map: the leg cache, direct ways, the first-pass box and the pass over
// the whole map, avoided places, equal costs, the climb direction, the no-entry option and
// the progress bar.

#include <gtest/gtest.h>

#include <memory>

#include "routing/route_list.h"
#include "routing/route_way_rules.h"
#include "tests/routing/route_search_test_map.h"

namespace {

class RouteSearchTest : public testing::Test {
 protected:
  TSearchTestMap m;
  TSearchCall call;
  TTrasa* Find(TUzel* start, TUzel* target) { return call.Find(m.map, start, target); }
};

TEST_F(RouteSearchTest, CachedLegIsReturnedWhateverTheOtherArguments) {
  TUzel* s = m.Place("S");
  TUzel* a = m.Place("A");
  TUzel* t = m.Place("T");
  m.Way(s, t, 1);
  // A leg the graph does not even hold: the cache is trusted by its two ends alone.
  auto* cached = new TTrasa();
  cached->Start(s);
  cached->AppendLeg(nullptr, a);
  cached->AppendLeg(nullptr, t);
  m.map.LegCache->Add(cached);
  call.avoid.Add(a);
  call.preference = 6;
  call.wayTypes.fill(false);
  call.bar.SetPosition(10);
  call.share = 20;

  EXPECT_EQ(Find(s, t), cached);
  EXPECT_EQ(call.bar.Position(), 30);
  EXPECT_EQ(call.directWays.Count(), 0);
  EXPECT_EQ(m.map.LegCache->Count(), 1);
}

TEST_F(RouteSearchTest, FoundLegIsCachedAndFoundAgain) {
  TUzel* s = m.Place("S");
  TUzel* a = m.Place("A");
  TUzel* t = m.Place("T");
  m.Way(s, a, 1);
  m.Way(a, t, 1);

  TTrasa* leg = Find(s, t);
  EXPECT_EQ(Walk(leg), "S A T");
  EXPECT_DOUBLE_EQ(leg->Length, 2);
  EXPECT_EQ(call.directWays.Count(), 0);
  ASSERT_EQ(m.map.LegCache->Count(), 1);
  EXPECT_EQ(m.map.LegCache->First(), leg);
  EXPECT_EQ(Find(s, t), leg);
  EXPECT_EQ(m.map.LegCache->Count(), 1);
}

TEST_F(RouteSearchTest, TwoDirectWaysAreLeftToTheCaller) {
  TUzel* s = m.Place("S");
  TUzel* t = m.Place("T");
  THrana* first = m.Way(s, t, 3);
  m.Way(s, t, 2, 9);
  THrana* third = m.Way(t, s, 4);
  call.wayTypes[9] = false;
  THrana earlier;  // in the list before the call: the search appends and keeps it
  call.directWays.Add(&earlier);
  call.bar.SetPosition(5);

  EXPECT_EQ(Find(s, t), nullptr);
  ASSERT_EQ(call.directWays.Count(), 3);
  EXPECT_EQ(call.directWays.First(), &earlier);
  EXPECT_EQ(call.directWays.Next(), first);
  EXPECT_EQ(call.directWays.Next(), third);
  EXPECT_EQ(m.map.SearchGraph, nullptr);  // no search ran
  EXPECT_EQ(call.bar.Position(), 55);
  EXPECT_EQ(m.map.LegCache->Count(), 0);
}

TEST_F(RouteSearchTest, OneDirectWayIsTheLegEvenWhenLongerAndIsNotCached) {
  TUzel* s = m.Place("S");
  TUzel* a = m.Place("A");
  TUzel* t = m.Place("T");
  THrana* direct = m.Way(t, s, 10);
  m.Way(s, a, 1);
  m.Way(a, t, 1);
  call.bar.SetPosition(5);

  std::unique_ptr<TTrasa> leg(Find(s, t));
  EXPECT_EQ(Walk(leg.get()), "S T");
  EXPECT_EQ(leg->Ways->First(), direct);
  EXPECT_EQ(call.directWays.Count(), 1);
  EXPECT_EQ(m.map.LegCache->Count(), 0);
  EXPECT_EQ(call.bar.Position(), 55);
}

TEST_F(RouteSearchTest, OneWayWayEnteredAtItsEndIsNoDirectWay) {
  TUzel* s = m.Place("S");
  TUzel* a = m.Place("A");
  TUzel* t = m.Place("T");
  m.Way(t, s, 1)->HikingCodes->Add(OneWayHikingCode);
  m.Way(s, a, 1);
  m.Way(a, t, 1);

  EXPECT_EQ(Walk(Find(s, t)), "S A T");
  EXPECT_EQ(call.directWays.Count(), 0);
}

TEST_F(RouteSearchTest, NoRouteGivesNullAndCachesNothing) {
  TUzel* s = m.Place("S");
  TUzel* a = m.Place("A");
  TUzel* t = m.Place("T");
  m.Way(s, a, 1);
  m.Way(t, a, 1)->WayType = 8;
  call.wayTypes[8] = false;

  EXPECT_EQ(Find(s, t), nullptr);
  EXPECT_EQ(call.directWays.Count(), 0);
  EXPECT_EQ(m.map.LegCache->Count(), 0);
}

TEST_F(RouteSearchTest, SamePlaceTwiceHasNoLeg) {
  TUzel* s = m.Place("S");
  TUzel* a = m.Place("A");
  m.Way(s, a, 1);

  EXPECT_EQ(Find(s, s), nullptr);
  EXPECT_EQ(m.map.LegCache->Count(), 0);
}

TEST_F(RouteSearchTest, AvoidedPlacesAreNotPassedThroughButMayStartTheLeg) {
  TUzel* s = m.Place("S");
  TUzel* a = m.Place("A");
  TUzel* b = m.Place("B");
  TUzel* t = m.Place("T");
  m.Way(s, a, 1);
  m.Way(a, t, 1);
  m.Way(s, b, 2);
  m.Way(b, t, 2);

  call.avoid.Add(a);
  EXPECT_EQ(Walk(Find(s, t)), "S B T");
  m.map.LegCache->DeleteAll();
  call.avoid.Add(s);
  EXPECT_EQ(Walk(Find(s, t)), "S B T");
  m.map.LegCache->DeleteAll();
  call.avoid.Add(b);
  EXPECT_EQ(Find(s, t), nullptr);
}

// S and T are joined over A and over B at equal cost; the place first in the place list is
// expanded first and gives S its next place, and the later equal offer does not replace it.
TEST_F(RouteSearchTest, EqualCostsGoToThePlaceFirstInTheList) {
  for (bool bFirst : {false, true}) {
    TSearchTestMap map;
    TUzel* s = map.Place("S");
    TUzel* first = map.Place(bFirst ? "B" : "A");
    TUzel* second = map.Place(bFirst ? "A" : "B");
    TUzel* t = map.Place("T");
    TUzel* a = bFirst ? second : first;
    TUzel* b = bFirst ? first : second;
    // T's ways in the order A, B, and S's in the order B, A: neither decides.
    map.Way(a, t, 1);
    map.Way(b, t, 1);
    map.Way(s, b, 1);
    map.Way(s, a, 1);
    EXPECT_EQ(Walk(call.Find(map.map, s, t)), bFirst ? "S B T" : "S A T");
  }
}

TEST_F(RouteSearchTest, EqualOffersOverTwoWaysKeepTheFirstWayOfTheExpandedPlace) {
  TUzel* s = m.Place("S");
  TUzel* t = m.Place("T");
  TUzel* x = m.Place("X");
  m.Way(s, x, 1);
  THrana* first = m.Way(x, t, 1);
  THrana* second = m.Way(t, x, 1);

  TTrasa* leg = Find(s, t);
  ASSERT_EQ(Walk(leg), "S X T");
  EXPECT_EQ(leg->Ways->Last(), first);

  std::swap(t->Ways[0], t->Ways[1]);
  m.map.LegCache->DeleteAll();
  m.map.ForgetSearchGraph();
  EXPECT_EQ(Find(s, t)->Ways->Last(), second);
}

// The least-climbing mode counts the climb in the direction the leg walks: over A the climb is
// on the long way, over B on the short one.
TEST_F(RouteSearchTest, ClimbIsCountedInTheWalkingDirection) {
  TUzel* s = m.Place("S", 16.0, 49.0, 100);
  TUzel* a = m.Place("A", 16.0, 49.0, 100);
  TUzel* b = m.Place("B", 16.0, 49.0, 600);
  TUzel* t = m.Place("T", 16.0, 49.0, 600);
  m.Way(s, a, 0.1);
  m.Way(t, a, 2);
  m.Way(b, s, 1);
  m.Way(b, t, 2);

  EXPECT_EQ(Walk(Find(s, t)), "S A T");
  m.map.LegCache->DeleteAll();
  call.preference = 1;
  EXPECT_EQ(Walk(Find(s, t)), "S B T");
}

// S-M-T is always there but long; the short way over D leaves the box when D lies beyond a
// margin, and then pass 1 keeps to the longer way inside.
struct TBoxCase {
  const char* name;
  int preference;
  int strength;
  bool narrow;
  double beyondLatitude;   // D's latitude past T's
  double beyondLongitude;  // D's longitude past T's
  bool withInnerWay;       // S-M-T exists
  const char* walk;
};

class RouteSearchBoxTest : public testing::TestWithParam<TBoxCase> {};

TEST_P(RouteSearchBoxTest, KeepsToTheBoxInPassOne) {
  const TBoxCase& c = GetParam();
  TSearchTestMap m;
  TSearchCall call;
  TUzel* s = m.Place("S", 16.00, 49.00);
  TUzel* t = m.Place("T", 16.02, 49.02);
  TUzel* d = m.Place("D", 16.02 + c.beyondLongitude, 49.02 + c.beyondLatitude);
  TUzel* inner = m.Place("M", 16.01, 49.01);
  m.Way(s, d, 1);
  m.Way(d, t, 1);
  if (c.withInnerWay) {
    m.Way(s, inner, 10);
    m.Way(inner, t, 10);
  }
  call.preference = c.preference;
  call.strength = c.strength;
  call.narrowBox = c.narrow;
  EXPECT_EQ(Walk(call.Find(m.map, s, t)), c.walk);
}

INSTANTIATE_TEST_SUITE_P(
    Margins, RouteSearchBoxTest,
    testing::Values(TBoxCase{"ShortestInsideLatitude", 0, 5, false, 0.049, 0, true, "S D T"},
                    TBoxCase{"ShortestBeyondLatitude", 0, 5, false, 0.051, 0, true, "S M T"},
                    TBoxCase{"ShortestIgnoresStrength", 0, 9, false, 0.051, 0, true, "S M T"},
                    TBoxCase{"ShortestInsideLongitude", 0, 5, false, 0, 0.074, true, "S D T"},
                    TBoxCase{"ShortestBeyondLongitude", 0, 5, false, 0, 0.076, true, "S M T"},
                    TBoxCase{"NarrowInsideLatitude", 0, 5, true, 0.0099, 0, true, "S D T"},
                    TBoxCase{"NarrowBeyondLatitude", 0, 5, true, 0.0101, 0, true, "S M T"},
                    TBoxCase{"NarrowInsideLongitude", 0, 5, true, 0, 0.0149, true, "S D T"},
                    TBoxCase{"NarrowBeyondLongitude", 0, 5, true, 0, 0.0151, true, "S M T"},
                    TBoxCase{"RoadsStrength5Doubles", 3, 5, false, 0.099, 0, true, "S D T"},
                    TBoxCase{"RoadsStrength5Beyond", 3, 5, false, 0.101, 0, true, "S M T"},
                    TBoxCase{"RoadsStrength0BaseMargins", 3, 0, false, 0.051, 0, true, "S M T"},
                    TBoxCase{"RoadsStrength3Inside", 3, 3, false, 0.079, 0, true, "S D T"},
                    TBoxCase{"RoadsStrength3Beyond", 3, 3, false, 0.081, 0, true, "S M T"},
                    TBoxCase{"RoadsStrength8Inside", 3, 8, false, 0, 0.194, true, "S D T"},
                    TBoxCase{"RoadsStrength8Beyond", 3, 8, false, 0, 0.196, true, "S M T"},
                    TBoxCase{"RoadsStrength9WholeMap", 3, 9, false, 5, 5, true, "S D T"},
                    TBoxCase{"PassTwoOutsideTheBox", 0, 5, false, 5, 5, false, "S D T"}),
    [](const testing::TestParamInfo<TBoxCase>& param) { return std::string(param.param.name); });

TEST(RouteSearchBox, AnAxisInWhichBothEndsAgreeBoundsNothing) {
  for (bool sameLongitude : {true, false}) {
    TSearchTestMap m;
    TSearchCall call;
    TUzel* s = m.Place("S", 16.0, 49.0);
    TUzel* t = sameLongitude ? m.Place("T", 16.0, 49.02) : m.Place("T", 16.02, 49.0);
    TUzel* d = sameLongitude ? m.Place("D", 17.0, 49.01) : m.Place("D", 16.01, 50.0);
    TUzel* inner = m.Place("M", 16.0, 49.0);
    m.Way(s, d, 1);
    m.Way(d, t, 1);
    m.Way(s, inner, 10);
    m.Way(inner, t, 10);
    EXPECT_EQ(Walk(call.Find(m.map, s, t)), "S D T") << sameLongitude;
  }
}

struct TNoEntryCase {
  const char* name;
  int32_t cycleCode;
  bool againstStoredDirection;  // the way X-T is stored as T-X
  bool noCycleEntry;
  const char* walk;
};

class RouteSearchNoEntryTest : public testing::TestWithParam<TNoEntryCase> {};

// S-X-T is short, S-Y-T long; the way between X and T carries the cycle code.
TEST_P(RouteSearchNoEntryTest, ClosedAndOneWayCycleWays) {
  const TNoEntryCase& c = GetParam();
  TSearchTestMap m;
  TSearchCall call;
  TUzel* s = m.Place("S");
  TUzel* x = m.Place("X");
  TUzel* y = m.Place("Y");
  TUzel* t = m.Place("T");
  m.Way(s, x, 1);
  THrana* marked = c.againstStoredDirection ? m.Way(t, x, 1) : m.Way(x, t, 1);
  marked->CycleCodes->Add(3);
  marked->CycleCodes->Add(c.cycleCode);
  m.Way(s, y, 2);
  m.Way(y, t, 2);
  call.noCycleEntry = c.noCycleEntry;
  EXPECT_EQ(Walk(call.Find(m.map, s, t)), c.walk);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, RouteSearchNoEntryTest,
    testing::Values(TNoEntryCase{"ClosedIgnoredWhenOff", 8, false, false, "S X T"},
                    TNoEntryCase{"ClosedKeptOff", 8, false, true, "S Y T"},
                    TNoEntryCase{"ClosedKeptOffEitherWay", 8, true, true, "S Y T"},
                    TNoEntryCase{"OneWayAlongItsDirection", 11, false, true, "S X T"},
                    TNoEntryCase{"OneWayAgainstItsDirection", 11, true, true, "S Y T"},
                    TNoEntryCase{"OneWayIgnoredWhenOff", 11, true, false, "S X T"},
                    TNoEntryCase{"OtherCodeOpen", 5, true, true, "S X T"}),
    [](const testing::TestParamInfo<TNoEntryCase>& param) { return std::string(param.param.name); });

TEST_F(RouteSearchTest, NoEntryOptionAlsoRulesDirectWays) {
  TUzel* s = m.Place("S");
  TUzel* a = m.Place("A");
  TUzel* t = m.Place("T");
  m.Way(s, t, 1)->CycleCodes->Add(NoCycleEntryCycleCode);
  m.Way(t, s, 1)->CycleCodes->Add(CycleOneWayCycleCode);
  m.Way(s, a, 1);
  m.Way(a, t, 1);
  call.noCycleEntry = true;

  EXPECT_EQ(Walk(Find(s, t)), "S A T");
  EXPECT_EQ(call.directWays.Count(), 0);
}

// A damaged map with a negative length: the search runs to its end as when every place is
// taken in turn, rather than stopping once the start place has a cost.
TEST_F(RouteSearchTest, NegativeLengthsStillGiveTheLegOfAFullSearch) {
  TUzel* s = m.Place("S");
  TUzel* a = m.Place("A");
  TUzel* c = m.Place("C");
  TUzel* d = m.Place("D");
  TUzel* t = m.Place("T");
  m.Way(t, a, 1);
  m.Way(a, s, 1);
  m.Way(t, c, 3);
  m.Way(d, c, -10)->HikingCodes->Add(OneWayHikingCode);  // only D to C, so no circle
  m.Way(d, s, 1);

  EXPECT_EQ(Walk(Find(s, t)), "S D C T");
}

TEST_F(RouteSearchTest, NegativeCircleEndsWithoutALeg) {
  TUzel* s = m.Place("S");
  TUzel* a = m.Place("A");
  TUzel* b = m.Place("B");
  TUzel* t = m.Place("T");
  m.Way(t, a, 1);
  m.Way(a, b, -5);  // walkable both ways: the next places go round between A and B
  m.Way(s, b, 1);

  EXPECT_EQ(Find(s, t), nullptr);
}

// The start place has no way, so both passes expand every place they can reach: more places
// than the map holds, which must not carry the bar past the share.
TEST_F(RouteSearchTest, ProgressStaysWithinTheShare) {
  TUzel* s = m.Place("S", 16.0, 49.0);
  TUzel* previous = m.Place("P", 16.0, 49.0);
  TUzel* t = previous;
  for (int i = 0; i < 450; ++i) {
    TUzel* next = m.Place("P", 16.0 + i * 0.0001, 49.0);
    m.Way(previous, next, 1);
    previous = next;
  }
  std::vector<int> positions;
  call.bar.OnChange = [&](const TProgressBar& bar) { positions.push_back(bar.Position()); };
  call.bar.SetPosition(10);
  call.share = 40;

  EXPECT_EQ(Find(s, t), nullptr);
  ASSERT_GE(positions.size(), 3u);
  for (size_t i = 1; i < positions.size(); ++i) {
    EXPECT_GE(positions[i], positions[i - 1]);
    EXPECT_LE(positions[i], 50);
  }
  EXPECT_GT(positions.back(), 10);
}

TEST_F(RouteSearchTest, FoundLegCompletesTheShare) {
  TUzel* s = m.Place("S");
  TUzel* a = m.Place("A");
  TUzel* t = m.Place("T");
  m.Way(s, a, 1);
  m.Way(a, t, 1);
  call.bar.SetPosition(20);
  call.share = 30;

  ASSERT_NE(Find(s, t), nullptr);
  EXPECT_EQ(call.bar.Position(), 50);
}

}  // namespace
