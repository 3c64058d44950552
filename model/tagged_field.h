#pragma once
// Writing the records of the program's own data files: each field is a tag byte, its text and
// a terminator byte that says what follows. Nothing is escaped: texts never hold bytes 0-3.

#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

#include "platform/text/ansi_string.h"

class TBody;

enum TFieldTerminator : uint8_t {
  ftEndOfSection = 0,  // the record and its section end; a section byte or the end follows
  ftNextRecord = 1,    // the record ends; the next record of the section follows
  ftNextField = 2,     // the next field's tag follows
  ftNextValue = 3,     // the next value of the same field follows, without a tag
};

// Tag, text, terminator. An empty text before ftNextField writes nothing at all, so empty
// fields inside a record are left out; any other terminator is always written.
void WriteTaggedField(uint8_t tag, std::string_view text, uint8_t terminator, FILE* stream);

// A field of several values: the tag, the values separated by ftNextValue, the terminator
// after the last. An empty list follows WriteTaggedField's rule for an empty text.
void WriteListField(uint8_t tag, const std::vector<AnsiString>& values, uint8_t terminator, FILE* stream);

// A point list as one list field x1, y1, x2, y2 ... in the general 15-digit format.
void WritePointListField(uint8_t tag, const TBody& points, uint8_t terminator, FILE* stream);
