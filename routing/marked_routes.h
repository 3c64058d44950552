#pragma once
// The signposted routes of a map, derived from the route designations in its ways' marking
// names by following each designation from way to way; nothing is stored.

#include <string_view>
#include <vector>

#include "platform/text/ansi_string.h"

class TUkazateleNaHrany;
class TUkazateleNaTrasy;

// "4 6082" gives 4 and 6082; "Dolní okruh 5" the two words and 5; "EV 13" EV and 13.
std::vector<AnsiString> SplitDesignations(std::string_view markingNames);

// Adds to routes one route per signposted route of the ways: named after the designation
// as written, its note the end places' display names joined by " -> ", IDs unassigned.
void DeriveMarkedRoutes(TUkazateleNaHrany& ways, TUkazateleNaTrasy& routes);
