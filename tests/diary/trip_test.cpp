/*
 * Checks a trip's defaults, the conversion of one of its text fields and the list row drawn from
 * it. The row test goes through the diary: trips are added to it, it fills a list view, and the
 * row is compared cell by cell. The trips differ in what is set, so that unset values are seen to
 * give empty cells.
 */
#include "diary/trip.h"

#include <gtest/gtest.h>

#include "diary/diary.h"
#include "platform/text/numbers.h"
#include "platform/ui/list_view.h"

namespace {

TEST(Trip, NewTripIsDatedNowWithoutRoute) {
  const TDateTime before = Now();
  const TVylet t;
  // One second of slack, as a TDateTime counts days.
  EXPECT_GE(t.Date, before - 1.0 / 86400);
  EXPECT_LE(t.Date, Now() + 1.0 / 86400);
  EXPECT_EQ(t.ID, -1);
  EXPECT_EQ(t.MapId, -1);
  EXPECT_EQ(t.RouteId, -1);
  EXPECT_TRUE(t.ArchiveMember.empty());
}

TEST(Trip, FieldThatDoesNotConvertLeavesTheTripAlone) {
  TVylet t;
  t.Wind = 2;
  // Besides text that is no number, 1e30 and -3e10 are refused because they do not fit a 32-bit
  // int.
  for (const char* text : {"", "x", "1e30", "-3e10"}) EXPECT_THROW(t.ReadField(11, text), EConvertError) << text;
  EXPECT_EQ(t.Wind, 2);
  // The fraction is cut towards zero: -2.7 gives -2, not -3.
  t.ReadField(11, "-2.7");
  EXPECT_EQ(t.Wind, -2);
  t.ReadField(99, "ignored");
}

TEST(Trip, FillsOneRowOfTheDiaryList) {
  TListView view;
  TDenik diary("");
  auto* full = new TVylet;
  full->Date = EncodeDate(2023, 7, 5) + 0.5;
  full->Name = "Okruh";
  full->Note = "kolem";
  full->Distance = 42.5;
  full->Weather = 3;
  full->Wind = 2;
  full->StartTime = EncodeTime(8, 5, 0, 0);
  full->EndTime = EncodeTime(14, 0, 9, 0);
  diary.Add(full);
  auto* bare = new TVylet;
  bare->Date = EncodeDate(2024, 12, 31);
  diary.Add(bare);
  // This row must be gone after the fill, which leaves exactly two.
  view.Add()->SubItems.Add("stale");
  diary.FillListView(view);

  ASSERT_EQ(view.Count(), 2);
  const TListItem* row = view.Item(0);
  EXPECT_EQ(row->Caption, "5.7.2023");
  EXPECT_EQ(row->ImageIndex, -1);
  EXPECT_EQ(row->SubItems.Items(), (std::vector<AnsiString>{"Okruh", "kolem", "42.5 km", "", "", "8:05:00", "14:00:09"}));
  EXPECT_EQ(row->SubItemImage(3), 2);  // weather 3
  EXPECT_EQ(row->SubItemImage(4), 8);  // wind 2
  EXPECT_EQ(row->Data, full);

  row = view.Item(1);
  EXPECT_EQ(row->Caption, "31.12.2024");
  EXPECT_EQ(row->SubItems.Items(), (std::vector<AnsiString>(7)));
  EXPECT_EQ(row->SubItemImage(3), -1);
  EXPECT_EQ(row->SubItemImage(4), -1);
  EXPECT_EQ(row->Data, bare);
}

}  // namespace
