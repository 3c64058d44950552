/*
 * Checks a media item's record, text line and clone, then the list that holds pointers to such
 * items. The record restores offset and size, while reading a text line leaves both as they were.
 * The lists here mostly point at stack objects, which is why entries are dropped with Remove or
 * Clear: DeleteAll also frees the items, and is called only on an empty list or on one holding a
 * heap item.
 */
#include "model/media_item.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "element_records.h"
#include "model/media_list.h"
#include "model/record_line_reader.h"
#include "platform/text/numbers.h"

namespace {

TData Item(int32_t id, int32_t kind, const char* name) {
  TData item;
  item.ID = id;
  item.Kind = kind;
  item.FileName = name;
  return item;
}

TEST(MediaItem, RecordCarriesSixtyFourBitOffsetsAndReadsBackByteForByte) {
  TData item = Item(7, mkWinterPhoto, "hrad.jpg");
  item.Offset = 5'000'000'000;
  item.Size = 3'000'000'000;
  item.Description = "popis";
  item.SourcePath = "/home/u/hrad.jpg";  // never in the region file
  const std::string bytes = RecordBytes([&](FILE* f) { item.WriteRecord(f, ftEndOfSection); });
  // The file name, tag 4, follows the description, tag 5, and as the last field takes the
  // terminator that closes the record, here 0.
  EXPECT_EQ(bytes, FieldBytes(0, "7", 2) + FieldBytes(1, "5000000000", 2) + FieldBytes(2, "3000000000", 2) +
                       FieldBytes(3, "4", 2) + FieldBytes(5, "popis", 2) + FieldBytes(4, "hrad.jpg", 0));
  TData read;
  ReadRecordBytes(bytes, read);
  EXPECT_EQ(read.Offset, 5'000'000'000);
  EXPECT_EQ(read.Size, 3'000'000'000);
  EXPECT_EQ(RecordBytes([&](FILE* f) { read.WriteRecord(f, ftEndOfSection); }), bytes);

  TData empty;
  // An empty description is left out, but an empty file name is not, since the record needs its
  // closing terminator.
  EXPECT_EQ(RecordBytes([&](FILE* f) { empty.WriteRecord(f, ftNextRecord); }),
            FieldBytes(0, "0", 2) + FieldBytes(1, "0", 2) + FieldBytes(2, "0", 2) + FieldBytes(3, "0", 2) +
                FieldBytes(4, "", 1));
  EXPECT_THROW(read.ReadField(1, "12x"), EConvertError);
}

TEST(MediaItem, LineNeverSetsOffsetAndSize) {
  TData item = Item(7, mkWinterPhoto, "a.jpg");
  item.Offset = 100;
  item.Size = 200;
  item.SourcePath = "/tmp/a.jpg";
  const AnsiString line = item.ToText();
  EXPECT_EQ(line, "DATA|7|100|200|4|a.jpg||/tmp/a.jpg|");
  TData read;
  // Start values unlike the line's 100 and 200, so that overwriting them would show.
  read.Offset = 1;
  read.Size = 2;
  ASSERT_TRUE(read.FromText(line));
  EXPECT_EQ(read.ToText(), "DATA|7|1|2|4|a.jpg||/tmp/a.jpg|");
  // The offset and size positions may hold anything, as they are not converted, and a line may end
  // before the kind.
  ASSERT_TRUE(read.FromText("DATA|8|junk|junk|"));
  EXPECT_EQ(read.ID, 8);
}

TEST(MediaItem, TextsWithBarsRoundTripAndBadLinesChangeNothing) {
  TData item = Item(3, mkPlainText, "a|b.txt");
  item.Description = "1\n2";
  TData read;
  ASSERT_TRUE(read.FromText(item.ToText()));
  EXPECT_EQ(read.FileName, "a|b.txt");
  EXPECT_EQ(read.Description, "1\n2");

  const AnsiString before = read.ToText();
  // A wrong leading word, an ID and a kind that are no numbers, and a line over the length limit.
  for (const std::string& line : {std::string("UZEL|3|"), std::string("DATA|x|"), std::string("DATA|3|0|0|z|"),
                                  "DATA|3|0|0|2|" + std::string(MaxRecordLineLength, 'a') + "|"}) {
    EXPECT_FALSE(read.FromText(line)) << line.substr(0, 30);
    EXPECT_EQ(read.ToText(), before);
  }
}

TEST(MediaItem, KindNamesAndClone) {
  TData item = Item(1, mkSummerPhoto, "x");
  EXPECT_EQ(item.KindName(), "jpg letn\xED");
  item.Kind = 9;
  EXPECT_EQ(item.KindName(), "");
  item.SourcePath = "/a";
  item.Offset = 10;
  std::unique_ptr<TData> copy = item.Clone();
  EXPECT_EQ(copy->Offset, 10);
  // The clone keeps the place in the stream but not the path the file came from.
  EXPECT_EQ(copy->SourcePath, "");
}

TEST(MediaList, CountsFindsAndRemovesByKind) {
  TData w1 = Item(1, mkWinterPhoto, "w1"), text = Item(2, mkRtfText, "t"), w2 = Item(3, mkWinterPhoto, "w2"),
        w3 = Item(4, mkWinterPhoto, "w3"), summer = Item(5, mkSummerPhoto, "Hrad"), plain = Item(6, mkPlainText, "Hrad");
  TUkazateleNaData list;
  for (TData* item : {&w1, &text, &w2, &w3}) list.Add(item);
  // The index counts winter photos only: among w1, text, w2, w3 number 1 is w2, at list position
  // 2. Removing it below moves w3 there.
  EXPECT_EQ(list.WinterPhoto(1), &w2);
  EXPECT_EQ(list.TextItem(0), &text);
  EXPECT_EQ(list.TextItem(1), nullptr);
  list.RemoveWinterPhoto(1);
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Item(2), &w3);
  list.RemoveText(5);
  EXPECT_EQ(list.Count(), 3);

  TUkazateleNaData other;
  other.Add(&plain);
  other.Add(&summer);
  other.Add(&summer);
  EXPECT_EQ(other.PhotoCount(), 0);
  EXPECT_EQ(other.SummerPhotoCount(), 2);
  EXPECT_EQ(other.FindByName("Hrad.jpg"), &summer);  // a photo by name + ".jpg", the text item not
  EXPECT_EQ(other.FindByName("Hrad"), &plain);
  EXPECT_EQ(other.FindByName("hrad"), nullptr);
  // summer is in the list twice and Remove drops one entry, so plain and one summer stay.
  other.Remove(&summer);
  EXPECT_EQ(other.Item(1), &summer);
  EXPECT_EQ(other.Clone()->Count(), 2);
}

TEST(MediaList, NamesTextAndSetFromNames) {
  TData a = Item(1, mkWinterPhoto, "a"), b = Item(2, mkPlainText, "b;c");
  TUkazateleNaData master;
  master.Add(&a);
  master.Add(&b);
  TUkazateleNaData list;
  EXPECT_EQ(list.NamesText(), "");
  // Names are looked up in master and unknown ones are skipped. In the last name the byte 7F with
  // the "s" after it stands for the semicolon in "b;c", which would otherwise end the name.
  list.SetFromNames("a.jpg;missing;b\x7Fsc;", master);
  EXPECT_EQ(list.NamesText(), "a;b\x7Fsc;");
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Item(1), &b);
  list.SetFromNames("a;b", master);  // text after the last ";" is no name
  EXPECT_EQ(list.Count(), 1);
  // Only the references go; master keeps its two items.
  list.Clear();
  EXPECT_EQ(master.Count(), 2);
}

TEST(MediaList, AnEmptyListAnswersEveryCallAndFillsAgainAfterClearing) {
  TData a = Item(1, mkWinterPhoto, "a"), t = Item(2, mkPlainText, "t");
  TUkazateleNaData list;
  list.Remove(&a);
  list.RemoveWinterPhoto(0);
  list.RemoveText(0);
  list.DeleteAll();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Item(0), nullptr);
  EXPECT_EQ(list.FindByName("a"), nullptr);
  EXPECT_EQ(list.Clone()->Count(), 0);

  list.Add(&a);
  list.Clear();
  list.Add(&t);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.TextItem(0), &t);
  const std::unique_ptr<TUkazateleNaData> copy = list.Clone();
  list.Remove(&t);
  EXPECT_EQ(copy->Item(0), &t);  // a clone has its own entries
  TUkazateleNaData moved(std::move(*copy));
  EXPECT_EQ(moved.Item(0), &t);

  TUkazateleNaData owner;
  // DeleteAll frees what the list holds, so it gets a heap item. The stack object a, added
  // afterwards, must leave through Clear.
  owner.Add(new TData);
  owner.DeleteAll();
  owner.Add(&a);  // usable again after freeing its items
  EXPECT_EQ(owner.Count(), 1);
  owner.Clear();
}

}  // namespace
