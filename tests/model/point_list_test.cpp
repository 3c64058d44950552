/*
 * Checks a list of points that is walked with one built-in cursor and stores its points in blocks,
 * so that growing doesn't move them. Small tests fix the cursor and delete rules first; two
 * parameterized fixtures then repeat growth, packing, moving and reuse for several reserved sizes
 * and for four starting forms. Object addresses are compared as well as values, because deleting
 * in the middle shifts values between objects that stay where they are. Further tests cover
 * reading single values, which are paired into points through a marker, and the
 * backslash-separated text form.
 */
#include "model/point_list.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "model/named_entity.h"
#include "platform/text/numbers.h"

namespace {

class TTestEntity : public TRozsireneInfo {};

TEST(NamedEntity, NewEntityHasNoIdNameOrNote) {
  TTestEntity e;
  EXPECT_EQ(e.ID, -1);
  EXPECT_TRUE(e.Name.empty());
  EXPECT_TRUE(e.Note.empty());
  EXPECT_TRUE(e.MediaIds.empty());
}

TEST(NamedEntity, DerivedElementIsFreedThroughBasePointer) {
  // Static because a member function of a local class can't use the enclosing function's automatic
  // variables.
  static bool destroyed = false;
  struct TWatched : TZakladniInfo {
    ~TWatched() override { destroyed = true; }
  };
  TZakladniInfo* e = new TWatched;
  // Only a virtual destructor in the base makes this delete run the derived one.
  delete e;
  EXPECT_TRUE(destroyed);
}

// The middle point's flag differs from its neighbours', so a delete that shifts coordinates but
// forgets the flag shows up.
TBody ThreePoints() {
  TBody list;
  list.Add(1, 10, 0);
  list.Add(2, 20, 1);
  list.Add(3, 30, 0);
  return list;
}

TEST(PointListCursor, EmptyListGivesNullEverywhere) {
  TBody list;
  EXPECT_EQ(list.First(), nullptr);
  EXPECT_EQ(list.Next(), nullptr);
  EXPECT_EQ(list.Prev(), nullptr);
  EXPECT_EQ(list.Last(), nullptr);
  EXPECT_EQ(list.Current(), nullptr);
  EXPECT_EQ(list.Count(), 0);
}

// Once the walk has run off the end, Next keeps giving null instead of wrapping round; only a
// fresh First or Last puts the cursor back on a point.
TEST(PointListCursor, NextPastTheEndClearsTheCursorAndFirstStartsOver) {
  TBody list = ThreePoints();
  EXPECT_DOUBLE_EQ(list.First()->x, 1);
  EXPECT_DOUBLE_EQ(list.Next()->x, 2);
  EXPECT_DOUBLE_EQ(list.Next()->x, 3);
  EXPECT_EQ(list.Next(), nullptr);
  EXPECT_EQ(list.Current(), nullptr);
  EXPECT_EQ(list.Next(), nullptr);
  EXPECT_DOUBLE_EQ(list.First()->x, 1);
}

TEST(PointListCursor, PrevOnTheFirstPointClearsTheCursor) {
  TBody list = ThreePoints();
  EXPECT_DOUBLE_EQ(list.Last()->x, 3);
  EXPECT_DOUBLE_EQ(list.Prev()->x, 2);
  EXPECT_DOUBLE_EQ(list.Prev()->x, 1);
  EXPECT_EQ(list.Prev(), nullptr);
  EXPECT_EQ(list.Current(), nullptr);
  // A cleared cursor doesn't remember which end it left by, so Next doesn't return to the first
  // point.
  EXPECT_EQ(list.Next(), nullptr);
}

TEST(PointListCursor, LastOnEmptyListKeepsTheCursor) {
  TBody list;
  list.Add(1, 1);
  list.First();
  list.DeleteLast();  // clears the cursor standing on the removed point
  EXPECT_EQ(list.Current(), nullptr);
  EXPECT_EQ(list.Last(), nullptr);
}

// A list can be extended during a walk without losing the place.
TEST(PointListCursor, AddDoesNotMoveTheCursor) {
  TBody list = ThreePoints();
  list.First();
  list.Add(4, 40);
  EXPECT_DOUBLE_EQ(list.Current()->x, 1);
  EXPECT_EQ(list.Count(), 4);
}

// DeleteLast clears the cursor only if it stands on the removed point, and does nothing on an
// empty list.
TEST(PointListDelete, DeleteLastKeepsACursorOnAnotherPoint) {
  TBody list = ThreePoints();
  list.First();
  list.DeleteLast();
  EXPECT_EQ(list.Count(), 2);
  EXPECT_DOUBLE_EQ(list.Current()->x, 1);
  TBody empty;
  empty.DeleteLast();
  EXPECT_EQ(empty.Count(), 0);
}

TEST(PointListDelete, DeleteAllEmptiesAndClearsTheCursor) {
  TBody list = ThreePoints();
  list.First();
  list.DeleteAll();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Next(), nullptr);
}

// The values after the cursor move one object forward and the last object goes. A pointer kept to
// a later point therefore shows its successor's values: second held 2, 20, 1 and now reads 3, 30,
// 0.
TEST(PointListDelete, DeleteCurrentShiftsLaterValuesForward) {
  TBody list = ThreePoints();
  TBod* first = list.First();
  TBod* second = list.Next();
  list.DeleteCurrent();
  ASSERT_EQ(list.Count(), 2);
  // The cursor is cleared, not moved to the next point, so a loop that deletes has to find its
  // place again.
  EXPECT_EQ(list.Current(), nullptr);
  EXPECT_EQ(list.First(), first);
  EXPECT_DOUBLE_EQ(first->x, 1);
  // The second object stays and now carries the third point's values, flag included.
  EXPECT_EQ(list.Next(), second);
  EXPECT_DOUBLE_EQ(second->x, 3);
  EXPECT_DOUBLE_EQ(second->y, 30);
  EXPECT_EQ(second->flag, 0);
}

TEST(PointListDelete, DeleteCurrentOnTheOnlyPointEmptiesTheList) {
  TBody list;
  list.Add(1, 1);
  list.First();
  list.DeleteCurrent();
  EXPECT_EQ(list.Count(), 0);
}

// ThreePoints only adds, so the list arrives with no cursor set.
TEST(PointListDelete, DeleteCurrentWithoutCursorDoesNothing) {
  TBody list = ThreePoints();
  list.DeleteCurrent();
  EXPECT_EQ(list.Count(), 3);
}

// Lists of every length up to several blocks, with and without a first block reserved.
class PointListBlocks : public testing::TestWithParam<int32_t> {};

TEST_P(PointListBlocks, PointObjectsStayWhereTheyAreWhileTheListGrowsAndShrinks) {
  TBody list;
  // A reserve of 0 is allowed and leaves the first block to Add.
  list.Reserve(GetParam());
  std::vector<TBod*> points;
  for (int32_t i = 0; i < 100; ++i) points.push_back(list.Add(i, -i, i % 2));
  ASSERT_EQ(list.Count(), 100);
  int32_t walked = 0;
  for (TBod* p = list.First(); p != nullptr; p = list.Next(), ++walked) {
    EXPECT_EQ(p, points[static_cast<size_t>(walked)]);
    EXPECT_EQ(list.Item(walked), p);
    EXPECT_DOUBLE_EQ(p->x, walked);
    EXPECT_DOUBLE_EQ(p->y, -walked);
    EXPECT_EQ(p->flag, walked % 2);
  }
  EXPECT_EQ(walked, 100);
  // Item counts from 0, so index 100 is one past the end and gives null instead of failing.
  EXPECT_EQ(list.Item(100), nullptr);
  // Down to one point and up again: the points kept stay put, the new ones take their values.
  while (list.Count() > 1) list.DeleteLast();
  EXPECT_EQ(list.Item(0), points[0]);
  // Adds 49 points to the one left; the last has i = 49 and so x = 98, at index 49.
  for (int32_t i = 1; i < 50; ++i) list.Add(i * 2, 0);
  ASSERT_EQ(list.Count(), 50);
  EXPECT_EQ(list.Item(0), points[0]);
  EXPECT_DOUBLE_EQ(list.Item(49)->x, 98);
  EXPECT_DOUBLE_EQ(list.Last()->x, 98);
  EXPECT_DOUBLE_EQ(list.Prev()->x, 96);
}

// Deletes the value 1 at index 1. Item(2) is still the same object but now reads 3, and from index
// 1 on the value is the index plus one.
TEST_P(PointListBlocks, DeleteCurrentAcrossBlocksShiftsTheValuesOnly) {
  TBody list;
  list.Reserve(GetParam());
  for (int32_t i = 0; i < 40; ++i) list.Add(i, 0);
  TBod* third = list.Item(2);
  list.First();
  list.Next();
  list.DeleteCurrent();
  ASSERT_EQ(list.Count(), 39);
  EXPECT_EQ(list.Item(2), third);
  for (int32_t i = 0; i < 39; ++i) EXPECT_DOUBLE_EQ(list.Item(i)->x, i < 1 ? i : i + 1);
}

TEST_P(PointListBlocks, ShrinkToFitKeepsTheValuesAndTheirOrder) {
  TBody list;
  list.Reserve(GetParam());
  for (int32_t i = 0; i < 23; ++i) list.Add(i, i * 10, 1);
  // Shrinking may move points, so pointers taken before it must not be used after it; that is why
  // last is fetched only below.
  list.ShrinkToFit();
  ASSERT_EQ(list.Count(), 23);
  for (int32_t i = 0; i < 23; ++i) {
    EXPECT_DOUBLE_EQ(list.Item(i)->x, i);
    EXPECT_DOUBLE_EQ(list.Item(i)->y, i * 10);
  }
  // Growing again after the shrink.
  TBod* last = list.Item(22);
  list.Add(23, 230);
  EXPECT_EQ(list.Item(22), last);
  EXPECT_DOUBLE_EQ(list.Item(23)->y, 230);
  // The first eight characters are the points 0, 0 and 1, 10. The flag of 1 given to them doesn't
  // appear in the text.
  EXPECT_EQ(list.ToText().substr(0, 8), "0\\0\\1\\10");
}

// A reader's reused list: emptied with its blocks kept, refilled, and packed into another list.
TEST_P(PointListBlocks, AReusedListPacksEachFillingIntoOneBlock) {
  TBody reused;
  reused.Reserve(GetParam());
  // The sizes go down, to nothing and then above all earlier ones, so both kept blocks and new
  // ones are used.
  for (int32_t filling : {30, 0, 5, 70}) {
    reused.ClearKeepingBlocks();
    EXPECT_EQ(reused.First(), nullptr);
    // x starts at the filling's size, so the filling of 5 holds 5 to 9 and a value left over from
    // the filling of 30 would stand out.
    for (int32_t i = 0; i < filling; ++i) reused.Add(filling + i, -i, i % 3);
    TBody packed;
    // Gives the target a point of its own, which the packing must replace, not extend.
    packed.Add(99, 99);
    packed.AssignPacked(reused);
    ASSERT_EQ(packed.Count(), filling);
    for (int32_t i = 0; i < filling; ++i) {
      EXPECT_DOUBLE_EQ(packed.Item(i)->x, filling + i);
      EXPECT_DOUBLE_EQ(packed.Item(i)->y, -i);
      EXPECT_EQ(packed.Item(i)->flag, i % 3);
    }
    // Packed into one block: nothing moves when the packing is shrunk to fit.
    TBod* first = packed.Item(0);
    packed.ShrinkToFit();
    EXPECT_EQ(packed.Item(0), first);
    EXPECT_EQ(packed.ToText(), reused.ToText());
  }
}

// 0 reserves nothing, 1, 3 and 7 make the first block overflow early, and 64 holds the shorter
// lists whole but not the 70 or 100 points.
INSTANTIATE_TEST_SUITE_P(FirstBlock, PointListBlocks, testing::Values(0, 1, 3, 7, 64));

// The points change owner without being copied, so pointers to them stay good through the new
// list.
TEST(PointListBlocks, AMovedListTakesThePointsAndLeavesAnEmptyOne) {
  TBody list = ThreePoints();
  TBod* first = list.Item(0);
  TBody moved(std::move(list));
  EXPECT_EQ(moved.Item(0), first);
  EXPECT_EQ(moved.Count(), 3);
  EXPECT_EQ(list.Count(), 0);  // NOLINT(bugprone-use-after-move): a moved list is empty
  EXPECT_EQ(list.First(), nullptr);
  list.Add(5, 50);
  EXPECT_DOUBLE_EQ(list.Item(0)->x, 5);
  TBody empty;
  empty.ShrinkToFit();
  EXPECT_EQ(empty.Count(), 0);
  EXPECT_EQ(empty.Add(1, 2)->y, 2);
}

TEST(PointListClone, CopiesValuesIntoNewObjectsAndClearsTheSourceCursor) {
  TBody list = ThreePoints();
  list.Last();
  std::unique_ptr<TBody> copy = list.Clone();
  // Clone uses up the source's cursor, so a walk under way on the source can't continue after it.
  EXPECT_EQ(list.Current(), nullptr);
  ASSERT_EQ(copy->Count(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NE(copy->Item(i), list.Item(i));
    EXPECT_DOUBLE_EQ(copy->Item(i)->x, list.Item(i)->x);
    EXPECT_DOUBLE_EQ(copy->Item(i)->y, list.Item(i)->y);
    EXPECT_EQ(copy->Item(i)->flag, list.Item(i)->flag);
  }
  copy->Item(0)->x = 99;
  EXPECT_DOUBLE_EQ(list.Item(0)->x, 1);
}

TEST(PointListRead, SeparateValuesArePairedThroughTheMark) {
  TBody list;
  ReadPointValue(list, "16.1");
  ReadPointValue(list, "");  // ignored
  ReadPointValue(list, "49,2");
  ReadPointValue(list, "16.3");
  ASSERT_EQ(list.Count(), 2);
  EXPECT_DOUBLE_EQ(list.Item(0)->x, 16.1);
  EXPECT_DOUBLE_EQ(list.Item(0)->y, 49.2);
  EXPECT_DOUBLE_EQ(list.Item(1)->x, 16.3);
  EXPECT_EQ(list.Item(1)->y, NotYetReadMark);
  EXPECT_EQ(list.Item(1)->flag, 0);
}

// The mark is a float widened to double without loss, so it can be compared exactly.
TEST(PointListRead, TheMarkIsTheSmallestNormalFloat) {
  EXPECT_EQ(NotYetReadMark, static_cast<double>(std::numeric_limits<float>::min()));
}

// A decimal comma needs a digit before it and can be switched off by the last argument. A failed
// conversion throws before anything is added, so the list stays empty.
TEST(PointListRead, CommaRuleAndConversionErrors) {
  TBody list;
  EXPECT_THROW(ReadPointValue(list, ",5"), EConvertError);
  EXPECT_THROW(ReadPointValue(list, "16,5", false), EConvertError);
  EXPECT_THROW(ReadPointValue(list, "abc"), EConvertError);
  EXPECT_EQ(list.Count(), 0);
}

TEST(PointListText, RoundTripsThroughBackslashes) {
  TBody list;
  list.Add(16.5, 49.25);
  list.Add(-0.1, 350);
  // Values alternate x and y with one backslash between them and none at the end.
  EXPECT_EQ(list.ToText(), "16.5\\49.25\\-0.1\\350");
  TBody back;
  back.FromText(list.ToText());
  ASSERT_EQ(back.Count(), 2);
  EXPECT_DOUBLE_EQ(back.Item(1)->x, -0.1);
  EXPECT_DOUBLE_EQ(back.Item(1)->y, 350);
  EXPECT_EQ(TBody().ToText(), "");
}

// Three values make one pair; 16.6 has no partner and is dropped without an error. An empty text
// empties the list.
TEST(PointListText, FromTextDropsAnUnpairedValueAndReplacesOldPoints) {
  TBody list = ThreePoints();
  list.FromText("16.5\\49.2\\16.6");
  ASSERT_EQ(list.Count(), 1);
  EXPECT_DOUBLE_EQ(list.Item(0)->x, 16.5);
  EXPECT_DOUBLE_EQ(list.Item(0)->y, 49.2);
  list.FromText("");
  EXPECT_EQ(list.Count(), 0);
}

// Points are added as their pairs are read: 1 and 2 are stored before x throws. A caller that
// catches the error is left with a partly filled list.
TEST(PointListText, FromTextKeepsPointsBeforeABadValue) {
  TBody list;
  EXPECT_THROW(list.FromText("1\\2\\x\\4"), EConvertError);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_DOUBLE_EQ(list.Item(0)->y, 2);
  // No decimal-comma rule in this form.
  EXPECT_THROW(list.FromText("1,5\\2"), EConvertError);
}

// 8 + 8 + 1 bytes; ordinary alignment would round this up to 24.
static_assert(sizeof(TBod) == 17, "a point is two doubles and a byte, unpadded");
// Holds for 64-bit pointers: 8 bytes for the block leave 8 for the count and cursor together.
static_assert(sizeof(TBody) == 16, "a list object is its block, count and cursor");

// The forms a list takes: never filled, read whole and packed, grown by Add past several
// blocks, and emptied for reuse with its blocks kept.
enum class TListForm { Empty, Packed, Grown, Cleared };

// The list and the values expected in it; a test that changes one has to change the other before
// comparing.
struct TFormedList {
  TBody list;
  std::vector<double> xs;  // the values it holds
};

// Empties both parts first, so one object can be made again in a loop, even after its list was
// moved from.
void MakeList(TListForm form, TFormedList& out) {
  out.xs.clear();
  out.list.DeleteAll();
  switch (form) {
    case TListForm::Empty: return;
    case TListForm::Packed: {
      // The source dies at the end of this case, so the packed list must own copies of the values.
      TBody source;
      for (int i = 0; i < 5; ++i) source.Add(i, -i, i % 2);
      out.list.AssignPacked(source);
      out.xs = {0, 1, 2, 3, 4};
      return;
    }
    case TListForm::Grown:
      for (int i = 0; i < 37; ++i) {
        out.list.Add(i, -i, i % 2);
        out.xs.push_back(i);
      }
      return;
    // Looks like Empty from outside, with no points and no expected values, but still owns blocks
    // that the next Add can fill.
    case TListForm::Cleared:
      for (int i = 0; i < 20; ++i) out.list.Add(i, -i);
      out.list.ClearKeepingBlocks();
      return;
  }
}

// Reads by index and not with First and Next, so it leaves the cursor alone; the move test checks
// the cursor after calling it.
std::vector<double> Xs(const TBody& list) {
  std::vector<double> xs;
  for (int32_t i = 0; i < list.Count(); ++i) xs.push_back(list.Item(i)->x);
  return xs;
}

constexpr TListForm kListForms[] = {TListForm::Empty, TListForm::Packed, TListForm::Grown, TListForm::Cleared};

// The names become part of the test names, so they have to be distinct and contain only letters,
// digits or underscores.
const char* FormName(TListForm form) {
  switch (form) {
    case TListForm::Empty: return "empty";
    case TListForm::Packed: return "packed";
    case TListForm::Grown: return "grown";
    case TListForm::Cleared: return "cleared";
  }
  return "";
}

class PointListForm : public testing::TestWithParam<TListForm> {
 protected:
  // The list is built in place for every test, so changes made by one test don't reach another.
  void SetUp() override { MakeList(GetParam(), formed); }
  TFormedList formed;
};

TEST_P(PointListForm, GrowsWithoutMovingItsPointsAndShrinksBackToNothing) {
  TBody& list = formed.list;
  EXPECT_EQ(Xs(list), formed.xs);
  EXPECT_EQ(list.Item(list.Count()), nullptr);
  EXPECT_EQ(list.Item(-1), nullptr);
  std::vector<TBod*> before;
  for (int32_t i = 0; i < list.Count(); ++i) before.push_back(list.Item(i));
  // Past the end of whatever block the list has, across several later ones.
  for (int i = 0; i < 60; ++i) {
    // Starts at 100, above the values the forms hold, so an old value can't pass for a new one.
    const double x = 100 + i;
    EXPECT_EQ(list.Add(x, x, 1)->x, x);
    formed.xs.push_back(x);
  }
  EXPECT_EQ(Xs(list), formed.xs);
  // Pointers taken before the 60 additions must still be the list's own points.
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(list.Item(static_cast<int32_t>(i)), before[i]);
  EXPECT_EQ(list.Item(list.Count() - 1)->flag, 1);
  // Down to nothing from the end and up again.
  while (list.Count() > 0) list.DeleteLast();
  EXPECT_EQ(list.First(), nullptr);
  // Deleting from the list just emptied must change nothing and leave it fit for the next Add.
  list.DeleteLast();
  list.Add(7, 70);
  EXPECT_EQ(Xs(list), std::vector<double>{7});
}

// Six packed points lose 5 from the end; the cursor then steps from 4 back to 3 and deletes it,
// which shifts 4 forward. Growth must continue from these four without moving the first.
TEST(PointListForms, APackedListShrunkThenGrownKeepsItsFirstPoints) {
  TBody source;
  for (int i = 0; i < 6; ++i) source.Add(i, 0);
  TBody list;
  list.AssignPacked(source);
  TBod* first = list.Item(0);
  list.DeleteLast();
  list.Last();
  list.Prev();
  list.DeleteCurrent();  // the values 0 1 2 4
  for (int i = 5; i < 30; ++i) list.Add(i, 0);
  EXPECT_EQ(list.Item(0), first);
  std::vector<double> expected = {0, 1, 2, 4};
  for (int i = 5; i < 30; ++i) expected.push_back(i);
  EXPECT_EQ(Xs(list), expected);
  // A packed list emptied one point at a time starts afresh.
  TBody one;
  one.AssignPacked(source);
  while (one.Count() > 0) {
    one.First();
    one.DeleteCurrent();
  }
  EXPECT_EQ(one.Add(3, 4)->y, 4);
  EXPECT_EQ(one.Count(), 1);
}

// Deleting the point that makes a list one past a block edge drops the later block; the
// points before stay, and adding again gives the next point a new block.
TEST(PointListForms, DeletingAcrossABlockEdge) {
  struct TEdgeCase {
    const char* what;
    int32_t count;      // points before the delete
    int32_t deleteAt;   // -1: DeleteLast
  };
  // The first block holds indexes 0 to 7, the second 8 to 15, and index 16 opens the third. Counts
  // of 9 and 17 therefore leave one point alone in the last block.
  const TEdgeCase cases[] = {
      {"the only point of the second block, last", 9, -1},
      {"the only point of the second block, at the cursor", 9, 8},
      {"the last of the first block with one after it", 9, 7},
      {"the first point, 17 points over three blocks", 17, 0},
      {"the first of the third block", 17, 16},
  };
  for (const TEdgeCase& c : cases) {
    SCOPED_TRACE(c.what);
    TBody list;
    std::vector<double> xs;
    for (int i = 0; i < c.count; ++i) {
      list.Add(i, 0);
      xs.push_back(i);
    }
    std::vector<TBod*> before;
    for (int32_t i = 0; i < c.count; ++i) before.push_back(list.Item(i));
    if (c.deleteAt < 0) {
      list.DeleteLast();
      xs.pop_back();
    } else {
      // DeleteCurrent acts only at the cursor, so the cursor is first walked to the wanted point.
      list.First();
      while (list.Item(c.deleteAt) != list.Current()) list.Next();
      list.DeleteCurrent();
      xs.erase(xs.begin() + c.deleteAt);
    }
    EXPECT_EQ(Xs(list), xs);
    // Even when the first point is deleted, Item(0) is the same object as before; only its value
    // has changed.
    for (int32_t i = 0; i < list.Count(); ++i) EXPECT_EQ(list.Item(i), before[static_cast<size_t>(i)]);
    // Eight or sixteen points are left, so the first of these additions crosses the block edge
    // again.
    for (int i = 0; i < 3; ++i) {
      list.Add(50 + i, 0);
      xs.push_back(50 + i);
    }
    EXPECT_EQ(Xs(list), xs);
  }
}

// Together with the parameter this tries all 16 pairs of source and target forms.
TEST_P(PointListForm, MovesIntoEveryForm) {
  TFormedList& source = formed;
  for (TListForm to : kListForms) {
    SCOPED_TRACE(std::string("into ") + FormName(to));
    // The round before left the source with a single point, so its form has to be made again.
    MakeList(GetParam(), source);
    TFormedList target;
    MakeList(to, target);
    TBod* first = source.list.Item(0);
    // Puts the cursor on the last point to show that a move carries the cursor along with the
    // points.
    source.list.Last();
    target.list = std::move(source.list);
    EXPECT_EQ(Xs(target.list), source.xs);
    EXPECT_EQ(target.list.Item(0), first);
    EXPECT_EQ(target.list.Current(), source.xs.empty() ? nullptr : target.list.Item(target.list.Count() - 1));
    // The moved-from list is empty and works as a new one.
    EXPECT_EQ(source.list.Count(), 0);  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(source.list.Current(), nullptr);
    source.list.Add(1, 2);
    EXPECT_EQ(Xs(source.list), std::vector<double>{1});
    TBody constructed(std::move(target.list));
    EXPECT_EQ(Xs(constructed), source.xs);
    EXPECT_EQ(constructed.Item(0), first);
    target.list.Add(3, 4);  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(Xs(target.list), std::vector<double>{3});
  }
}

TEST_P(PointListForm, PacksClonesAndRefillsItsKeptBlocks) {
  TBody& list = formed.list;
  std::unique_ptr<TBody> clone = list.Clone();
  EXPECT_EQ(Xs(*clone), formed.xs);
  // Two empty lists both give null for Item(0), so different addresses can be asked for only when
  // there are points.
  EXPECT_TRUE(clone->Count() == 0 || clone->Item(0) != list.Item(0));
  TBody packed;
  packed.AssignPacked(list);
  EXPECT_EQ(Xs(packed), formed.xs);
  // Packing a list into itself keeps its points.
  list.AssignPacked(list);
  EXPECT_EQ(Xs(list), formed.xs);
  // Emptied with its blocks kept: the refill lands on the same point objects.
  for (int i = 0; i < 40; ++i) list.Add(i, i);
  std::vector<TBod*> before;
  for (int32_t i = 0; i < list.Count(); ++i) before.push_back(list.Item(i));
  list.First();
  list.ClearKeepingBlocks();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Current(), nullptr);
  // Refills exactly as many points as before, so each Add must return the old object at the same
  // index.
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(list.Add(-1, -1), before[i]);
  list.ShrinkToFit();
  EXPECT_EQ(list.Count(), static_cast<int32_t>(before.size()));
  EXPECT_EQ(list.Item(0)->x, -1);
  // A packed list keeps its one block the same way.
  TBod* packedFirst = list.Item(0);
  list.ClearKeepingBlocks();
  EXPECT_EQ(list.First(), nullptr);
  EXPECT_EQ(list.Add(5, 5), packedFirst);
  EXPECT_EQ(Xs(list), std::vector<double>{5});
}

// The lambda names the instances after their forms in place of bare indexes.
INSTANTIATE_TEST_SUITE_P(Forms, PointListForm, testing::ValuesIn(kListForms),
                         [](const testing::TestParamInfo<TListForm>& param) { return FormName(param.param); });

}  // namespace
