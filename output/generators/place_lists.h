#pragma once
// The working map's places as data for the maker's pages: a ';'-separated list of the named
// places with their positions, and an SQL script of their names.

#include <string_view>
#include <vector>

#include "platform/text/ansi_string.h"

class TUkazateleNaUzly;

// One line per named place, in list order: ID;name;latitude;longitude;height, numbers with
// '.', the name quoted when it holds ';', '"' or a line break; each line ends with CR LF.
AnsiString PlaceCsvLines(const TUkazateleNaUzly& places);

// A text between apostrophes for SQL: apostrophes and backslashes doubled, so that neither
// ends the literal whether or not the server takes backslash escapes.
AnsiString SqlLiteral(std::string_view text);

struct TPlaceNameScript {
  AnsiString Text;
  // Names with an apostrophe, which the script leaves out.
  std::vector<AnsiString> LeftOut;
};
// "INSERT INTO mista (nazev, oblast) VALUES" and one row per named place, in list order:
// the name as a literal and the map's file-name stem bare (as a literal when it is not a
// number, as a joined map's "5;6" is); rows are separated by "," and a line end.
TPlaceNameScript PlaceNameScript(const TUkazateleNaUzly& places, const AnsiString& mapStem);
