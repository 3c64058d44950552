// The place's region-file record and its "UZEL|" line.

#include <vector>

#include "model/number_functions.h"
#include "model/one_line_record.h"
#include "model/place.h"
#include "model/record_escape.h"
#include "model/record_line_reader.h"
#include "model/tagged_field.h"
#include "platform/text/numbers.h"

namespace {

// The field that names the media: their IDs in the record, their file names in the line.
constexpr int kMediaField = 8;

// ReadField takes a flag as set only when its text is exactly "1", so the "1" here must stay in
// step with it.
const char* FlagText(bool flag) { return flag ? "1" : "0"; }

}  // namespace

// Each field goes out under the number that ReadField switches on, so a changed number must change
// in both places. ToText relies on the same numbers as positions.
void TUzel::WriteRecord(FILE* stream, uint8_t recordTerminator) const {
  WriteTaggedField(0, IntToStr(ID), ftNextField, stream);
  WriteTaggedField(1, Name, ftNextField, stream);
  WriteTaggedField(2, FloatToStr(Altitude), ftNextField, stream);
  WriteTaggedField(3, IntToStr(PlaceType), ftNextField, stream);
  WriteTaggedField(4, FloatToStr(Longitude), ftNextField, stream);
  WriteTaggedField(5, FloatToStr(Latitude), ftNextField, stream);
  WriteTaggedField(6, Note, ftNextField, stream);
  WriteTaggedField(9, BriefNote, ftNextField, stream);
  // A false flag writes no field at all. Since ReadField then has nothing to assign, the place
  // being read keeps the value it started with.
  if (SpareFlag) WriteTaggedField(10, "1", ftNextField, stream);
  if (ShowHeight) WriteTaggedField(11, "1", ftNextField, stream);
  WriteTaggedField(12, Seams->ToText(), ftNextField, stream);
  WriteTaggedField(13, Description, ftNextField, stream);
  WriteTaggedField(14, CertificationId, ftNextField, stream);
  WriteTaggedField(15, SpareText, ftNextField, stream);
  if (Media->Count() > 0) {
    std::vector<AnsiString> ids;
    for (int32_t i = 0; i < Media->Count(); ++i) {
      // An empty slot in the media list is skipped, so fewer IDs than Count() may be written.
      if (const TData* item = Media->Item(i)) ids.push_back(IntToStr(item->ID));
    }
    WriteListField(kMediaField, ids, ftNextField, stream);
  }
  // Written last and without a condition, so the record ends with recordTerminator whichever
  // optional fields were left out.
  WriteTaggedField(7, IntToStr(Importance), recordTerminator, stream);
}

// Serves both the tagged record and, through FromText, the "UZEL|" line. An unknown tag is
// ignored.
void TUzel::ReadField(int tag, std::string_view text) {
  switch (tag) {
    case 0: ID = StrToInt(text); break;
    case 1: Name = text; break;
    case 2: Altitude = StrToFloatDecimalComma(text); break;
    case 3: PlaceType = StrToInt(text); break;
    case 4: Longitude = StrToFloatDecimalComma(text); break;
    case 5: Latitude = StrToFloatDecimalComma(text); break;
    case 6: Note = text; break;
    case 7: Importance = StrToInt(text); break;
    // Appends one ID per call and clears nothing, so IDs from an earlier read into the same place
    // would stay in front.
    case kMediaField: MediaIds.push_back(StrToInt(text)); break;
    case 9: BriefNote = text; break;
    case 10: SpareFlag = text == "1"; break;
    case 11: ShowHeight = text == "1"; break;
    case 12: Seams->FromText(text); break;
    case 13: Description = text; break;
    case 14:
      // The text "0" leaves CertificationId as it was.
      if (text != "0") CertificationId = text;
      break;
    case 15: SpareText = text; break;
    default: break;
  }
}

// The line carries no tags, so the order of the appends is the format: the ID is field 0,
// Importance 7, the media 8, SpareText 15, matching ReadField's cases. That is why false flags are
// written here as "0", where WriteRecord leaves them out: a skipped field would shift those after
// it.
AnsiString TUzel::ToText() const {
  const auto text = [](const AnsiString& value) { return EscapeRecordText(value, PlaceValueSeparators); };
  AnsiString line(PlaceRecordPrefix);
  AppendRecordField(line, IntToStr(ID));
  AppendRecordField(line, text(Name));
  AppendRecordField(line, FloatToStr(Altitude));
  AppendRecordField(line, IntToStr(PlaceType));
  AppendRecordField(line, FloatToStr(Longitude));
  AppendRecordField(line, FloatToStr(Latitude));
  AppendRecordField(line, text(Note));
  AppendRecordField(line, IntToStr(Importance));
  AppendRecordField(line, Media->NamesText());  // escapes each name itself
  AppendRecordField(line, text(BriefNote));
  AppendRecordField(line, FlagText(SpareFlag));
  AppendRecordField(line, FlagText(ShowHeight));
  AppendRecordField(line, Seams->ToText());
  AppendRecordField(line, text(Description));
  AppendRecordField(line, text(CertificationId));
  AppendRecordField(line, text(SpareText));
  return line;
}

bool TUzel::FromText(std::string_view line, const TUkazateleNaData& mapMedia) {
  if (!IsAcceptableRecordLine(line, PlaceRecordPrefix)) return false;
  std::unique_ptr<TUzel> parsed = Clone();
  // Emptied first, so the media come from the line alone and not from the clone.
  parsed->Media->Clear();
  try {
    ForEachRecordToken(
        line, PlaceRecordPrefix, "",
        [&](int field, std::string_view token) {
          // The line holds media names here, which ReadField would try to convert to an ID number.
          if (field == kMediaField) {
            parsed->Media->SetFromNames(token, mapMedia);
          } else {
            parsed->ReadField(field, token);
          }
        },
        {kMediaField});
  } catch (const EConvertError&) {
    // The fields went into the clone, so a malformed number halfway through the line leaves this
    // place's own fields unassigned.
    return false;
  }
  CopyTo(*parsed, true);
  return true;
}
