#pragma once
// The PHP data file that describes the installed maps to the maker's pages: their number,
// then per map its name, keyword text, ID, country, administrator, file date, element
// counts and neighbours, each as an assignment to an array indexed from 1.

#include <array>
#include <string_view>
#include <vector>

#include "platform/text/ansi_string.h"

class THlavickaOblasti;

// The maps in the order of the open-map dialog's three country lists: every row of the
// first and the second list, the rows of the third from its second row on.
std::vector<const THlavickaOblasti*> RegionInfoOrder(
    const std::array<std::vector<const THlavickaOblasti*>, 3>& lists);

// A PHP string literal in double quotes; a backslash, a double quote or a dollar sign inside
// is preceded by a backslash.
AnsiString PhpLiteral(std::string_view text);

// The file date of folder + stem + ".obl" as day.month.year without leading zeros;
// 30.12.1899 for a file that cannot be found.
AnsiString RegionFileDate(const AnsiString& mapsFolder, const AnsiString& stem);

// "$pocet_oblasti = n;", an empty line, then each map's block followed by an empty line.
AnsiString RegionInfoText(const std::vector<const THlavickaOblasti*>& regions, const AnsiString& mapsFolder);
