// The route record: its bytes, reading it back into a map, gaps, and what damaged or cut-short
// data gives.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "routing/list_entries.h"
#include "routing/route.h"
#include "routing/route_header_list.h"
#include "routing/route_list.h"
#include "routing/route_record_reader.h"
#include "tests/routing/route_test_map.h"

namespace {

// The fields before the walk, as the writer puts them.
std::string HeadFields(const std::string& id, const std::string& name, const std::string& length,
                       const std::string& climb, const std::string& descent, const std::string& note,
                       const std::string& difficulty, const std::string& type) {
  // Climb and descent, codes 7 and 8, stand between the length and the note, so the codes do not
  // ascend. Tests compare whole records byte for byte and depend on this order.
  return FieldBytes(0, id, 2) + FieldBytes(1, name, 2) + FieldBytes(2, length, 2) + FieldBytes(7, climb, 2) +
         FieldBytes(8, descent, 2) + FieldBytes(3, note, 2) + FieldBytes(4, difficulty, 2) + FieldBytes(5, type, 2);
}

std::string Walk(const std::vector<std::string>& ids) {
  // Byte 6 opens the walk, 3 parts the IDs and 1 closes the record: {"1", "10", "2"} becomes 6,
  // "1", 3, "10", 3, "2", 1. An empty list gives the 6 alone, without the closing 1.
  std::string walk(1, '\x06');
  for (size_t i = 0; i < ids.size(); ++i) walk += ids[i] + (i + 1 < ids.size() ? '\x03' : '\x01');
  return walk;
}

class RouteRecordTest : public ThreePlacesTest {
 protected:
  // The lookup is made anew for each call, so places and ways a test has added to the map before
  // it are found. The result can be null, as it is for empty data.
  std::unique_ptr<TTrasa> Read(const std::string& bytes, TRouteDataState* state = nullptr) {
    TRouteElementLookup lookup = map.Lookup();
    return ReadRouteRecord(bytes, lookup, state);
  }
  // A to C with every field of the header set.
  std::unique_ptr<TTrasa> NamedWalk() {
    auto route = NewWalk({a, b, c}, {w1, w2});
    route->ID = 7;
    route->Name = "Okruh";
    route->Note = "Pozor\r\nblato";
    route->Difficulty = 2;
    route->RouteType = 3;
    return route;
  }
};

TEST_F(RouteRecordTest, RouteOfOnePlaceWritesEveryFieldAndThePlaceAlone) {
  auto route = NewWalk({a}, {});
  route->ID = 5;
  EXPECT_EQ(RecordBytes(*route), HeadFields("5", "", "0", "0", "0", "", "0", "0") + Walk({"1"}));
}

TEST_F(RouteRecordTest, WalkAlternatesPlacesAndWays) {
  auto route = NamedWalk();
  // The length is 2.5 + 1.0 km. The first way climbs 60 m and descends 30, so the second adds the
  // other 40 m of descent.
  EXPECT_EQ(RecordBytes(*route), HeadFields("7", "Okruh", "3.5", "60", "70", "Pozor\r\nblato", "2", "3") +
                                     Walk({"1", "10", "2", "11", "3"}));
}

TEST_F(RouteRecordTest, ReadingRebuildsTheWalkInTheMap) {
  auto route = NamedWalk();
  const std::string bytes = RecordBytes(*route);

  TRouteDataState state{};
  auto read = Read(bytes, &state);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(state, TRouteDataState::Whole);
  EXPECT_EQ(read->ID, 7);
  EXPECT_EQ(read->Name, "Okruh");
  EXPECT_EQ(read->Note, "Pozor\r\nblato");
  EXPECT_EQ(read->Difficulty, 2);
  EXPECT_EQ(read->RouteType, 3);
  EXPECT_EQ(EntriesOf(*read->Places), (std::vector<TUzel*>{a, b, c}));
  EXPECT_EQ(EntriesOf(*read->Ways), (std::vector<THrana*>{w1, w2}));
  EXPECT_DOUBLE_EQ(read->Length, 3.5);
  // The record has no field for the profile; its points are built again from the ways found in the
  // map.
  EXPECT_EQ(read->ProfilePoints->Count(), route->ProfilePoints->Count());
  EXPECT_TRUE(read->Complete);
  EXPECT_EQ(RecordBytes(*read), bytes);
}

TEST_F(RouteRecordTest, LengthClimbAndDescentAreComputedFromTheMapNotRead) {
  // The stored figures are far from those of the way, so taking any of them over would show at
  // once.
  const std::string bytes = HeadFields("1", "", "99", "999", "9999", "", "0", "0") + Walk({"1", "10", "2"});
  auto read = Read(bytes);
  ASSERT_NE(read, nullptr);
  EXPECT_DOUBLE_EQ(read->Length, 2.5);
  EXPECT_DOUBLE_EQ(read->Climb, 60);
  EXPECT_DOUBLE_EQ(read->Descent, 30);
}

TEST_F(RouteRecordTest, GapIsWrittenAsAMissingIdAndReadBackAsAGap) {
  // A null way stands for the gap. It is written as -1, which keeps places and ways alternating
  // and lets the reader tell which one is missing.
  auto route = NewWalk({a, b, c}, {nullptr, w2});
  const std::string bytes = RecordBytes(*route);
  EXPECT_NE(bytes.find(Walk({"1", "-1", "2", "11", "3"})), std::string::npos);

  auto read = Read(bytes);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(EntriesOf(*read->Ways), (std::vector<THrana*>{nullptr, w2}));
  EXPECT_EQ(EntriesOf(*read->Places), (std::vector<TUzel*>{a, b, c}));
  EXPECT_FALSE(read->Complete);
  // Just the second way counts; the 2.5 km of the missing one are not made up from anything else.
  EXPECT_DOUBLE_EQ(read->Length, 1.0);
  EXPECT_EQ(RecordBytes(*read), bytes);

  THlavickyTras headers;  // the header reader reads past such a walk as well
  EXPECT_TRUE(headers.LoadFromData(bytes + bytes));
  EXPECT_EQ(headers.Count(), 2);
}

TEST_F(RouteRecordTest, MissingStartPlaceIsWrittenAndReadBack) {
  auto route = NewWalk({nullptr, b}, {w1});
  auto read = Read(RecordBytes(*route));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(EntriesOf(*read->Places), (std::vector<TUzel*>{nullptr, b}));
  EXPECT_EQ(EntriesOf(*read->Ways), (std::vector<THrana*>{w1}));
  // The way is there, but a missing place is enough to make a route incomplete.
  EXPECT_FALSE(read->Complete);
}

TEST_F(RouteRecordTest, IdsTheMapLacksBecomeGapsAndMissingPlaces) {
  auto read = Read(HeadFields("1", "", "0", "0", "0", "", "0", "0") + Walk({"1", "77", "2", "11", "88"}));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(EntriesOf(*read->Places), (std::vector<TUzel*>{a, b, nullptr}));
  EXPECT_EQ(EntriesOf(*read->Ways), (std::vector<THrana*>{nullptr, w2}));
  EXPECT_FALSE(read->Complete);
  // The way to the unknown place 88 is found and still adds its 1.0 km; the unknown way 77 adds
  // nothing.
  EXPECT_DOUBLE_EQ(read->Length, 1.0);
}

TEST_F(RouteRecordTest, IdHeldByTwoElementsNamesTheFirstOfThem) {
  // The doubles come after the originals in the map. The second way 10 has other ends and another
  // length, so a mix-up would give a different route.
  map.AddPlace(2, "B again", 0);
  map.AddWay(10, c, a, 9.0);
  auto read = Read(RecordBytes(*NewWalk({a, b}, {w1})));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(EntriesOf(*read->Places), (std::vector<TUzel*>{a, b}));
  EXPECT_EQ(EntriesOf(*read->Ways), (std::vector<THrana*>{w1}));
}

TEST_F(RouteRecordTest, TerminatorBytesInTextsAreLeftOut) {
  auto route = NewWalk({a}, {});
  route->Name = std::string("Na\x01 vrch\x03", 9);
  // The zero byte is added as a string of its own, since a literal would end at it.
  route->Note = std::string("a\x02", 2) + std::string(1, '\0') + "b";
  auto read = Read(RecordBytes(*route));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->Name, "Na vrch");
  EXPECT_EQ(read->Note, "ab");
  // Had a terminator got through, the name or the whole record would have ended early and the
  // place been lost.
  EXPECT_EQ(read->Places->Count(), 1);
}

TEST_F(RouteRecordTest, RouteNeverStartedHasAnEmptyWalk) {
  TTrasa route;
  route.Name = "Prazdna";
  const std::string bytes = RecordBytes(route);
  // An empty walk is still closed by its end byte, so a record following it could be told apart.
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\x06\x01");
  auto read = Read(bytes);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->Places->Count(), 0);
  EXPECT_EQ(RecordBytes(*read), bytes);
}

TEST_F(RouteRecordTest, CodesOutsideTheNameTablesReadAsUnknown) {
  // Both values are proper numbers and merely lie outside the tables, so each becomes 0 and the
  // record is kept. A word in the same field stops the reading instead, as a later test shows.
  auto read = Read(HeadFields("1", "", "0", "0", "0", "", "4", "-1") + Walk({"1"}));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->Difficulty, 0);
  EXPECT_EQ(read->RouteType, 0);
}

TEST_F(RouteRecordTest, LaterRecordsOfAOneRouteFileReplaceTheEarlierOne) {
  const std::string bytes = HeadFields("1", "first", "0", "0", "0", "", "0", "0") + Walk({"1", "10", "2"}) +
                            HeadFields("2", "second", "0", "0", "0", "", "0", "0") + Walk({"2", "11", "3"});
  // Reading for one route keeps the last record, walk included, while ReadRouteRecords keeps both
  // in its list.
  auto read = Read(bytes);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->Name, "second");
  EXPECT_EQ(EntriesOf(*read->Places), (std::vector<TUzel*>{b, c}));
  EXPECT_EQ(EntriesOf(*read->Ways), (std::vector<THrana*>{w2}));
}

// Every prefix of a list of two records: only whole records become routes, the state says
// whether the data ended inside a record, and the header reader agrees.
TEST_F(RouteRecordTest, DataCutShortKeepsTheWholeRecordsOnly) {
  auto first = NewWalk({a, b}, {w1});
  // The missing place and the gap put -1 into the walk, so the data is also cut in the middle of
  // such an entry.
  auto second = NewWalk({b, nullptr, c}, {w2, nullptr});
  const std::string one = RecordBytes(*first);
  const std::string bytes = one + RecordBytes(*second);
  for (size_t length = 0; length <= bytes.size(); ++length) {
    const std::string prefix = bytes.substr(0, length);
    // Below the size of the first record nothing is whole, from there on one record is, and two
    // are at the full length.
    const size_t whole = length == bytes.size() ? 2 : (length >= one.size() ? 1 : 0);
    const bool atBoundary = length == 0 || length == one.size() || length == bytes.size();

    TUkazateleNaTrasy routes;
    TRouteElementLookup lookup = map.Lookup();
    const TRouteDataState state = ReadRouteRecords(prefix, lookup, routes);
    EXPECT_EQ(routes.Count(), static_cast<int32_t>(whole)) << "prefix " << length;
    EXPECT_EQ(state, atBoundary ? TRouteDataState::Whole : TRouteDataState::Truncated) << "prefix " << length;
    routes.DeleteAll();

    THlavickyTras headers;
    // False means the data ended inside a record, yet the whole headers before it stay in the
    // list. Empty data counts as whole and gives no header.
    EXPECT_EQ(headers.LoadFromData(prefix), atBoundary) << "prefix " << length;
    EXPECT_EQ(headers.Count(), static_cast<int32_t>(whole)) << "prefix " << length;
  }
}

// A lone record broken off keeps what was read of it, so that its stops can be planned anew.
TEST_F(RouteRecordTest, ALoneRecordCutShortOrDamagedComesBackAsFarAsItWasRead) {
  const std::string whole = RecordBytes(*NamedWalk());
  TRouteDataState state{};
  // The last place's value lost its end with the last byte.
  EXPECT_EQ(Read(whole.substr(0, whole.size() - 1), &state)->Places->Count(), 2);
  EXPECT_EQ(state, TRouteDataState::Truncated);
  const std::string head = HeadFields("2", "Pokus", "0", "0", "0", "", "0", "0");
  // The cut applies to the walk and not to the head before it. Nine bytes reach into the middle of
  // "11", so the last ID is broken off.
  auto cut = Read(head + Walk({"1", "10", "2", "11"}).substr(0, 9), &state);
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(cut->Name, "Pokus");
  EXPECT_EQ(state, TRouteDataState::Truncated);
  auto damaged = Read(head + Walk({"1", "10", "2", "11", "3x"}), &state);
  ASSERT_NE(damaged, nullptr);
  EXPECT_EQ(state, TRouteDataState::Damaged);
  // The ID "3x" does not convert, so reading stops there and the places before it remain.
  EXPECT_EQ(EntriesOf(*damaged->Places), (std::vector<TUzel*>{a, b}));
  // Without any data there is no route to return, but nothing was cut off either, so the state is
  // Whole.
  EXPECT_EQ(Read("", &state), nullptr);
  EXPECT_EQ(state, TRouteDataState::Whole);
}

TEST_F(RouteRecordTest, NumberThatDoesNotConvertStopsTheReadingAndKeepsWhatCameBefore) {
  const std::string good = HeadFields("1", "", "0", "0", "0", "", "0", "0") + Walk({"1", "10", "2"});
  const std::string badCases[] = {
      HeadFields("x", "", "0", "0", "0", "", "0", "0") + Walk({"1"}),
      HeadFields("2", "", "0", "0", "0", "", "lehka", "0") + Walk({"1"}),
      HeadFields("2", "", "0", "0", "0", "", "0", "0") + Walk({"1", "", "2"}),
      HeadFields("2", "", "0", "0", "0", "", "0", "0") + Walk({"1", "10", "2a"}),
  };
  for (const std::string& bad : badCases) {
    TUkazateleNaTrasy routes;
    TRouteElementLookup lookup = map.Lookup();
    EXPECT_EQ(ReadRouteRecords(good + bad + good, lookup, routes), TRouteDataState::Damaged);
    // The good record after the bad one is not picked up, and unlike a lone record the bad one
    // leaves no partial route in the list.
    EXPECT_EQ(routes.Count(), 1);
    routes.DeleteAll();
  }
  THlavickyTras headers;
  // The header reader converts the length as well, so a stray letter there stops it too.
  EXPECT_FALSE(headers.LoadFromData(good + HeadFields("2", "", "1.5x", "0", "0", "", "0", "0") + Walk({"1"})));
  EXPECT_EQ(headers.Count(), 1);
}

}  // namespace
