#pragma once
// How the settings file spells the program's Windows-1250 texts. The file is UTF-8 so that a
// Linux user can read it; escapes carry what UTF-8 lines cannot:
//   "\\" a backslash, "\n" a line feed, "\r" a carriage return,
//   "\xHH" the byte HH: other control bytes, the five bytes Windows-1250 leaves undefined, a
//   blank at the start or end (it would be trimmed), and in names "=", ";", "[" and "]".
// An unknown escape is read as it stands, so a hand-edited file stays readable.

#include <string>
#include <string_view>

#include "platform/text/ansi_string.h"

std::string EncodeSettingsText(std::string_view text, bool isName);
AnsiString DecodeSettingsText(std::string_view fileText);
