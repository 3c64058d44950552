// The way's region-file record and its "HRANA|" line.

#include <gtest/gtest.h>

#include <string>

#include "element_records.h"
#include "model/place_list.h"
#include "model/record_line_reader.h"
#include "model/way.h"
#include "platform/text/numbers.h"

namespace {

// A way with every field set between two places of a place list.
class WayRecordFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    start_.ID = 1;
    start_.Longitude = 16.5;
    start_.Latitude = 49.25;
    end_.ID = 2;
    end_.Longitude = 16.75;
    end_.Latitude = 49.5;
    stamp_.ID = 3;
    stamp_.PlaceType = TouristStampPlaceType;
    stamp_.Longitude = 16.5;
    stamp_.Latitude = 49.25;
    // The stamp lies on the same spot as start_ and comes first in the list, so a search by
    // position alone would find it instead of the place.
    places_.Add(&stamp_);
    places_.Add(&start_);
    places_.Add(&end_);

    way_.ID = 7;
    // Setting the pointers does not enter the way in the places' own lists. Their WayCount
    // therefore stays 0 until a line is read.
    way_.Place1 = &start_;
    way_.Place2 = &end_;
    way_.Place1Id = 1;
    way_.Place2Id = 2;
    way_.Length = 2.5;
    way_.WayType = 4;
    way_.CycleCodes->Add(3);
    // The main code is also the first entry of the list; both are written out, the list in a field
    // of its own.
    way_.CycleCode = 3;
    way_.HikingCodes->Add(2);
    way_.HikingCodes->Add(5);
    way_.HikingCode = 2;
    way_.SkiCodes->Add(1);
    way_.SkiCode = 1;
    way_.Note = "n";
    way_.Profile->Add(0.5, 410);
    way_.Shape->Add(16.6, 49.3);
    way_.Shape->Add(16.7, 49.4);
    way_.BriefNote = "b";
    way_.SpareText1 = "s1";
    way_.TrailNumbers = "T1";
    way_.Special = 1;
    way_.SpareText2 = "s2";
    way_.SpareText3 = "s3";
    way_.Name = "Cesta";
    way_.TimeThere = 30;
    way_.TimeBack = 25;
  }

  // Members are destroyed in reverse order, so the way and the place list go before the places
  // they point to.
  TUzel start_, end_, stamp_;
  TUkazateleNaUzly places_;
  THrana way_;
};

constexpr const char* kFullLine =
    "HRANA|7|16.5;49.25|16.75;49.5|2.5|4|3|2|n|0.5\\410|16.6\\49.3\\16.7\\49.4|1||b|s1|T1|1|s2|2;5;|s3|3;|1;|Cesta|30|25|";

TEST_F(WayRecordFixture, RecordHasItsFieldOrderAndReadsBackByteForByte) {
  // The fields are not in the order of their tags: after tag 3 come 5 and 6, then 10 to 23, and 8,
  // 4, 9 and 7 close the record. The note comes last and carries the terminator passed to
  // WriteRecord, here 0 for the end of the section.
  const std::string bytes = RecordBytes([&](FILE* f) { way_.WriteRecord(f, ftEndOfSection); });
  EXPECT_EQ(bytes, FieldBytes(0, "7", 2) + FieldBytes(1, "1", 2) + FieldBytes(2, "2", 2) + FieldBytes(3, "2.5", 2) +
                       FieldBytes(5, "3", 2) + FieldBytes(6, "2", 2) + FieldBytes(10, "1", 2) + FieldBytes(11, "0", 2) +
                       FieldBytes(12, "b", 2) + FieldBytes(13, "s1", 2) + FieldBytes(14, "T1", 2) +
                       FieldBytes(15, "1", 2) + FieldBytes(16, "s2", 2) + FieldBytes(17, "2;5;", 2) +
                       FieldBytes(18, "s3", 2) + FieldBytes(19, "3;", 2) + FieldBytes(20, "1;", 2) +
                       FieldBytes(21, "Cesta", 2) + FieldBytes(22, "30", 2) + FieldBytes(23, "25", 2) +
                       ListFieldBytes(8, {"0.5", "410"}, 2) + FieldBytes(4, "4", 2) +
                       ListFieldBytes(9, {"16.6", "49.3", "16.7", "49.4"}, 2) + FieldBytes(7, "n", 0));
  THrana read;
  ReadRecordBytes(bytes, read);
  EXPECT_EQ(RecordBytes([&](FILE* f) { read.WriteRecord(f, ftEndOfSection); }), bytes);
  // Code 2 arrives twice, as the main code in field 6 and in the list of field 17, and must not be
  // doubled.
  EXPECT_EQ(read.HikingCodes->ToText(), "2;5;");  // the main code and the list give one list
}

TEST(WayRecord, NewWayWritesItsNoteEvenWhenEmpty) {
  THrana way;
  const std::string bytes = RecordBytes([&](FILE* f) { way.WriteRecord(f, ftNextRecord); });
  // The note holds the record's terminator, so leaving it out would join this record to the next.
  EXPECT_EQ(bytes.substr(bytes.size() - 2), FieldBytes(7, "", 1));
  // Byte 8 is the profile's tag; an empty list inside a record writes nothing.
  EXPECT_EQ(bytes.find('\x08'), std::string::npos);  // no profile
}

TEST(WayRecord, PoleMarkingOfOlderFilesBecomesSkiCodeTen) {
  THrana way;
  // Value 3 of field 15 sets Special and adds ski code 10. Written back, the marking appears both
  // as "1" in field 11 and as "3" in field 15.
  way.ReadField(15, "3");
  EXPECT_EQ(way.Special, PoleMarkedSpecial);
  EXPECT_EQ(way.SkiCodes->ToText(), "10;");
  const std::string bytes = RecordBytes([&](FILE* f) { way.WriteRecord(f, ftEndOfSection); });
  EXPECT_NE(bytes.find(FieldBytes(11, "1", 2)), std::string::npos);
  EXPECT_NE(bytes.find(FieldBytes(15, "3", 2)), std::string::npos);

  THrana older;
  older.ReadField(11, "1");
  // The list replaces the codes read so far, except for the 10 that field 11 added. The first code
  // of the list becomes the main one, so SkiCode is 4.
  older.ReadField(20, "4;");  // a list without the pole code keeps it
  EXPECT_EQ(older.SkiCodes->ToText(), "4;10;");
  EXPECT_EQ(older.SkiCode, 4);
  // An empty text or "0" does not take the pole code away again.
  older.ReadField(11, "");
  older.ReadField(11, "0");
  EXPECT_EQ(older.SkiCodes->Count(), 2);
}

TEST(WayRecord, FieldReaderRules) {
  THrana way;
  // A decimal comma is read like a point, but a number must have a digit before it.
  way.ReadField(3, "2,5");
  EXPECT_EQ(way.Length, 2.5);
  EXPECT_THROW(way.ReadField(3, ",5"), EConvertError);
  // Field 9 comes one value at a time, x and y in turn. The empty value is skipped, so 49.2
  // completes the first point. 16.3 then starts a second one, whose y holds NotYetReadMark until
  // its value arrives.
  way.ReadField(9, "16,1");
  way.ReadField(9, "");
  way.ReadField(9, "49.2");
  way.ReadField(9, "16.3");
  ASSERT_EQ(way.Shape->Count(), 2);
  EXPECT_EQ(way.Shape->Item(0)->y, 49.2);
  EXPECT_EQ(way.Shape->Item(1)->y, NotYetReadMark);
  // Code 0 stands for no code and is not added to the list.
  way.ReadField(6, "0");
  EXPECT_TRUE(way.HikingCodes->IsEmpty());
  way.ReadField(17, "");
  EXPECT_EQ(way.HikingCode, 0);
  // Each code in a list needs its closing semicolon, the last one too.
  EXPECT_THROW(way.ReadField(19, "1;2"), EConvertError);
  // A tag the way does not know is passed over without an exception.
  way.ReadField(42, "x");
}

TEST_F(WayRecordFixture, LineWritesTheEndPlacesByPositionAndReadsBack) {
  // The line names the end places by their coordinates, while the record above holds their IDs.
  EXPECT_EQ(way_.ToText(), kFullLine);
  THrana read;
  ASSERT_TRUE(read.FromText(kFullLine, places_));
  EXPECT_EQ(read.ToText(), kFullLine);
  EXPECT_EQ(read.Place1, &start_);  // not the stamp lying on the same spot
  // The line has no IDs for the places, so this one comes from the place found at the coordinates.
  EXPECT_EQ(read.Place2Id, 2);
  // Reading a line, unlike setting the pointers, enters the way at both of its places. Way counts
  // from 1.
  ASSERT_EQ(start_.WayCount(), 1);
  EXPECT_EQ(start_.Way(1), &read);
  EXPECT_EQ(end_.Way(1), &read);
}

TEST_F(WayRecordFixture, SeparatorsInTextsRoundTripWhileAnOldLinesBackslashStillSplits) {
  // The bar, backslash, semicolon and line break all have a meaning in the line, so ToText must
  // write them in a form that FromText can turn back.
  way_.Name = "A|B\\C";
  way_.Note = "1\n2";
  way_.TrailNumbers = "x;y";
  const AnsiString line = way_.ToText();
  EXPECT_EQ(line.find('\n'), std::string::npos);
  THrana read;
  ASSERT_TRUE(read.FromText(line, places_));
  EXPECT_EQ(read.Name, "A|B\\C");
  EXPECT_EQ(read.Note, "1\n2");
  EXPECT_EQ(read.TrailNumbers, "x;y");

  THrana old;
  // A bare backslash inside the note splits it, and the last part is the one kept.
  ASSERT_TRUE(old.FromText("HRANA|1|||1|0|0|0|before\\after|", places_));
  EXPECT_EQ(old.Note, "after");
}

TEST_F(WayRecordFixture, LineIntoAnEmptyPlaceListGivesNoEndPlaces) {
  TUkazateleNaUzly none;
  THrana read;
  // Places that are not found do not make the line bad: the pointers stay null and the IDs become
  // -1.
  ASSERT_TRUE(read.FromText(kFullLine, none));
  EXPECT_EQ(read.Place1, nullptr);
  EXPECT_EQ(read.Place1Id, -1);
  EXPECT_EQ(read.Place2Id, -1);
}

TEST_F(WayRecordFixture, BadLinesAreRejectedAndTouchNeitherTheWayNorThePlaces) {
  // The digits alone reach the limit, so together with the rest the line is over it.
  const std::string oversize = "HRANA|1|" + std::string(MaxRecordLineLength, '1') + "|";
  // Each line has one fault: another record type, half a coordinate pair, a decimal comma, a
  // length or profile value that is no number, a code list without its last semicolon, a control
  // byte, or too many characters. Some come late in the line, after the places have been found.
  for (const std::string& line :
       {std::string("UZEL|7|16.5;49.25|"), std::string("HRANA|7|16.5;49.25|16.7|"),
        std::string("HRANA|7|16,5;49.25|"), std::string("HRANA|7|16.5;49.25|16.75;49.5|x|"),
        std::string("HRANA|7|16.5;49.25|16.75;49.5|1|0|0|0||1\\2\\zz|"),
        std::string("HRANA|7|16.5;49.25|16.75;49.5|1|0|0|0||||0||||0||||1;2|"), std::string("HRANA|a\x03|"),
        oversize}) {
    EXPECT_FALSE(way_.FromText(line, places_)) << line.substr(0, 50);
    // Comparing the whole line shows that no field was changed before the fault was met.
    EXPECT_EQ(way_.ToText(), kFullLine) << line.substr(0, 50);
    EXPECT_EQ(start_.WayCount() + end_.WayCount(), 0) << line.substr(0, 50);
  }
}

TEST_F(WayRecordFixture, ALineWithoutTheFinalBarLosesItsLastField) {
  THrana read;
  // A value the line does not contain, so an untouched field can be told from one that was read or
  // reset.
  read.TimeBack = 99;
  std::string line = kFullLine;
  line.pop_back();
  ASSERT_TRUE(read.FromText(line, places_));
  EXPECT_EQ(read.TimeBack, 99);
  EXPECT_EQ(read.TimeThere, 30);
}

}  // namespace
