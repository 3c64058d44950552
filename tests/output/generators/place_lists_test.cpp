// The place list and the place-name script of the generator commands.

#include "output/generators/place_lists.h"

#include <gtest/gtest.h>

#include "model/place_list.h"
#include "output/generators/output_files.h"
#include "platform/files/file_io.h"
#include "regions/region.h"
#include "tests/platform/files/scratch_folder.h"
#include "tests/support/region_builder.h"

namespace {

TEST(PlaceCsv, WritesNamedPlacesWithPointsAndQuotesNamesThatNeedIt) {
  TOblast map;
  // AddTestPlace takes the longitude first, but the row gives the latitude first: ID, name, 49.5,
  // 16.25, altitude.
  AddTestPlace(map, 1, "Lhota", 16.25, 49.5)->Altitude = 512.5;
  // A place without a name gets no row, and the other places keep their own IDs.
  AddTestPlace(map, 2, "", 16.3, 49.6);
  // The name holds both quotes and the column separator, so it is wrapped in quotes and its inner
  // quotes are doubled.
  AddTestPlace(map, 3, "U \"Kapličky\"; rozcestí", 16.125, 49.0625);
  EXPECT_EQ(PlaceCsvLines(*map.Places),
            "1;Lhota;49.5;16.25;512.5\r\n"
            "3;\"U \"\"Kapličky\"\"; rozcestí\";49.0625;16.125;0\r\n");
}

TEST(PlaceCsv, TwoRunsGiveEveryLineTwice) {
  TScratchFolder dir;
  TOblast map;
  AddTestPlace(map, 1, "Lhota", 16.25, 49.5);
  AddTestPlace(map, 2, "Bor", 16.5, 49.25);
  // The folder out/ does not exist yet; the first append has to create it.
  const AnsiString file = dir / "out/mista.csv";
  const AnsiString lines = PlaceCsvLines(*map.Places);
  ASSERT_TRUE(AppendOutputFile(file, lines));
  ASSERT_TRUE(AppendOutputFile(file, lines));
  EXPECT_EQ(ReadFileBytes(file).value_or(""), lines + lines);
}

// Both characters are doubled independently. In the fourth case the backslash and apostrophe
// become two of each, so the backslash cannot escape the apostrophe and the text stays inside its
// literal.
TEST(SqlLiteral, DoublesApostrophesAndBackslashes) {
  const struct {
    const char* text;
    const char* literal;
  } cases[] = {
      {"Lhota", "'Lhota'"},
      {"U Jana's", "'U Jana''s'"},
      {"C:\\", "'C:\\\\'"},
      {"a\\' OR 1=1 --", "'a\\\\'' OR 1=1 --'"},
      {"", "''"},
  };
  for (const auto& c : cases) EXPECT_EQ(SqlLiteral(c.text), c.literal) << c.text;
}

TEST(PlaceNameScript, LeavesOutApostropheNamesAndEndsWithoutComma) {
  TOblast map;
  AddTestPlace(map, 1, "Bor", 16, 49);
  AddTestPlace(map, 2, "Jan's", 16, 49);
  AddTestPlace(map, 3, "Lhota\\", 16, 49);
  AddTestPlace(map, 4, "", 16, 49);
  AddTestPlace(map, 5, "Ves", 16, 49);
  const TPlaceNameScript script = PlaceNameScript(*map.Places, "105");
  EXPECT_EQ(script.Text,
            "INSERT INTO mista (nazev, oblast) VALUES\n"
            "('Bor', 105),\n"
            "('Lhota\\\\', 105),\n"
            "('Ves', 105)\n");
  // The list names just the place dropped for its apostrophe; the nameless place 4 is dropped
  // without a mention.
  EXPECT_EQ(script.LeftOut, std::vector<AnsiString>{"Jan's"});
  // A joined map's stem is no number: it goes in as a text.
  EXPECT_EQ(PlaceNameScript(*map.Places, "5;6").Text.substr(41, 16), "('Bor', '5;6'),\n");
}

}  // namespace
