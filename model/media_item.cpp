/*
 * Converts a media item to and from the tagged region-file record and the one-line text, with
 * ReadField serving both. The two differ in what they carry: the source path goes only into the
 * line, while offset and size are taken only from the record. FromText works on a copy, so a
 * failed conversion leaves the item as it was.
 */
#include "model/media_item.h"

#include "model/one_line_record.h"
#include "model/record_escape.h"
#include "model/record_line_reader.h"
#include "model/tagged_field.h"
#include "platform/text/numbers.h"

AnsiString TData::KindName() const {
  switch (Kind) {
    // \xED is the single byte for the accented i in the Central European and Western Windows code
    // pages, not UTF-8.
    case mkSummerPhoto: return "jpg letn\xED";
    case mkPlainText: return "txt";
    case mkRtfText: return "rtf";
    case mkWinterPhoto: return "jpg zimn\xED";
    default: return {};
  }
}

std::unique_ptr<TData> TData::Clone() const {
  auto copy = std::make_unique<TData>(*this);
  copy->SourcePath.clear();
  return copy;
}

void TData::WriteRecord(FILE* stream, uint8_t recordTerminator) const {
  WriteTaggedField(0, IntToStr(ID), ftNextField, stream);
  WriteTaggedField(1, IntToStr(Offset), ftNextField, stream);
  WriteTaggedField(2, IntToStr(Size), ftNextField, stream);
  WriteTaggedField(3, IntToStr(Kind), ftNextField, stream);
  WriteTaggedField(5, Description, ftNextField, stream);
  // The file name closes the record with the terminator, so tag 5 has to be written before tag 4.
  WriteTaggedField(4, FileName, recordTerminator, stream);
}

void TData::ReadField(int tag, std::string_view text) {
  switch (tag) {
    case 0: ID = StrToInt(text); break;
    case 1: Offset = StrToInt64(text); break;
    case 2: Size = StrToInt64(text); break;
    case 3: Kind = StrToInt(text); break;
    case 4: FileName = text; break;
    case 5: Description = text; break;
    // WriteRecord writes no tag 6; this case serves the seventh field of the text line.
    case 6: SourcePath = text; break;
    default: break;
  }
}

// The order of the fields is the tag numbering of ReadField, 0 to 6; inserting a field would shift
// every later one.
AnsiString TData::ToText() const {
  AnsiString line(MediaRecordPrefix);
  AppendRecordField(line, IntToStr(ID));
  AppendRecordField(line, IntToStr(Offset));
  AppendRecordField(line, IntToStr(Size));
  AppendRecordField(line, IntToStr(Kind));
  AppendRecordField(line, EscapeRecordText(FileName, MediaValueSeparators));
  AppendRecordField(line, EscapeRecordText(Description, MediaValueSeparators));
  AppendRecordField(line, EscapeRecordText(SourcePath, MediaValueSeparators));
  return line;
}

bool TData::FromText(std::string_view line) {
  if (!IsAcceptableRecordLine(line, MediaRecordPrefix)) return false;
  // A plain copy rather than Clone, which would clear SourcePath and lose it when the line stops
  // before that field.
  TData parsed = *this;
  try {
    ForEachRecordToken(line, MediaRecordPrefix, "", [&](int field, std::string_view token) {
      // The item keeps pointing at its own bytes: with Offset 100, a line saying 999 leaves 100.
      // Text in these two fields is not converted either, so it cannot make the line fail.
      if (field != 1 && field != 2) parsed.ReadField(field, token);
    });
  } catch (const EConvertError&) {
    return false;
  }
  *this = parsed;
  return true;
}
