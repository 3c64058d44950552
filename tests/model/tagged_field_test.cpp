/*
 * Writes tagged fields into a stream and splits such bytes back into events. In the format a
 * section byte is followed by records, and each field is a tag byte, a value and a terminator: 0
 * ends the section, 1 the record, 2 the field and 3 one value of a list. The writer tests compare
 * exact bytes. The splitter tests turn its events into a short text through Events, and the last
 * two tie the writer to the splitter and Next to NextRecordEdge.
 */
#include "model/tagged_field.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "model/point_list.h"
#include "model/tagged_field_splitter.h"
#include "tests/model/element_records.h"

namespace {

using namespace std::string_literals;

// The bytes a writer puts into a stream.
template <class Write>
std::string Written(Write write) {
  return RecordBytes(write);
}

TEST(WriteTaggedField, EmptyTextIsLeftOutOnlyInsideARecord) {
  // Leaving out a field that ends with 2 loses nothing but the empty value. The other terminators
  // also carry structure, so the tag and terminator are written even for an empty text.
  EXPECT_EQ(Written([](FILE* f) { WriteTaggedField(1, "", ftNextField, f); }), "");
  EXPECT_EQ(Written([](FILE* f) { WriteTaggedField(7, "", ftEndOfSection, f); }), "\x07\x00"s);
  EXPECT_EQ(Written([](FILE* f) { WriteTaggedField(7, "", ftNextRecord, f); }), "\x07\x01"s);
  EXPECT_EQ(Written([](FILE* f) { WriteTaggedField(7, "", ftNextValue, f); }), "\x07\x03"s);
  EXPECT_EQ(Written([](FILE* f) { WriteTaggedField(1, "Brno", ftNextField, f); }), "\x01" "Brno\x02"s);
}

TEST(WriteListField, ValuesAreSeparatedByThreeAndEndWithTheTerminator) {
  // The literals are cut after the hex escapes because a following digit would be read as part of
  // the escape. The s suffix keeps zero bytes, which a plain C string would end at.
  EXPECT_EQ(Written([](FILE* f) { WriteListField(8, {"5", "17"}, ftNextField, f); }), "\x08" "5\x03" "17\x02"s);
  EXPECT_EQ(Written([](FILE* f) { WriteListField(6, {"5"}, ftNextRecord, f); }), "\x06" "5\x01"s);
  EXPECT_EQ(Written([](FILE* f) { WriteListField(8, {}, ftNextField, f); }), "");
  // An empty list that closes a record still writes its tag and terminator, or the record end
  // would be lost.
  EXPECT_EQ(Written([](FILE* f) { WriteListField(6, {}, ftNextRecord, f); }), "\x06\x01"s);
}

TEST(WritePointListField, ThreePointsInGeneralFormat) {
  TBody points;
  points.Add(16.5, 49.25);
  points.Add(16.6, 49);
  points.Add(0.125, -3);
  // Points are flattened to x, y, x, y with 3 between all the numbers, so nothing but the position
  // in the list tells x from y.
  EXPECT_EQ(Written([&](FILE* f) { WritePointListField(9, points, ftNextField, f); }),
            "\x09" "16.5\x03" "49.25\x03" "16.6\x03" "49\x03" "0.125\x03" "-3\x02"s);
  EXPECT_EQ(Written([&](FILE* f) { WritePointListField(9, TBody(), ftNextField, f); }), "");
}

// Events as a compact text: S<section> R F<tag>=<value> E (record end) or E0 (section end).
std::string Events(std::string_view bytes, TTaggedFieldSplitter::TStart start = TTaggedFieldSplitter::TStart::SectionByte,
                   bool* endedInsideRecord = nullptr) {
  TTaggedFieldSplitter splitter(bytes, start);
  std::string out;
  for (TTaggedFieldEvent ev; splitter.Next(ev);) {
    if (!out.empty()) out += ' ';
    switch (ev.Kind) {
      case TTaggedFieldEventKind::Section: out += "S" + std::to_string(ev.Section); break;
      case TTaggedFieldEventKind::RecordStart: out += "R"; break;
      case TTaggedFieldEventKind::Field: out += "F" + std::to_string(ev.Tag) + "=" + std::string(ev.Value); break;
      case TTaggedFieldEventKind::RecordEnd: out += ev.SectionEnds ? "E0" : "E"; break;
    }
  }
  // The splitter must have consumed the whole input, an unfinished last value included.
  EXPECT_EQ(splitter.Offset(), bytes.size());
  if (endedInsideRecord != nullptr) *endedInsideRecord = splitter.InsideRecord();
  return out;
}

TEST(TaggedFieldSplitter, SplitsSectionsRecordsFieldsAndValues) {
  struct TCase {
    std::string bytes;
    std::string events;
  };
  // In the first case 01 opens section 1, then tag 00 with "1" ends by 02, so another tag follows.
  // Tag 01 with "A" ends by 01, so the next byte is the tag of a new record. Tag 00 with "2" ends
  // by 00, so the next byte is a section.
  const TCase cases[] = {
      // Two records of one section, then the next section byte.
      {"\x01\x00" "1\x02\x01" "A\x01\x00" "2\x00\x02\x00" "9\x00"s,
       "S1 R F0=1 F1=A E R F0=2 E0 S2 R F0=9 E0"},
      // A list field arrives value by value under its tag.
      {"\x02\x09" "16.5\x03" "49\x03" "16.6\x03" "49.1\x02\x07\x00"s,
       "S2 R F9=16.5 F9=49 F9=16.6 F9=49.1 F7= E0"},
      // Tag and section bytes share values; only the state tells them apart.
      {"\x00\x00" "x\x00\x00\x01\x00"s, "S0 R F0=x E0 S0 R F1= E0"},
      // Any byte above 3 belongs to the value.
      {"\x04\x05" "\x04\xFF\x9A\x00"s, "S4 R F5=\x04\xFF\x9A E0"},
      {"", ""},
  };
  for (const TCase& c : cases) EXPECT_EQ(Events(c.bytes), c.events);
}

TEST(TaggedFieldSplitter, DataEndingInsideARecordLeavesItUnfinished) {
  bool inside = false;
  // The last value "Bez" has no terminator. It is not reported as a field, and InsideRecord stays
  // true so a caller can tell the cut.
  EXPECT_EQ(Events("\x01\x00" "1\x01\x00" "2\x02\x01" "Bez"s, TTaggedFieldSplitter::TStart::SectionByte, &inside),
            "S1 R F0=1 E R F0=2");
  EXPECT_TRUE(inside);
  // The tag byte alone is enough to report the record's start.
  EXPECT_EQ(Events("\x01\x00"s, TTaggedFieldSplitter::TStart::SectionByte, &inside), "S1 R");
  EXPECT_TRUE(inside);
  EXPECT_EQ(Events("\x01\x00" "1\x00"s, TTaggedFieldSplitter::TStart::SectionByte, &inside), "S1 R F0=1 E0");
  EXPECT_FALSE(inside);
}

TEST(TaggedFieldSplitter, BareRecordsWithoutSectionBytes) {
  // With TStart::Tag the first byte is already a tag. The record end 01 leads straight to the next
  // tag, so no section event appears.
  EXPECT_EQ(Events("\x00" "1\x02\x06" "3\x03" "8\x01\x00" "2\x01"s, TTaggedFieldSplitter::TStart::Tag),
            "R F0=1 F6=3 F6=8 E R F0=2 E");
}

TEST(TaggedFieldSplitter, OffsetLetsAReaderHandOverAfterASectionByte) {
  const std::string bytes = "\x01\x00" "1\x00\x05\x00" "7\x01"s;
  TTaggedFieldSplitter splitter(bytes);
  TTaggedFieldEvent ev;
  // Stops right after section byte 5 is reported. The offset is then 5, past 01 00 "1" 00 05, and
  // the rest starts with the tag of that section's first record.
  while (splitter.Next(ev) && !(ev.Kind == TTaggedFieldEventKind::Section && ev.Section == 5)) {
  }
  EXPECT_EQ(bytes.substr(splitter.Offset()), "\x00" "7\x01"s);
}

TEST(TaggedFieldSplitter, ReadsBackWhatTheWriterWrote) {
  const std::string bytes = Written([](FILE* f) {
    // The section byte is the caller's to write; the field writers put out just tags, values and
    // terminators.
    std::fputc(1, f);
    WriteTaggedField(0, "12", ftNextField, f);
    WriteTaggedField(1, "", ftNextField, f);  // left out
    WriteListField(8, {"3", "4"}, ftNextField, f);
    WriteTaggedField(7, "5", ftNextRecord, f);
    WriteTaggedField(7, "", ftEndOfSection, f);  // a record whose only field is the last
  });
  EXPECT_EQ(Events(bytes), "S1 R F0=12 F8=3 F8=4 F7=5 E R F7= E0");
}

// Random data of every byte kind, cut anywhere: the record edges come as Next gives them,
// at the same offsets, and the end finds the same record unfinished.
TEST(TaggedFieldSplitter, RecordEdgesAreNextsEventsWithoutTheFields) {
  // A fixed seed gives the same data on every run, so the round number in a failure message is
  // enough to repeat it.
  uint32_t seed = 5;
  const auto next = [&](uint32_t range) {
    seed = seed * 1103515245u + 12345u;
    // Takes the upper half of the state because the low bits of such a generator repeat after
    // short periods.
    return (seed >> 16) % range;
  };
  for (int round = 0; round < 2000; ++round) {
    std::string data;
    const uint32_t length = next(200);
    for (uint32_t i = 0; i < length; ++i) {
      // Terminators often, long runs of value bytes (high ones too) between them.
      data += static_cast<char>(next(4) == 0 ? next(4) : next(3) == 0 ? 0x80 + next(128) : 4 + next(120));
    }
    for (const auto start : {TTaggedFieldSplitter::TStart::SectionByte, TTaggedFieldSplitter::TStart::Tag}) {
      // Both splitters read the same buffer: all goes event by event through Next, edges jumps
      // from one record edge to the next.
      TTaggedFieldSplitter all(data, start), edges(data, start);
      TTaggedFieldEvent a, e;
      for (;;) {
        bool more = all.Next(a);
        // Passes over the fields so that a stands at the same edge NextRecordEdge must find. Each
        // value points into data, so its end can be worked out from the pointers.
        while (more && a.Kind == TTaggedFieldEventKind::Field) {
          // A value is every byte up to the next terminator.
          const auto end = static_cast<size_t>(a.Value.data() - data.data()) + a.Value.size();
          for (const char c : a.Value) ASSERT_GT(static_cast<uint8_t>(c), 3) << "round " << round;
          ASSERT_LT(end, data.size()) << "round " << round;
          ASSERT_LE(static_cast<uint8_t>(data[end]), 3) << "round " << round;
          more = all.Next(a);
        }
        const bool edgeMore = edges.NextRecordEdge(e);
        // The result, the offset and InsideRecord are compared before the loop is left, so the
        // state at the end of the data is checked too.
        ASSERT_EQ(edgeMore, more) << "round " << round;
        ASSERT_EQ(edges.Offset(), all.Offset()) << "round " << round;
        ASSERT_EQ(edges.InsideRecord(), all.InsideRecord()) << "round " << round;
        if (!more) break;
        ASSERT_EQ(e.Kind, a.Kind) << "round " << round;
        ASSERT_EQ(e.Section, a.Section) << "round " << round;
        ASSERT_EQ(e.Tag, a.Tag) << "round " << round;
        ASSERT_EQ(e.SectionEnds, a.SectionEnds) << "round " << round;
      }
    }
  }
}

}  // namespace
