// The itinerary columns: captions, the diary's list without the time column, and the widths
// the column preferences give at two screen resolutions.

#include <gtest/gtest.h>

#include <vector>

#include "platform/text/encoding.h"
#include "platform/ui/list_view.h"
#include "routing/itinerary_columns.h"

namespace {

std::vector<int> Widths(const TListView& list) {
  std::vector<int> widths;
  for (int i = 0; i < list.ColumnCount(); ++i) widths.push_back(list.Column(i).Width);
  return widths;
}

// Both lists start at their design widths, with the default columns shown and every stored width
// at -1, which means not set.
class ItineraryColumnsTest : public testing::Test {
 protected:
  ItineraryColumnsTest() {
    AddItineraryColumns(main, true);
    AddItineraryColumns(diary, false);
    for (size_t i = 0; i < ItineraryColumnCount; ++i) settings.ItinerarSloupec[i] = DefaultItinerarSloupec[i] == '1';
    settings.ItinerarSirkaSloupce.fill(-1);
  }

  TListView main;
  TListView diary;
  TNastaveni settings;
};

TEST_F(ItineraryColumnsTest, DiaryListLacksTheTimeColumn) {
  ASSERT_EQ(main.ColumnCount(), 23);
  ASSERT_EQ(diary.ColumnCount(), 22);
  EXPECT_EQ(AnsiToUtf8(main.Column(2).Caption), "Čas");
  EXPECT_EQ(AnsiToUtf8(main.Column(22).Caption), "Úseky dolů");
  for (int i = 0; i < 23; ++i) {
    // Columns after the time column move one to the left, so main column 3 is diary column 2. The
    // time column itself maps to -1 and must not be used as an index.
    const int j = DiaryItineraryColumn(i);
    if (i == ItineraryTimeColumn) {
      EXPECT_EQ(j, -1);
    } else {
      EXPECT_EQ(diary.Column(j).Caption, main.Column(i).Caption) << i;
    }
  }
}

TEST_F(ItineraryColumnsTest, StoredWidthsScaleHiddenColumnsCloseUnsetWidthsAreKept) {
  settings.ItinerarSirkaSloupce[0] = 100;
  settings.ItinerarSirkaSloupce[2] = 50;  // the time column: the diary has none
  settings.ItinerarSirkaSloupce[3] = 40;
  settings.ItinerarSirkaSloupce[4] = 80;  // hidden all the same
  // A width the user dragged at 144 dpi, with nothing stored for it yet.
  main.SetColumnWidth(1, 30);
  ApplyItineraryColumns(main, 144, &diary, 192, settings);

  std::vector<int> expectedMain;
  for (int i = 0; i < 23; ++i) expectedMain.push_back(ItineraryColumnDesignWidth(i));
  // Stored widths are in 96-dpi units: 100 * 144 / 96 = 150 in the main list and 100 * 192 / 96 =
  // 200 in the diary. Diary column 1 keeps its design width even though the same call stores a
  // width for main column 1.
  expectedMain[0] = 150;
  expectedMain[1] = 30;
  expectedMain[2] = 75;
  expectedMain[3] = 60;
  std::vector<int> expectedDiary;
  for (int i = 0; i < 23; ++i) {
    if (i != ItineraryTimeColumn) expectedDiary.push_back(ItineraryColumnDesignWidth(i));
  }
  expectedDiary[0] = 200;
  expectedDiary[2] = 80;  // main column 3
  for (int i : {4, 5, 17, 18, 19, 20, 21, 22}) {  // hidden by default
    expectedMain[static_cast<size_t>(i)] = 0;
    expectedDiary[static_cast<size_t>(DiaryItineraryColumn(i))] = 0;
  }
  EXPECT_EQ(Widths(main), expectedMain);
  // From here on the settings are checked as well, since the call also writes to them: 30 * 96 /
  // 144 = 20 for column 1. Hidden columns are left alone, so column 4 keeps its 80 and column 17
  // its -1, and no width of 0 gets stored.
  EXPECT_EQ(Widths(diary), expectedDiary);
  // A shown column without a stored width has its width taken, in 96-dpi units.
  EXPECT_EQ(settings.ItinerarSirkaSloupce[1], 20);
  EXPECT_EQ(settings.ItinerarSirkaSloupce[6], ItineraryColumnDesignWidth(6) * 96 / 144);
  EXPECT_EQ(settings.ItinerarSirkaSloupce[4], 80);
  EXPECT_EQ(settings.ItinerarSirkaSloupce[17], -1);
}

TEST_F(ItineraryColumnsTest, ColumnShownAfterBeingHiddenComesBack) {
  ApplyItineraryColumns(main, 96, &diary, 96, settings);
  ASSERT_EQ(main.Column(4).Width, 0);
  settings.ItinerarSloupec[4] = true;
  ApplyItineraryColumns(main, 120, &diary, 192, settings);
  // The column stood at 0 and had no stored width, so there was nothing to take over and the
  // design width is stored instead. Both lists then scale it, the diary by 192 / 96 = 2.
  EXPECT_EQ(settings.ItinerarSirkaSloupce[4], ItineraryColumnDesignWidth(4));
  EXPECT_EQ(main.Column(4).Width, ItineraryColumnDesignWidth(4) * 120 / 96);
  EXPECT_EQ(diary.Column(3).Width, ItineraryColumnDesignWidth(4) * 2);
}

TEST_F(ItineraryColumnsTest, WithoutDiaryOrWithFewerColumnsOnlyWhatExistsChanges) {
  TListView shortList;
  shortList.AddColumn("A", 10);
  shortList.AddColumn("B", 10);
  settings.ItinerarSirkaSloupce[0] = 48;
  ApplyItineraryColumns(shortList, 96, nullptr, 96, settings);
  EXPECT_EQ(Widths(shortList), (std::vector<int>{48, 10}));
  // The list has no column 2 to take a width from, so its setting stays unset.
  EXPECT_EQ(settings.ItinerarSirkaSloupce[2], -1);
}

}  // namespace
