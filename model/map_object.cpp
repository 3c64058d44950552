/*
 * Moves a map object between memory and its two stored forms, the tagged region-file record and
 * the one-line text. Both forms are read back through ReadField, so a tag number and a text
 * position must go on meaning the same field. FromText fills a clone and copies it back only after
 * the whole line has been read. Clone and CopyTo both go through Copy, so a field missing there is
 * lost from clones and from parsed lines.
 */
#include "model/map_object.h"

#include "model/constants.h"
#include "model/display_names.h"
#include "model/name_tables.h"
#include "model/one_line_record.h"
#include "model/record_escape.h"
#include "model/record_line_reader.h"
#include "model/tagged_field.h"
#include "platform/text/numbers.h"

namespace {

// Used as the tag by WriteRecord and ReadField, and equal to the position at which ToText puts the
// vertices.
constexpr int kVertexField = 4;

template <size_t N>
int32_t ModeAt(const std::array<int, N>& modes, int32_t type, int32_t outside) {
  // The sign is tested before the cast, which would turn -1 into a huge index.
  return type >= 0 && static_cast<size_t>(type) < N ? modes[static_cast<size_t>(type)] : outside;
}

// Coordinates are joined with ";" and none follows the last, so two vertices give four numbers and
// three separators. No vertices give an empty text.
AnsiString VerticesText(const TBody& vertices) {
  AnsiString text;
  for (int32_t i = 0; i < vertices.Count(); ++i) {
    const TBod* p = vertices.Item(i);
    if (i > 0) text += ';';
    text += FloatToStr(p->x) + ";" + FloatToStr(p->y);
  }
  return text;
}

}  // namespace

TEntita::TEntita() : Vertices(std::make_unique<TBody>()) {}

TEntita::~TEntita() = default;

AnsiString TEntita::DisplayName() const { return Name.empty() ? IdDisplayForm(ID) : Name; }

AnsiString TEntita::TypeName(const TNazvyKonstant& names) const {
  if (Kind == okArea) return NameAt(names.AreaTypeNames, Type);
  if (Kind == okLine) return NameAt(names.LineTypeNames, Type);
  return {};
}

int32_t TEntita::DefaultNameDisplayMode() const {
  if (Kind == okArea) return ModeAt(DefaultAreaNameModes, Type, ndmHidden);
  // Labels come here too: with type 0 a label takes the mode of line type 0.
  return ModeAt(DefaultLineNameModes, Type, ndmAlong);
}

std::unique_ptr<TEntita> TEntita::Clone() const {
  auto copy = std::make_unique<TEntita>();
  Copy(*this, *copy);
  return copy;
}

void TEntita::CopyTo(TEntita& other, bool reverse) {
  if (reverse) {
    Copy(other, *this);
  } else {
    Copy(*this, other);
  }
}

void TEntita::Copy(const TEntita& s, TEntita& t) {
  if (&s == &t) return;
  // The target gets a new TBody and its old one is freed, so pointers into the old vertices dangle
  // after a copy, and after a successful FromText as well.
  t.Vertices = s.Vertices->Clone();
  t.Kind = s.Kind;
  t.Type = s.Type;
  t.Note = s.Note;
  t.ID = s.ID;
  t.NameDisplayMode = s.NameDisplayMode;
  t.Name = s.Name;
}

void TEntita::WriteRecord(FILE* stream, uint8_t recordTerminator) const {
  WriteTaggedField(0, IntToStr(ID), ftNextField, stream);
  WriteTaggedField(1, Name, ftNextField, stream);
  WriteTaggedField(2, IntToStr(Kind), ftNextField, stream);
  WriteTaggedField(3, IntToStr(Type), ftNextField, stream);
  WriteTaggedField(6, IntToStr(NameDisplayMode), ftNextField, stream);
  if (Vertices->Count() > 0) WritePointListField(kVertexField, *Vertices, ftNextField, stream);
  // The note carries the record terminator, so it must stay the last field written, whatever the
  // tag order.
  WriteTaggedField(5, Note, recordTerminator, stream);
}

void TEntita::ReadField(int tag, std::string_view text) {
  switch (tag) {
    case 0: ID = StrToInt(text); break;
    case 1: Name = text; break;
    case 2: Kind = StrToInt(text); break;
    case 3: Type = StrToInt(text); break;
    // Coordinates add to what Vertices already holds; a caller that wants to replace the shape
    // empties it first, as FromText does.
    case kVertexField: ReadPointValue(*Vertices, text); break;
    case 5: Note = text; break;
    case 6: NameDisplayMode = StrToInt(text); break;
    default: break;
  }
}

AnsiString TEntita::ToText() const {
  AnsiString line(ObjectRecordPrefix);
  AppendRecordField(line, IntToStr(ID));
  AppendRecordField(line, EscapeRecordText(Name, ObjectValueSeparators));
  AppendRecordField(line, IntToStr(Kind));
  AppendRecordField(line, IntToStr(Type));
  AppendRecordField(line, VerticesText(*Vertices));
  AppendRecordField(line, EscapeRecordText(Note, ObjectValueSeparators));
  AppendRecordField(line, IntToStr(NameDisplayMode));
  return line;
}

bool TEntita::FromText(std::string_view line) {
  if (!IsAcceptableRecordLine(line, ObjectRecordPrefix)) return false;
  std::unique_ptr<TEntita> parsed = Clone();
  // The clone brings the old vertices along; without this the line's coordinates would be added
  // behind them. The other cloned values stay, for a line that ends early.
  parsed->Vertices->DeleteAll();
  try {
    ForEachRecordToken(line, ObjectRecordPrefix, ";",
                       [&](int field, std::string_view token) { parsed->ReadField(field, token); });
  } catch (const EConvertError&) {
    // The half-filled clone is dropped here, and this object has not been touched yet.
    return false;
  }
  CopyTo(*parsed, true);
  return true;
}
