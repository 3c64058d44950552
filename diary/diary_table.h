#pragma once
// The diary's table export: the trip list as ';'-separated text in the program's 8-bit code
// page, CR LF line ends, every field followed by ';'. The header holds the shown columns'
// captions upper-cased; a row per list row in list order, the columns of width 0 left out.

#include <string>

#include "platform/text/ansi_string.h"

class TListView;
struct TNazvyKonstant;

// ".csv" appended unless the first ".csv" of the lower-cased name ends it.
AnsiString DiaryTableFileName(const AnsiString& chosen);
// The table's bytes; rows whose Data is not a trip are written from their cells.
std::string DiaryTableText(const TListView& list, const TNazvyKonstant& names);
// Written atomically; false when the file could not be written (an old file stays).
bool WriteDiaryTable(const AnsiString& path, const TListView& list, const TNazvyKonstant& names);
