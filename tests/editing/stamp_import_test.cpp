// The tourist-stamp import: a CSV list and an XML list into a small map, imported twice,
// with the stamps on and outside the border, damaged numbers and one undo for the whole run.

#include "editing/stamp_import.h"

#include <gtest/gtest.h>

#include <string>

#include "model/place.h"
#include "platform/ui/progress_bar.h"
#include "tests/regions/journal_test_support.h"
#include "tests/support/region_builder.h"

namespace {

// Lines 1 to 4 the header, the coordinates in columns 7 and 8 of line 3; Windows-1250.
const std::string kCsv =
    "Seznam turistick\xFD" "ch zn\xE1mek\r\n"
    "\r\n"
    "\xE8\xEDslo;n\xE1zev;a;b;c;prodej;pozn\xE1mka;GPS - lat;GPS - lng;d;e\r\n"
    "---\r\n"
    // Updates the stamp already in the map; a decimal comma; columns 6 and 10 go to the note.
    "101;Hrad Boskovice;;;;Pokladna hradu;Otev\xF8" "eno denn\xEC;49,123;16,5;;Z\xE1mek\r\n"
    // Quoted fields hold a ";" and a doubled quote.
    "\"102\";\"Rozhledna; Kopec\";;;;\"Chata \"\"U lesa\"\"\";;49.5;16.6\r\n"
    "103;Mimo mapu;;;;;;48.5;16.5\r\n"
    "104;Na z\xE1padn\xED hranici;;;;;;49.3;16\r\n"
    "\r\n"
    // A quote left open: the line is read the plain way.
    "105;\"Neuzav\xF8" "eno;;;;;;49.2;16.2\r\n"
    "106;Posledn\xED;;;;;;49.7;16.9";

// Record 202 lies inside the box at 49.3, 16.3, so nothing but the attribute on its tag can keep
// it out, while 203 at latitude 51 is past the northern edge of 50. The text is UTF-8, unlike the
// Windows-1250 CSV list, so the expected names also check the conversion.
const std::string kXml =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<zoznam>\n"
    " <tz>\n"
    "  <no>201</no>\n"
    "  <nazev>Hrad &amp; Z\xC3\xA1mok</nazev>\n"
    "  <popis>Popis &lt;1&gt;</popis>\n"
    "  <misto>Poklad\xC5\x88" "a</misto>\n"
    "  <misto>Bufet</misto>\n"
    "  <gps-s>49.25</gps-s>\n"
    "  <gps-d>16.25</gps-d>\n"
    " </tz>\n"
    " <tz id=\"x\"><no>202</no><nazev>S atributem</nazev><gps-s>49.3</gps-s><gps-d>16.3</gps-d></tz>\n"
    " <tz><no>203</no><nazev>Mimo</nazev><gps-s>51</gps-s><gps-d>16.3</gps-d></tz>\n"
    "</zoznam>\n";

// The map starts with one stamp, number 101 under ID 5, and an ordinary place under ID 9 whose
// altitude happens to equal a stamp number in the CSV list. An import that matched by number
// without looking at the place type would overwrite that second place.
class StampImportTest : public testing::Test {
 protected:
  TScratchFolder folder;
  TOblast map;
  TProgressBar progress;

  StampImportTest() {
    map.SetFileName("4");
    SetBox(map);
    TUzel* stamp = AddTestPlace(map, 5, "Stara znamka", 16.4, 49.1);
    stamp->PlaceType = TouristStampPlaceType;
    // A stamp keeps its number in the altitude field, so the place type has to be checked before
    // the field is read as a height.
    stamp->Altitude = 101;
    // The same number, but no stamp.
    AddTestPlace(map, 9, "Vrch", 16.5, 49.5)->Altitude = 102;
  }

  // Saving takes the box from the places; the stamps are judged against this one.
  static void SetBox(TOblast& region) {
    region.West = 16;
    region.East = 17;
    region.South = 49;
    region.North = 50;
  }
  AnsiString File(const char* name, const std::string& bytes) {
    WriteNative(folder / name, bytes);
    return folder / name;
  }
  // Finds a stamp by type and number together, which is why number 102 gives nullptr until the
  // import has added it, although the place with ID 9 carries the same altitude.
  TUzel* Stamp(int number) {
    for (TUzel* place : *map.Places) {
      if (place->PlaceType == TouristStampPlaceType && place->Altitude == number) return place;
    }
    return nullptr;
  }
};

TEST_F(StampImportTest, TheCsvListAddsAndUpdatesTheStampsInsideTheMap) {
  const std::string saved = SavedFiles(map);
  // SavedFiles has just saved the map, so the box now comes from the two places at 16.4 and 16.5.
  // It is set again because 102, 105 and 106 lie further out, for instance 106 at 16.9, 49.7.
  SetBox(map);
  const AnsiString file = File("znamky.csv", kCsv);
  const std::optional<TStampImportCount> count = ImportTouristStampsCsv(map, file, &progress);
  ASSERT_TRUE(count);
  // Stamps 102, 105 and 106 are added. 103 at latitude 48.5 is south of the box, and 104 sits
  // exactly on the western edge of 16, which counts as outside.
  EXPECT_EQ(count->Added, 3);
  EXPECT_EQ(count->Updated, 1);
  EXPECT_FALSE(count->Damaged);
  EXPECT_EQ(StampImportMessage(*count),
            "P\xF8idan\xFD" "ch turistick\xFD" "ch zn\xE1mek: 3, upraven\xFD" "ch turistick\xFD" "ch zn\xE1mek: 1");
  EXPECT_GE(progress.Position(), 99);

  TUzel* updated = Stamp(101);
  ASSERT_EQ(updated, map.Places->FindById(5));
  EXPECT_EQ(updated->Name, "Hrad Boskovice");
  // The place of sale comes first, then the two note columns, each on its own line and indented by
  // two spaces. The brief note takes the place of sale alone, behind a fixed prefix.
  EXPECT_EQ(updated->Note, "Pokladna hradu\n  Otev\xF8" "eno denn\xEC\n  Z\xE1mek\n");
  EXPECT_EQ(updated->BriefNote, "Prodejn\xED m\xEDsto: Pokladna hradu");
  EXPECT_EQ(updated->Description, updated->BriefNote);
  EXPECT_EQ(updated->Longitude, 16.4);  // an update keeps the position
  TUzel* quoted = Stamp(102);
  ASSERT_NE(quoted, nullptr);
  EXPECT_EQ(quoted->Name, "Rozhledna; Kopec");
  EXPECT_EQ(quoted->BriefNote, "Prodejn\xED m\xEDsto: Chata \"U lesa\"");
  EXPECT_EQ(quoted->Latitude, 49.5);
  EXPECT_EQ(quoted->Longitude, 16.6);
  EXPECT_EQ(quoted->Importance, 6);
  // New IDs continue from the highest in the map, 9, in file order: 102 gets 10, 105 gets 11 and
  // 106 gets 12. The rejected rows 103 and 104 use up no ID.
  EXPECT_EQ(quoted->ID, 10);
  EXPECT_EQ(Stamp(103), nullptr);
  EXPECT_EQ(Stamp(104), nullptr);
  ASSERT_NE(Stamp(105), nullptr);
  // Read the plain way, the field still loses its opening quote, and the semicolons after it
  // separate columns as usual, so the coordinates are found.
  EXPECT_EQ(Stamp(105)->Name, "Neuzav\xF8" "eno");
  EXPECT_EQ(Stamp(105)->Latitude, 49.2);
  ASSERT_NE(Stamp(106), nullptr);  // the last line has no line end
  EXPECT_EQ(Stamp(106)->ID, 12);
  EXPECT_EQ(Stamp(106)->Longitude, 16.9);

  // Six lines are the opening mark, one update, three additions and the closing mark.
  ASSERT_EQ(map.Journal.Count(), 6);
  EXPECT_EQ(map.Journal[0], "ZACATEK");
  EXPECT_EQ(map.Journal[5], "KONEC");
  int32_t kind = 0;
  map.Undo(nullptr, kind);
  EXPECT_EQ(SavedFiles(map), saved);

  // Redo brings the four stamps back, and the box is set once more because the comparison above
  // saved the map again. The second run then finds each number present: nothing added, four
  // updated.
  map.Redo(nullptr, kind);
  SetBox(map);
  const std::optional<TStampImportCount> again = ImportTouristStampsCsv(map, file, nullptr);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Added, 0);
  EXPECT_EQ(again->Updated, 4);
}

TEST_F(StampImportTest, TheXmlListReadsEntitiesAndTwoPlacesOfSaleAndSkipsATagWithAttributes) {
  const AnsiString file = File("znamky.xml", kXml);
  const std::optional<TStampImportCount> count = ImportTouristStampsXml(map, file, &progress);
  ASSERT_TRUE(count);
  EXPECT_EQ(count->Added, 1);
  EXPECT_EQ(count->Updated, 0);
  TUzel* stamp = Stamp(201);
  ASSERT_NE(stamp, nullptr);
  EXPECT_EQ(stamp->Name, "Hrad & Z\xE1mok");
  EXPECT_EQ(stamp->BriefNote, "Popis <1>");
  EXPECT_EQ(stamp->Description, "Popis <1>");
  // Each place of sale becomes a line of the note, while the description element fills both the
  // brief note and the description. The two UTF-8 bytes C5 88 arrive as the single Windows-1250
  // byte F2.
  EXPECT_EQ(stamp->Note, "Poklad\xF2" "a\nBufet\n");
  EXPECT_EQ(stamp->Latitude, 49.25);
  EXPECT_EQ(stamp->Longitude, 16.25);
  EXPECT_EQ(Stamp(202), nullptr);
  EXPECT_EQ(progress.Position(), 99);
  const std::optional<TStampImportCount> again = ImportTouristStampsXml(map, file, nullptr);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Added, 0);
  EXPECT_EQ(again->Updated, 1);
  EXPECT_EQ(Stamp(201)->Name, "Hrad & Z\xE1mok");
}

TEST_F(StampImportTest, ABadNumberEndsTheRunWithItsGroupClosed) {
  // Here added counts the stamps taken before the bad number, and journalLines is 3 for an opening
  // mark, one addition and a closing mark, or 0 when the damage comes before the first change.
  struct TCase {
    const char* what;
    bool xml;
    std::string bytes;
    int added;
    int journalLines;
  };
  const std::string header = "a\nb\nc\nd\n";
  // From the name to the latitude in column 31, where a list without coordinate headers has it.
  const std::string gap(30, ';');
  // A number must be whole, so 1.5 is as bad as 11x. A decimal comma is damage in the XML list,
  // though the CSV list accepts it, as 49,123 in stamp 101 shows.
  const TCase cases[] = {
      {"csv, after a stamp", false, header + "110;Dobra" + gap + "49.2;16.2\n11x;Spatna\n120;Za;\n", 1, 3},
      {"csv, first", false, header + "1.5;Spatna\n", 0, 0},
      {"csv, coordinate", false, header + "130;Spatna" + gap + "49.x;16.2\n", 0, 0},
      {"xml, after a stamp", true,
       "<l><tz><no>210</no><gps-s>49.2</gps-s><gps-d>16.2</gps-d></tz><tz><no>x</no></tz></l>", 1, 3},
      {"xml, coordinate", true, "<l><tz><no>211</no><gps-s>49,2</gps-s><gps-d>16.2</gps-d></tz></l>", 0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TOblast fresh;
    SetBox(fresh);
    const AnsiString file = File(c.xml ? "bad.xml" : "bad.csv", c.bytes);
    const std::optional<TStampImportCount> count =
        c.xml ? ImportTouristStampsXml(fresh, file, nullptr) : ImportTouristStampsCsv(fresh, file, nullptr);
    // Damage still returns a count, with its flag set. An empty result is what a file that cannot
    // be found gives.
    ASSERT_TRUE(count);
    EXPECT_TRUE(count->Damaged);
    EXPECT_EQ(count->Added, c.added);
    ASSERT_EQ(fresh.Journal.Count(), c.journalLines);
    if (c.journalLines > 0) {
      EXPECT_EQ(fresh.Journal[c.journalLines - 1], "KONEC");
    }
    // The position is the index of the last journal line in force: 2 after three lines, -1 for an
    // empty journal.
    EXPECT_EQ(fresh.JournalPosition, c.journalLines - 1);
  }
}

TEST_F(StampImportTest, NoStampInsideTheMapOrNoFileLeavesNoJournalLine) {
  // Latitude 52 is north of the box edge at 50, so the row is read without damage and still
  // changes nothing.
  const std::string outside = "a\nb\nc\nd\n300;Daleko" + std::string(30, ';') + "52;16.5\n";
  const std::optional<TStampImportCount> count = ImportTouristStampsCsv(map, File("mimo.csv", outside), nullptr);
  ASSERT_TRUE(count);
  EXPECT_EQ(count->Added + count->Updated, 0);
  EXPECT_EQ(map.Journal.Count(), 0);
  EXPECT_FALSE(ImportTouristStampsCsv(map, folder / "none.csv", nullptr));
  EXPECT_FALSE(ImportTouristStampsXml(map, folder / "none.xml", nullptr));
  EXPECT_EQ(map.Journal.Count(), 0);
}

}  // namespace
