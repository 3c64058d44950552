// Deleting places, ways and objects with their journal lines, merging the two ways of a
// deleted place, splitting a way, and the media bookkeeping.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/progress_bar.h"
#include "regions/region.h"
#include "regions/region_files.h"
#include "routing/route_files.h"
#include "routing/route_list.h"
#include "tests/regions/journal_fixture.h"
#include "tests/regions/journal_test_support.h"

namespace {

// Cuts each journal line at its first '|', leaving only the operation and the kind of element, so
// the tests can compare the order of the lines without their fields. A line with no '|' is kept
// whole.
std::vector<std::string> JournalKinds(const TOblast& map) {
  std::vector<std::string> kinds;
  for (const AnsiString& line : map.Journal) kinds.push_back(line.substr(0, line.find('|')));
  return kinds;
}

// Writes a point list as "x/y " pairs. Shapes and profiles share this list type, so x/y is
// longitude/latitude for a shape and distance/height for a profile.
std::string Points(const TBody& points) {
  std::string text;
  for (int32_t i = 0; i < points.Count(); ++i) {
    text += FloatToStr(points.Item(i)->x) + "/" + FloatToStr(points.Item(i)->y) + " ";
  }
  return text;
}

// A message box that records what it was asked and gives one answer.
struct TAnswers {
  // Answer 0 lets a deletion go on and 1 stops it, as the tests below show.
  int Answer = 0;
  std::vector<std::string> Asked;
  TMessageBoxCall Call() {
    // The callback holds a pointer to this object, so the TAnswers must stay in place and outlive
    // every call made through it.
    return [this](const AnsiString& text, int kind, int buttons) {
      Asked.push_back(std::to_string(kind) + "/" + std::to_string(buttons) + " " + text);
      return Answer;
    };
  }
};

// A place without ways gives one line. One way adds its own deletion before the place's. Two ways
// to different places are merged, which shows as an edit of one way and a deletion of the other.
// With more ways each one is deleted, and the group is framed by ZACATEK and KONEC.
TEST(DeletePlace, TheJournalLinesFollowTheNumberOfWays) {
  struct TCase {
    int32_t Place;
    int ExtraWays;  // ways added to Delta
    std::vector<std::string> Lines;
  };
  const std::vector<TCase> cases = {
      {5, 0, {"ODSTRANENI UZEL"}},
      {4, 1, {"ODSTRANENI HRANA", "ODSTRANENI UZEL"}},
      {2, 0, {"UPRAVA HRANA", "ODSTRANENI HRANA", "ODSTRANENI UZEL"}},
      {4, 3, {"ZACATEK", "ODSTRANENI HRANA", "ODSTRANENI HRANA", "ODSTRANENI HRANA", "ODSTRANENI UZEL", "KONEC"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Lines.size());
    TScratchFolder folder;
    std::unique_ptr<TOblast> map = JournalFixture(folder);
    TJournalWriter writer(*map);
    // Delta, place 4, gets ways to places 1, 2 and 3 in turn, as many as the case asks for.
    for (int n = 0; n < c.ExtraWays; ++n) writer.CreateWay(*map->Places->FindById(4), *map->Places->FindById(n + 1), 1);
    // Drops whatever the setup journaled and puts the position back to match the empty journal, so
    // that only the lines of DeletePlace are compared.
    map->Journal.Clear();
    map->JournalPosition = -1;
    const int32_t ways = map->Ways->Count();
    ASSERT_TRUE(map->DeletePlace(map->Places->FindById(c.Place), nullptr, folder.Path(), nullptr, "", "", {}));
    EXPECT_EQ(JournalKinds(*map), c.Lines);
    EXPECT_EQ(map->Places->FindById(c.Place), nullptr);
    // Three lines mark the merge, where two ways become one and the count falls by 1. In the other
    // cases the ways lost are exactly those added: 0, 1 or 3.
    EXPECT_EQ(map->Ways->Count(), ways - (c.Lines.size() == 3 ? 1 : c.ExtraWays));
  }
}

// Beta between w1 (to or from Alpha) and w2 (to or from Delta), each way given in either
// direction: the merged way runs through Beta's position and its profile distances rise.
TEST(DeletePlace, TheTwoWaysOfThePlaceAreMergedInEveryDirection) {
  struct TCase {
    int E1, E2;  // the end of w1 and of w2 at Beta
    int32_t From, To;
    std::string Shape, Profile;
  };
  // The merged way keeps the direction of w1. A way running against it has its distances turned
  // round: in the second row w2 is 2 long and starts at Delta, so its point at 1.5 lies 2 - 1.5 =
  // 0.5 from Beta and lands at 1 + 0.5 = 1.5, and the one at 0.3 lands at 1 + 1.7 = 2.7. Beta
  // itself becomes a profile point at the length of the part before it, with its altitude of 250.
  const std::vector<TCase> cases = {
      {2, 1, 1, 4, "16.15/49.1 16.2/49.1 16.25/49.2 16.3/49.25 ", "0.2/300 1/250 1.3/400 2.5/450 "},
      {2, 2, 1, 4, "16.15/49.1 16.2/49.1 16.25/49.2 16.3/49.25 ", "0.2/300 1/250 1.5/400 2.7/450 "},
      {1, 1, 4, 1, "16.3/49.25 16.25/49.2 16.2/49.1 16.15/49.1 ", "0.5/450 1.7/400 2/250 2.8/300 "},
      {1, 2, 4, 1, "16.3/49.25 16.25/49.2 16.2/49.1 16.15/49.1 ", "0.3/450 1.5/400 2/250 2.8/300 "},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.E1) + std::to_string(c.E2));
    auto map = std::make_unique<TOblast>();
    map->SetFileName("9");
    AddTestPlace(*map, 1, "Alpha", 16.1, 49.1);
    AddTestPlace(*map, 2, "Beta", 16.2, 49.1)->Altitude = 250;
    AddTestPlace(*map, 4, "Delta", 16.35, 49.3);
    THrana* w1 = c.E1 == 2 ? AddTestWay(*map, 1, 1, 2) : AddTestWay(*map, 1, 2, 1);
    w1->Length = 1;
    w1->Shape->Add(16.15, 49.1);
    // The same spot seen from either end: 0.2 from Alpha is 0.8 from Beta on a way of length 1. It
    // therefore comes out at 0.2 in the first two rows and at 2 + 0.8 = 2.8 in the last two.
    w1->Profile->Add(c.E1 == 2 ? 0.2 : 0.8, 300);
    THrana* w2 = c.E2 == 1 ? AddTestWay(*map, 2, 2, 4) : AddTestWay(*map, 2, 4, 2);
    w2->Length = 2;
    // The shape points are entered in the order of the way's own direction, so they mark the same
    // line on the ground whichever end is at Beta.
    w2->Shape->Add(c.E2 == 1 ? 16.25 : 16.3, c.E2 == 1 ? 49.2 : 49.25);
    w2->Shape->Add(c.E2 == 1 ? 16.3 : 16.25, c.E2 == 1 ? 49.25 : 49.2);
    w2->Profile->Add(0.3, c.E2 == 1 ? 400 : 450);
    w2->Profile->Add(1.5, c.E2 == 1 ? 450 : 400);
    map->LinkReferences(nullptr, 0);
    TScratchFolder folder;
    ASSERT_TRUE(map->DeletePlace(map->Places->FindById(2), nullptr, folder.Path(), nullptr, "", "", {}));
    ASSERT_EQ(map->Ways->Count(), 1);
    // The first way survives under its own ID, and the second is the one that goes.
    THrana* merged = map->Ways->FindById(1);
    EXPECT_EQ(merged->Place1Id, c.From);
    EXPECT_EQ(merged->Place2Id, c.To);
    EXPECT_EQ(merged->Place1->ID, c.From);
    EXPECT_EQ(merged->Place2->ID, c.To);
    EXPECT_EQ(merged->Length, 3);
    EXPECT_EQ(Points(*merged->Shape), c.Shape);
    EXPECT_EQ(Points(*merged->Profile), c.Profile);
    // Delta's list must swap the deleted way for the merged one. A leftover pointer to the second
    // way would dangle, and a missing entry would cut Delta off from its way.
    EXPECT_EQ(map->Places->FindById(4)->Ways, std::vector<THrana*>{merged});
  }
}

// Both ways join places 5 and 4, in opposite directions. Merging them would leave a way with place
// 4 at both ends, so both are deleted, and the journal uses the framed form although there are
// only two ways.
TEST(DeletePlace, TwoWaysToTheSamePlaceAreDeletedNotMergedIntoALoop) {
  TScratchFolder folder;
  std::unique_ptr<TOblast> map = JournalFixture(folder);
  TJournalWriter(*map).CreateWay(*map->Places->FindById(5), *map->Places->FindById(4), 1);
  TJournalWriter(*map).CreateWay(*map->Places->FindById(4), *map->Places->FindById(5), 2);
  map->Journal.Clear();
  map->JournalPosition = -1;
  ASSERT_TRUE(map->DeletePlace(map->Places->FindById(5), nullptr, folder.Path(), nullptr, "", "", {}));
  EXPECT_EQ(JournalKinds(*map),
            (std::vector<std::string>{"ZACATEK", "ODSTRANENI HRANA", "ODSTRANENI HRANA", "ODSTRANENI UZEL", "KONEC"}));
  EXPECT_TRUE(map->Places->FindById(4)->Ways.empty());
}

// The check against the current route comes before any change: the journal stays empty and the
// counts stay at 5 and 3. The user gets a plain message (kind 2, buttons 0), and the text with
// "#", meant for saved routes, is not used.
TEST(DeleteElements, AnElementOfTheCurrentRouteIsRefused) {
  TScratchFolder folder;
  std::unique_ptr<TOblast> map = JournalFixture(folder);
  TTrasa route;
  route.Start(map->Places->FindById(1));
  route.AppendLeg(map->Ways->FindById(1), map->Places->FindById(2));
  TAnswers answers;
  EXPECT_FALSE(map->DeletePlace(map->Places->FindById(2), &route, folder.Path(), nullptr, "V trase", "#", answers.Call()));
  EXPECT_FALSE(map->DeleteWay(map->Ways->FindById(1), &route, folder.Path(), nullptr, "Cesta v trase", "#", answers.Call()));
  EXPECT_EQ(answers.Asked, (std::vector<std::string>{"2/0 V trase", "2/0 Cesta v trase"}));
  EXPECT_EQ(map->Journal.Count(), 0);
  EXPECT_EQ(map->Places->Count(), 5);
  EXPECT_EQ(map->Ways->Count(), 3);
}

TEST(DeleteElements, SavedRoutesThatUseTheElementAreNamedInTheQuestion) {
  TScratchFolder folder;
  std::unique_ptr<TOblast> map = JournalFixture(folder);
  TUkazateleNaTrasy routes;
  // "Okruh" and "Vyhl\xED" "dka" run over way 1, while "Jinudy", picked out by its first letter,
  // runs over way 2. The second literal is split because the "d" after \xED would otherwise be
  // read as another hex digit.
  for (const char* name : {"Okruh", "Vyhl\xED" "dka", "Jinudy"}) {
    auto route = std::make_unique<TTrasa>();
    route->Name = name;
    route->Start(map->Places->FindById(name[0] == 'J' ? 3 : 1));
    route->AppendLeg(map->Ways->FindById(name[0] == 'J' ? 2 : 1), map->Places->FindById(2));
    routes.Add(route.release());
  }
  ASSERT_TRUE(WriteRouteList(MapFilePath(folder.Path(), "9", ".snt"), routes));
  // The routes in memory are freed here, so the map can only learn of them from the .snt file in
  // its folder.
  routes.DeleteAll();

  TAnswers no{1, {}};
  EXPECT_FALSE(map->DeleteWay(map->Ways->FindById(1), nullptr, folder.Path(), nullptr, "", "Je v trase #", no.Call()));
  // "#" is replaced by one bulleted line for each saved route using the way. "Jinudy" runs over
  // way 2 and is not named.
  EXPECT_EQ(no.Asked, std::vector<std::string>{"0/2 Je v trase \n \x95 Okruh\n \x95 Vyhl\xED" "dka"});
  EXPECT_EQ(map->Ways->Count(), 3);
  ASSERT_NE(map->SavedRoutes, nullptr);
  // After a refusal the list that was read stays with the map, holding all three routes and not
  // just the two named. A deletion that goes through drops it, as the check further down shows.
  EXPECT_EQ(map->SavedRoutes->Count(), 3);

  TAnswers yes;
  TProgressBar bar;
  EXPECT_TRUE(map->DeletePlace(map->Places->FindById(2), nullptr, folder.Path(), &bar, "", "# jsou v trase", yes.Call()));
  EXPECT_EQ(yes.Asked.size(), 1u);  // "#" at the start is left as it is
  EXPECT_EQ(yes.Asked[0], "0/2 # jsou v trase");
  EXPECT_EQ(map->SavedRoutes, nullptr);
  EXPECT_EQ(map->Places->FindById(2), nullptr);
}

TEST(DeleteElements, AWayAndAnObjectGoWithOneLineEach) {
  TScratchFolder folder;
  std::unique_ptr<TOblast> map = JournalFixture(folder);
  // The cache takes over this route. A cached leg may run over the way being deleted, so the
  // deletion has to empty the cache.
  map->LegCache->Add(new TTrasa());
  TProgressBar bar;
  bar.SetPosition(40);
  // The text is taken while the way still exists, because the journal line must hold its state
  // before the deletion.
  const AnsiString way = map->Ways->FindById(2)->ToText();
  ASSERT_TRUE(map->DeleteWay(map->Ways->FindById(2), nullptr, folder.Path(), &bar, "", "", {}));
  EXPECT_EQ(bar.Position(), 0);
  EXPECT_EQ(map->LegCache->Count(), 0);
  EXPECT_EQ(map->Places->FindById(3)->WayCount(), 1);
  const AnsiString object = map->Objects->FindById(1)->ToText();
  ASSERT_TRUE(map->DeleteObject(map->Objects->FindById(1)));
  EXPECT_EQ(map->Journal.Count(), 2);
  EXPECT_EQ(map->Journal[0], "ODSTRANENI " + way);
  EXPECT_EQ(map->Journal[1], "ODSTRANENI " + object);
}

// Way 5 is cut 1.2 from its start at place P. It keeps its ID and its first part, and the rest
// becomes a new way from P to B.
TEST(SplitWay, TheWayEndsAtThePlaceAndANewWayTakesTheRest) {
  auto map = std::make_unique<TOblast>();
  AddTestPlace(*map, 1, "A", 16.0, 49.0);
  AddTestPlace(*map, 2, "B", 16.3, 49.0);
  TUzel* place = AddTestPlace(*map, 7, "P", 16.15, 49.0);
  THrana* way = AddTestWay(*map, 5, 1, 2);
  AddTestWay(*map, 9, 2, 1);
  // The odd 0.0004 checks rounding: 3.0004 - 1.2 is 1.8004, and the rest must have a length of
  // exactly 1.8.
  way->Length = 3.0004;
  way->TimeThere = 50;
  way->TimeBack = 60;
  for (double x : {16.05, 16.1, 16.2, 16.25}) way->Shape->Add(x, 49.0);
  for (double d : {0.5, 1.2, 2.5}) way->Profile->Add(d, d * 100);
  map->LinkReferences(nullptr, 0);

  // The two times given belong to the first part, and the rest gets what remains: 50 - 20 = 30
  // there and 60 - 35 = 25 back. Its ID is one above the highest in use, 9.
  THrana* rest = map->SplitWayAtPlace(way, place, 1.2, 20, 35);
  EXPECT_EQ(rest->ID, 10);
  EXPECT_EQ(map->Ways->Count(), 3);
  EXPECT_EQ(way->Length, 1.2);
  EXPECT_EQ(rest->Length, 1.8);
  EXPECT_EQ(way->TimeThere, 20);
  EXPECT_EQ(way->TimeBack, 35);
  EXPECT_EQ(rest->TimeThere, 30);
  EXPECT_EQ(rest->TimeBack, 25);
  EXPECT_EQ(way->Place2, place);
  EXPECT_EQ(way->Place2Id, 7);
  EXPECT_EQ(rest->Place1, place);
  EXPECT_EQ(rest->Place1Id, 7);
  EXPECT_EQ(rest->Place2Id, 2);
  EXPECT_EQ(place->Ways, (std::vector<THrana*>{way, rest}));
  // B loses way 5 from its list and gains the new way at the end, behind way 9.
  EXPECT_EQ(map->Places->FindById(2)->Ways, (std::vector<THrana*>{map->Ways->FindById(9), rest}));
  // The profile point at the split stays with the first part only.
  EXPECT_EQ(Points(*way->Profile), "0.5/50 1.2/120 ");
  // Distances of the rest count from the split, so the point at 2.5 moves to 2.5 - 1.2 = 1.3 and
  // keeps its height of 250.
  EXPECT_EQ(Points(*rest->Profile), "1.3/250 ");
  EXPECT_EQ(Points(*way->Shape), "16.05/49 16.1/49 ");
  EXPECT_EQ(Points(*rest->Shape), "16.2/49 16.25/49 ");
}

TEST(MediaBookkeeping, DetachingJournalsEachChangedPlace) {
  TScratchFolder folder;
  std::unique_ptr<TOblast> map = JournalFixture(folder);
  TData* photo = map->Media->Item(0);
  // Alpha already has this item, so there are now two places to detach it from and two journal
  // lines to expect.
  map->Places->FindById(4)->Media->Add(photo);
  const AnsiString alpha = map->Places->FindById(1)->ToText();
  map->DetachMediaFromPlaces(photo, true);
  ASSERT_EQ(map->Journal.Count(), 2);
  // An edit line holds the element's text before and after the change, joined by "@@@". That is
  // why Alpha's text was taken before the call.
  EXPECT_EQ(map->Journal[0], "UPRAVA " + alpha + "@@@" + map->Places->FindById(1)->ToText());
  EXPECT_EQ(map->Places->FindById(4)->Media->Count(), 0);
  map->Places->FindById(2)->Media->Add(photo);
  // With false the item is detached all the same, but no line is added.
  map->DetachMediaFromPlaces(photo, false);
  EXPECT_EQ(map->Journal.Count(), 2);
  EXPECT_EQ(map->Places->FindById(2)->Media->Count(), 0);
}

// The next ID is one above the highest, so gaps are not filled: with 7 in use it is 8, and an
// empty map starts at 1.
TEST(MediaBookkeeping, OffsetsBehindACutItemMoveDownAndTheNextIdFollowsTheHighest) {
  TOblast empty;
  EXPECT_EQ(empty.NextMediaId(), 1);
  TScratchFolder folder;
  std::unique_ptr<TOblast> map = JournalFixture(folder);
  // An offset beyond 32 bits shows that the shift is done in 64 bits. It drops by the 11 bytes of
  // the item cut out.
  AddTestMedia(*map, 7, "c.txt", mkPlainText, "third")->Offset = int64_t{5} << 32;
  EXPECT_EQ(map->NextMediaId(), 8);
  map->ShiftMediaOffsets(map->Media->Item(0));
  EXPECT_EQ(map->Media->Item(0)->Offset, 0);
  EXPECT_EQ(map->Media->Item(1)->Offset, 0);
  EXPECT_EQ(map->Media->Item(2)->Offset, (int64_t{5} << 32) - 11);
}

}  // namespace
