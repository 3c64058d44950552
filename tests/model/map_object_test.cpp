/*
 * Checks that a map object survives both of its written forms, the tagged binary record and the
 * bar-separated text line, and that a rejected line leaves it untouched. The fixture builds one
 * object whose text form is kFullLine, so comparing ToText with that constant covers all the
 * written fields at once. Further tests cover default name modes, copying, and the search cursor
 * of the object list.
 */
#include "model/map_object.h"

#include <gtest/gtest.h>

#include <string>

#include "element_records.h"
#include "model/constants.h"
#include "model/map_object_list.h"
#include "model/name_tables.h"
#include "model/record_line_reader.h"
#include "platform/text/numbers.h"

namespace {

// The fields are ID, name, kind, type, vertices as x;y pairs, note and name mode. Each one ends
// with a bar, the last included.
constexpr const char* kFullLine = "ENTITA|12|Les|0|3|16.25;49.5;16.5;49.75|pozn|2|";

class MapObjectFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    object_.ID = 12;
    object_.Name = "Les";
    object_.Kind = okArea;
    object_.Type = 3;
    object_.Vertices->Add(16.25, 49.5);
    object_.Vertices->Add(16.5, 49.75);
    object_.Note = "pozn";
    object_.NameDisplayMode = ndmMiddle;
  }
  TEntita object_;
};

TEST_F(MapObjectFixture, RecordHasItsFieldOrderAndReadsBackByteForByte) {
  const std::string bytes = RecordBytes([&](FILE* f) { object_.WriteRecord(f, ftNextRecord); });
  // Tag 6 comes before 4 and 5, so fields do not follow tag order. Byte 2 ends a field, 3
  // separates list values, and 1 after the last field says that another record follows.
  EXPECT_EQ(bytes, FieldBytes(0, "12", 2) + FieldBytes(1, "Les", 2) + FieldBytes(2, "0", 2) + FieldBytes(3, "3", 2) +
                       FieldBytes(6, "2", 2) + ListFieldBytes(4, {"16.25", "49.5", "16.5", "49.75"}, 2) +
                       FieldBytes(5, "pozn", 1));
  TEntita read;
  ReadRecordBytes(bytes, read);
  EXPECT_EQ(RecordBytes([&](FILE* f) { read.WriteRecord(f, ftNextRecord); }), bytes);
}

TEST(MapObject, UnnamedObjectWithoutVertices) {
  TEntita object;
  object.ID = 12;
  EXPECT_EQ(object.DisplayName(), "(12)");
  // The empty name and vertex list are left out, but the empty note is still written: as the last
  // field it carries the terminator that ends the section.
  EXPECT_EQ(RecordBytes([&](FILE* f) { object.WriteRecord(f, ftEndOfSection); }),
            FieldBytes(0, "12", 2) + FieldBytes(2, "0", 2) + FieldBytes(3, "0", 2) + FieldBytes(6, "0", 2) +
                FieldBytes(5, "", 0));
  EXPECT_EQ(object.ToText(), "ENTITA|12||0|0|||0|");
}

TEST_F(MapObjectFixture, LineReadsBackAndAcceptsADecimalComma) {
  EXPECT_EQ(object_.ToText(), kFullLine);
  TEntita read;
  ASSERT_TRUE(read.FromText(kFullLine));
  EXPECT_EQ(read.ToText(), kFullLine);

  // read still holds two vertices here; the count of 1 below shows that a new line replaces them.
  ASSERT_TRUE(read.FromText("ENTITA|1|x|1|2|16,25;49|n|3|"));
  EXPECT_EQ(read.Vertices->Item(0)->x, 16.25);
  EXPECT_EQ(read.Vertices->Count(), 1);
  EXPECT_FALSE(read.FromText("ENTITA|1|x|1|2|,25;49|n|3|"));
}

TEST_F(MapObjectFixture, ALineWithoutTheFinalBarKeepsTheModeItHad) {
  TEntita read;
  // A mode other than the 2 in kFullLine, so taking over the unfinished last field would be
  // noticed.
  read.NameDisplayMode = ndmAlong;
  std::string line = kFullLine;
  line.pop_back();
  ASSERT_TRUE(read.FromText(line));
  EXPECT_EQ(read.NameDisplayMode, ndmAlong);
  EXPECT_EQ(read.Note, "pozn");
}

TEST_F(MapObjectFixture, SemicolonsAndBarsInTextsRoundTrip) {
  object_.Name = "A;B|C";
  object_.Note = "x\r\ny;";
  TEntita read;
  ASSERT_TRUE(read.FromText(object_.ToText()));
  EXPECT_EQ(read.Name, "A;B|C");
  EXPECT_EQ(read.Note, "x\r\ny;");
  EXPECT_EQ(read.Vertices->Count(), 2);
}

TEST_F(MapObjectFixture, BadLinesAreRejectedAndChangeNothing) {
  const std::string oversize = "ENTITA|1|" + std::string(MaxRecordLineLength, 'n') + "|";
  // In turn: wrong leading word, empty ID, a vertex that is no number, a fractional mode, a
  // control character, and a line over the limit. Where the ID is 1, a half-done read would show,
  // because object_ has 12.
  for (const std::string& line : {std::string("DATA|12|"), std::string("ENTITA||Les|"),
                                  std::string("ENTITA|1|Les|0|3|16.25;x|"), std::string("ENTITA|1|Les|0|3||n|2.5|"),
                                  std::string("ENTITA|1|\x01|"), oversize}) {
    EXPECT_FALSE(object_.FromText(line)) << line.substr(0, 40);
    EXPECT_EQ(object_.ToText(), kFullLine) << line.substr(0, 40);
  }
}

TEST(MapObject, DefaultNameModesAndTypeNames) {
  TNazvyKonstant names;
  names.AreaTypeNames = DefaultAreaTypeNames();
  names.LineTypeNames = DefaultLineTypeNames();
  struct TCase {
    int32_t Kind;
    int32_t Type;
    int32_t Mode;
    bool HasTypeName;
  };
  // Area type 21 still has a name and gets the middle mode; 22 has none and is hidden, as is type
  // 0. The line and label cases go along even without a type name.
  for (const TCase& c : {TCase{okArea, 3, ndmMiddle, true}, TCase{okArea, 0, ndmHidden, true},
                         TCase{okArea, 21, ndmMiddle, true}, TCase{okArea, 22, ndmHidden, false},
                         TCase{okLine, 7, ndmAlong, true}, TCase{okLabel, 0, ndmAlong, false},
                         TCase{okLine, -1, ndmAlong, false}}) {
    TEntita object;
    object.Kind = c.Kind;
    object.Type = c.Type;
    EXPECT_EQ(object.DefaultNameDisplayMode(), c.Mode) << c.Kind << "/" << c.Type;
    EXPECT_EQ(!object.TypeName(names).empty(), c.HasTypeName) << c.Kind << "/" << c.Type;
  }
}

TEST_F(MapObjectFixture, CloneCopiesTheVerticesDeeply) {
  std::unique_ptr<TEntita> copy = object_.Clone();
  EXPECT_EQ(copy->ToText(), kFullLine);
  copy->Vertices->DeleteAll();
  EXPECT_EQ(object_.Vertices->Count(), 2);
  // With true the source gives up its vertices and ends with none, unlike Clone above.
  object_.CopyTo(*copy, true);
  EXPECT_EQ(object_.Vertices->Count(), 0);
}

TEST(MapObjectList, FindByIdLeavesTheCursorOnTheObjectFound) {
  TEntita a, b;
  a.ID = 1;
  b.ID = 2;
  TUkazateleNaEntity list;
  list.Add(nullptr);
  list.Add(&a);
  list.Add(&b);
  EXPECT_EQ(list.FindById(2), &b);
  EXPECT_EQ(list.Current(), &b);
  // A failed search also clears the cursor, so Next has nowhere to go on from.
  EXPECT_EQ(list.FindById(9), nullptr);
  EXPECT_EQ(list.Current(), nullptr);
  EXPECT_EQ(list.Next(), nullptr);
  EXPECT_EQ(list.MaxId(), 2);

  TVektorEntit hits;
  hits.Add(&a);
  EXPECT_EQ(hits.Item(1), nullptr);
  EXPECT_EQ(hits.Item(-1), nullptr);
}

}  // namespace
