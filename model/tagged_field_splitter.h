#pragma once
// Splits the bytes of a tagged-field file into sections, records and field values. Readers
// drive it with Next and keep the element under construction themselves; when Next returns
// false with InsideRecord set, the data ended inside a record and that element is dropped.
//
//   TTaggedFieldSplitter splitter(bytes);
//   for (TTaggedFieldEvent ev; splitter.Next(ev);) switch (ev.Kind) { ... }

#include <cstddef>
#include <cstdint>
#include <string_view>

enum class TTaggedFieldEventKind {
  Section,      // a section byte: Section holds it
  RecordStart,  // the first tag of a record was read: create the element
  Field,        // one value of field Tag; several values of a list field come one by one
  RecordEnd,    // the record is complete: hand the element to its list
};

struct TTaggedFieldEvent {
  TTaggedFieldEventKind Kind = TTaggedFieldEventKind::Field;
  uint8_t Section = 0;  // the current section (0 in data without section bytes)
  uint8_t Tag = 0;
  std::string_view Value;    // Field only; points into the data
  bool SectionEnds = false;  // RecordEnd only: a section byte (or the end) comes next
};

class TTaggedFieldSplitter {
 public:
  // Region and route files start with a section byte; the route list holds bare records.
  enum class TStart { SectionByte, Tag };

  explicit TTaggedFieldSplitter(std::string_view data, TStart start = TStart::SectionByte);

  // The next event; false at the end of the data.
  bool Next(TTaggedFieldEvent& event);
  // As Next, passing over the Field events: for a reader that only locates its records.
  bool NextRecordEdge(TTaggedFieldEvent& event);

  // Bytes consumed so far: for progress, and for a reader that hands the rest of the data
  // to another reader after a section byte.
  size_t Offset() const { return pos_; }
  // Whether a record has begun and not ended.
  bool InsideRecord() const { return insideRecord_; }

 private:
  enum class TState { ExpectSection, ExpectTag, CollectValue };

  std::string_view data_;
  size_t pos_ = 0;
  TState state_;
  const TState afterSection_;  // where terminator 0 leads
  uint8_t section_ = 0;
  uint8_t tag_ = 0;
  bool insideRecord_ = false;
  bool recordEndPending_ = false;
  bool sectionEndPending_ = false;
};
