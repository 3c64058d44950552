// The list of routes and the list of route headers.

#include <gtest/gtest.h>

#include <fstream>

#include "routing/route_header_list.h"
#include "routing/route_list.h"
#include "tests/routing/route_test_map.h"

namespace {

// Exercises the list that owns routes through raw pointers, and the reader that takes only headers
// from route records. Searching and stepping share one cursor in the list, and its delete calls
// free the routes themselves, so a pointer kept by a test dangles once its route is deleted. The
// header tests feed bytes from a file or straight from memory, and need no map for the reading.
TTrasa* NewRoute(int32_t id, const AnsiString& name = "") {
  auto* route = new TTrasa();
  route->ID = id;
  route->Name = name;
  return route;
}

class RouteListTest : public testing::Test {
 protected:
  ~RouteListTest() override { routes.DeleteAll(); }
  TUkazateleNaTrasy routes;
};

TEST_F(RouteListTest, FindByIdLeavesTheCursorOnTheRouteFound) {
  TTrasa* first = NewRoute(1);
  TTrasa* second = NewRoute(2);
  TTrasa* third = NewRoute(3);
  for (TTrasa* route : {first, second, third}) routes.Add(route);
  EXPECT_EQ(routes.FindById(2), second);
  EXPECT_EQ(routes.Next(), third);
  EXPECT_EQ(routes.Next(), nullptr);
  // A failed search does not restore the earlier position: the cursor ends on nothing, so Next has
  // nowhere to go on from.
  EXPECT_EQ(routes.FindById(9), nullptr);
  EXPECT_EQ(routes.Current(), nullptr);
  EXPECT_EQ(routes.Next(), nullptr);
}

TEST_F(RouteListTest, DeleteSameIdFreesOnlyTheFirstRouteOfThatId) {
  TTrasa* first = NewRoute(4, "first");
  TTrasa* second = NewRoute(4, "second");
  routes.Add(first);
  routes.Add(second);
  TTrasa probe;
  probe.ID = 4;
  // The probe lives on the stack and lends only its ID; the route freed is the one in the list.
  routes.DeleteSameId(&probe);
  ASSERT_EQ(routes.Count(), 1);
  EXPECT_EQ(routes.First(), second);

  probe.ID = 5;
  routes.DeleteSameId(&probe);
  routes.DeleteSameId(nullptr);
  EXPECT_EQ(routes.Count(), 1);

  routes.DeleteSameId(second);  // the given route is the one found
  EXPECT_EQ(routes.Count(), 0);
}

TEST_F(RouteListTest, DeletingARouteHeldTwiceFreesItOnce) {
  TTrasa* twice = NewRoute(1);
  routes.Add(twice);
  routes.Add(NewRoute(2));
  routes.Add(twice);
  // Both entries of the pointer go but the route is freed once, leaving one of three entries.
  routes.Delete(twice);
  EXPECT_EQ(routes.Count(), 1);
  EXPECT_EQ(routes.First()->ID, 2);

  TTrasa* again = NewRoute(3);
  routes.Add(again);
  routes.Add(again);
  routes.DeleteSameId(again);
  EXPECT_EQ(routes.Count(), 1);
  routes.DeleteAll();
  routes.DeleteAll();
  EXPECT_EQ(routes.Count(), 0);
}

TEST(RouteHeaderListTest, ReadsTheHeadersOfEveryRecordInFileOrder) {
  TRouteTestMap map;
  TUzel* a = map.AddPlace(1, "A", 100);
  TUzel* b = map.AddPlace(2, "B", 180);
  THrana* way = map.AddWay(10, a, b, 4.25);
  std::string bytes;
  // The last name is split into two literals because a hex escape would otherwise take the
  // following "e" as another digit.
  const char* names[] = {"Prvn\xED", "", "T\xF8" "et\xED"};
  for (int32_t i = 0; i < 3; ++i) {
    TTrasa route;
    route.ID = 10 + i;
    route.Name = names[i];
    route.Note = "note";
    // The middle route runs from B at 180 to A at 100, so its 80 counts as descent; the others
    // climb 80.
    route.Start(i == 1 ? b : a);
    route.AppendLeg(way, i == 1 ? a : b);
    bytes += RecordBytes(route);
  }
  const AnsiString file = FreshTestFolder() + "1.snt";
  std::ofstream(file, std::ios::binary) << bytes;

  THlavickyTras headers;
  EXPECT_TRUE(headers.LoadFromFile(file));
  ASSERT_EQ(headers.Count(), 3);
  for (int32_t i = 0; i < 3; ++i) {
    const THlavickaTrasy* header = headers.Item(i);
    EXPECT_EQ(header->ID, 10 + i);
    EXPECT_EQ(header->Name, names[i]);
    EXPECT_DOUBLE_EQ(header->Length, 4.25);
    EXPECT_DOUBLE_EQ(header->Climb, i == 1 ? 0 : 80);
    EXPECT_DOUBLE_EQ(header->Descent, i == 1 ? 80 : 0);
    EXPECT_EQ(header->Note, "");  // not read
  }
  // Index 3 is one past the last header; it and a negative index give null.
  EXPECT_EQ(headers.Item(3), nullptr);
  EXPECT_EQ(headers.Item(-1), nullptr);
}

TEST(RouteHeaderListTest, EmptyOrMissingFileGivesNoHeaders) {
  const AnsiString folder = FreshTestFolder();
  std::ofstream(folder + "empty.snt", std::ios::binary);
  THlavickyTras headers;
  EXPECT_TRUE(headers.LoadFromFile(folder + "empty.snt"));
  EXPECT_FALSE(headers.LoadFromFile(folder + "missing.snt"));
  EXPECT_EQ(headers.Count(), 0);
}

TEST(RouteHeaderListTest, DecimalCommaIsAccepted) {
  // The explicit length of 16 is needed because the data starts with a zero byte, which would end
  // a plain C string at once. Splitting the literals keeps digits such as the "2" of "2,5" out of
  // the hex escape before them.
  const std::string record = std::string("\x00" "1\x02\x02" "2,5\x02\x07" "1,5\x02\x06" "1\x01", 16);
  THlavickyTras headers;
  EXPECT_TRUE(headers.LoadFromData(record));
  ASSERT_EQ(headers.Count(), 1);
  EXPECT_DOUBLE_EQ(headers.Item(0)->Length, 2.5);
  EXPECT_DOUBLE_EQ(headers.Item(0)->Climb, 1.5);
}

}  // namespace
