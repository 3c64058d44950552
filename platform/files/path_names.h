#pragma once
// Pieces of path texts, as the RTL splits them, with "/" as the only delimiter.

#include <string_view>

#include "platform/text/ansi_string.h"

inline constexpr char PathDelim = '/';

// The part after the last "/" (the whole text when there is none).
AnsiString ExtractFileName(std::string_view path);
// The part up to and including the last "/"; empty when there is none.
AnsiString ExtractFilePath(std::string_view path);
// The extension with its dot, from the last "." of the file name; empty when it has none.
AnsiString ExtractFileExt(std::string_view path);
// The path with its extension replaced by ext (which carries its dot), or ext appended.
AnsiString ChangeFileExt(std::string_view path, std::string_view ext);
// The file name without folder and extension: "/a/b.c.obl" gives "b.c".
AnsiString ExtractFileStem(std::string_view path);
// Appends "/" unless the text already ends with one. Unlike the RTL an empty text stays
// empty: "no folder" must not turn into the root folder.
AnsiString IncludeTrailingPathDelimiter(std::string_view path);
