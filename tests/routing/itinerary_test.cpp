// Itinerary rows: which places get a row, what each column holds, the way and stretch columns
// with unnamed junctions shown and hidden, gaps, missing places, times and progress.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/progress_bar.h"
#include "tests/routing/itinerary_test_map.h"

namespace {

// Texts are given in UTF-8 and converted before comparing. The sub-items are compared as a whole
// list, so a row with one column too many or too few fails too.
void ExpectRow(const TListView& list, int index, const std::string& caption, int image, const void* data,
               const std::vector<std::string>& subItems) {
  SCOPED_TRACE("row " + std::to_string(index));
  // Stops this helper before a missing row is read; the calling test goes on.
  ASSERT_LT(index, list.Count());
  const TListItem& row = *list.Item(index);
  EXPECT_EQ(row.Caption, Ansi(caption));
  EXPECT_EQ(row.ImageIndex, image);
  EXPECT_EQ(row.Data, data);
  EXPECT_EQ(row.SubItems.Items(), Ansi(subItems));
}

// The sub-item images from first on.
std::vector<int> ImagesFrom(const TListItem& row, int first, int count) {
  std::vector<int> images;
  for (int i = first; i < first + count; ++i) images.push_back(row.SubItemImage(i));
  return images;
}

// With times there are 22 sub-items: 0 to 7 belong to the place, 8 to 13 to the way leaving it, 14
// to 21 to the stretch up to the next row. Alfa's stretch climbs 100 m in 1 km, hence 10 %, and
// the second falls 50 m in 1 km, hence 5 %. The last four columns are running totals, so the
// junction's row still has the 100 m climbed before it.
TEST_F(ItineraryTest, EveryPlaceGetsARowWithItsWayAndStretchColumns) {
  auto route = Forward();
  Fill(*route, true, true);
  ASSERT_EQ(itinerary.Count(), 3);
  ExpectRow(itinerary, 0, "Alfa", 7, a,
            {"0 km", "0:00", "100 m n.m.", "49.500000N", "16.250000E", "", "", "Hrad",  //
             "2 km", "Lesní", "", "", "0123", "Bahno",                                  //
             "100 m", "", "10 %", "", "100 m", "0 m", "1 km", "0 km"});
  // The junction's kind has no pictogram; its way is the second one.
  ExpectRow(itinerary, 1, "(2)", -1, j,
            {"2 km", "0:18", "200 m n.m.", "0.000000", "0.000000", "", "", "",  //
             "1 km", "", "", "", "", "",                                         //
             "", "50 m", "", "5 %", "100 m", "50 m", "1 km", "1 km"});
  // The last row has only its place's columns.
  ExpectRow(itinerary, 2, "Cyril", 3, c,
            {"3 km", "0:22", "150 m n.m.", "0.000000", "0.000000", "", "", ""});
  // Way type, hiking and ski pictograms in the columns "Cesta", "Z1" and "Z2".
  EXPECT_EQ(ImagesFrom(*itinerary.Item(0), 9, 3), (std::vector<int>{134, 111, -1}));
  // Here -1 means no picture: the first way has only a hiking marking and the second only a ski
  // marking.
  EXPECT_EQ(ImagesFrom(*itinerary.Item(1), 9, 3), (std::vector<int>{136, -1, 125}));
}

TEST_F(ItineraryTest, PhotoAndTextIconsFollowThePlacesMedia) {
  TData photo;
  photo.Kind = mkWinterPhoto;
  TData text;
  text.Kind = mkPlainText;
  a->Media->Add(&photo);
  c->Media->Add(&text);
  auto route = Forward();
  Fill(*route, true, true);
  EXPECT_EQ(ImagesFrom(*itinerary.Item(0), 5, 2), (std::vector<int>{145, -1}));
  EXPECT_EQ(ImagesFrom(*itinerary.Item(2), 5, 2), (std::vector<int>{-1, 146}));
  // Both media are locals of this test while the places belong to the fixture and outlive them, so
  // the pointers must be taken out before the test ends.
  a->Media->Remove(&photo);
  c->Media->Remove(&text);
}

TEST_F(ItineraryTest, WithoutTheSpeedModelEveryLaterValueMovesOneColumnLeft) {
  auto route = Forward();
  Fill(*route, true, false);
  ASSERT_EQ(itinerary.Count(), 3);
  ExpectRow(itinerary, 1, "(2)", -1, j,
            {"2 km", "200 m n.m.", "0.000000", "0.000000", "", "", "",  //
             "1 km", "", "", "", "", "",                                 //
             "", "50 m", "", "5 %", "100 m", "50 m", "1 km", "1 km"});
  // The way type picture is now at sub-item 8 instead of 9, because the time at sub-item 1 is
  // gone; the last row shrinks from 8 to 7 for the same reason.
  EXPECT_EQ(ImagesFrom(*itinerary.Item(1), 8, 3), (std::vector<int>{136, -1, 125}));
  EXPECT_EQ(itinerary.Item(2)->SubItems.Count(), 7);
}

TEST_F(ItineraryTest, TheFirstRowShowsItsPlacesHeightTheOthersTheirProfilePoints) {
  auto route = Forward();
  // Raises the profile but not the places, so the two sources of height can be told apart: Alfa
  // still shows 100, the others 200 + 7 and 150 + 7.
  for (int32_t i = 0; i < route->ProfilePoints->Count(); ++i) route->ProfilePoints->Item(i)->y += 7;
  Fill(*route, true, false);
  ASSERT_EQ(itinerary.Count(), 3);
  const std::vector<std::string> heights = {"100 m n.m.", "207 m n.m.", "157 m n.m."};
  for (int row = 0; row < 3; ++row)
    EXPECT_EQ(itinerary.Item(row)->SubItems[1], heights[static_cast<size_t>(row)]) << row;
}

// One row now covers the whole walk: 100 m up in 1 km and 50 m down in 1 km. The slopes stay 10 %
// and 5 % because climb and descent are each divided by their own distance, not by the full 3 km.
TEST_F(ItineraryTest, HiddenJunctionsLeaveTheWayColumnsEmptyAndJoinTheirStretches) {
  auto route = Forward();
  Fill(*route, true, true, false);
  ASSERT_EQ(itinerary.Count(), 2);
  ExpectRow(itinerary, 0, "Alfa", 7, a,
            {"0 km", "0:00", "100 m n.m.", "49.500000N", "16.250000E", "", "", "Hrad",  //
             "", "", "", "", "", "",                                                    //
             "100 m", "50 m", "10 %", "5 %", "100 m", "50 m", "1 km", "1 km"});
  ExpectRow(itinerary, 1, "Cyril", 3, c, {"3 km", "0:22", "150 m n.m.", "0.000000", "0.000000", "", "", ""});
}

TEST_F(ItineraryTest, FirstAndLastPlaceGetARowEvenUnnamed) {
  a->Name.clear();
  c->Name.clear();
  auto route = Forward();
  Fill(*route, true, false, false);
  ASSERT_EQ(itinerary.Count(), 2);
  EXPECT_EQ(itinerary.Item(0)->Caption, "(1)");
  // The number is not that of the row: the second row says 3, as the hidden junction has taken 2.
  EXPECT_EQ(itinerary.Item(1)->Caption, "(3)");
}

TEST_F(ItineraryTest, AutoNamedJunctionIsCalledByTheWaysItJoins) {
  auto route = Forward();
  Fill(*route, true, false, true, true);
  EXPECT_EQ(itinerary.Item(0)->Caption, "Alfa");
  // The first way is named, yet the caption uses the names of the way types.
  EXPECT_EQ(itinerary.Item(1)->Caption, Ansi("(z \"Pěšina\" na \"Vozová/chodník\")"));
  EXPECT_EQ(itinerary.Item(2)->Caption, "Cyril");
}

TEST_F(ItineraryTest, GapGetsTheMissingWayTextAndNoTime) {
  // A null way stands for a gap between the junction and Cyril. It adds neither distance nor time,
  // so Cyril's row repeats the junction's 2 km and 0:18.
  auto route = NewWalk({a, j, c}, {w1, nullptr});
  Fill(*route, true, true);
  ASSERT_EQ(itinerary.Count(), 3);
  // The gap drops 50 m where no distance passes: descent without downhill km shows no text.
  ExpectRow(itinerary, 1, "(2)", -1, j,
            {"2 km", "0:18", "200 m n.m.", "0.000000", "0.000000", "", "", "",  //
             "", "", "", "", "", "#Chyba: cesta neexistuje",                     //
             "", "", "", "", "100 m", "50 m", "1 km", "0 km"});
  ExpectRow(itinerary, 2, "Cyril", 3, c, {"2 km", "0:18", "150 m n.m.", "0.000000", "0.000000", "", "", ""});
}

// The error text would stand in the way columns, which hidden junctions leave empty. The gap shows
// only in the totals: 50 m of descent against 0 km downhill, and so no slope.
TEST_F(ItineraryTest, GapUnderAHiddenJunctionStaysInTheJoinedStretch) {
  auto route = NewWalk({a, j, c}, {w1, nullptr});
  Fill(*route, true, false, false);
  ASSERT_EQ(itinerary.Count(), 2);
  ExpectRow(itinerary, 0, "Alfa", 7, a,
            {"0 km", "100 m n.m.", "49.500000N", "16.250000E", "", "", "Hrad",  //
             "", "", "", "", "", "",                                            //
             "100 m", "", "10 %", "", "100 m", "50 m", "1 km", "0 km"});
}

// The row of a null place has no picture and no data pointer, so code that uses Data must expect
// null. The error text fills both the caption and the last of the eight place columns.
TEST_F(ItineraryTest, MissingPlaceRowCarriesTheErrorText) {
  auto route = NewWalk({a, nullptr, c}, {w1, w2});
  Fill(*route, true, true);
  ASSERT_EQ(itinerary.Count(), 3);
  const TListItem& row = *itinerary.Item(1);
  EXPECT_EQ(row.Caption, Ansi("#Chyba: místo neexistuje"));
  EXPECT_EQ(row.ImageIndex, -1);
  EXPECT_EQ(row.Data, nullptr);
  const std::vector<AnsiString> placeColumns(row.SubItems.Items().begin(), row.SubItems.Items().begin() + 8);
  EXPECT_EQ(placeColumns, Ansi({"", "", "", "", "", "", "", "#Chyba: místo neexistuje"}));
  // The way that leaves it is still there.
  EXPECT_EQ(row.SubItems[8], "1 km");
  EXPECT_EQ(row.SubItems.Count(), 22);
}

// Hiding applies to unnamed junctions, not to missing places, so all three rows stay. Alfa's
// stretch therefore ends at the missing place and holds the first way's 100 m alone.
TEST_F(ItineraryTest, MissingPlaceKeepsItsRowWithJunctionsHidden) {
  auto route = NewWalk({a, nullptr, c}, {w1, w2});
  Fill(*route, true, true, false);
  ASSERT_EQ(itinerary.Count(), 3);
  const TListItem& row = *itinerary.Item(1);
  EXPECT_EQ(row.Caption, Ansi("#Chyba: místo neexistuje"));
  EXPECT_EQ(row.Data, nullptr);
  EXPECT_EQ(row.SubItems[7], Ansi("#Chyba: místo neexistuje"));
  // Hidden junctions leave the way columns empty; each row's stretch ends at the next row.
  EXPECT_EQ(row.SubItems.Count(), 22);
  EXPECT_EQ(row.SubItems[8], "");
  EXPECT_EQ(itinerary.Item(0)->SubItems.Count(), 22);
  EXPECT_EQ(itinerary.Item(0)->SubItems[14], "100 m");
  EXPECT_EQ(itinerary.Item(2)->Caption, "Cyril");
}

TEST_F(ItineraryTest, MissingFirstPlaceStillStartsTheItinerary) {
  auto route = NewWalk({nullptr, j, c}, {w1, w2});
  Fill(*route, true, false, false);
  // The unnamed junction is hidden, which leaves the missing start and Cyril.
  ASSERT_EQ(itinerary.Count(), 2);
  EXPECT_EQ(itinerary.Item(0)->Caption, Ansi("#Chyba: místo neexistuje"));
  EXPECT_EQ(itinerary.Item(0)->SubItems.Count(), 21);
  EXPECT_EQ(itinerary.Item(1)->Caption, "Cyril");
}

TEST_F(ItineraryTest, RefillingReplacesTheRows) {
  auto route = Forward();
  Fill(*route, true, true);
  Fill(*route, true, true, false);
  // Three rows and then two: without clearing there would be five.
  EXPECT_EQ(itinerary.Count(), 2);
}

TEST_F(ItineraryTest, SpeedOfZeroLeavesTheTimesFromThereOnEmpty) {
  // The second kilometre of the first way is level, so the arrival at the junction is already
  // unknown. Times add up along the walk, which leaves Cyril's empty too, although the way there
  // goes downhill.
  speed.PoRovine = 0;
  auto route = Forward();
  Fill(*route, true, true);
  // Uphill the lowest speed still holds: 1 km at 2 km/h; the level stretch never ends.
  EXPECT_EQ(itinerary.Item(0)->SubItems[1], "0:00");
  EXPECT_EQ(itinerary.Item(1)->SubItems[1], "");
  EXPECT_EQ(itinerary.Item(2)->SubItems[1], "");
}

TEST_F(ItineraryTest, ProgressMovesOncePerPointWithinTheShare) {
  TProgressBar bar;
  bar.SetPosition(10);
  std::vector<int> positions;
  bar.OnChange = [&](const TProgressBar& b) { positions.push_back(b.Position()); };
  auto route = Forward();
  // Called directly because Fill passes no progress bar.
  route->FillItinerary(&itinerary, names, &speed, statistics, true, false, 0, &bar, 50);
  // Four profile points share 50 from a start of 10, so each is worth 12.5: 22.5, 35, 47.5 and 60,
  // with fractions cut off. Adding a rounded step of 12 each time would end at 58 and miss the end
  // of the share.
  EXPECT_EQ(positions, (std::vector<int>{22, 35, 47, 60}));
}

}  // namespace
