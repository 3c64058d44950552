/*
 * Writes and reads the tagged record format, the reader being a byte-by-byte state machine that
 * reports to callbacks.
 */
#include "diary/tagged_records.h"

namespace {

constexpr char kNextField = 0x02;
constexpr char kEndOfRecord = 0x01;

}  // namespace

void AppendTaggedField(std::string& out, uint8_t tag, std::string_view text) {
  // Tag 0 must be written first in a record, since it gets no separator before it.
  if (tag != 0) out += kNextField;
  out += static_cast<char>(tag);
  for (char c : text)
    if (c != kNextField && c != kEndOfRecord) out += c;
}

void EndTaggedRecord(std::string& out) { out += kEndOfRecord; }

void ReadTaggedRecords(std::string_view bytes, const std::function<void()>& startRecord,
                       const std::function<void(uint8_t tag, std::string_view text)>& field,
                       const std::function<void()>& endRecord) {
  enum class TState { RecordStart, Tag, Text } state = TState::RecordStart;
  uint8_t tag = 0;
  std::string text;
  for (char c : bytes) {
    switch (state) {
      case TState::RecordStart:
        startRecord();
        [[fallthrough]];
      case TState::Tag:
        // The byte after a separator is taken as a tag whatever its value, so tags 1 and 2 are not
        // mistaken for separators. The bytes 00 A 02 01 B 01 give field 0 "A", field 1 "B" and the
        // record's end.
        tag = static_cast<uint8_t>(c);
        text.clear();
        state = TState::Text;
        break;
      case TState::Text:
        if (c == kNextField) {
          // The view points into a reused buffer, so the handler must copy what it keeps.
          field(tag, text);
          state = TState::Tag;
        } else if (c == kEndOfRecord) {
          field(tag, text);
          endRecord();
          state = TState::RecordStart;
        } else {
          text += c;
        }
        break;
    }
  }
}
