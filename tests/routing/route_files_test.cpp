// The route list of a region, the older route file and the stand-alone route file.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "model/tagged_field.h"
#include "routing/list_entries.h"
#include "routing/route_files.h"
#include "tests/routing/route_test_map.h"

namespace {

// Writes routes to a fresh folder, reads them back and compares both the objects and the raw bytes
// on disk. The route list is written and loaded as a whole, an older file is one bare route
// record, and the stand-alone file puts sections of places and ways before the route. The fixture
// owns the routes it builds, while a test that loads into a list of its own empties that list
// itself. Expected bytes are composed from the same record writers the elements use, so these
// tests pin order and separators, not field encoding. Files are read in binary mode so that line
// ends inside notes compare exactly.
std::string FileBytes(const AnsiString& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class RouteFilesTest : public ThreePlacesTest {
 protected:
  ~RouteFilesTest() override { routes.DeleteAll(); }

  // Releases the new walk into the fixture's list, so the returned pointer is only borrowed and
  // stays valid until that list is emptied. A nullptr among the places or ways is a gap.
  // Difficulty varies with the id: 1, 2 and 3 keep their value, 4 gives 0.
  TTrasa* AddRoute(int32_t id, const AnsiString& note, std::initializer_list<TUzel*> places,
                   std::initializer_list<THrana*> ways) {
    TTrasa* route = NewWalk(places, ways).release();
    route->ID = id;
    route->Name = "Trasa " + std::to_string(id);
    route->Note = note;
    route->Difficulty = id % 4;
    routes.Add(route);
    return route;
  }

  TUkazateleNaTrasy routes;
  const AnsiString folder = FreshTestFolder();
};

TEST_F(RouteFilesTest, RouteListRoundTripsByteForByte) {
  AddRoute(1, "", {a, b, c}, {w1, w2});
  AddRoute(2, "Line one\r\nline two\nthree", {c, b, a}, {w2, w1});
  // Four places and three ways, with nulls in both lists: a gap has to keep its position, or the
  // later entries would shift.
  AddRoute(3, "with a gap", {a, b, nullptr, c}, {nullptr, w2, nullptr});
  std::vector<std::pair<size_t, size_t>> steps;
  // The callback runs once per route with the count already written, so three routes report 1, 2
  // and 3 of 3.
  ASSERT_TRUE(WriteRouteList(folder + "7.snt", routes, [&](size_t done, size_t total) { steps.emplace_back(done, total); }));
  EXPECT_EQ(steps, (std::vector<std::pair<size_t, size_t>>{{1, 3}, {2, 3}, {3, 3}}));

  TUkazateleNaTrasy loaded;
  loaded.Add(new TTrasa());  // replaced by the file's routes
  TRouteElementLookup lookup = map.Lookup();
  TRouteDataState state{};
  ASSERT_TRUE(LoadRouteList(folder + "7.snt", lookup, loaded, &state));
  EXPECT_EQ(state, TRouteDataState::Whole);
  ASSERT_EQ(loaded.Count(), 3);
  const auto read = EntriesOf(loaded);
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(read[static_cast<size_t>(i)]->ID, i + 1);
  EXPECT_EQ(read[1]->Note, "Line one\r\nline two\nthree");
  EXPECT_EQ(EntriesOf(*read[2]->Ways), (std::vector<THrana*>{nullptr, w2, nullptr}));

  // Writing the loaded list again and comparing bytes also covers what is not checked one by one
  // above, such as names and difficulty.
  ASSERT_TRUE(WriteRouteList(folder + "again.snt", loaded));
  EXPECT_EQ(FileBytes(folder + "again.snt"), FileBytes(folder + "7.snt"));
  loaded.DeleteAll();
}

TEST_F(RouteFilesTest, EmptyRouteListFileGivesAnEmptyList) {
  ASSERT_TRUE(WriteRouteList(folder + "7.snt", routes));
  EXPECT_EQ(FileBytes(folder + "7.snt"), "");
  // Added after the empty file was written, so a count of 0 below proves that loading cleared the
  // list.
  AddRoute(1, "", {a}, {});
  TRouteElementLookup lookup = map.Lookup();
  ASSERT_TRUE(LoadRouteList(folder + "7.snt", lookup, routes));
  EXPECT_EQ(routes.Count(), 0);
}

TEST_F(RouteFilesTest, MissingRouteListLeavesTheListAlone) {
  AddRoute(1, "", {a}, {});
  TRouteElementLookup lookup = map.Lookup();
  // A missing file fails and keeps the old routes, whereas an empty file succeeds and clears them.
  EXPECT_FALSE(LoadRouteList(folder + "missing.snt", lookup, routes));
  EXPECT_EQ(routes.Count(), 1);
}

TEST_F(RouteFilesTest, BrokenRouteListKeepsTheWholeRoutesAndIsNotTouched) {
  AddRoute(1, "", {a, b}, {w1});
  AddRoute(2, "", {b, c}, {w2});
  ASSERT_TRUE(WriteRouteList(folder + "7.snt", routes));
  const std::string bytes = FileBytes(folder + "7.snt");
  // Dropping the last three bytes cuts into the second record and leaves the first one whole. The
  // temporary stream closes at the end of this statement, before the file is loaded.
  std::ofstream(folder + "7.snt", std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() - 3);

  TUkazateleNaTrasy loaded;
  TRouteElementLookup lookup = map.Lookup();
  TRouteDataState state{};
  // Loading still returns true for a cut file; only the state tells the caller that routes are
  // missing.
  ASSERT_TRUE(LoadRouteList(folder + "7.snt", lookup, loaded, &state));
  EXPECT_EQ(state, TRouteDataState::Truncated);
  ASSERT_EQ(loaded.Count(), 1);
  EXPECT_EQ(loaded.First()->ID, 1);
  EXPECT_EQ(FileBytes(folder + "7.snt"), bytes.substr(0, bytes.size() - 3));
  // One entry in the folder means that loading left no copy or temporary file beside the original.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
  loaded.DeleteAll();
}

TEST_F(RouteFilesTest, ReadingReportsProgressInBytes) {
  // The 80-character notes alone bring the file past 400 bytes, enough for at least four progress
  // reports.
  for (int32_t id = 1; id <= 5; ++id) AddRoute(id, std::string(80, 'x'), {a, b, c}, {w1, w2});
  ASSERT_TRUE(WriteRouteList(folder + "7.snt", routes));
  const size_t size = FileBytes(folder + "7.snt").size();
  std::vector<size_t> done;
  TUkazateleNaTrasy loaded;
  TRouteElementLookup lookup = map.Lookup();
  ASSERT_TRUE(LoadRouteList(folder + "7.snt", lookup, loaded, nullptr, [&](size_t bytes, size_t total) {
    EXPECT_EQ(total, size);
    done.push_back(bytes);
  }));
  // One report per full hundred bytes: a file of 730 bytes would give 7, the remainder going
  // unreported.
  EXPECT_EQ(done.size(), size / 100);
  EXPECT_TRUE(std::is_sorted(done.begin(), done.end()));
  loaded.DeleteAll();
}

TEST_F(RouteFilesTest, OlderRouteFileOfRecordsOnlyOpens) {
  TTrasa* route = AddRoute(4, "older", {a, b}, {w1});
  const AnsiString file = folder + "trasa007";
  std::ofstream(file, std::ios::binary) << RecordBytes(*route);

  TRouteElementLookup lookup = map.Lookup();
  TRouteDataState state{};
  auto read = LoadRouteRecordFile(file, lookup, &state);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(state, TRouteDataState::Whole);
  EXPECT_EQ(read->ID, 4);
  EXPECT_EQ(read->Note, "older");
  EXPECT_EQ(EntriesOf(*read->Places), (std::vector<TUzel*>{a, b}));
  EXPECT_EQ(LoadRouteRecordFile(folder + "missing007", lookup), nullptr);
  std::ofstream(folder + "empty007", std::ios::binary);
  // An empty file yields no route here, just like a missing one, although an empty route list is
  // valid.
  EXPECT_EQ(LoadRouteRecordFile(folder + "empty007", lookup), nullptr);
}

TEST_F(RouteFilesTest, RouteFileHoldsEachPlaceAndWayOnceThenTheRoute) {
  // Five places but three distinct, four ways but two distinct: the sections list each once in
  // order of first appearance, while the route record keeps the full walk.
  TTrasa* route = AddRoute(5, "", {a, b, c, b, a}, {w1, w2, w2, w1});
  ASSERT_TRUE(WriteRouteFile(folder + "okruh.t", "12;14", *route));
  const std::string expected = RecordBytes([&](FILE* f) {
    std::fputc(0, f);
    WriteTaggedField(0, "12;14", ftEndOfSection, f);
    std::fputc(1, f);
    a->WriteRecord(f, ftNextRecord);
    b->WriteRecord(f, ftNextRecord);
    // The last record of a section closes with ftEndOfSection in place of ftNextRecord, so the
    // writer has to know which distinct element comes last.
    c->WriteRecord(f, ftEndOfSection);
    std::fputc(2, f);
    w1->WriteRecord(f, ftNextRecord);
    w2->WriteRecord(f, ftEndOfSection);
    std::fputc(RouteFileRouteSection, f);
    route->WriteRecord(f);
  });
  const std::string bytes = FileBytes(folder + "okruh.t");
  EXPECT_EQ(bytes, expected);

  // What follows the route section byte is the route record, read in the map.
  const std::string record = RecordBytes(*route);
  // Guards the unsigned subtraction below, which would wrap around if the file were no longer than
  // the record.
  ASSERT_GT(bytes.size(), record.size());
  EXPECT_EQ(bytes[bytes.size() - record.size() - 1], static_cast<char>(RouteFileRouteSection));
  TRouteElementLookup lookup = map.Lookup();
  auto read = ReadRouteRecord(std::string_view(bytes).substr(bytes.size() - record.size()), lookup);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(EntriesOf(*read->Places), (std::vector<TUzel*>{a, b, c, b, a}));
}

TEST_F(RouteFilesTest, RouteFileLeavesOutSectionsWithoutRecords) {
  // With no ways, the way section disappears entirely, including its leading byte 2.
  TTrasa* single = AddRoute(6, "", {a}, {});
  ASSERT_TRUE(WriteRouteFile(folder + "jedno.t", "12", *single));
  EXPECT_EQ(FileBytes(folder + "jedno.t"), RecordBytes([&](FILE* f) {
              std::fputc(0, f);
              WriteTaggedField(0, "12", ftEndOfSection, f);
              std::fputc(1, f);
              a->WriteRecord(f, ftEndOfSection);
              std::fputc(RouteFileRouteSection, f);
              single->WriteRecord(f);
            }));

  // Null entries get no record of their own: only b is listed, and a route whose single way is
  // null has no way section.
  TTrasa* gaps = AddRoute(7, "", {nullptr, b}, {nullptr});
  ASSERT_TRUE(WriteRouteFile(folder + "mezera.t", "12", *gaps));
  EXPECT_EQ(FileBytes(folder + "mezera.t"), RecordBytes([&](FILE* f) {
              std::fputc(0, f);
              WriteTaggedField(0, "12", ftEndOfSection, f);
              std::fputc(1, f);
              b->WriteRecord(f, ftEndOfSection);
              std::fputc(RouteFileRouteSection, f);
              gaps->WriteRecord(f);
            }));
}

TEST_F(RouteFilesTest, WriteThatCannotBeDoneFailsAndCreatesNothing) {
  TTrasa* route = AddRoute(1, "", {a}, {});
  EXPECT_FALSE(WriteRouteList(folder + "no/such/folder/7.snt", routes));
  EXPECT_FALSE(WriteRouteFile(folder + "no/such/folder/a.t", "7", *route));
  // An empty folder also shows that neither writer created the missing parent folders before
  // failing.
  EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::path(folder)));
}

}  // namespace
