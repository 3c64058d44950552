/*
 * Turns the tagged fields of a route list into headers. The splitter's events drive the work: a
 * record start opens a fresh header, fields fill it, and the record end moves it into the list, so
 * a record that breaks off or fails to convert never gets in.
 */
#include "routing/route_header_list.h"

#include "model/number_functions.h"
#include "model/tagged_field_splitter.h"
#include "platform/files/file_io.h"
#include "platform/text/numbers.h"
#include "routing/route_record.h"

namespace {

void StoreHeaderField(THlavickaTrasy& header, uint8_t tag, std::string_view value) {
  switch (tag) {
    case rtId: header.ID = StrToInt(value); break;
    case rtName: header.Name = value; break;
    case rtLength: header.Length = StrToFloatDecimalComma(value); break;
    case rtClimb: header.Climb = StrToFloatDecimalComma(value); break;
    case rtDescent: header.Descent = StrToFloatDecimalComma(value); break;
    default: break;  // the note, the codes and the walk are not needed for a header
  }
}

}  // namespace

THlavickaTrasy* THlavickyTras::Item(int32_t index) const {
  // The cast makes a negative index huge, -1 becoming 4294967295, so one comparison rejects both
  // ends.
  return static_cast<uint32_t>(index) < headers_.size() ? headers_[static_cast<uint32_t>(index)].get() : nullptr;
}

bool THlavickyTras::LoadFromFile(const AnsiString& fileName) {
  const auto data = ReadFileBytes(fileName);
  return data && LoadFromData(*data);
}

bool THlavickyTras::LoadFromData(std::string_view data) {
  TTaggedFieldSplitter splitter(data, TTaggedFieldSplitter::TStart::Tag);
  std::unique_ptr<THlavickaTrasy> header;
  try {
    for (TTaggedFieldEvent event; splitter.Next(event);) {
      switch (event.Kind) {
        case TTaggedFieldEventKind::RecordStart: header = std::make_unique<THlavickaTrasy>(); break;
        case TTaggedFieldEventKind::Field:
          if (header) StoreHeaderField(*header, event.Tag, event.Value);
          break;
        case TTaggedFieldEventKind::RecordEnd:
          // The move leaves header null, so fields that come before the next record start are
          // skipped.
          if (header) headers_.push_back(std::move(header));
          break;
        case TTaggedFieldEventKind::Section: break;
      }
    }
  } catch (const EConvertError&) {
    return false;
  }
  return !splitter.InsideRecord();
}
