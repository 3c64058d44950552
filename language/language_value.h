#pragma once
// How a text is spelt as one value of a language file. A value is one line, and the INI
// reader trims blanks at its ends and drops quotes wholly around it, so the writer spells
// what would not survive that: a line feed as "\n", a carriage return as "\r", a backslash
// that would read as the start of one of these (or of "\\") as "\\", and a value that
// starts or ends with a blank, or lies wholly inside matching quotes, inside double quotes.
// Every other text is written byte for byte as it is.

#include <string>
#include <string_view>

#include "platform/text/ansi_string.h"

std::string EncodeLanguageValue(std::string_view text);
// The inverse, on a value as the INI reader gives it (quotes already dropped). Any other
// backslash is read as it stands, so hand-written files keep theirs.
AnsiString DecodeLanguageValue(std::string_view value);
