#pragma once
// Writing the generators' files: the folder made first, each file replaced whole.

#include <string_view>

#include "platform/text/ansi_string.h"

// Makes the folder the file goes into when it is missing; false when it cannot be made.
bool MakeFolderOf(const AnsiString& fileName);
// The text as the whole new file, in a folder made when missing.
bool WriteOutputFile(const AnsiString& fileName, std::string_view text);
// The file's old bytes (none when it is missing) and the text after them, replaced whole;
// false, with the file as it was, when it cannot be read or written.
bool AppendOutputFile(const AnsiString& fileName, std::string_view text);
