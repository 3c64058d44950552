/*
 * Walks through tagged-field bytes as a state machine and reports sections, record edges and
 * values as events. Next reports them one at a time, while NextRecordEdge runs through the fields
 * of a record itself and leaves the remaining cases to Next. Both share the position, state and
 * flags, so a reader may switch between them at any call. Values are views into the caller's data,
 * which must outlive the splitter and its events.
 */
#include "model/tagged_field_splitter.h"

#include <bit>
#include <cstring>

#include "model/tagged_field.h"

namespace {

// The offset of the first terminator (a byte up to ftNextValue) from pos; the size when none.
// Eight bytes at a time: the lowest byte the test flags is always a terminator.
size_t FindTerminator(std::string_view data, size_t pos) {
  static_assert(ftNextValue == 3);
  constexpr uint64_t kOnes = 0x0101010101010101ull;
  while (pos + 8 <= data.size()) {
    uint64_t word;
    std::memcpy(&word, data.data() + pos, 8);
    // Subtracting 4 sets the top bit of bytes 0 to 3, and ~word drops bytes whose own top bit was
    // set. A borrow can also flag a byte above a real hit, as with byte 4 right after byte 0, so
    // only the lowest flag counts.
    const uint64_t below = (word - kOnes * 4) & ~word & kOnes * 0x80;
    if (below != 0) {
      // A hit in the third byte sets bit 23, and 23 / 8 gives offset 2. With another byte order
      // the lowest flag is not the first byte in memory, so the plain loop below searches these
      // eight bytes.
      if constexpr (std::endian::native == std::endian::little) return pos + static_cast<size_t>(std::countr_zero(below)) / 8;
      break;
    }
    pos += 8;
  }
  while (pos < data.size() && static_cast<uint8_t>(data[pos]) > ftNextValue) ++pos;
  return pos;
}

}  // namespace

TTaggedFieldSplitter::TTaggedFieldSplitter(std::string_view data, TStart start)
    : data_(data),
      state_(start == TStart::SectionByte ? TState::ExpectSection : TState::ExpectTag),
      afterSection_(state_) {}

bool TTaggedFieldSplitter::Next(TTaggedFieldEvent& event) {
  event = TTaggedFieldEvent{};
  event.Section = section_;
  event.Tag = tag_;
  // The last field and the record's end share one terminator byte: the field went out in the
  // previous call, and this one reports the end without consuming anything.
  if (recordEndPending_) {
    recordEndPending_ = false;
    event.Kind = TTaggedFieldEventKind::RecordEnd;
    event.SectionEnds = sectionEndPending_;
    return true;
  }
  while (pos_ < data_.size()) {
    const auto byte = static_cast<uint8_t>(data_[pos_]);
    switch (state_) {
      case TState::ExpectSection:
        ++pos_;
        section_ = byte;
        state_ = TState::ExpectTag;
        event.Kind = TTaggedFieldEventKind::Section;
        event.Section = byte;
        return true;
      case TState::ExpectTag:
        ++pos_;
        tag_ = byte;
        event.Tag = byte;
        state_ = TState::CollectValue;
        if (!insideRecord_) {
          insideRecord_ = true;
          event.Kind = TTaggedFieldEventKind::RecordStart;
          return true;
        }
        // Leaves only the switch: a later tag of an open record makes no event, and the loop goes
        // on to its value.
        break;
      case TState::CollectValue: {
        const size_t end = FindTerminator(data_, pos_);
        if (end == data_.size()) {  // the data ends inside the value
          pos_ = end;
          return false;
        }
        const auto terminator = static_cast<uint8_t>(data_[end]);
        event.Kind = TTaggedFieldEventKind::Field;
        event.Value = data_.substr(pos_, end - pos_);
        pos_ = end + 1;
        // After ftNextValue the state stays CollectValue, so the next value comes out under the
        // same tag.
        if (terminator == ftNextField) {
          state_ = TState::ExpectTag;
        } else if (terminator != ftNextValue) {
          insideRecord_ = false;
          recordEndPending_ = true;
          sectionEndPending_ = terminator == ftEndOfSection;
          state_ = sectionEndPending_ ? afterSection_ : TState::ExpectTag;
        }
        return true;
      }
    }
  }
  return false;
}

bool TTaggedFieldSplitter::NextRecordEdge(TTaggedFieldEvent& event) {
  for (;;) {
    // A pending end counts as outside the fields, so that Next delivers it after a Field event.
    const bool insideFields = !recordEndPending_ && insideRecord_;
    if (!insideFields) return Next(event);  // a section byte, a record's start or end
    if (state_ == TState::ExpectTag) {
      if (pos_ >= data_.size()) return false;
      tag_ = static_cast<uint8_t>(data_[pos_++]);
      state_ = TState::CollectValue;
      continue;
    }
    const size_t end = FindTerminator(data_, pos_);
    if (end == data_.size()) {  // the data ends inside the value
      pos_ = end;
      return false;
    }
    const auto terminator = static_cast<uint8_t>(data_[end]);
    pos_ = end + 1;
    if (terminator == ftNextField) state_ = TState::ExpectTag;
    if (terminator == ftNextField || terminator == ftNextValue) continue;
    // The end is reported at once, so recordEndPending_ stays false; setting it would make the
    // next call report the same end twice.
    insideRecord_ = false;
    sectionEndPending_ = terminator == ftEndOfSection;
    state_ = sectionEndPending_ ? afterSection_ : TState::ExpectTag;
    event = TTaggedFieldEvent{};
    event.Kind = TTaggedFieldEventKind::RecordEnd;
    event.Section = section_;
    event.Tag = tag_;
    event.SectionEnds = sectionEndPending_;
    return true;
  }
}
