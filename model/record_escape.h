#pragma once
// The escape of texts inside one-line records (edit journal and clipboard). Without it a name
// or note holding "|", a kind's value separator or a line break would split or end the record.
//
// The escape byte is 0x7F (DEL): no edit control produces it and no text the program reads
// holds it, so lines written before the escape existed read exactly as before, and every text
// without the characters below is written byte for byte as it stands. Sequences:
//
//   0x7F 'p'   "|"     the field separator
//   0x7F 's'   ";"     value separator of map objects and of a place's media names
//   0x7F 'b'   "\"     value separator of ways
//   0x7F 'r'   CR      ends a journal line
//   0x7F 'n'   LF      ends a journal line
//   0x7F 'a'   "@" that begins "@@@", the separator of the journal's change lines
//   0x7F 0x7F  the escape byte itself
//
// "|", CR, LF, "@@@" and the escape byte are escaped in every text; ";" and "\" only where the
// record kind splits on them. The decoder knows every sequence whatever the kind; an escape
// byte followed by anything else, or standing last, is kept as it is.

#include <string_view>

#include "platform/text/ansi_string.h"

inline constexpr char RecordEscapeByte = '\x7F';

// The value separators of each kind, to pass to EscapeRecordText.
inline constexpr std::string_view PlaceValueSeparators = "";
inline constexpr std::string_view WayValueSeparators = "\\";
inline constexpr std::string_view ObjectValueSeparators = ";";
inline constexpr std::string_view MediaValueSeparators = "";
inline constexpr std::string_view MediaNameSeparators = ";";

// valueSeparators: which of ";" and "\" the text must not hold; other characters are ignored.
AnsiString EscapeRecordText(std::string_view text, std::string_view valueSeparators);
AnsiString UnescapeRecordText(std::string_view text);
