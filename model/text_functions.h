#pragma once
// Splitting and cleaning texts, and the text form of switch arrays kept in the settings.

#include <span>
#include <string_view>

#include "platform/text/ansi_string.h"
#include "platform/text/string_list.h"

// Clears lines and adds the text's lines split at each line feed; a carriage return stays at
// the end of its line. A last line without a line feed counts, an empty text adds nothing.
void TextToLines(std::string_view text, TStringList& lines);

// Czech and Slovak accented letters (Windows-1250) replaced by their plain letters, for
// accent-insensitive searches and file names. Letters such as "ô" are left as they are.
AnsiString RemoveDiacritics(std::string_view text);

// The text without the characters that file names may not hold: " \ / * : < > |.
AnsiString StripFileNameChars(std::string_view text);

// "1" for each true and "0" for each false switch.
AnsiString BoolsToText(std::span<const bool> bools);
// Switch i becomes whether character i is "1". Characters beyond the array are ignored and
// switches beyond the text keep their values.
void TextToBools(std::string_view text, std::span<bool> bools);
