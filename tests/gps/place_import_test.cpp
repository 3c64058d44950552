// The place readers: one table of small files, the defaults each format lets win, the IDs,
// the journal lines and list rows, and gpsbabel's files.

#include "gps/place_import.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "gps/import_error.h"
#include "model/name_tables.h"
#include "platform/text/encoding.h"
#include "platform/text/numbers.h"
#include "platform/ui/list_view.h"
#include "tests/gps/gps_test_files.h"

namespace {

const std::string kWptHeader = "OziExplorer Waypoint File Version 1.1\r\nWGS 84\r\nReserved 2\r\nReserved 3\r\n";

// A waypoint row with the given name, description and altitude in feet.
std::string WptRow(const std::string& name, const std::string& description, const std::string& feet,
                   const std::string& lat = "49.5", const std::string& lon = "16.25") {
  // The name is the second field, the description the eleventh and the altitude the fifteenth.
  // Nothing gets quoted, so a comma in an argument would shift the fields after it; the tests
  // split a description with semicolons and write a comma as byte 209.
  return "   1," + name + "," + lat + "," + lon + ",,0,1,3,0,65535," + description + ",0,0,0," + feet + ",6,0,17\r\n";
}

// "ID name kind altitude importance note flags lon lat" per place.
std::string Summary(const TUkazateleNaUzly& places) {
  // The two flags print as adjacent digits, SpareFlag before ShowHeight, so "11" means both are
  // set.
  std::string text;
  for (const TUzel* p : places) {
    text += std::to_string(p->ID) + " " + p->Name + " " + std::to_string(p->PlaceType) + " " +
            FloatToStr(p->Altitude) + " " + std::to_string(p->Importance) + " " + p->Note + " " +
            (p->SpareFlag ? "1" : "0") + (p->ShowHeight ? "1" : "0") + " " + FloatToStr(p->Longitude) + " " +
            FloatToStr(p->Latitude) + "\n";
  }
  return text;
}

using TReader = void (*)(TUkazateleNaUzly&, const AnsiString&, TListView*, int, const AnsiString&, const AnsiString&,
                         const AnsiString&, TStringList*, const TNazvyKonstant&);

class PlaceReaders : public ::testing::Test {
 protected:
  // The table must be filled before a reader is called, as the kinds named in descriptions are
  // looked up by name. Each test gets a new fixture, so no place or ID carries over from one test
  // to the next.
  PlaceReaders() { names.FillFromFile(AnsiString()); }
  ~PlaceReaders() override { places.DeleteAll(); }
  TNazvyKonstant names;
  TUkazateleNaUzly places;
};

TEST_F(PlaceReaders, SmallFilesAndTheirDefaults) {
  // The case that uses this text has default kind 7 and expects 7, although the next case shows
  // that 21 is a kind a place can end up with.
  const AnsiString junction = Utf8ToAnsi("Křižovatka/křížení");
  struct TCase {
    const char* Name;
    TReader Read;
    std::string File;
    // The default kind. A kind named in a WPT description wins over it ("vrchol" gives 39 against
    // a default of 0), and -1 with no kind named leaves 21.
    int Kind;
    // The default altitude as text, empty for none. A WPT row uses it just when its own altitude
    // is -777, while KML and GPX let it replace the file's heights: 300 and 612 both become 450.
    std::string Altitude;
    std::string Expected;
  };
  // Heights end up as whole metres: 1000 feet are 304.8 m and give 305, 300.4 gives 300 and 612.5
  // gives 613. In the first case v=850 beats the row's 100 feet and the bare 3 becomes the
  // importance, which is 5 where nothing sets it. A KML placemark without a name takes the
  // document's name, here "Doc".
  const TCase cases[] = {
      {"wpt description fields", ImportPlacesFromWpt, kWptHeader + WptRow("Jmeno", "n=Chata;v=850;3;restaurace", "100"),
       7, "", "0 Chata 4 850 3 default note 00 16.25 49.5\n"},
      {"wpt first kind beginning with h", ImportPlacesFromWpt, kWptHeader + WptRow("X", "h", "-777"), 7, "",
       "0 X 5 0 5 default note 00 16.25 49.5\n"},
      {"wpt kind 21 takes the default", ImportPlacesFromWpt, kWptHeader + WptRow("X", junction, "-777"), 7, "",
       "0 X 7 0 5 default note 00 16.25 49.5\n"},
      {"wpt no kind, no default kind", ImportPlacesFromWpt, kWptHeader + WptRow("X", "", "-777"), -1, "",
       "0 X 21 0 5 default note 00 16.25 49.5\n"},
      {"wpt -777 takes the default altitude", ImportPlacesFromWpt, kWptHeader + WptRow("X", "", "-777"), 0, "450",
       "0 X 0 450 5 default note 00 16.25 49.5\n"},
      {"wpt own altitude wins over the default", ImportPlacesFromWpt, kWptHeader + WptRow("X", "", "1000"), 0, "450",
       "0 X 0 305 5 default note 00 16.25 49.5\n"},
      {"wpt byte 209 is a comma, peaks get both flags", ImportPlacesFromWpt,
       kWptHeader + WptRow("Na\xD1vrchu   ", "vrchol;p=Pozn\xD1" "ka", "-777"), 0, "",
       "0 Na,vrchu 39 0 5 Pozn,ka 11 16.25 49.5\n"},
      {"wpt more than ten sub-fields", ImportPlacesFromWpt,
       kWptHeader + WptRow("X", ";;;;;;;;;;n=Jedenact", "-777"), 0, "", "0 Jedenact 0 0 5 default note 00 16.25 49.5\n"},
      {"wpt blank line and a row without coordinates make none", ImportPlacesFromWpt,
       kWptHeader + WptRow("A", "", "-777") + "\r\n" + "   2,B\r\n", 0, "",
       "0 A 0 0 5 default note 00 16.25 49.5\n"},
      {"wpt number that does not convert", ImportPlacesFromWpt,
       kWptHeader + WptRow("A", "", "-777") + WptRow("B", "", "-777", "4x"), 0, "",
       "0 A 0 0 5 default note 00 16.25 49.5\n"},
      {"kml the dialog's height wins, names carry, minus signs stay", ImportPlacesFromKml,
       "<kml><Document><name>Doc</name><Placemark id=\"p\"><Point><coordinates>-16.1234567,-49.5,300</coordinates>"
       "</Point></Placemark><Placemark><name>Lom</name><description>U cesty</description><Point>"
       "<coordinates>16.5,49.5</coordinates></Point></Placemark></Document></kml>",
       3, "450", "0 Doc 3 450 5 default note 00 -16.123457 -49.5\n1 Lom 3 450 5 U cesty 00 16.5 49.5\n"},
      {"kml own heights without a default", ImportPlacesFromKml,
       "<kml><Document><Placemark><name>A</name><Point><coordinates>16,49,300.4</coordinates></Point></Placemark>"
       "<Placemark><name>B</name><Point><coordinates>16,49</coordinates></Point></Placemark></Document></kml>",
       3, "", "0 A 3 300 5 default note 00 16 49\n1 B 3 0 5 default note 00 16 49\n"},
      {"gpx names decoded, the dialog's height wins", ImportPlacesFromGpx,
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?><gpx><wpt lat=\"49.5\" lon=\"16.25\"><ele>612</ele>"
       "<name>Ř&amp;ž</name><cmt>Pěkné</cmt></wpt><wpt lat=\"49\" lon=\"16\"/></gpx>",
       2, "450", Utf8ToAnsi("0 Ř&ž 2 450 5 Pěkné 00 16.25 49.5\n1 default name 2 450 5 default note 00 16 49\n")},
      {"gpx own heights without a default", ImportPlacesFromGpx,
       "<gpx><wpt lat=\"49.5\" lon=\"16.25\"><ele>612.5</ele></wpt></gpx>", 2, "",
       "0 default name 2 613 5 default note 00 16.25 49.5\n"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Without this the IDs would go on from the case before, and the expected texts count from 0.
    places.DeleteAll();
    TListView rows;
    TStringList journal;
    try {
      // The file is called "t" whatever its format, so the table's reader decides how it is parsed
      // and no extension helps.
      c.Read(places, WriteTestFile("t", c.File), &rows, c.Kind, "default name", "default note", c.Altitude, &journal,
             names);
    } catch (const EImportError& e) {
      EXPECT_EQ(e.Line, 6);
    }
    EXPECT_EQ(Summary(places), c.Expected);
    // Both counts are asserted before the loop below indexes the rows and the journal by place.
    ASSERT_EQ(rows.Count(), places.Count());
    ASSERT_EQ(journal.Count(), places.Count());
    int i = 0;
    for (TUzel* p : places) {
      EXPECT_EQ(journal[i], "VYTVORENI " + p->ToText());
      EXPECT_EQ(rows.Item(i++)->Data, p);
    }
  }
}

// The default kind passed is 0, so the types seen here come from the description, where the
// beginning of a kind's name is enough. Both flags follow from the kind found: 2, 30, 39 and 43
// set them, 40, 42 and 3 leave them off.
TEST_F(PlaceReaders, ViewpointsLookoutTowersPeaksAndTowersGetBothFlags) {
  struct TCase {
    const char* Kind;  // the description's kind, UTF-8
    int32_t Type;
    bool Flags;
  };
  const TCase cases[] = {{"vyhl", 2, true},  {"rozhl", 30, true}, {"vrch", 39, true}, {"věž", 43, true},
                         {"propast", 40, false}, {"památný", 42, false}, {"obec", 3, false}};
  for (const TCase& c : cases) {
    places.DeleteAll();
    // The reader has to work with null for both the list view and the journal.
    ImportPlacesFromWpt(places, WriteTestFile("k.wpt", kWptHeader + WptRow("X", Utf8ToAnsi(c.Kind), "-777")),
                        nullptr, 0, "", "", "", nullptr, names);
    ASSERT_EQ(places.Count(), 1) << c.Kind;
    const TUzel& place = **places.begin();
    EXPECT_EQ(place.PlaceType, c.Type) << c.Kind;
    EXPECT_EQ(place.SpareFlag, c.Flags) << c.Kind;
    EXPECT_EQ(place.ShowHeight, c.Flags) << c.Kind;
  }
}

// The highest ID counts, not the number of places: after 3 and 10 the new ones are 11 and 12, and
// the gap from 4 to 9 stays open.
TEST_F(PlaceReaders, IdsGoOnFromTheHighestInTheList) {
  for (int id : {3, 10}) {
    auto* place = new TUzel;
    place->ID = id;
    places.Add(place);
  }
  const AnsiString file = WriteTestFile("t.wpt", kWptHeader + WptRow("A", "", "-777") + WptRow("B", "", "-777"));
  ImportPlacesFromWpt(places, file, nullptr, 0, "", "", "", nullptr, names);
  std::string ids;
  for (const TUzel* p : places) ids += std::to_string(p->ID) + " ";
  EXPECT_EQ(ids, "3 10 11 12 ");
}

TEST_F(PlaceReaders, ADefaultAltitudeThatIsNoNumberReadsNothing) {
  const AnsiString file = WriteTestFile("t.wpt", kWptHeader + WptRow("A", "", "-777"));
  // The conversion error must come before the first row is added, so that the caller finds the
  // list as it was.
  EXPECT_THROW(ImportPlacesFromWpt(places, file, nullptr, 0, "", "", "vysoko", nullptr, names), EConvertError);
  EXPECT_EQ(places.Count(), 0);
}

TEST_F(PlaceReaders, KmzAndFilesWrittenByGpsbabel) {
  const std::string data = SNEHOSTOPY_TEST_DATA "/imports/";
  TListView rows;
  TStringList journal;
  // Empties the places before each read, so IDs start at 0 again. The rows and the journal are
  // passed along but not compared here; the summary is the result.
  const auto read = [&](TReader reader, const AnsiString& file) {
    places.DeleteAll();
    reader(places, file, &rows, 1, "default name", "default note", "", &journal, names);
    return Summary(places);
  };
  EXPECT_EQ(read(ImportPlacesFromGpx, data + "babel.gpx"),
            "0 Chata 1 500 5 U lesa 00 16.1 49.1\n1 Vrch 1 612 5 Vrch 00 -16.2 49.2\n");
  // A placemark without a description takes the last one met.
  const std::string kml = "0 Chata 1 500 5 U lesa 00 16.1 49.1\n1 Vrch 1 612 5 U lesa 00 -16.2 49.2\n";
  EXPECT_EQ(read(ImportPlacesFromKml, data + "babel.kml"), kml);
  // The same KML packed as doc.kml must give exactly the text that the plain file gives.
  EXPECT_EQ(read(ImportPlacesFromKmz, WriteTestArchive("t.kmz", "doc.kml", ReadTestFile(data + "babel.kml"))), kml);
  // gpsbabel writes the comment as the description, where "Vrch" names the kind Vrchol.
  EXPECT_EQ(read(ImportPlacesFromWpt, data + "babel.wpt"),
            "0 Chata 1 500 5 default note 00 16.1 49.1\n1 Vrch 39 612 5 default note 11 -16.2 49.2\n");
}

}  // namespace
