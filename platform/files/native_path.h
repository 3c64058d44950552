#pragma once
// Paths are Windows-1250 text in the program and UTF-8 bytes on the file system; these are the
// two crossings.

#include <string>
#include <string_view>

#include "platform/text/ansi_string.h"

// The UTF-8 form to hand to a system call.
std::string NativePath(const AnsiString& path);
// The program's form of a path the system gave; false when it holds characters that
// Windows-1250 lacks (or is not UTF-8), so the program could not name it again.
bool TryFromNativePath(std::string_view native, AnsiString& path);
