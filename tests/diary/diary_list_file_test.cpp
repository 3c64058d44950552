/*
 * Checks the byte format in which a diary keeps its trips, in both directions. Trips are written
 * by ListBytes and compared byte for byte, while hand-built records go through ReadListBytes and
 * the resulting trips are examined. Reading does more than decode: it works out a missing
 * distance, speed or ride time from the other two and numbers trips that have no ID. Input that is
 * cut off or does not convert must still keep the trips read before it. The last tests go through
 * real files in a scratch folder.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "diary/diary.h"
#include "platform/text/numbers.h"
#include "tests/platform/files/scratch_folder.h"

using namespace std::string_literals;

namespace {

// One record: the fields as given, separated by 0x02, then 0x01.
std::string Record(std::initializer_list<std::pair<int, std::string>> fields) {
  std::string out;
  for (const auto& [tag, text] : fields) {
    // The separator stands between fields, so the last one is closed by 0x01 alone. The emptiness
    // test holds even for tag 0 with an empty text, since the tag byte itself already counts.
    if (!out.empty()) out += '\x02';
    out += static_cast<char>(tag);
    out += text;
  }
  return out + '\x01';
}

TEST(DiaryListFile, WritesEveryFieldInOrderByteForByte) {
  TDenik diary("");
  auto* t = new TVylet;
  // Fields not set here, such as tags 5, 10 and 16, are expected in the list with their defaults:
  // no field is left out for being empty.
  t->Date = EncodeDate(2023, 7, 5) + 0.75;  // the time of day is not written
  t->Name = "Okruh";
  t->Distance = 42.5;
  t->AverageSpeed = 20;
  t->Weather = 2;
  t->RouteId = 3;
  t->RouteFilePath = "/trasy/b.gpx";
  t->StartTime = EncodeTime(8, 5, 0, 0);
  t->Wind = 1;
  t->MaxSpeed = 55.25;
  t->RideTime = 1 + EncodeTime(1, 30, 0, 0);  // 25 h 30 min keeps only its time of day
  t->Climb = 0.00001;
  t->Descent = 120;
  t->Energy = 1234.5678;
  t->Bike = "Kolo";
  // The sum is 0.30000000000000004 as a double, yet has to be written as 0.3.
  t->AveragePulse = 0.1 + 0.2;
  t->MaxPulse = 180;
  t->ArchiveMember = "4.gpx";
  t->ID = 7;
  t->LowZoneTime = EncodeTime(0, 10, 0, 0);
  t->Note = "Pozn\x01\x02\xE1mka";  // the separator bytes are dropped
  diary.Add(t);
  // The s suffix makes a std::string of known length; a plain C string would end at the leading
  // zero byte. The literals are split after the escapes because a hex escape would swallow digits
  // that follow it. The note, tag 7, comes last, out of numeric order.
  const std::string expected =
      "\x00" "5.7.2023" "\x02\x01" "Okruh" "\x02\x02" "42.5" "\x02\x03" "20" "\x02\x04" "2"
      "\x02\x05" "-1" "\x02\x06" "3" "\x02\x08" "/trasy/b.gpx" "\x02\x09" "08:05:00"
      "\x02\x0A" "00:00:00" "\x02\x0B" "1" "\x02\x0C" "55.25" "\x02\x0D" "01:30:00"
      "\x02\x0E" "1E-5" "\x02\x0F" "120" "\x02\x10" "0" "\x02\x11" "1234.5678" "\x02\x12" "Kolo"
      "\x02\x13" "0.3" "\x02\x14" "180" "\x02\x15" "4.gpx" "\x02\x16" "7" "\x02\x17" "00:10:00"
      "\x02\x18" "00:00:00" "\x02\x19" "00:00:00" "\x02\x07" "Pozn\xE1mka" "\x01"s;
  EXPECT_EQ(diary.ListBytes(), expected);

  TDenik back("");
  back.ReadListBytes(diary.ListBytes());
  ASSERT_EQ(back.Count(), 1);
  EXPECT_EQ(back.Item(0)->Note, "Pozn\xE1mka");
  EXPECT_EQ(back.Item(0)->Climb, 0.00001);
  EXPECT_EQ(back.Item(0)->Date, EncodeDate(2023, 7, 5));
  EXPECT_EQ(back.Item(0)->RideTime, EncodeTime(1, 30, 0, 0));
  // Writing what was read gives the same bytes, so repeated saving does not alter the list.
  EXPECT_EQ(back.ListBytes(), expected);
}

TEST(DiaryListFile, TextsWithSeparatorBytesStayOneRecord) {
  TDenik diary("");
  // Written as they are, these bytes would end a record or a field too early. Dropping them turns
  // the first name into "ab" and the second into an empty text. The first literal is split because
  // b is a hex digit.
  for (const char* name : {"a\x01" "b", "\x02", "c"}) {
    auto* t = new TVylet;
    t->Name = name;
    t->Bike = name;
    diary.Add(t);
  }
  TDenik back("");
  back.ReadListBytes(diary.ListBytes());
  ASSERT_EQ(back.Count(), 3);
  EXPECT_EQ(back.Item(0)->Name, "ab");
  EXPECT_EQ(back.Item(1)->Bike, "");
  EXPECT_EQ(back.Item(2)->Name, "c");
}

// The text in what also becomes the test's name, so it must differ between cases even after
// punctuation is replaced. A null check means that the number of trips is all there is to compare.
struct TReadCase {
  const char* what;
  std::string bytes;
  int count;
  std::function<void(const TDenik&)> check;
};

class DiaryListReading : public ::testing::TestWithParam<TReadCase> {};

TEST_P(DiaryListReading, ReadsAsTheListSays) {
  const TReadCase& c = GetParam();
  TDenik diary("");
  diary.ReadListBytes(c.bytes);
  // The checks index the trips, so a wrong count has to stop the test first.
  ASSERT_EQ(diary.Count(), c.count);
  if (c.check) c.check(diary);
}

const std::string kDate = "5.7.2023";

// A byte's meaning depends on its place: 0x01 closes a record after a text, but where a field
// starts it is tag 1. A trip comes into being when its first field is completed, so a trailing
// line break, read as tag 13 with an open text, adds none.
INSTANTIATE_TEST_SUITE_P(
    Cases, DiaryListReading,
    ::testing::Values(
        TReadCase{"empty file", "", 0, nullptr},
        TReadCase{"ride time from distance and speed", Record({{0, kDate}, {2, "25"}, {3, "20"}, {13, "00:00:00"}}), 1,
                  [](const TDenik& d) {
                    // Ride time is a fraction of a day, hence the 24: 25 km at 20 km/h is 1.25 h,
                    // or 0.0520833. Unlike a derived distance or speed, it is not rounded.
                    EXPECT_DOUBLE_EQ(d.Item(0)->RideTime, 25.0 / (20 * 24));  // 1.25 h
                    EXPECT_NEAR(d.Item(0)->RideTime, 0.0520833, 1e-7);
                  }},
        TReadCase{"distance from ride time and speed", Record({{0, kDate}, {2, "0"}, {3, "17"}, {13, "01:30:00"}}), 1,
                  [](const TDenik& d) { EXPECT_DOUBLE_EQ(d.Item(0)->Distance, 25.5); }},
        TReadCase{"distance from ride time and speed rounded to a tenth",
                  Record({{0, kDate}, {2, "0"}, {3, "17"}, {13, "01:20:00"}}), 1,
                  [](const TDenik& d) { EXPECT_DOUBLE_EQ(d.Item(0)->Distance, 22.7); }},  // 22.67
        TReadCase{"speed rounded to a tenth", Record({{0, kDate}, {2, "35"}, {3, "0"}, {13, "01:30:00"}}), 1,
                  [](const TDenik& d) { EXPECT_DOUBLE_EQ(d.Item(0)->AverageSpeed, 23.3); }},  // 23.33
        TReadCase{"the three zone times by their own tags",
                  Record({{0, kDate}, {23, "00:10:00"}, {24, "00:20:00"}, {25, "00:30:00"}}), 1,
                  [](const TDenik& d) {
                    // Three different times show up any mix-up between the tags 23, 24 and 25.
                    EXPECT_DOUBLE_EQ(d.Item(0)->LowZoneTime, EncodeTime(0, 10, 0, 0));
                    EXPECT_DOUBLE_EQ(d.Item(0)->MediumZoneTime, EncodeTime(0, 20, 0, 0));
                    EXPECT_DOUBLE_EQ(d.Item(0)->HighZoneTime, EncodeTime(0, 30, 0, 0));
                  }},
        TReadCase{"speed from ride time and distance", Record({{0, kDate}, {2, "35"}, {3, "0"}, {13, "02:00:00"}}), 1,
                  [](const TDenik& d) { EXPECT_DOUBLE_EQ(d.Item(0)->AverageSpeed, 17.5); }},
        TReadCase{"two of the three missing: no change", Record({{0, kDate}, {2, "0"}, {3, "20"}, {13, "00:00:00"}}),
                  1,
                  [](const TDenik& d) {
                    // One known figure is not enough to work out the other two, so the zeros stay.
                    EXPECT_EQ(d.Item(0)->RideTime, 0);
                    EXPECT_EQ(d.Item(0)->Distance, 0);
                    EXPECT_EQ(d.Item(0)->AverageSpeed, 20);
                  }},
        TReadCase{"all three given: no change", Record({{0, kDate}, {2, "30"}, {3, "20"}, {13, "02:00:00"}}), 1,
                  [](const TDenik& d) { EXPECT_EQ(d.Item(0)->AverageSpeed, 20); }},
        TReadCase{"wind truncated", Record({{0, kDate}, {11, "3.9"}}), 1,
                  [](const TDenik& d) { EXPECT_EQ(d.Item(0)->Wind, 3); }},
        TReadCase{"first byte not 0x00 is the first tag", Record({{1, "Jm\xE9no"}, {0, kDate}}), 1,
                  [](const TDenik& d) {
                    // The record starts with byte 0x01, which must be taken as the tag of the name
                    // and not as the end of an empty record.
                    EXPECT_EQ(d.Item(0)->Name, "Jm\xE9no");
                    EXPECT_EQ(d.Item(0)->Date, EncodeDate(2023, 7, 5));
                  }},
        TReadCase{"tags above 25 skipped with their texts", Record({{0, kDate}, {26, "x"}, {200, "y"}, {1, "n"}}), 1,
                  [](const TDenik& d) { EXPECT_EQ(d.Item(0)->Name, "n"); }},
        TReadCase{"0x00 inside a text is kept", Record({{0, kDate}, {1, "a\0b"s}}), 1,
                  [](const TDenik& d) { EXPECT_EQ(d.Item(0)->Name, "a\0b"s); }},
        TReadCase{"trailing line break adds no trip", Record({{0, kDate}}) + "\r\n", 1, nullptr},
        TReadCase{"a field left open at the end is not applied", Record({{0, kDate}}) + "\x01" "abc", 1, nullptr},
        TReadCase{"a last record cut off before its end still gets its missing figure",
                  [] {
                    std::string cut = Record({{0, kDate}, {2, "30"}, {13, "02:00:00"}});
                    // The ride time is now completed but the record is not. The speed must still
                    // be worked out when the bytes run out: 30 km in 2 h is 15.
                    cut.back() = '\x02';
                    return cut;
                  }(),
                  1, [](const TDenik& d) { EXPECT_EQ(d.Item(0)->AverageSpeed, 15); }},
        TReadCase{"a completed field after the last record keeps its trip",
                  Record({{0, kDate}}) + "\x01" "Navic\x02\x04" "5", 2,
                  [](const TDenik& d) {
                    // The 0x02 after the name completes that field and so creates the second trip;
                    // the weather has no closing byte and keeps its default.
                    EXPECT_EQ(d.Item(1)->Name, "Navic");
                    EXPECT_EQ(d.Item(1)->Weather, 0);  // still open
                    EXPECT_GT(d.Item(1)->Date, EncodeDate(2023, 7, 5));  // now
                  }},
        TReadCase{"numbering fills in after the highest ID",
                  Record({{0, kDate}, {22, "-1"}}) + Record({{0, kDate}, {22, "7"}}) + Record({{0, kDate}}), 3,
                  [](const TDenik& d) {
                    // An ID of -1 counts as none. The highest ID present is 7, so the first and
                    // third trips get 8 and 9 in list order, and 7 stays as it is.
                    EXPECT_EQ(d.Item(0)->ID, 8);
                    EXPECT_EQ(d.Item(1)->ID, 7);
                    EXPECT_EQ(d.Item(2)->ID, 9);
                  }},
        TReadCase{"numbering from 0 without IDs", Record({{0, kDate}}) + Record({{0, kDate}}) + Record({{0, kDate}}), 3,
                  [](const TDenik& d) {
                    for (int i = 0; i < 3; ++i) EXPECT_EQ(d.Item(i)->ID, i);
                  }}),
    [](const ::testing::TestParamInfo<TReadCase>& param) {
      // GoogleTest accepts just letters, digits and underscores here. The cast is needed because
      // isalnum is undefined for negative char values.
      std::string name;
      for (const char* p = param.param.what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name;
    });

TEST(DiaryListFile, FieldThatDoesNotConvertKeepsTheTripsBeforeIt) {
  const std::string good = Record({{0, kDate}, {1, "a"}});
  // Two good records come first, so kept is 2 if the bad one fails at its first field and 3 if a
  // field was completed before. The good record after it is not reached.
  struct {
    std::string bad;
    int kept;
  } cases[] = {
      {Record({{0, "31.2.2023"}, {1, "b"}}), 2},         // a bad date: no field of the trip completed
      {Record({{0, kDate}, {1, "b"}, {2, "12,5"}}), 3},  // a bad number keeps its trip's earlier fields
      {Record({{0, kDate}, {9, "8:5:x"}}), 3},
      {Record({{0, kDate}, {4, "2.5"}}), 3},
  };
  for (const auto& c : cases) {
    TDenik diary("");
    // The exception reaches the caller, who still finds the earlier trips in the diary.
    EXPECT_THROW(diary.ReadListBytes(good + good + c.bad + good), EConvertError) << c.bad;
    ASSERT_EQ(diary.Count(), c.kept) << c.bad;
    for (int i = 0; i < c.kept; ++i) EXPECT_EQ(diary.Item(i)->ID, i);  // numbered all the same
  }
}

TEST(DiaryListFile, WritesAtomicallyAndReportsFailure) {
  TScratchFolder dir;
  const AnsiString path = dir / "denik.dnk";
  TDenik diary("");
  EXPECT_TRUE(diary.WriteList(path));
  EXPECT_EQ(ReadNative(path), "");  // an empty diary is an empty file
  diary.Add(new TVylet);
  EXPECT_TRUE(diary.WriteList(path));
  const std::string written = ReadNative(path);
  EXPECT_EQ(written, diary.ListBytes());
  // The folder chybi does not exist, and writing reports this by its result instead of creating
  // it.
  EXPECT_FALSE(diary.WriteList(dir / "chybi/denik.dnk"));

  TDenik back("");
  EXPECT_TRUE(back.ReadList(path));
  EXPECT_EQ(back.Count(), 1);
  EXPECT_FALSE(back.ReadList(dir / "chybi.dnk"));
  // A failed read leaves the trips already in the diary alone.
  EXPECT_EQ(back.Count(), 1);
  WriteNative(path, "");
  EXPECT_TRUE(back.ReadList(path));
  // An empty file is read successfully and does not clear the diary.
  EXPECT_EQ(back.Count(), 1);
}

TEST(DiaryListFile, NewDiaryDeletesTheOldWorkingCopy) {
  TScratchFolder dir;
  const AnsiString path = dir / "temp.dnz";
  // The file has to exist beforehand, or the check for its absence would prove nothing.
  WriteNative(path, "old");
  TDenik diary(path);
  EXPECT_FALSE(std::filesystem::exists(path));
  // With -1 as the highest ID of an empty diary, numbering one past it starts at 0.
  EXPECT_EQ(diary.MaxId(), -1);
}

}  // namespace
