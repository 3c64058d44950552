#pragma once
// A map object: an area, a line or a label with its type, the rule for showing its name and
// its vertices in degrees.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string_view>

#include "model/named_entity.h"
#include "model/point_list.h"
#include "platform/text/ansi_string.h"

class TListItem;
struct TNazvyKonstant;

enum TObjectKind : int32_t { okArea = 0, okLine = 1, okLabel = 2 };

// 0 not set; 1 hidden; 2 horizontal in the middle; 3 along the object.
enum TNameDisplayMode : int32_t { ndmUnset = 0, ndmHidden = 1, ndmMiddle = 2, ndmAlong = 3 };

class TEntita : public TZakladniInfo {
 public:
  TEntita();
  ~TEntita() override;

  int32_t Kind = okArea;
  int32_t Type = 0;  // area type or line type; labels use 0
  int32_t NameDisplayMode = ndmUnset;
  // x longitude, y latitude. Owned, never null.
  std::unique_ptr<TBody> Vertices;

  // The name, or "(" + ID + ")".
  AnsiString DisplayName() const;
  // The area or line type's name; empty for labels and for types outside the tables.
  AnsiString TypeName(const TNazvyKonstant& names) const;
  // The mode an object without one takes: areas by the area table, every other kind by the
  // line table; a type outside its table takes the table's common value (1 areas, 3 others).
  int32_t DefaultNameDisplayMode() const;
  // One row of an object list: caption the display name, then ID, kind name, type name,
  // number of vertices and note; the row's data is the object.
  void FillListItem(TListItem& item, const TNazvyKonstant& names);

  std::unique_ptr<TEntita> Clone() const;
  // Copies this object into other, or other into this one when reverse is set; the vertices
  // deeply.
  void CopyTo(TEntita& other, bool reverse);

  // Tags 0 ID, 1 name (left out when empty), 2 kind, 3 type, 6 mode, 4 vertices (when there
  // are any), 5 note with the record terminator.
  void WriteRecord(FILE* stream, uint8_t recordTerminator) const;
  // One field of a region-file record or of an "ENTITA|" line; field 4 takes one coordinate
  // per call, x and y alternating. A number that does not convert raises EConvertError.
  void ReadField(int tag, std::string_view text);
  // "ENTITA|" ID | name | kind | type | x1;y1;x2;y2... | note | mode |, texts escaped
  // (model/record_escape.h).
  AnsiString ToText() const;
  // False, and the object unchanged, for a line with another prefix, an outsize line or a
  // number that does not convert. The vertices hold only what the line gives; other fields it
  // does not reach keep their values.
  bool FromText(std::string_view line);

 private:
  static void Copy(const TEntita& source, TEntita& target);
};
