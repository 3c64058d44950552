#include "model/point_list.h"

#include <gtest/gtest.h>

#include <limits>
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
  static bool destroyed = false;
  struct TWatched : TZakladniInfo {
    ~TWatched() override { destroyed = true; }
  };
  TZakladniInfo* e = new TWatched;
  delete e;
  EXPECT_TRUE(destroyed);
}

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

TEST(PointListCursor, AddDoesNotMoveTheCursor) {
  TBody list = ThreePoints();
  list.First();
  list.Add(4, 40);
  EXPECT_DOUBLE_EQ(list.Current()->x, 1);
  EXPECT_EQ(list.Count(), 4);
}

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

TEST(PointListDelete, DeleteCurrentShiftsLaterValuesForward) {
  TBody list = ThreePoints();
  TBod* first = list.First();
  TBod* second = list.Next();
  list.DeleteCurrent();
  ASSERT_EQ(list.Count(), 2);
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

TEST(PointListDelete, DeleteCurrentWithoutCursorDoesNothing) {
  TBody list = ThreePoints();
  list.DeleteCurrent();
  EXPECT_EQ(list.Count(), 3);
}

// Lists of every length up to several blocks, with and without a first block reserved.
class PointListBlocks : public testing::TestWithParam<int32_t> {};

TEST_P(PointListBlocks, PointObjectsStayWhereTheyAreWhileTheListGrowsAndShrinks) {
  TBody list;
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
  EXPECT_EQ(list.Item(100), nullptr);
  // Down to one point and up again: the points kept stay put, the new ones take their values.
  while (list.Count() > 1) list.DeleteLast();
  EXPECT_EQ(list.Item(0), points[0]);
  for (int32_t i = 1; i < 50; ++i) list.Add(i * 2, 0);
  ASSERT_EQ(list.Count(), 50);
  EXPECT_EQ(list.Item(0), points[0]);
  EXPECT_DOUBLE_EQ(list.Item(49)->x, 98);
  EXPECT_DOUBLE_EQ(list.Last()->x, 98);
  EXPECT_DOUBLE_EQ(list.Prev()->x, 96);
}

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
  EXPECT_EQ(list.ToText().substr(0, 8), "0\\0\\1\\10");
}

// A reader's reused list: emptied with its blocks kept, refilled, and packed into another list.
TEST_P(PointListBlocks, AReusedListPacksEachFillingIntoOneBlock) {
  TBody reused;
  reused.Reserve(GetParam());
  for (int32_t filling : {30, 0, 5, 70}) {
    reused.ClearKeepingBlocks();
    EXPECT_EQ(reused.First(), nullptr);
    for (int32_t i = 0; i < filling; ++i) reused.Add(filling + i, -i, i % 3);
    TBody packed;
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

INSTANTIATE_TEST_SUITE_P(FirstBlock, PointListBlocks, testing::Values(0, 1, 3, 7, 64));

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

TEST(PointListRead, TheMarkIsTheSmallestNormalFloat) {
  EXPECT_EQ(NotYetReadMark, static_cast<double>(std::numeric_limits<float>::min()));
}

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
  EXPECT_EQ(list.ToText(), "16.5\\49.25\\-0.1\\350");
  TBody back;
  back.FromText(list.ToText());
  ASSERT_EQ(back.Count(), 2);
  EXPECT_DOUBLE_EQ(back.Item(1)->x, -0.1);
  EXPECT_DOUBLE_EQ(back.Item(1)->y, 350);
  EXPECT_EQ(TBody().ToText(), "");
}

TEST(PointListText, FromTextDropsAnUnpairedValueAndReplacesOldPoints) {
  TBody list = ThreePoints();
  list.FromText("16.5\\49.2\\16.6");
  ASSERT_EQ(list.Count(), 1);
  EXPECT_DOUBLE_EQ(list.Item(0)->x, 16.5);
  EXPECT_DOUBLE_EQ(list.Item(0)->y, 49.2);
  list.FromText("");
  EXPECT_EQ(list.Count(), 0);
}

TEST(PointListText, FromTextKeepsPointsBeforeABadValue) {
  TBody list;
  EXPECT_THROW(list.FromText("1\\2\\x\\4"), EConvertError);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_DOUBLE_EQ(list.Item(0)->y, 2);
  // No decimal-comma rule in this form.
  EXPECT_THROW(list.FromText("1,5\\2"), EConvertError);
}

}  // namespace
