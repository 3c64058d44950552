// The way's region-file record and its "HRANA|" line.

#include <array>
#include <optional>

#include "model/number_functions.h"
#include "model/one_line_record.h"
#include "model/place.h"
#include "model/place_list.h"
#include "model/record_escape.h"
#include "model/record_line_reader.h"
#include "model/tagged_field.h"
#include "model/way.h"
#include "platform/text/numbers.h"

namespace {

// Gives "longitude;latitude", the shape ParseEndPosition takes apart again. A null place gives
// empty text, which reads back as a field without a position.
AnsiString EndPositionText(const TUzel* place) {
  if (place == nullptr) return {};
  return FloatToStr(place->Longitude) + ";" + FloatToStr(place->Latitude);
}

// FromText wraps this in an optional to tell three cases apart: no such field in the line, an
// empty field (Given false), and a position.
struct TEndPosition {
  bool Given = false;  // an empty field gives no position
  double Longitude = 0;
  double Latitude = 0;
};

// "longitude;latitude" with "." only; anything else raises EConvertError.
TEndPosition ParseEndPosition(std::string_view token) {
  if (token.empty()) return {};
  const size_t semicolon = token.find(';');
  // The exception ends the token loop in FromText, which then rejects the whole line before
  // anything has changed.
  if (semicolon == std::string_view::npos) throw EConvertError("no latitude in an end place position");
  return {true, StrToFloat(token.substr(0, semicolon), FileFormat), StrToFloat(token.substr(semicolon + 1), FileFormat)};
}

// Tag 20: the list of the text, with the pole marking kept when the way had it.
void ReadSkiCodes(THrana& way, std::string_view text) {
  // Asked before the text is read, because the list that FromText leaves may lack a pole marking
  // put there earlier by tag 11 or 15.
  const bool hadPoleMarking = way.SkiCodes->Contains(PoleMarkingSkiCode);
  if (!text.empty()) way.SkiCodes->FromText(text);
  // Taken before the pole marking is put back, so a code that the next line adds does not become
  // the main code.
  way.SkiCode = way.SkiCodes->FirstCode();
  if (hadPoleMarking && !way.SkiCodes->Contains(PoleMarkingSkiCode)) way.SkiCodes->Add(PoleMarkingSkiCode);
}

// Empty text leaves the list as an earlier main-code field built it: after tag 6 has added code 4,
// an empty tag 17 keeps 4 in the list. The main code is taken afresh from the list in both cases.
void ReadCodeList(TZnaceni& codes, int32_t& mainCode, std::string_view text) {
  if (!text.empty()) codes.FromText(text);
  mainCode = codes.FirstCode();
}

// Stores the number even when it is 0, but puts only a positive one in the list, since 0 stands
// for no code. Text that does not convert raises before the main code or the list changes.
void ReadMainCode(TZnaceni& codes, int32_t& mainCode, std::string_view text) {
  mainCode = StrToInt(text);
  if (mainCode > 0) codes.Add(mainCode);
}

void AddPoleMarking(THrana& way) {
  if (!way.SkiCodes->Contains(PoleMarkingSkiCode)) way.SkiCodes->Add(PoleMarkingSkiCode);
}

}  // namespace

// The order of the fields matters when they are read back. Tags 5, 6 and 10 add their main codes
// first, and the code lists of 17, 19 and 20 then settle the main codes. Note comes last because
// it is written even when empty, so it can carry the record terminator; the point lists cannot, as
// they are left out when empty.
void THrana::WriteRecord(FILE* stream, uint8_t recordTerminator) const {
  WriteTaggedField(0, IntToStr(ID), ftNextField, stream);
  WriteTaggedField(1, IntToStr(Place1Id), ftNextField, stream);
  WriteTaggedField(2, IntToStr(Place2Id), ftNextField, stream);
  WriteTaggedField(3, FloatToStr(Length), ftNextField, stream);
  WriteTaggedField(5, IntToStr(CycleCode), ftNextField, stream);
  WriteTaggedField(6, IntToStr(HikingCode), ftNextField, stream);
  WriteTaggedField(10, IntToStr(SkiCode), ftNextField, stream);
  WriteTaggedField(11, Special == PoleMarkedSpecial ? "1" : "0", ftNextField, stream);
  WriteTaggedField(12, BriefNote, ftNextField, stream);
  WriteTaggedField(13, SpareText1, ftNextField, stream);
  WriteTaggedField(14, TrailNumbers, ftNextField, stream);
  // A pole marking in the ski list is written as 3 whatever Special holds, and ReadField turns
  // that 3 back into the list's code.
  WriteTaggedField(15, IntToStr(SkiCodes->Contains(PoleMarkingSkiCode) ? PoleMarkedSpecial : Special), ftNextField,
                   stream);
  WriteTaggedField(16, SpareText2, ftNextField, stream);
  WriteTaggedField(17, HikingCodes->ToText(), ftNextField, stream);
  WriteTaggedField(18, SpareText3, ftNextField, stream);
  WriteTaggedField(19, CycleCodes->ToText(), ftNextField, stream);
  WriteTaggedField(20, SkiCodes->ToText(), ftNextField, stream);
  WriteTaggedField(21, Name, ftNextField, stream);
  WriteTaggedField(22, IntToStr(TimeThere), ftNextField, stream);
  WriteTaggedField(23, IntToStr(TimeBack), ftNextField, stream);
  if (Profile->Count() > 0) WritePointListField(8, *Profile, ftNextField, stream);
  WriteTaggedField(4, IntToStr(WayType), ftNextField, stream);
  if (Shape->Count() > 0) WritePointListField(9, *Shape, ftNextField, stream);
  WriteTaggedField(7, Note, recordTerminator, stream);
}

// Sets one field at a time and keeps nothing between calls but the way itself. A failed conversion
// leaves the earlier fields already set, which is why FromText reads into a clone.
void THrana::ReadField(int tag, std::string_view text) {
  switch (tag) {
    case 0: ID = StrToInt(text); break;
    case 1: Place1Id = StrToInt(text); break;
    case 2: Place2Id = StrToInt(text); break;
    case 3: Length = StrToFloatDecimalComma(text); break;
    case 4: WayType = StrToInt(text); break;
    case 5: ReadMainCode(*CycleCodes, CycleCode, text); break;
    case 6: ReadMainCode(*HikingCodes, HikingCode, text); break;
    case 7: Note = text; break;
    case 8: ReadPointValue(*Profile, text); break;
    case 9: ReadPointValue(*Shape, text); break;
    case 10: ReadMainCode(*SkiCodes, SkiCode, text); break;
    case 11:
      // The empty check comes first because ToText writes this field empty and a conversion of
      // empty text must not reject the line.
      if (!text.empty() && StrToInt(text) != 0) AddPoleMarking(*this);
      break;
    case 12: BriefNote = text; break;
    case 13: SpareText1 = text; break;
    case 14: TrailNumbers = text; break;
    case 15:
      Special = StrToInt(text);
      if (text == "3") AddPoleMarking(*this);
      break;
    case 16: SpareText2 = text; break;
    case 17: ReadCodeList(*HikingCodes, HikingCode, text); break;
    case 18: SpareText3 = text; break;
    case 19: ReadCodeList(*CycleCodes, CycleCode, text); break;
    case 20: ReadSkiCodes(*this, text); break;
    case 21: Name = text; break;
    case 22: TimeThere = StrToInt(text); break;
    case 23: TimeBack = StrToInt(text); break;
    default: break;
  }
}

// A field's number is its position after the prefix, and FromText hands that number to ReadField
// as the tag. The order here must therefore match the cases there: Length is field 3, Name field
// 21. A field without a value is still appended to keep the later numbers right.
AnsiString THrana::ToText() const {
  const auto text = [](const AnsiString& value) { return EscapeRecordText(value, WayValueSeparators); };
  AnsiString line(WayRecordPrefix);
  AppendRecordField(line, IntToStr(ID));
  AppendRecordField(line, EndPositionText(Place1));
  AppendRecordField(line, EndPositionText(Place2));
  AppendRecordField(line, FloatToStr(Length));
  AppendRecordField(line, IntToStr(WayType));
  AppendRecordField(line, IntToStr(CycleCode));
  AppendRecordField(line, IntToStr(HikingCode));
  AppendRecordField(line, text(Note));
  AppendRecordField(line, Profile->ToText());
  AppendRecordField(line, Shape->ToText());
  AppendRecordField(line, IntToStr(SkiCode));
  // Holds the place of field 11. The pole marking travels in the ski codes of field 20, and in
  // field 15 when Special is 3.
  AppendRecordField(line, "");
  AppendRecordField(line, text(BriefNote));
  AppendRecordField(line, text(SpareText1));
  AppendRecordField(line, text(TrailNumbers));
  AppendRecordField(line, IntToStr(Special));
  AppendRecordField(line, text(SpareText2));
  AppendRecordField(line, HikingCodes->ToText());
  AppendRecordField(line, text(SpareText3));
  AppendRecordField(line, CycleCodes->ToText());
  AppendRecordField(line, SkiCodes->ToText());
  AppendRecordField(line, text(Name));
  AppendRecordField(line, IntToStr(TimeThere));
  AppendRecordField(line, IntToStr(TimeBack));
  return line;
}

// Works in three stages: read the line into a clone, find the end places for the clone, then copy
// the clone back and attach this way. Each return of false comes before the third stage, so a
// rejected line changes nothing.
bool THrana::FromText(std::string_view line, TUkazateleNaUzly& places) {
  if (!IsAcceptableRecordLine(line, WayRecordPrefix)) return false;
  std::unique_ptr<THrana> parsed = Clone();
  // The clone starts with this way's own points and codes. They go first because ReadMainCode adds
  // to the lists, so old codes would mix with those of the line.
  parsed->Profile->DeleteAll();
  parsed->Shape->DeleteAll();
  parsed->HikingCodes->Clear();
  parsed->CycleCodes->Clear();
  parsed->SkiCodes->Clear();
  std::array<std::optional<TEndPosition>, 2> ends;
  try {
    ForEachRecordToken(line, WayRecordPrefix, "\\", [&](int field, std::string_view token) {
      if (field == 1 || field == 2) {
        ends[static_cast<size_t>(field - 1)] = ParseEndPosition(token);
      } else {
        parsed->ReadField(field, token);
      }
    });
  } catch (const EConvertError&) {
    return false;
  }
  // Only a line read whole attaches the way: a rejected one must leave the places alone.
  std::array<TUzel*, 2> attach{};
  for (int n = 1; n <= 2; ++n) {
    const std::optional<TEndPosition>& end = ends[static_cast<size_t>(n - 1)];
    // A line too short to reach this field leaves the end place and its ID as the clone has them.
    if (!end) continue;
    TUzel* nearest = end->Given ? places.Nearest(end->Longitude, end->Latitude) : nullptr;
    int32_t& id = n == 1 ? parsed->Place1Id : parsed->Place2Id;
    if (nearest == nullptr) {
      id = -1;
      continue;
    }
    parsed->SetPlace(n, nearest);
    // The ID comes from the place found in this list, as the line gives only a position.
    id = nearest->ID;
    attach[static_cast<size_t>(n - 1)] = nearest;
  }
  // With reverse set, the parsed way is copied into this one. The places are given this way and
  // not the clone, which is destroyed on return.
  CopyTo(*parsed, true);
  for (TUzel* place : attach) {
    if (place != nullptr) place->AddWay(this);
  }
  return true;
}
