/*
 * Checks a place and its two stored forms, the binary record of numbered fields and the one-line
 * text. The fixture fills a place whose media also stand in a list for the whole map, because the
 * line refers to media by file name and needs that list to find them again, while the record
 * carries IDs that are linked later. Round trips write, read and write again, then compare the two
 * outputs. Other tests cover names, attached ways and copying.
 */
#include "model/place.h"

#include <gtest/gtest.h>

#include <string>

#include "element_records.h"
#include "model/constants.h"
#include "model/name_tables.h"
#include "model/record_line_reader.h"
#include "model/way.h"
#include "platform/text/encoding.h"
#include "platform/text/numbers.h"

namespace {

// A place with every field set and two media items of the map attached.
class PlaceFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // IDs and file names both matter: the binary record refers to the media as 5 and 7, the text
    // line as a.jpg and b.txt.
    photo_.ID = 5;
    photo_.FileName = "a.jpg";
    text_.ID = 7;
    text_.FileName = "b.txt";
    mapMedia_.Add(&photo_);
    mapMedia_.Add(&text_);

    place_.ID = 12;
    place_.Name = "Hrad";
    place_.Altitude = 350.5;
    place_.PlaceType = 3;
    place_.Longitude = 16.25;
    place_.Latitude = 49.125;
    place_.Note = "pozn";
    place_.Importance = 2;
    place_.Media->Add(&photo_);
    place_.Media->Add(&text_);
    place_.BriefNote = "kr";
    place_.SpareFlag = true;
    place_.ShowHeight = true;
    place_.Seams->Add(3, 10);
    place_.Seams->Add(4, 20);
    place_.Description = "popis";
    place_.CertificationId = "C1";
    place_.SpareText = "s";
  }

  TData photo_;
  TData text_;
  TUkazateleNaData mapMedia_;
  TUzel place_;
};

// Fields count from 0 after the prefix and match the record's numbers: 2 is the altitude 350.5, 8
// the media names, 12 the seams as region-place pairs, 15 the spare text.
constexpr const char* kFullLine = "UZEL|12|Hrad|350.5|3|16.25|49.125|pozn|2|a.jpg;b.txt;|kr|1|1|3-10;4-20;|popis|C1|s|";

TEST(Place, NewPlaceHasTheDefaults) {
  TUzel place;
  EXPECT_EQ(place.ID, -1);
  EXPECT_EQ(place.Importance, 5);
  EXPECT_EQ(place.Media->Count(), 0);
  EXPECT_EQ(place.Seams->Count(), 0);
  // Empty texts, false flags and empty lists are left out of the record, while zero numbers are
  // written. The line below keeps a slot for each, since its fields are known by position.
  EXPECT_EQ(RecordBytes([&](FILE* f) { place.WriteRecord(f, ftEndOfSection); }),
            FieldBytes(0, "-1", 2) + FieldBytes(2, "0", 2) + FieldBytes(3, "0", 2) + FieldBytes(4, "0", 2) +
                FieldBytes(5, "0", 2) + FieldBytes(7, "5", 0));
  EXPECT_EQ(place.ToText(), "UZEL|-1||0|0|0|0||5|||0|0|||||");
}

TEST_F(PlaceFixture, RecordHasItsFieldOrderAndReadsBackByteForByte) {
  const std::string bytes = RecordBytes([&](FILE* f) { place_.WriteRecord(f, ftNextRecord); });
  // The order is not numeric: the media IDs of field 8 follow field 15, and field 7 stands last,
  // carrying the end mark passed to WriteRecord.
  EXPECT_EQ(bytes, FieldBytes(0, "12", 2) + FieldBytes(1, "Hrad", 2) + FieldBytes(2, "350.5", 2) +
                       FieldBytes(3, "3", 2) + FieldBytes(4, "16.25", 2) + FieldBytes(5, "49.125", 2) +
                       FieldBytes(6, "pozn", 2) + FieldBytes(9, "kr", 2) + FieldBytes(10, "1", 2) +
                       FieldBytes(11, "1", 2) + FieldBytes(12, "3-10;4-20;", 2) + FieldBytes(13, "popis", 2) +
                       FieldBytes(14, "C1", 2) + FieldBytes(15, "s", 2) + ListFieldBytes(8, {"5", "7"}, 2) +
                       FieldBytes(7, "2", 1));

  TUzel read;
  ReadRecordBytes(bytes, read);
  EXPECT_EQ(read.MediaIds, (std::vector<int32_t>{5, 7}));
  EXPECT_EQ(read.Media->Count(), 0);  // until the map links its references
  // The test plays the map's part here; the order 5, 7 has to be kept for the bytes to match.
  read.Media->Add(&photo_);
  read.Media->Add(&text_);
  EXPECT_EQ(RecordBytes([&](FILE* f) { read.WriteRecord(f, ftNextRecord); }), bytes);
}

TEST_F(PlaceFixture, FlagsLeftOutOfTheRecordWhenFalseAreZeroInTheLine) {
  place_.SpareFlag = false;
  const std::string bytes = RecordBytes([&](FILE* f) { place_.WriteRecord(f, ftEndOfSection); });
  EXPECT_EQ(bytes.find(FieldBytes(10, "1", 2)), std::string::npos);
  EXPECT_NE(place_.ToText().find("|kr|0|1|"), std::string::npos);
}

TEST(Place, FieldReaderRules) {
  TUzel place;
  place.ReadField(2, "16,5");
  EXPECT_EQ(place.Altitude, 16.5);
  EXPECT_THROW(place.ReadField(4, ",5"), EConvertError);
  EXPECT_THROW(place.ReadField(0, "12a"), EConvertError);
  // The text 0 is read as an empty certification ID.
  place.ReadField(14, "0");
  EXPECT_EQ(place.CertificationId, "");
  place.ReadField(12, "3-10;4-20;");
  ASSERT_EQ(place.Seams->Count(), 2);
  EXPECT_EQ(place.Seams->Item(1)->RegionId, 4);
  EXPECT_EQ(place.Seams->Item(1)->PlaceId, 20);
  EXPECT_THROW(place.ReadField(12, "5-6"), EConvertError);  // every seam ends with ";"
  EXPECT_EQ(place.Seams->Count(), 2);                      // and a bad text keeps the old seams
  place.ReadField(12, "");
  EXPECT_EQ(place.Seams->Count(), 0);
  place.ReadField(99, "ignored");
  EXPECT_EQ(place.ToText(), "UZEL|-1||16.5|0|0|0||5|||0|0|||||");
}

TEST_F(PlaceFixture, LineWritesTheSixteenFieldsAndReadsBack) {
  EXPECT_EQ(place_.ToText(), kFullLine);
  TUzel read;
  ASSERT_TRUE(read.FromText(kFullLine, mapMedia_));
  EXPECT_EQ(read.ToText(), kFullLine);
  // Names are resolved against the given list, so the map's own object comes back, not a copy.
  EXPECT_EQ(read.Media->Item(0), &photo_);
  EXPECT_TRUE(read.MediaIds.empty());  // the line names media; the IDs are the record's
}

TEST_F(PlaceFixture, LineWithoutTheFinalBarLosesItsLastField) {
  TUzel read;
  read.SpareText = "before";
  std::string line = kFullLine;
  line.pop_back();
  // The line is still accepted; a field it does not close keeps the value the place had.
  ASSERT_TRUE(read.FromText(line, mapMedia_));
  EXPECT_EQ(read.SpareText, "before");
  EXPECT_EQ(read.CertificationId, "C1");
}

TEST_F(PlaceFixture, SeparatorsAndLineBreaksInTextsRoundTrip) {
  place_.Name = "A|B";
  place_.Note = "line 1\r\nline 2";
  place_.Description = "x@@@y";
  // The rename reaches mapMedia_ too, as it holds the same object, so the name in the line can be
  // found again on reading.
  photo_.FileName = "p;q|r.jpg";
  const AnsiString line = place_.ToText();
  EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
  EXPECT_EQ(line.find("@@@"), std::string::npos);
  TUzel read;
  ASSERT_TRUE(read.FromText(line, mapMedia_));
  EXPECT_EQ(read.Name, "A|B");
  EXPECT_EQ(read.Note, "line 1\r\nline 2");
  EXPECT_EQ(read.Description, "x@@@y");
  ASSERT_EQ(read.Media->Count(), 2);
  EXPECT_EQ(read.Media->Item(0), &photo_);
  EXPECT_EQ(read.ToText(), line);
}

TEST_F(PlaceFixture, BadLinesAreRejectedAndChangeNothing) {
  // The x's alone reach the limit, so the prefix and bars put the line over it.
  const std::string oversize = "UZEL|1|" + std::string(MaxRecordLineLength, 'x') + "|";
  for (const std::string& line : {std::string("HRANA|1|Hrad|"), std::string("uzel|1|"), std::string("UZEL"),
                                  std::string("UZEL|99|Nov\xFD|abc|"), std::string("UZEL|99|N|1|2|3|4||5||||0|0|7|"),
                                  std::string("UZEL|99|with \x02 byte|"), oversize}) {
    EXPECT_FALSE(place_.FromText(line, mapMedia_)) << line.substr(0, 40);
    // The line with abc for an altitude fails after a valid ID and name, so values may be taken
    // over only when the whole line has passed.
    EXPECT_EQ(place_.ToText(), kFullLine) << line.substr(0, 40);
  }
}

TEST(Place, Names) {
  TUzel place;
  place.ID = 15;
  EXPECT_EQ(place.DisplayName(), "(15)");
  THrana main, unnamed, forest;
  main.Name = Utf8ToAnsi("Hlavní");
  forest.Name = Utf8ToAnsi("Lesní");
  place.AddWay(&main);
  place.AddWay(&unnamed);
  // One distinct way name does not make a crossing, so the flag decides between the ID and an
  // empty text.
  EXPECT_EQ(place.DescriptiveName(true), "(15)");
  EXPECT_EQ(place.DescriptiveName(false), "");
  place.AddWay(&forest);
  EXPECT_EQ(place.DescriptiveName(true), Utf8ToAnsi("Hlavní x Lesní"));
  // Equal names count once, which leaves a single name and brings the ID back.
  forest.Name = main.Name;
  EXPECT_EQ(place.DescriptiveName(true), "(15)");
  place.Name = "Brno";
  EXPECT_EQ(place.DescriptiveName(true), "Brno");

  place.Note = Utf8ToAnsi("čerstvá voda");
  EXPECT_EQ(place.ShortNote(), Utf8ToAnsi("Čerstvá voda"));
  // The brief note goes before the full one; both come out with a capital first letter, the
  // accented one included.
  place.BriefNote = "ok";
  EXPECT_EQ(place.ShortNote(), "Ok");
}

TEST(Place, ItineraryNameTellsWhatChangesAtAnUnnamedPlace) {
  TNazvyKonstant names;
  names.WayTypeNames = DefaultWayTypeNames();
  names.HikingMarkingNames = DefaultHikingMarkingNames();
  names.SkiMarkingNames = DefaultSkiMarkingNames();
  TUzel place;
  place.ID = 4;
  THrana previous, next;
  previous.WayType = 1;
  next.WayType = 4;
  EXPECT_EQ(place.ItineraryName(&previous, &next, names), Utf8ToAnsi("(z \"Pěšina\" na \"Silnice III.třídy/MK\")"));
  EXPECT_EQ(place.ItineraryName(nullptr, &next, names), "(4)");
  // With equal way types the markings decide: a code found only on the next way is announced as
  // beginning, one found only on the previous way as ending.
  next.WayType = 1;
  next.HikingCodes->Add(2);
  EXPECT_EQ(place.ItineraryName(&previous, &next, names), Utf8ToAnsi("(začátek \"Modrá pěší\")"));
  previous.HikingCodes->Add(2);
  EXPECT_EQ(place.ItineraryName(&previous, &next, names), "(4)");
  previous.SkiCodes->Add(1);
  EXPECT_EQ(place.ItineraryName(&previous, &next, names), "(konec \"" + names.SkiMarkingNames[1] + "\")");
}

TEST(Place, WaysAreAttachedAndRemovedByPointer) {
  TUzel place;
  THrana a, b;
  place.AddWay(&a);
  place.AddWay(&b);
  place.AddWay(&a);
  // Of a, b, a the first a goes, leaving b, a; ways are numbered from 1.
  place.RemoveWay(&a);
  EXPECT_EQ(place.WayCount(), 2);
  EXPECT_EQ(place.Way(1), &b);
  EXPECT_EQ(place.Way(2), &a);
  EXPECT_EQ(place.Way(3), nullptr);
  THrana other;
  place.RemoveWay(&other);
  EXPECT_EQ(place.WayCount(), 2);
}

TEST_F(PlaceFixture, CopyToCopiesFieldsAndSeamsButNotMediaIdsOrSearchFields) {
  place_.MediaIds = {5, 7};
  place_.SearchCost = 3;
  std::unique_ptr<TUzel> copy = place_.Clone();
  EXPECT_EQ(copy->ToText(), kFullLine);
  EXPECT_TRUE(copy->MediaIds.empty());
  EXPECT_EQ(copy->SearchCost, 0);
  EXPECT_NE(copy->Seams.get(), place_.Seams.get());

  copy->Name = "Jinak";
  // The copy has its own seam list, so this leaves the original's two seams in place until CopyTo
  // replaces them.
  copy->Seams->DeleteAll();
  place_.CopyTo(*copy, true);  // back into the original
  EXPECT_EQ(place_.Name, "Jinak");
  EXPECT_EQ(place_.Seams->Count(), 0);
}

TEST(Place, SuppressedTypes) {
  TUzel place;
  for (int type : {25, 56, 59, 60, 61, 69}) {
    place.PlaceType = type;
    EXPECT_TRUE(place.IsSuppressedType()) << type;
  }
  place.PlaceType = 81;
  EXPECT_FALSE(place.IsSuppressedType());
}

}  // namespace
