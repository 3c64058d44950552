// The on-line diary's reply: routes per block in reply order, end tags in any case, repeated
// and missing elements, texts as they stand, and a number that is not one.

#include "routing/online_route_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "routing/route.h"
#include "routing/route_list.h"

namespace {

// The expected fields of one route, compared with what the reader makes of a reply. Each reply in
// the table goes through ReadOnlineRouteList into a new list, which is then walked in step with
// the expected routes. Missing texts come back empty and the reading goes on, while a missing or
// malformed number fails the whole reply. The request address is checked separately, as plain
// string building.
struct TRead {
  std::string Name, Note, Url;
  double Length, Climb, Descent;
};

TEST(OnlineRouteList, TheRequestNamesTheMapByItsFileStem) {
  EXPECT_EQ(OnlineRouteListUrl("https://denik.example.net", "105"),
            "https://denik.example.net/robot/export.php?mapa=105");
  // The ampersand and equals sign become %26 and %3D, so the stem stays one parameter value and
  // cannot add a second parameter.
  EXPECT_EQ(OnlineRouteListUrl("https://d", "1&x=2"), "https://d/robot/export.php?mapa=1%26x%3D2");
}

TEST(OnlineRouteList, RepliesGiveTheirBlocksRoutes) {
  // The address comes first here and last in the second block of the first case, so the order of
  // elements within a block must not matter.
  const std::string block =
      "<trasa><url>https://d/1.t</url><nazev>Hřeben</nazev><poznamka>pozn</poznamka>"
      "<vzdalenost>12.5</vzdalenost><nahoru>300</nahoru><dolu>250.5</dolu></trasa>";
  struct TCase {
    const char* what;
    std::string reply;
    // Left empty when the reply is valid but has no routes: that reading still succeeds.
    std::vector<TRead> routes;
  } const cases[] = {
      {"two blocks in reply order",
       "<?xml version=\"1.0\"?><export>" + block +
           "<trasa><nazev>Druha</nazev><vzdalenost>1</vzdalenost><nahoru>0</nahoru><dolu>2</dolu>"
           "<url>https://d/2.t</url></trasa></export>",
       {{"Hřeben", "pozn", "https://d/1.t", 12.5, 300, 250.5}, {"Druha", "", "https://d/2.t", 1, 0, 2}}},
      {"end tags in capitals, no start tags",
       "A</NAZEV>3</Vzdalenost>4</NAHORU>5</DOLU></TRASA>", {{"A", "", "", 3, 4, 5}}},
      {"a repeated element keeps the last value",
       "<trasa><nazev>Prvni</nazev><nazev>Posledni</nazev><vzdalenost>1</vzdalenost><nahoru>1</nahoru>"
       "<dolu>1</dolu></trasa>",
       {{"Posledni", "", "", 1, 1, 1}}},
      {"an entity stays as written",
       "<trasa><nazev>Hora &amp; dol</nazev><poznamka> a > b </poznamka><vzdalenost>1</vzdalenost>"
       "<nahoru>1</nahoru><dolu>1</dolu></trasa>",
       {{"Hora &amp; dol", " a > b ", "", 1, 1, 1}}},
      {"no block", "<export><nazev>x</nazev></export>", {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TUkazateleNaTrasy routes;
    AnsiString error;
    ASSERT_TRUE(ReadOnlineRouteList(c.reply, routes, error)) << error;
    // Must be fatal: the loop below follows First and Next without a null check, so the counts
    // have to agree first.
    ASSERT_EQ(routes.Count(), static_cast<int>(c.routes.size()));
    TTrasa* route = routes.First();
    for (const TRead& expected : c.routes) {
      EXPECT_EQ(route->Name, expected.Name);
      EXPECT_EQ(route->Note, expected.Note);
      EXPECT_EQ(route->WebAddress, expected.Url);
      EXPECT_DOUBLE_EQ(route->Length, expected.Length);
      EXPECT_DOUBLE_EQ(route->Climb, expected.Climb);
      EXPECT_DOUBLE_EQ(route->Descent, expected.Descent);
      // An entry of the list carries only the summary: no ID is assigned and no places are filled
      // in.
      EXPECT_EQ(route->ID, -1);
      EXPECT_EQ(route->Places->Count(), 0);
      route = routes.Next();
    }
    routes.DeleteAll();
  }
}

TEST(OnlineRouteList, AMissingOrBadNumberEndsTheReadingWithNoRoutes) {
  // In the first reply block A is complete and only B lacks its distance, yet the count must be 0,
  // so routes already read are dropped as well. In the second, "1,5 km" has a decimal comma and a
  // unit, and is refused rather than read as 1.
  for (const char* reply : {"<trasa><nazev>A</nazev><vzdalenost>1</vzdalenost><nahoru>1</nahoru><dolu>1</dolu>"
                            "</trasa><trasa><nazev>B</nazev><nahoru>1</nahoru><dolu>1</dolu></trasa>",
                            "<trasa><vzdalenost>1,5 km</vzdalenost><nahoru>1</nahoru><dolu>1</dolu></trasa>"}) {
    SCOPED_TRACE(reply);
    TUkazateleNaTrasy routes;
    AnsiString error;
    EXPECT_FALSE(ReadOnlineRouteList(reply, routes, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(routes.Count(), 0);
  }
}

}  // namespace
