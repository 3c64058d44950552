#pragma once
// The table export of the service list: a CSV of the columns that are shown (width above
// 0), a header of their captions in upper case, then the rows in the list's order, each
// value followed by ";", lines ended by CR LF. A value holding ";", a quote or a line break
// is quoted, its quotes doubled; the rest is written byte for byte.

#include <string>
#include <string_view>

#include "platform/text/ansi_string.h"

class TListView;

// The path with ".csv" appended unless the first ".csv" in it (in lower case) ends it.
AnsiString ServiceTableFileName(std::string_view path);
std::string ServiceTableBytes(const TListView& list);
// Written atomically; false when it could not be written (an old file stays as it was).
bool WriteServiceTable(const AnsiString& path, const TListView& list);
