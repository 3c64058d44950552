// The place editor's checks on OK in their order, the IDs Min and Max propose, the "all"
// notation read back, and the certification page's address.

#include <gtest/gtest.h>

#include "editing/place_checks.h"
#include "model/place.h"
#include "model/place_list.h"

namespace {

// The table test changes entries that would be accepted and compares the name of the first check
// that fails, an empty name meaning that all passed. The ID tests build place lists through a
// fixture and compare the lowest gap with the number after the highest. The last two tests read a
// combined coordinate text into two fields and build a web address from a certification ID.
struct TCheckCase {
  const char* what;
  TPlaceEntries entries;
  const char* failed;  // empty: accepted
};

// The values are matched by position: ID, name, height, latitude, longitude, kind. The ID 5 is the
// edited place's own, so these entries pass the duplicate check.
TPlaceEntries Valid() { return {"5", "Chata", "500", "49.5", "16.25", 1}; }

// Each call changes a fresh copy, so no case affects another. The parameter is a plain function
// pointer, which means the lambdas passed in can't capture anything.
TPlaceEntries With(void (*change)(TPlaceEntries&)) {
  TPlaceEntries entries = Valid();
  change(entries);
  return entries;
}

TEST(PlaceChecks, OkChecksInTheirOrder) {
  TUkazateleNaUzly places;
  auto* other = new TUzel;
  other->ID = 3;
  places.Add(other);
  auto* edited = new TUzel;
  edited->ID = 5;
  places.Add(edited);
  // Entries with two faults pin the order: a taken ID is reported before a bad name, latitude
  // before kind, and kind before longitude. The limits themselves are accepted, as heights -1000
  // and 10000, latitude -90 and longitude -180 show, but a latitude or longitude of exactly 0 is
  // refused.
  const TCheckCase cases[] = {
      {"valid", Valid(), ""},
      {"empty ID", With([](TPlaceEntries& e) { e.Id = ""; }), "IDNevyplneno"},
      {"ID of another place", With([](TPlaceEntries& e) { e.Id = "3"; }), "IDExistuje"},
      {"own ID", With([](TPlaceEntries& e) { e.Id = "5"; }), ""},
      {"taken ID before a bad name", With([](TPlaceEntries& e) { e.Id = "3", e.Name = " x"; }), "IDExistuje"},
      {"leading space", With([](TPlaceEntries& e) { e.Name = " Chata"; }), "ChybnyNazev"},
      {"trailing space", With([](TPlaceEntries& e) { e.Name = "Chata "; }), "ChybnyNazev"},
      {"empty name", With([](TPlaceEntries& e) { e.Name = ""; }), ""},
      {"height 10000", With([](TPlaceEntries& e) { e.Height = "10000"; }), ""},
      {"height -1000", With([](TPlaceEntries& e) { e.Height = "-1000"; }), ""},
      {"height 10000.1", With([](TPlaceEntries& e) { e.Height = "10000.1"; }), "ChybnaVyska"},
      {"height -1000.1", With([](TPlaceEntries& e) { e.Height = "-1000.1"; }), "ChybnaVyska"},
      {"empty height", With([](TPlaceEntries& e) { e.Height = ""; }), "ChybnaVyska"},
      {"height not a number", With([](TPlaceEntries& e) { e.Height = "12a"; }), "ChybnaVyska"},
      {"latitude 0", With([](TPlaceEntries& e) { e.Latitude = "0"; }), "ChybnaSirka"},
      {"latitude 90.5", With([](TPlaceEntries& e) { e.Latitude = "90.5"; }), "ChybnaSirka"},
      {"latitude -90", With([](TPlaceEntries& e) { e.Latitude = "-90"; }), ""},
      {"latitude before kind", With([](TPlaceEntries& e) { e.Latitude = "0", e.Kind = 81; }), "ChybnaSirka"},
      {"tourist stamp", With([](TPlaceEntries& e) { e.Kind = 81; }), "ChybnyDruh"},
      {"cache", With([](TPlaceEntries& e) { e.Kind = 83; }), "ChybnyDruh"},
      {"kind before longitude", With([](TPlaceEntries& e) { e.Longitude = "0", e.Kind = 83; }), "ChybnyDruh"},
      {"longitude 0", With([](TPlaceEntries& e) { e.Longitude = "0"; }), "ChybnaDelka"},
      {"longitude -180", With([](TPlaceEntries& e) { e.Longitude = "-180"; }), ""},
      {"longitude 180.1", With([](TPlaceEntries& e) { e.Longitude = "180.1"; }), "ChybnaDelka"},
      {"empty longitude", With([](TPlaceEntries& e) { e.Longitude = ""; }), "ChybnaDelka"},
  };
  for (const TCheckCase& c : cases)
    EXPECT_EQ(FirstFailedPlaceCheck(c.entries, *edited, places), std::string_view(c.failed)) << c.what;
  places.DeleteAll();
}

// Places with the IDs given, the edited one (ID -1) last when asked.
class PlaceIds : public testing::Test {
 protected:
  TUkazateleNaUzly places;
  TUzel* edited = nullptr;
  // This clears only the list a test ends with; a test that calls Make again must call DeleteAll
  // first, because Make adds to whatever places holds.
  ~PlaceIds() override { places.DeleteAll(); }
  // Without withNew, edited keeps its earlier value, so a test must not pass it on after such a
  // call.
  void Make(std::initializer_list<int32_t> ids, bool withNew) {
    for (int32_t id : ids) {
      auto* place = new TUzel;
      place->ID = id;
      places.Add(place);
    }
    if (withNew) {
      edited = new TUzel;
      edited->ID = -1;
      places.Add(edited);
    }
  }
};

TEST_F(PlaceIds, MinAndMaxAsTheCasesSay) {
  Make({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, true);
  EXPECT_EQ(LowestFreePlaceId(places, edited), 10);
  EXPECT_EQ(NextPlaceId(places, edited), 10);
  places.DeleteAll();
  // The gap at 2 separates the two proposals: the lowest free ID is 2, while the next one is 3 + 1
  // = 4.
  Make({0, 1, 3}, true);
  EXPECT_EQ(LowestFreePlaceId(places, edited), 2);
  EXPECT_EQ(NextPlaceId(places, edited), 4);
  places.DeleteAll();
  // The new place not yet in the list gives the same proposals.
  Make({0, 1, 3}, false);
  // The pointer in edited belongs to the list cleared above, so nullptr stands for a new place
  // that isn't in the list.
  EXPECT_EQ(LowestFreePlaceId(places, nullptr), 2);
  places.DeleteAll();
  Make({}, true);
  EXPECT_EQ(LowestFreePlaceId(places, edited), 0);
  EXPECT_EQ(NextPlaceId(places, edited), 0);
}

TEST_F(PlaceIds, MinOnAHundredThousandPlaces) {
  for (int32_t id = 0; id < 100000; ++id) {
    auto* place = new TUzel;
    // Moving one place from 76543 to 200000 leaves a single gap deep in the list, and makes the
    // highest ID 200000, so the next is 200001.
    place->ID = id == 76543 ? 200000 : id;
    places.Add(place);
  }
  EXPECT_EQ(LowestFreePlaceId(places, nullptr), 76543);
  EXPECT_EQ(NextPlaceId(places, nullptr), 200001);
}

// The last two fields are what the decimal fields should hold afterwards; "old lat" or "old lon"
// there means that field must stay untouched.
struct TAllCase {
  const char* text;
  bool read;
  const char* latitude;
  const char* longitude;
};

// A true result doesn't mean both fields were written: a half without a capital hemisphere letter
// leaves its field alone, so "49.5N, 18.25" changes only the latitude. When the result is false
// neither field changes, even if the first half is readable, as in "49.5N,".
TEST(PlaceAllNotation, ReadBackIntoTheDecimalFields) {
  const TAllCase cases[] = {
      {"49.5N, 18.25E", true, "49.5", "18.25"},
      {"49.5S, 18.25W", true, "-49.5", "-18.25"},
      {" 49.5 S ,18.25 W", true, "-49.5", "-18.25"},
      // What the display shows for the south and west reads negative once.
      {"-49.500000S, -18.250000W", true, "-49.500000", "-18.250000"},
      {"49.5N, 18.25", true, "49.5", "old lon"},
      {"49.5n, 18.25e", true, "old lat", "old lon"},
      {"49.5N 18.25E", false, "old lat", "old lon"},
      {"49.5N,", false, "old lat", "old lon"},
  };
  for (const TAllCase& c : cases) {
    AnsiString latitude = "old lat";
    AnsiString longitude = "old lon";
    EXPECT_EQ(ReadAllNotation(c.text, latitude, longitude), c.read) << c.text;
    EXPECT_EQ(latitude, c.latitude) << c.text;
    EXPECT_EQ(longitude, c.longitude) << c.text;
  }
}

TEST(PlaceCertification, HomeOrDetailPageWithTheIdEncoded) {
  const std::string home = "https://cert.test/";
  const std::string detail = home + "cyklistevitani/cykliste-vitani-detail.php3?id=";
  EXPECT_EQ(CertificationUrl("cert.test", ""), home);
  EXPECT_EQ(CertificationUrl("cert.test", "1"), home);
  // Characters 1-4 less characters 8, 7, 6, 5.
  EXPECT_EQ(CertificationUrl("cert.test", "12345678"), detail + std::to_string(1234 - 8765));
  EXPECT_EQ(CertificationUrl("cert.test", "77"), detail + "77");
  // This ID also has eight characters, yet it is passed on encoded, so length alone doesn't lead
  // to the subtraction.
  EXPECT_EQ(CertificationUrl("cert.test", "a b&c=d#"), detail + "a%20b%26c%3Dd%23");
}

}  // namespace
