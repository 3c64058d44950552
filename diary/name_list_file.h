#pragma once
// The name lists beside the diaries ("kola.txt", the bikes, and the service records' lists):
// one name a line, CR LF line ends, Windows-1250, always read and written whole.

#include "platform/text/ansi_string.h"
#include "platform/text/string_list.h"

// The bike list in the diary folder.
AnsiString BikeListPath();
// The component and currency lists of the service records, beside it.
AnsiString ComponentListPath();
AnsiString CurrencyListPath();

// The file's names in order; a missing or unreadable file holds none.
TStringList LoadNameList(const AnsiString& path);
// Writes every name as one line, atomically, making the folder when it is missing. Line
// breaks inside a name are dropped so that it stays one name. False when nothing could be
// written; the old file then stays as it was.
bool SaveNameList(const AnsiString& path, const TStringList& names);
