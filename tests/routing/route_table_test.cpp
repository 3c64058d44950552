// The route table: which columns and cells are written, the names of the way columns, the rows
// matched to the route's places with unnamed junctions shown and hidden, quoting.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/text/encoding.h"
#include "routing/itinerary_columns.h"
#include "routing/route_table.h"
#include "tests/routing/itinerary_test_map.h"

namespace {

constexpr int NameColumn = 0;
constexpr int HeightColumn = 3;
constexpr int WayTypeColumn = 10;
constexpr int HikingColumn = 11;

class RouteTable : public ItineraryTest {
 protected:
  RouteTable() { AddItineraryColumns(itinerary, true); }

  // Only these columns keep their width.
  void ShowOnly(std::initializer_list<int> columns) {
    for (int k = 0; k < itinerary.ColumnCount(); ++k) itinerary.SetColumnWidth(k, 0);
    for (int k : columns) itinerary.SetColumnWidth(k, 40);
  }

  // The table of route in UTF-8, after the itinerary was filled from it.
  std::string Table(TTrasa& route, bool showUnnamed = true) {
    Fill(route, true, true, showUnnamed);
    return AnsiToUtf8(RouteTableText(route, itinerary, names, showUnnamed));
  }
};

TEST_F(RouteTable, EveryVisibleColumnButThePhotoAndTextMarksMatchesTheFixture) {
  auto route = Forward();
  Fill(*route, true, true);
  const AnsiString table = RouteTableText(*route, itinerary, names, true);
  std::ifstream fixture(SNEHOSTOPY_TEST_DATA "/route_table/forward.csv", std::ios::binary);
  ASSERT_TRUE(fixture.good());
  std::ostringstream expected;
  expected << fixture.rdbuf();
  EXPECT_EQ(table, expected.str());
  EXPECT_EQ(AnsiToUtf8(table).find("FOTO"), std::string::npos);
  EXPECT_EQ(AnsiToUtf8(table).find("TEXT"), std::string::npos);
}

TEST_F(RouteTable, OnlyNameAndHeightShown) {
  ShowOnly({NameColumn, HeightColumn});
  auto route = Forward();
  // The unnamed junction's cell is its plain name, not the itinerary's caption.
  EXPECT_EQ(Table(*route),
            "NÁZEV;VÝŠKA;\r\n"
            "Alfa;100 m n.m.;\r\n"
            ";200 m n.m.;\r\n"
            "Cyril;150 m n.m.;\r\n");
}

TEST_F(RouteTable, TheWayColumnsNameTheWaysOwnTypeAndMarkingOrKeepTheRowsText) {
  ShowOnly({NameColumn, WayTypeColumn, HikingColumn});
  auto route = Forward();
  // w2 has no hiking marking: its row keeps its own empty text; the last row has no way cells.
  EXPECT_EQ(Table(*route),
            "NÁZEV;CESTA;Z1;\r\n"
            "Alfa;Pěšina;Červená pěší;\r\n"
            ";Vozová/chodník;;\r\n"
            "Cyril;\r\n");
}

TEST_F(RouteTable, ThePhotoAndTextColumnsAreNeverWrittenEvenWhenShown) {
  ShowOnly({NameColumn, 6, 7});
  auto route = Forward();
  EXPECT_EQ(Table(*route), "NÁZEV;\r\nAlfa;\r\n;\r\nCyril;\r\n");
}

TEST_F(RouteTable, WithUnnamedJunctionsHiddenARowTakesTheWayLeavingItsPlaceAndTheLastNone) {
  ShowOnly({NameColumn, HeightColumn, WayTypeColumn});
  // A round trip: Alfa, the junction, Cyril and back to Alfa over w3; the junction has no row.
  THrana* w3 = map.AddWay(12, c, a, 4.0);
  w3->WayType = 4;
  auto route = NewWalk({a, j, c, a}, {w1, w2, w3});
  EXPECT_EQ(Table(*route, false),
            "NÁZEV;VÝŠKA;CESTA;\r\n"
            "Alfa;100 m n.m.;Pěšina;\r\n"
            "Cyril;150 m n.m.;Silnice III.třídy/MK;\r\n"
            "Alfa;100 m n.m.;\r\n");
}

TEST_F(RouteTable, AMissingPlaceGivesAnEmptyLine) {
  ShowOnly({NameColumn, HeightColumn});
  auto route = NewWalk({a, nullptr, c}, {w1, w2});
  EXPECT_EQ(Table(*route), "NÁZEV;VÝŠKA;\r\nAlfa;100 m n.m.;\r\n\r\nCyril;150 m n.m.;\r\n");
}

TEST_F(RouteTable, CellsHoldingASemicolonAQuoteOrALineBreakAreQuoted) {
  struct TCase {
    const char* text;
    const char* cell;
  } cases[] = {
      {"Alfa", "Alfa"},          {"A;B", "\"A;B\""},    {"Na \"Skalce\"", "\"Na \"\"Skalce\"\"\""},
      {"dva\r\nradky", "\"dva\r\nradky\""}, {"", ""},
  };
  for (const TCase& c : cases) EXPECT_EQ(TableCell(c.text), c.cell) << c.text;

  ShowOnly({NameColumn});
  a->Name = "Hospoda; U Lva";
  auto route = Forward();
  EXPECT_EQ(Table(*route), "NÁZEV;\r\n\"Hospoda; U Lva\";\r\n;\r\nCyril;\r\n");
}

}  // namespace
