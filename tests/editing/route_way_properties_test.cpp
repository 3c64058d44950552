// One change to every way of a route: code lists kept ascending, texts edited by whole words,
// the ways turned to follow the route, one journal group that one undo takes back, and gaps.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "editing/route_way_properties.h"
#include "model/place.h"
#include "model/way.h"
#include "regions/journal_lines.h"
#include "routing/route.h"
#include "tests/support/region_builder.h"

namespace {

// Applies one change to all ways of a short route and checks the ways, the route and the journal
// afterwards. Most tests build the three-place route below, fill in a TRouteWayChange, pass it to
// ChangeRouteWays and then read the ways back, often as record text, so that an unexpected change
// in another field shows too. The return value and the journal are checked together: a change that
// alters nothing must return false and add no lines.
std::vector<int32_t> Codes(const TZnaceni& codes) { return {codes.begin(), codes.end()}; }

void SetCodes(TZnaceni& codes, const std::vector<int32_t>& values) {
  codes.Clear();
  for (int32_t code : values) codes.Add(code);
}

// A - B - C: way 1 stored from A to B, way 2 stored from C to B, so the route A, B, C walks
// way 2 against its direction. Way 2 is 2 km long with a profile point at 0.3 km.
struct TRouteOverTwoWays {
  // Declared first, because the members below are initialised in order of declaration and take
  // their places and ways from it.
  TOblast map;
  TUzel* a = AddTestPlace(map, 1, "A", 16.0, 49.0);
  TUzel* b = AddTestPlace(map, 2, "B", 16.1, 49.0);
  TUzel* c = AddTestPlace(map, 3, "C", 16.2, 49.0);
  THrana* first = AddTestWay(map, 1, 1, 2);
  THrana* second = AddTestWay(map, 2, 3, 2);
  TTrasa route;
  explicit TRouteOverTwoWays(bool gapFirst = false) {
    second->Length = 2;
    second->Profile->Add(0.3, 450);
    second->Shape->Add(16.18, 49.01);
    second->Shape->Add(16.12, 49.02);
    second->TimeThere = 30;
    second->TimeBack = 40;
    // Linking connects the ways to their places by id and is done before the route is built from
    // them.
    map.LinkReferences(nullptr, 0);
    route.Start(a);
    // With gapFirst the first leg has no way; way 1 stays in the map but off the route.
    route.AppendLeg(gapFirst ? nullptr : first, b);
    route.AppendLeg(second, c);
  }
  std::vector<TUzel*> Places() const { return {route.Places->begin(), route.Places->end()}; }
  std::vector<THrana*> Ways() const { return {route.Ways->begin(), route.Ways->end()}; }
};

TEST(RouteWayProperties, CodeListsStayAscendingAndTheMainCodeIsTheFirst) {
  struct TCase {
    int Property;
    bool Add;
    std::vector<int32_t> Before, After;
    int32_t Main;
  } const cases[] = {
      {14, true, {1, 5}, {1, 3, 5}, 1},  // hiking 3 between 1 and 5
      {16, true, {1, 3, 5}, {1, 3, 5}, 1},  // 5 again: nothing
      {12, false, {1, 3}, {3}, 3},
      {14, false, {3}, {}, 0},
      {12, true, {}, {1}, 1},
      {23, true, {2}, {2, 12}, 2},  // the last hiking code
  };
  for (const TCase& c : cases) {
    TRouteOverTwoWays s;
    SetCodes(*s.first->HikingCodes, c.Before);
    // The main code mirrors the first entry of the list, or 0 when it is empty, which is the state
    // the change has to keep up.
    s.first->HikingCode = c.Before.empty() ? 0 : c.Before.front();
    // The value 7 only has to survive: a hiking property must leave the cycle code alone.
    s.first->CycleCode = 7;
    TRouteWayChange change;
    // For hiking, the property is the code plus 11: 14 stands for code 3, and 23 for code 12.
    change.Property = c.Property;
    change.Add = c.Add;
    const AnsiString before = s.first->ToText();
    ChangeRouteWays(s.map, s.route, change);
    EXPECT_EQ(Codes(*s.first->HikingCodes), c.After) << c.Property;
    EXPECT_EQ(s.first->HikingCode, c.Main) << c.Property;
    EXPECT_EQ(s.first->CycleCode, 7) << "the cycle marking is not touched";
    const bool changed = s.first->ToText() != before;
    // The record text may differ only when the list does, so adding a code already there or
    // removing one that is absent leaves the way as it was.
    EXPECT_EQ(changed, c.Before != c.After) << c.Property;
  }
}

TEST(RouteWayProperties, SkiCodesWayTypesAndTheSkiListsEmptyEntry) {
  TRouteOverTwoWays s;
  s.first->WayType = 4;
  s.second->WayType = 2;
  TRouteWayChange removeType;
  // Properties in this range are way types themselves: removing 4 sets way 1 back to 0, while way
  // 2 has type 2 and keeps it.
  removeType.Property = 4;
  removeType.Add = false;
  ChangeRouteWays(s.map, s.route, removeType);
  EXPECT_EQ(s.first->WayType, 0);
  EXPECT_EQ(s.second->WayType, 2) << "only ways of type 4 lose it";

  TRouteWayChange ski;
  ski.Property = 27;  // ski code 3
  ChangeRouteWays(s.map, s.route, ski);
  EXPECT_EQ(Codes(*s.second->SkiCodes), std::vector<int32_t>{3});
  EXPECT_EQ(s.second->SkiCode, 3);

  const int lines = s.map.Journal.Count();
  TRouteWayChange none;
  none.Property = 24;  // the ski list's "no marking": no code 0 is stored
  // For ski codes the property is the code plus 24, so 24 would mean code 0. It is turned down as
  // no change, with neither a list entry nor a journal line.
  EXPECT_FALSE(ChangeRouteWays(s.map, s.route, none));
  EXPECT_EQ(s.map.Journal.Count(), lines);
  EXPECT_EQ(Codes(*s.first->SkiCodes), std::vector<int32_t>{3});
}

TEST(RouteWayProperties, TextsLoseWholeWordsOnly) {
  struct TCase {
    const char* Text;
    const char* Word;
    bool FollowingBlank;
    const char* After;
  } const cases[] = {
      {"12 1", "1", true, "12 "},   // not the "1" of "12"
      {"1 12", "1", true, "12"},    // a marking name takes its blank along
      {"abc def", "abc", false, " def"},  // a note word leaves the blank after it
      {"ab abc", "abc", false, "ab "},
      {"abcd", "abc", false, "abcd"},  // part of a word: nothing
      {"x a b y", "a b", false, "x  y"},
      {"", "a", false, ""},
  };
  for (const TCase& c : cases) {
    AnsiString text = c.Text;
    // The text is edited in place. With FollowingBlank the blank after the word goes too, so "1
    // 12" becomes "12"; a word at the end has none, so "12 1" keeps its blank and becomes "12 ".
    RemoveWord(text, c.Word, c.FollowingBlank);
    EXPECT_EQ(text, c.After) << c.Text << " - " << c.Word;
  }
}

TEST(RouteWayProperties, WordsAreAddedAfterABlankAndRemovedFromAllThreeTexts) {
  TRouteOverTwoWays s;
  s.first->BriefNote = "";
  s.first->Name = "Lesní";
  s.second->TrailNumbers = "12 1";
  TRouteWayChange add;
  add.NoteWord = "zima";
  add.NameWord = "cesta";
  add.MarkingName = "1";
  ChangeRouteWays(s.map, s.route, add);
  EXPECT_EQ(s.first->BriefNote, "zima") << "no leading blank";
  EXPECT_EQ(s.first->Name, "Lesní cesta");
  EXPECT_EQ(s.first->TrailNumbers, "1");
  // The name is appended even though the text already holds it; words, unlike codes, are not
  // checked for repeats.
  EXPECT_EQ(s.second->TrailNumbers, "12 1 1");

  TRouteWayChange remove;
  remove.Add = false;
  remove.MarkingName = "1";
  remove.NoteWord = "zima";
  ChangeRouteWays(s.map, s.route, remove);
  EXPECT_EQ(s.first->TrailNumbers, "");
  // One removal takes one occurrence: from "12 1 1" the first whole "1" goes with its blank,
  // leaving "12 1".
  EXPECT_EQ(s.second->TrailNumbers, "12 1");
  EXPECT_EQ(s.first->BriefNote, "");
}

TEST(RouteWayProperties, OneGroupThatOneUndoRevertsAndNothingForNoChange) {
  TRouteOverTwoWays s;
  // Both records are taken before the change, as the journal lines and the undo are compared with
  // them.
  const AnsiString first = s.first->ToText();
  const AnsiString second = s.second->ToText();
  TRouteWayChange change;
  change.Property = 13;
  ASSERT_TRUE(ChangeRouteWays(s.map, s.route, change));
  // A start line, one line for each of the two ways, and an end line.
  ASSERT_EQ(s.map.Journal.Count(), 4);
  EXPECT_EQ(s.map.Journal[0], JournalGroupStart);
  EXPECT_EQ(s.map.Journal[1], "UPRAVA " + first + "@@@" + s.first->ToText());
  EXPECT_EQ(s.map.Journal[2], "UPRAVA " + second + "@@@" + s.second->ToText());
  EXPECT_EQ(s.map.Journal[3], JournalGroupEnd);
  int32_t kind = 0;
  s.map.Undo(nullptr, kind);
  EXPECT_EQ(kind, 11);
  // At -1 no entry is left to undo, so a single undo took back the whole group.
  EXPECT_EQ(s.map.JournalPosition, -1);
  // The ways are looked up again by id rather than read through s.first and s.second, which need
  // not point at the current objects after an undo.
  THrana* undoneFirst = s.map.Ways->FindById(1);
  THrana* undoneSecond = s.map.Ways->FindById(2);
  ASSERT_NE(undoneFirst, nullptr);
  ASSERT_NE(undoneSecond, nullptr);
  EXPECT_EQ(undoneFirst->ToText(), first);
  EXPECT_EQ(undoneSecond->ToText(), second);

  // Adding what every way already has journals nothing and keeps the redo tail.
  TRouteOverTwoWays t;
  // Property 13 is hiking code 2, which both ways now have already.
  t.first->HikingCodes->Add(2);
  t.first->HikingCode = 2;
  t.second->HikingCodes->Add(2);
  t.second->HikingCode = 2;
  t.map.AddJournalEntry("UPRAVA x@@@y");
  // Moving the position before the only line makes that line a redo tail, which a new journal
  // entry would cut off.
  t.map.JournalPosition = -1;
  EXPECT_FALSE(ChangeRouteWays(t.map, t.route, change));
  EXPECT_EQ(t.map.Journal.Count(), 1);
  EXPECT_EQ(t.map.JournalPosition, -1);
}

TEST(RouteWayProperties, TurningFollowsTheRouteAndMirrorsTheProfile) {
  TRouteOverTwoWays s;
  const AnsiString first = s.first->ToText();
  TRouteWayChange change;
  change.FollowRoute = true;
  ASSERT_TRUE(ChangeRouteWays(s.map, s.route, change));
  EXPECT_EQ(s.first->ToText(), first) << "already walked from its end place 1";
  // Way 2 was stored from C to B but the route goes from B to C, so its ends are swapped, in the
  // pointers and in the ids.
  EXPECT_EQ(s.second->Place1, s.b);
  EXPECT_EQ(s.second->Place2, s.c);
  EXPECT_EQ(s.second->Place1Id, 2);
  EXPECT_EQ(s.second->Place2Id, 3);
  // The two walking times change places with the direction.
  EXPECT_EQ(s.second->TimeThere, 40);
  EXPECT_EQ(s.second->TimeBack, 30);
  ASSERT_EQ(s.second->Profile->Count(), 1);
  // Distances are now counted from the other end: 2 km - 0.3 km is 1.7 km, and the height stays
  // with its point.
  EXPECT_NEAR(s.second->Profile->Item(0)->x, 1.7, 1e-12);
  EXPECT_EQ(s.second->Profile->Item(0)->y, 450);
  ASSERT_EQ(s.second->Shape->Count(), 2);
  // The shape points keep their coordinates and only their order is reversed.
  EXPECT_EQ(s.second->Shape->Item(0)->x, 16.12);
  EXPECT_EQ(s.second->Shape->Item(1)->x, 16.18);
  // One way turned, no property chosen: one line in the group.
  EXPECT_EQ(s.map.Journal.Count(), 3);
  // The route still runs over the same places and ways; turning a way changes how it is stored,
  // not the path.
  EXPECT_EQ(s.Places(), (std::vector<TUzel*>{s.a, s.b, s.c}));
  EXPECT_EQ(s.Ways(), (std::vector<THrana*>{s.first, s.second}));
  EXPECT_NEAR(s.route.Length, 1.0 + 2.0, 1e-9);
}

TEST(RouteWayProperties, AGapStaysAGapWhenTheWaysAreTurned) {
  TRouteOverTwoWays s(true);
  TRouteWayChange change;
  change.FollowRoute = true;
  change.NoteWord = "x";
  ASSERT_TRUE(ChangeRouteWays(s.map, s.route, change));
  EXPECT_EQ(s.Places(), (std::vector<TUzel*>{s.a, s.b, s.c})) << "the walk starts at the route's first place";
  // The gap is still a null entry, so places and ways stay in step.
  EXPECT_EQ(s.Ways(), (std::vector<THrana*>{nullptr, s.second}));
  EXPECT_EQ(s.second->Place1, s.b);
  EXPECT_EQ(s.second->BriefNote, "x");
  EXPECT_EQ(s.first->BriefNote, "") << "a way off the route is not touched";
}

TEST(RouteWayProperties, AWayWalkedThereAndBackChangesOnce) {
  TRouteOverTwoWays s;
  // The route is now A, B, C, B, A and passes each way twice, in opposite directions.
  s.route.AppendLeg(s.second, s.b);
  s.route.AppendLeg(s.first, s.a);
  TRouteWayChange change;
  change.FollowRoute = true;
  change.NameWord = "okruh";
  ASSERT_TRUE(ChangeRouteWays(s.map, s.route, change));
  // A second pass would have given "okruh okruh".
  EXPECT_EQ(s.first->Name, "okruh");
  EXPECT_EQ(s.second->Name, "okruh");
  // The leg from B to C comes first and turns the way; the leg back from C to B must not turn it
  // again.
  EXPECT_EQ(s.second->Place1, s.b) << "its first leg decides the direction";
  EXPECT_EQ(s.Places(), (std::vector<TUzel*>{s.a, s.b, s.c, s.b, s.a}));
}

}  // namespace
