// The height reviews' rows: filled from a lookup (a local one, and the elevation service over
// the loopback HTTPS server), failed lookups showing no proposal, marking, sorting and
// applying with one journal group that one undo takes back.

#include "editing/height_review.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gps/elevation_lookup.h"
#include "model/place.h"
#include "model/way.h"
#include "platform/ui/list_view.h"
#include "platform/ui/progress_bar.h"
#include "regions/journal_lines.h"
#include "tests/editing/ui/elevation_test_service.h"
#include "tests/regions/journal_test_support.h"
#include "tests/editing/list_texts.h"
#include "tests/support/region_builder.h"

namespace {

// Heights as a function of the position; points it refuses get nothing.
class TLocalLookup : public TElevationLookup {
 public:
  // By default longitude times ten, so a place at 16.0 is answered with 160 and the expected texts
  // can be worked out by hand.
  std::function<double(double lon, double lat)> Height = [](double lon, double) { return lon * 10; };
  std::function<bool(double lon, double lat)> Fails = [](double, double) { return false; };
  // Counts calls, not points, to show that many points travel in one request.
  int Requests = 0;

  void QueryElevations(TVyskySrtm& points, TProgressBar*) override {
    ++Requests;
    for (int i = 0; i < points.Count(); ++i) {
      TVyskaSrtm& p = points.Item(i);
      // A refused point keeps its height and its Received flag untouched, which is how a partly
      // failed answer looks to the caller.
      if (Fails(*p.Longitude, *p.Latitude)) continue;
      *p.Height = Height(*p.Longitude, *p.Latitude);
      // This flag, not the height, tells an answer from a failure; 0 m is a valid height.
      p.Received = true;
    }
  }
};

// Latitude degrees of a km along a meridian by DistanceKm.
constexpr double kDegreesPerKm = 360 / 40074.1558891914;


// The check marks from top to bottom, so one comparison covers the unmarked rows as well as the
// marked ones.
std::vector<bool> Checks(const TListView& rows) {
  std::vector<bool> checks;
  for (int i = 0; i < rows.Count(); ++i) checks.push_back(rows.Item(i)->Checked());
  return checks;
}

TEST(HeightReview, PlaceRowsLeaveOutStampsAndShowNoProposalWhereTheLookupFailed) {
  TOblast map;
  AddTestPlace(map, 1, "Alfa", 16.0, 49.0)->Altitude = 150;
  // Type 81 is what makes this place a stamp for the rows; it gets no row, so the rows no longer
  // line up with the IDs.
  AddTestPlace(map, 2, "Razitko", 16.5, 49.0)->PlaceType = 81;
  AddTestPlace(map, 3, "Gama", 17.0, 49.0)->Altitude = 200.5;
  AddTestPlace(map, 4, "Delta", 18.0, 49.0)->Altitude = 7;
  TLocalLookup lookup;
  lookup.Fails = [](double lon, double) { return lon == 18.0; };
  TListView rows;
  TProgressBar bar;
  // Starts away from zero so that the 0 checked below proves the fill put the bar back.
  bar.SetPosition(30);
  FillPlaceHeightRows(rows, map, &lookup, &bar);
  EXPECT_EQ(bar.Position(), 0);
  ASSERT_EQ(rows.Count(), 3);
  // Name, ID, stored height, proposed height, difference: 16.0 * 10 = 160, and 160 - 150 = 10.
  EXPECT_EQ(RowTexts(*rows.Item(0)), (std::vector<std::string>{"Alfa", "1", "150", "160", "10"}));
  // The difference has no sign: 170 against 200.5 gives 30.5.
  EXPECT_EQ(RowTexts(*rows.Item(1)), (std::vector<std::string>{"Gama", "3", "200.5", "170", "30.5"}));
  EXPECT_EQ(RowTexts(*rows.Item(2)), (std::vector<std::string>{"Delta", "4", "7", "", ""}));
  // Row 1 belongs to place 3, as the stamp between them was skipped; Data is what ties a row to
  // its place.
  EXPECT_EQ(rows.Item(1)->Data, map.Places->FindById(3));
  EXPECT_FALSE(HasPlaceProposal(*rows.Item(2)));

  // A map of stamps only gives no row and asks nothing.
  TOblast stamps;
  AddTestPlace(stamps, 1, "Razitko", 16.5, 49.0)->PlaceType = 81;
  TLocalLookup unused;
  // The list still holds the three rows from above, so the zero count also shows that filling
  // empties it first. The progress bar may be null.
  FillPlaceHeightRows(rows, stamps, &unused, nullptr);
  EXPECT_EQ(rows.Count(), 0);
  EXPECT_EQ(unused.Requests, 0);
}

// Way 1 with one shape point 1 km from each end place, way 2 with no shape points.
class WayRowsTest : public testing::Test {
 protected:
  TOblast map;
  TLocalLookup lookup;
  TListView rows;

  WayRowsTest() {
    // The places and the shape point share a meridian, so distances follow from latitude alone:
    // Alfa at 0 km, the shape point at 1 km, Beta at 2 km.
    AddTestPlace(map, 1, "Alfa", 16.0, 49.0);
    AddTestPlace(map, 2, "Beta", 16.0, 49.0 + 2 * kDegreesPerKm);
    AddTestPlace(map, 3, "Gama", 16.0, 49.1);
    THrana* way = AddTestWay(map, 1, 1, 2);
    way->Shape->Add(16.0, 49.0 + kDegreesPerKm);
    way->Length = 2;
    way->Profile->Add(1, 300);
    THrana* straight = AddTestWay(map, 2, 1, 3);
    straight->Length = 11.2;
    map.LinkReferences(nullptr, 0);
    // One height everywhere, so the tests of the walk depend on distances only.
    lookup.Height = [](double, double) { return 412; };
  }
};

TEST_F(WayRowsTest, TheLengthCoefficientStretchesTheWalkAlongTheShape) {
  // The 5 is a percentage: the 2 km walk becomes 2 * 1.05 = 2.1 and the shape point moves from 1
  // to 1.05 km.
  FillWayProfileRows(rows, map, 5, &lookup, nullptr);
  ASSERT_EQ(rows.Count(), 2);
  EXPECT_EQ(RowTexts(*rows.Item(0)), (std::vector<std::string>{"1", "Alfa", "Beta", "2", "2.1", "1\\300", "1.05\\412"}));
  // No shape point: an empty profile and the straight line times the coefficient.
  const std::vector<std::string> straight = RowTexts(*rows.Item(1));
  EXPECT_EQ(straight[5], "");
  EXPECT_EQ(straight[6], "");
  // 0.1 degree of latitude is about 11.132 km, and times 1.05 that is about 11.688. The stored
  // length 11.2 plays no part in it.
  EXPECT_NEAR(std::stod(straight[4]), 11.689, 0.002);
  EXPECT_EQ(lookup.Requests, 1);
}

TEST_F(WayRowsTest, AWayWithAnyFailedPointHasNoProposal) {
  // The first shape point is still answered; one refused point out of two is enough to withdraw
  // the whole way's proposal.
  map.Ways->First()->Shape->Add(16.01, 49.01);
  lookup.Fails = [](double lon, double) { return lon == 16.01; };
  FillWayProfileRows(rows, map, 0, &lookup, nullptr);
  EXPECT_FALSE(HasWayProposal(*rows.Item(0)));
  // SubItems leave out the caption, so index 5 here is the proposed profile, index 6 in RowTexts.
  EXPECT_EQ(rows.Item(0)->SubItems[5], "");
  EXPECT_TRUE(HasWayProposal(*rows.Item(1)));
}

TEST_F(WayRowsTest, WithoutALookupNothingIsProposed) {
  FillWayProfileRows(rows, map, 0, nullptr, nullptr);
  EXPECT_FALSE(HasWayProposal(*rows.Item(0)));
  // A way without shape points has nothing to look up and keeps its proposal.
  EXPECT_TRUE(HasWayProposal(*rows.Item(1)));
}

// Place rows written directly: differences 99, 100, 101 and one without a proposal.
class PlaceRowsTest : public testing::Test {
 protected:
  TOblast map;
  TListView rows;

  PlaceRowsTest() {
    // The IDs, names, heights and differences each give a different order, so a sort by the wrong
    // column shows. Dub has no answer, and its proposed 0 must not be taken for a height.
    const struct {
      int32_t id;
      const char* name;
      double height, proposed;
      bool received;
    } places[] = {{1, "Cihelna", 200, 299, true},
                  {2, "Ametyst", 100, 200, true},
                  {3, "Bor", 500, 399, true},
                  {4, "Dub", 50, 0, false}};
    for (const auto& p : places) {
      TUzel* place = AddTestPlace(map, p.id, p.name, 16 + p.id * 0.1, 49);
      place->Altitude = p.height;
      WritePlaceRow(*rows.Add(), *place, p.proposed, p.received);
    }
  }
};

TEST_F(PlaceRowsTest, MarkingNeverChecksARowWithoutAProposal) {
  // The limit itself counts as within: 99 and 100 are checked, 101 is not.
  MarkByDifference(rows, 100);
  EXPECT_EQ(Checks(rows), (std::vector<bool>{true, true, false, false}));
  // Dub would differ by only 50 from its unanswered 0, yet it stays unchecked under a limit of
  // 1000.
  MarkByDifference(rows, 1000);
  EXPECT_EQ(Checks(rows), (std::vector<bool>{true, true, true, false}));
  // Below the smallest difference; marking also clears the checks set by the call before.
  MarkByDifference(rows, 98.5);
  EXPECT_EQ(Checks(rows), (std::vector<bool>{false, false, false, false}));
  MarkAllRows(rows, HasPlaceProposal);
  EXPECT_EQ(Checks(rows), (std::vector<bool>{true, true, true, false}));
}

TEST_F(PlaceRowsTest, SortingKeepsRowsWithoutAProposalLast) {
  // Dub would lead by name or ID descending and by height ascending, so its last place is a rule
  // apart from the sort order. Ascending by difference gives 99, 100, 101; compared as text, "99"
  // would come last.
  const struct {
    int column;
    bool ascending;
    std::vector<std::string> order;
  } cases[] = {
      {0, true, {"Ametyst", "Bor", "Cihelna", "Dub"}},
      {0, false, {"Cihelna", "Bor", "Ametyst", "Dub"}},
      {1, false, {"Bor", "Ametyst", "Cihelna", "Dub"}},
      {2, true, {"Ametyst", "Cihelna", "Bor", "Dub"}},
      {3, true, {"Ametyst", "Cihelna", "Bor", "Dub"}},
      {4, false, {"Bor", "Ametyst", "Cihelna", "Dub"}},
      {4, true, {"Cihelna", "Ametyst", "Bor", "Dub"}},
  };
  for (const auto& c : cases) {
    SortPlaceRows(rows, c.column, c.ascending);
    EXPECT_EQ(Captions(rows), c.order) << c.column << " " << c.ascending;
  }
}

TEST_F(PlaceRowsTest, ApplyingChangesTheCheckedPlacesInOneGroupThatOneUndoTakesBack) {
  const std::string before = SavedFiles(map);
  MarkAllRows(rows, HasPlaceProposal);
  // Bor has a proposal but is unchecked, so both conditions are tested: a row needs the check and
  // the proposal to be applied.
  rows.Item(2)->SetChecked(false);
  rows.Item(3)->SetChecked(true);  // no proposal: never applied
  EXPECT_EQ(ApplyPlaceHeights(map, rows), 2);
  EXPECT_EQ(map.Places->FindById(1)->Altitude, 299);
  EXPECT_EQ(map.Places->FindById(2)->Altitude, 200);
  EXPECT_EQ(map.Places->FindById(3)->Altitude, 500);
  EXPECT_EQ(map.Places->FindById(4)->Altitude, 50);
  // The group's start, one line for each of the two changed places, and the group's end.
  ASSERT_EQ(map.Journal.Count(), 4);
  EXPECT_EQ(map.Journal[0], "ZACATEK");
  EXPECT_EQ(map.Journal[1].rfind("UPRAVA ", 0), 0u);
  // An edit line holds the record before and the record after, parted by this mark.
  EXPECT_NE(map.Journal[1].find("@@@"), std::string::npos);
  EXPECT_EQ(map.Journal[3], "KONEC");
  int32_t kind = 0;
  map.Undo(nullptr, kind);
  EXPECT_EQ(SavedFiles(map), before);

  // Nothing checked, or nothing that changes: no journal line at all.
  TOblast untouched;
  TListView none;
  EXPECT_EQ(ApplyPlaceHeights(untouched, none), 0);
  EXPECT_EQ(untouched.Journal.Count(), 0);
}

TEST_F(WayRowsTest, MarkingWhatDiffersAndApplyingLengthsAndProfiles) {
  FillWayProfileRows(rows, map, 5, &lookup, nullptr);
  // Rows made by hand from way 1. SubItems 2 and 3 are the current and proposed length, 4 and 5
  // the current and proposed profile; equal pairs mean nothing to change.
  TListItem& same = *rows.Add();
  RefreshWayRow(same, *map.Ways->First());
  same.SubItems[3] = same.SubItems[2];
  same.SubItems[5] = same.SubItems[4];
  TListItem& profileOnly = *rows.Add();
  RefreshWayRow(profileOnly, *map.Ways->First());
  profileOnly.SubItems[3] = profileOnly.SubItems[2];
  // The lengths agree and only the height differs, 301 against 300, which must be enough to mark
  // the row.
  profileOnly.SubItems[5] = "1\\301";
  // Gets no proposed texts, so it stands for a way whose lookup failed; empty is not a difference.
  TListItem& failed = *rows.Add();
  RefreshWayRow(failed, *map.Ways->First());
  MarkDiffering(rows);
  EXPECT_EQ(Checks(rows), (std::vector<bool>{true, true, false, true, false}));

  const std::string before = SavedFiles(map);
  // Leaves row 0 as the only checked row with a proposal, so the result of 1 shows that the
  // checked failed row was passed over.
  for (int i = 1; i < rows.Count(); ++i) rows.Item(i)->SetChecked(false);
  failed.SetChecked(true);
  EXPECT_EQ(ApplyWayProfiles(map, rows), 1);
  const THrana* way = map.Ways->First();
  EXPECT_EQ(way->Length, 2.1);
  EXPECT_EQ(way->Profile->ToText(), "1.05\\412");
  // Applying replaces the length and the profile; the drawn shape stays.
  EXPECT_EQ(way->Shape->Count(), 1);
  EXPECT_EQ(map.Journal.Count(), 3);
  int32_t kind = 0;
  map.Undo(nullptr, kind);
  EXPECT_EQ(SavedFiles(map), before);
}

TEST_F(WayRowsTest, SortingWaysByIdBothWaysThenByTheFirstPlace) {
  FillWayProfileRows(rows, map, 0, &lookup, nullptr);
  // Both ways start at Alfa; without this change the sort by first place would have nothing to
  // decide.
  rows.Item(0)->SubItems[0] = "Zlin";
  SortWayRows(rows, 0, true);
  EXPECT_EQ(Captions(rows), (std::vector<std::string>{"1", "2"}));
  SortWayRows(rows, 0, false);
  EXPECT_EQ(Captions(rows), (std::vector<std::string>{"2", "1"}));
  SortWayRows(rows, 1, true);
  EXPECT_EQ(Captions(rows), (std::vector<std::string>{"2", "1"}));
  // Column 3 is the length, compared as a number: 2 before 11.2, though as text "11.2" would come
  // first.
  SortWayRows(rows, 3, true);
  EXPECT_EQ(Captions(rows), (std::vector<std::string>{"1", "2"}));
}

TEST(HeightReview, PlaceHeightsFromTheServiceOverHttps) {
  TElevationTestService test;
  test.Start();
  test.server->Serve("/maps/api/elevation/xml", {200, "", TElevationTestService::Reply({"321.4", "12"}), true, false});
  TOblast map;
  AddTestPlace(map, 1, "Alfa", 16.0, 49.0)->Altitude = 300;
  AddTestPlace(map, 2, "Beta", 16.1, 49.1)->Altitude = 20;
  TListView rows;
  FillPlaceHeightRows(rows, map, test.service.get(), nullptr);
  ASSERT_EQ(rows.Count(), 2);
  // The service's 321.4 is shown as whole metres, and so is the difference: 21, not 21.4.
  EXPECT_EQ(RowTexts(*rows.Item(0)), (std::vector<std::string>{"Alfa", "1", "300", "321", "21"}));
  EXPECT_EQ(RowTexts(*rows.Item(1)), (std::vector<std::string>{"Beta", "2", "20", "12", "8"}));

  // A failed request: a new lookup for the row shows no proposal, not 0 m.
  test.server->Serve("/maps/api/elevation/xml", {500, "", "", true, false});
  // The row already shows 321 and 21 from the first answer; the failed lookup has to clear both
  // texts, not just leave them.
  LookUpPlaceRow(*rows.Item(0), *map.Places->FindById(1), test.service.get());
  EXPECT_EQ(RowTexts(*rows.Item(0)), (std::vector<std::string>{"Alfa", "1", "300", "", ""}));
}

}  // namespace
