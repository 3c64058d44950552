/*
 * Checks the joins of a map to its neighbours and the list of map headers that gives those
 * neighbours their names. A join is built by a helper, written as text, parsed back and compared
 * through a second helper that reads the members directly, so a fault in the text form cannot hide
 * itself. The lists own what is added to them, while a list view row just points at its join.
 */
#include "regions/region_joins.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/constants.h"
#include "model/name_tables.h"
#include "platform/text/numbers.h"
#include "platform/ui/list_view.h"
#include "regions/region_header_list.h"

namespace {

std::unique_ptr<TSpojOblast> Join(int32_t mapId, int32_t side, int32_t flag) {
  auto join = std::make_unique<TSpojOblast>();
  join->MapId = mapId;
  join->Side = side;
  join->Flag = flag;
  return join;
}

// Gives "map/side/flag " for each join in list order, without using ToText. North prints as 0,
// south as 1 and east as 3, so "12S1;130V0;" becomes "12/0/1 130/3/0 ".
std::string Described(const TSpojOblasti& joins) {
  std::string text;
  for (const TSpojOblast* join : joins) {
    text += std::to_string(join->MapId) + "/" + std::to_string(join->Side) + "/" + std::to_string(join->Flag) + " ";
  }
  return text;
}

TEST(TSpojOblasti, JoinTextsAndTheirParse) {
  struct TCase {
    int32_t MapId, Side, Flag;
    std::string Text;
  };
  const TCase cases[] = {
      {0, jsWest, 1, "000Z1;"},    // map 0 is padded to three digits
      {7, jsNorth, 0, "7S0;"},     // parsed back through two spaces of padding
      {-1, jsNorth, 0, "-1S0;"},   // the default join
      {12, jsNorth, 1, "12S1;"},   // one space of padding
      {130, jsEast, 0, "130V0;"},
      {5, jsSouth, 1, "5J1;"},
  };
  for (const TCase& c : cases) {
    TSpojOblasti joins;
    joins.Add(Join(c.MapId, c.Side, c.Flag));
    EXPECT_EQ(joins.ToText(), c.Text);
    TSpojOblasti parsed;
    parsed.Parse(c.Text);
    EXPECT_EQ(Described(parsed), Described(joins)) << c.Text;
  }
}

TEST(TSpojOblasti, ParseReplacesTheJoinsAndReadsSeveral) {
  TSpojOblasti joins;
  joins.Add(Join(3, jsEast, 1));
  joins.Parse("12S1;130V0;");
  EXPECT_EQ(Described(joins), "12/0/1 130/3/0 ");
  joins.Parse("");
  EXPECT_EQ(joins.Count(), 0);
  // A rest without ";" is no join; an unknown side letter is north; a side outside the
  // letters writes none.
  joins.Parse("12X1;44V1");
  EXPECT_EQ(Described(joins), "12/0/1 ");
  joins.DeleteAll();
  // Side 7 has no letter, so the text is the map number 9 followed directly by the flag 0.
  joins.Add(Join(9, 7, 0));
  EXPECT_EQ(joins.ToText(), "90;");
  // More than three digits do not survive the text form.
  joins.DeleteAll();
  // The text is read by position: of "1234J0;" the first three characters give map 123, the 4
  // stands where the side letter belongs and falls back to north, and the J stands where the flag
  // belongs and counts as set.
  joins.Add(Join(1234, jsSouth, 0));
  joins.Parse(joins.ToText());
  EXPECT_EQ(Described(joins), "123/0/1 ");
}

TEST(TSpojOblasti, ABadMapNumberRaisesAndKeepsTheJoinsBefore) {
  TSpojOblasti joins;
  // Joins are added as they are read, so the first is already in the list when "ab" raises, and
  // the third is not reached. A caller that catches the error is left with a partly filled list.
  EXPECT_THROW(joins.Parse("12S1;abS0;7S0;"), EConvertError);
  EXPECT_EQ(Described(joins), "12/0/1 ");
}

TEST(TSpojOblasti, DeleteFreesOnlyAJoinItHolds) {
  TSpojOblasti joins;
  TSpojOblast* first = joins.Add(Join(1, jsNorth, 0));
  joins.Add(Join(2, jsSouth, 0));
  // This join lives on the stack, so Delete has to find a pointer in its list before freeing it.
  TSpojOblast stranger;
  joins.Delete(&stranger);
  EXPECT_EQ(joins.Count(), 2);
  joins.Delete(first);
  EXPECT_EQ(Described(joins), "2/1/0 ");
}

TEST(TSpojOblast, FillsAJoinListRow) {
  THlavicky headers;
  auto header = std::make_unique<THlavickaOblasti>();
  header->ID = 12;
  header->Name = "Beskydy";
  headers.Add(std::move(header));
  TNazvyKonstant names;
  names.CompassSideNames = DefaultCompassSideNames();
  TListView list;
  TListItem* item = list.Add();
  // A leftover column: the comparisons below expect exactly one, so filling a row has to clear the
  // old ones first.
  item->SubItems.Add("stale");

  std::unique_ptr<TSpojOblast> known = Join(12, jsEast, 1);
  known->FillListItem(*item, names, headers);
  EXPECT_EQ(item->Caption, "Beskydy");
  EXPECT_EQ(item->SubItems.Items(), std::vector<std::string>{names.CompassSideNames[jsEast]});
  // The row keeps a plain pointer to the join, which therefore has to outlive its use through the
  // row.
  EXPECT_EQ(item->Data, known.get());

  std::unique_ptr<TSpojOblast> unknown = Join(40, 9, 0);  // no such map, no such side
  unknown->FillListItem(*item, names, headers);
  EXPECT_EQ(item->Caption, "40");
  EXPECT_EQ(item->SubItems.Items(), std::vector<std::string>{""});
}

TEST(THlavicky, FindsByIdFromTheFrontAndOwnsItsHeaders) {
  THlavicky headers;
  // The ID 4 occurs twice. The names count up from the list's size, giving "map 0" to "map 2", so
  // the name tells which of the two was found.
  for (const int32_t id : {4, 9, 4}) {
    auto header = std::make_unique<THlavickaOblasti>();
    header->ID = id;
    header->Name = "map " + std::to_string(headers.Count());
    headers.Add(std::move(header));
  }
  EXPECT_EQ(headers.Count(), 3);
  EXPECT_EQ(headers.FindById(4)->Name, "map 0");
  EXPECT_EQ(headers.FindById(5), nullptr);
  EXPECT_EQ(headers.Item(1)->ID, 9);
  EXPECT_EQ(headers.Item(-1), nullptr);
  EXPECT_EQ(headers.Item(3), nullptr);
  headers.DeleteAll();
  EXPECT_EQ(headers.Count(), 0);
}

}  // namespace
