// Seams copied back from a neighbouring map, on the grid maps of tests/support: each answered
// seam rewritten and counted once, unanswered seams removed uncounted, two answers giving two
// seams, third maps untouched, the whole import one undo.

#include "editing/seam_import.h"

#include <gtest/gtest.h>

#include "model/place.h"
#include "tests/regions/journal_test_support.h"
#include "tests/support/seam_regions.h"

namespace {

class SeamImportTest : public testing::Test {
 protected:
  TSeamRegionsLayout layout;
  std::unique_ptr<TOblast> west = BuildSeamRegion(layout, 0);  // ID 5
  std::unique_ptr<TOblast> east = BuildSeamRegion(layout, 1);  // ID 6, sharing west's east column

  // The east column of the west map, row by row: the places the east map answers.
  TUzel* WestBorder(int32_t row) const {
    return west->Places->FindById(SeamGridPlaceId(layout, layout.Columns - 1, row));
  }
  TUzel* EastBorder(int32_t row) const { return east->Places->FindById(SeamGridPlaceId(layout, 0, row)); }
};

TEST_F(SeamImportTest, AnsweredSeamsAreRewrittenOnceAndCountedOnceEach) {
  const AnsiString before = WestBorder(1)->Seams->ToText();
  const std::string saved = SavedFiles(*west);
  EXPECT_EQ(ImportSeams(*west, *east), layout.Rows);
  EXPECT_EQ(WestBorder(1)->Seams->ToText(), before) << "one seam, the same as before";
  // A group of one change line per answered place.
  ASSERT_EQ(west->Journal.Count(), layout.Rows + 2);
  EXPECT_EQ(west->Journal[0], "ZACATEK");
  EXPECT_EQ(west->Journal[west->Journal.Count() - 1], "KONEC");
  int32_t kind = 0;
  west->Undo(nullptr, kind);
  EXPECT_EQ(west->JournalPosition, -1) << "one undo takes the whole import back";
  EXPECT_EQ(SavedFiles(*west), saved);
}

TEST_F(SeamImportTest, AnUnansweredSeamGoesUncountedAndTwoAnswersGiveTwoSeams) {
  // Row 0's twin no longer answers; row 1's place gets a second answer from row 2's twin,
  // which then answers two places.
  EastBorder(0)->Seams->DeleteAll();
  EastBorder(2)->Seams->Add(west->ID, WestBorder(1)->ID);
  const int32_t count = ImportSeams(*west, *east);
  EXPECT_EQ(count, layout.Rows);  // rows 1 (twice), 2 and 3; the removal is not counted
  EXPECT_EQ(WestBorder(0)->Seams->ToText().find("6-"), std::string::npos);
  ASSERT_EQ(WestBorder(1)->Seams->Count(), 2);
  EXPECT_EQ(WestBorder(1)->Seams->ToText(), "6-" + std::to_string(EastBorder(1)->ID) + ";6-" +
                                                std::to_string(EastBorder(2)->ID) + ";");
  EXPECT_EQ(WestBorder(2)->Seams->Count(), 1);
}

// An import after an undo: the new group replaces the undone one whole, closes, records the
// place's last state and goes back in one undo.
TEST_F(SeamImportTest, AnImportAfterAnUndoIsOneClosedGroup) {
  ImportSeams(*west, *east);
  int32_t kind = 0;
  west->Undo(nullptr, kind);
  ASSERT_EQ(west->JournalPosition, -1);
  EastBorder(2)->Seams->Add(west->ID, WestBorder(1)->ID);
  const std::string saved = SavedFiles(*west);
  EXPECT_EQ(ImportSeams(*west, *east), layout.Rows + 1);
  ASSERT_EQ(west->Journal.Count(), layout.Rows + 3);
  EXPECT_EQ(west->Journal[0], "ZACATEK");
  EXPECT_EQ(west->Journal[west->Journal.Count() - 1], "KONEC");
  ASSERT_EQ(WestBorder(1)->Seams->Count(), 2);
  const AnsiString seams = WestBorder(1)->ToText();
  bool recorded = false;
  for (int32_t i = 0; i < west->Journal.Count(); ++i) {
    const AnsiString& line = west->Journal[i];
    if (line.size() >= seams.size() && line.compare(line.size() - seams.size(), seams.size(), seams) == 0)
      recorded = true;
  }
  EXPECT_TRUE(recorded) << "a change line records the place with both seams";
  west->Undo(nullptr, kind);
  EXPECT_EQ(west->JournalPosition, -1) << "one undo takes the whole import back";
  EXPECT_EQ(SavedFiles(*west), saved);
}

TEST_F(SeamImportTest, SeamsToThirdMapsStayAndNothingChangedLeavesNoJournal) {
  // The south-east corner also seams into the south map (ID 7).
  TUzel* corner = WestBorder(0);
  const AnsiString south = corner->Seams->ToText().substr(corner->Seams->ToText().find("7-"));
  ASSERT_FALSE(south.empty());
  ImportSeams(*west, *east);
  EXPECT_NE(corner->Seams->ToText().find(south), std::string::npos);
  EXPECT_EQ(corner->Seams->Count(), 2);
  // A map with no seams either way: no journal line at all, the count 0.
  std::unique_ptr<TOblast> lone = BuildSeamRegion(layout, 1);
  lone->ID = 42;
  for (TUzel* place : *lone->Places) place->Seams->DeleteAll();
  west->Journal.Clear();
  west->JournalPosition = -1;
  EXPECT_EQ(ImportSeams(*west, *lone), 0);
  EXPECT_EQ(west->Journal.Count(), 0);
  EXPECT_EQ(SeamImportMessage("42", 5, 0), "Z oblasti 42 zkop\xEDrov\xE1no do oblasti 5 celkem 0 \x9Av\xF9.");
}

}  // namespace
