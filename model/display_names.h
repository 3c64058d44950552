#pragma once
// Pieces of the names under which elements are shown.

#include <cstdint>

#include "platform/text/ansi_string.h"

// "(" + ID + ")": how an unnamed element shows.
AnsiString IdDisplayForm(int32_t id);
// The text with its first character upper-cased by the user's locale, the rest unchanged.
AnsiString WithFirstUpper(const AnsiString& text);
