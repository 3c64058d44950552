#include "model/tagged_field_splitter.h"

#include "model/tagged_field.h"

TTaggedFieldSplitter::TTaggedFieldSplitter(std::string_view data, TStart start)
    : data_(data),
      state_(start == TStart::SectionByte ? TState::ExpectSection : TState::ExpectTag),
      afterSection_(state_) {}

bool TTaggedFieldSplitter::Next(TTaggedFieldEvent& event) {
  event = TTaggedFieldEvent{};
  event.Section = section_;
  event.Tag = tag_;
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
        break;
      case TState::CollectValue: {
        size_t end = pos_;
        while (end < data_.size() && static_cast<uint8_t>(data_[end]) > ftNextValue) ++end;
        if (end == data_.size()) {  // the data ends inside the value
          pos_ = end;
          return false;
        }
        const auto terminator = static_cast<uint8_t>(data_[end]);
        event.Kind = TTaggedFieldEventKind::Field;
        event.Value = data_.substr(pos_, end - pos_);
        pos_ = end + 1;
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
