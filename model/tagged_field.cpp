/*
 * Writes tagged fields to a C stream, from one text, a list of texts or a list of points. Points
 * become texts and go through the list writer, which hands an empty list to the single-text
 * writer, so the rule for leaving out empty fields stands in one place.
 */
#include "model/tagged_field.h"

#include "model/point_list.h"
#include "platform/text/numbers.h"

namespace {

void PutByte(uint8_t byte, FILE* stream) { std::fputc(byte, stream); }

void PutText(std::string_view text, FILE* stream) {
  if (!text.empty()) std::fwrite(text.data(), 1, text.size(), stream);
}

}  // namespace

void WriteTaggedField(uint8_t tag, std::string_view text, uint8_t terminator, FILE* stream) {
  // Only ftNextField may vanish with its field; the other terminators carry structure that the
  // reader needs.
  if (text.empty() && terminator == ftNextField) return;
  PutByte(tag, stream);
  PutText(text, stream);
  PutByte(terminator, stream);
}

void WriteListField(uint8_t tag, const std::vector<AnsiString>& values, uint8_t terminator, FILE* stream) {
  if (values.empty()) {
    WriteTaggedField(tag, {}, terminator, stream);
    return;
  }
  PutByte(tag, stream);
  for (size_t i = 0; i < values.size(); ++i) {
    PutText(values[i], stream);
    // Values "a" and "b" with terminator 1 give the tag, a, 3, b, 1.
    PutByte(i + 1 < values.size() ? uint8_t{ftNextValue} : terminator, stream);
  }
}

void WritePointListField(uint8_t tag, const TBody& points, uint8_t terminator, FILE* stream) {
  std::vector<AnsiString> values;
  values.reserve(static_cast<size_t>(points.Count()) * 2);
  for (int32_t i = 0; i < points.Count(); ++i) {
    const TBod* p = points.Item(i);
    values.push_back(FloatToStr(p->x, FileFormat));
    values.push_back(FloatToStr(p->y, FileFormat));
  }
  WriteListField(tag, values, terminator, stream);
}
