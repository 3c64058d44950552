#pragma once
// Reversible scrambling of remembered login texts: it only keeps them from casual reading.
// The key is a setting with a built-in default.

#include <string_view>

#include "platform/text/ansi_string.h"

class TRegIniFile;

// Where the key is kept among the settings.
inline constexpr const char* ScrambleKeySection = "FLogin";
inline constexpr const char* ScrambleKeyValue = "Klic";

// The key of the settings, or the default when it is missing or empty.
AnsiString ScrambleKey(const TRegIniFile& settings);

// Character i of the text XOR character i (mod the key's length) of the key; the same call
// scrambles and unscrambles. The result may hold any byte; an empty key changes nothing.
AnsiString ScrambleText(std::string_view text, std::string_view key);
// The same with the key of the program's settings.
AnsiString ScrambleText(std::string_view text);
