#pragma once
// The routes the on-line diary service publishes for a map: the request's address and the
// reading of its reply, one header-only route per block ended by a "trasa" end tag.

#include <string>
#include <string_view>

#include "platform/text/ansi_string.h"

class TUkazateleNaTrasy;

// serviceAddress ("https://" + host) + "/robot/export.php?mapa=" + the map's file-name stem.
std::string OnlineRouteListUrl(const AnsiString& serviceAddress, const AnsiString& mapStem);

// Adds a route for each block of the reply, in reply order: name, note, length, climb,
// descent and web address from the elements "nazev", "poznamka", "vzdalenost", "nahoru",
// "dolu" and "url". Only end tags count, matched without regard to case; a field is the text
// between the last tag before it and its end tag, taken as it stands. A block whose number
// is missing or no number gives false with the conversion error in error, and routes gets
// none of the reply's routes.
bool ReadOnlineRouteList(std::string_view reply, TUkazateleNaTrasy& routes, AnsiString& error);
