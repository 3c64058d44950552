#pragma once
// The route's itinerary as a semicolon-separated table for spreadsheets: the itinerary list's
// visible columns (the photo and text marks never), a header of upper-case captions, one line
// per row; the way columns shown as pictures are written as names.

#include "platform/text/ansi_string.h"

class TListView;
class TTrasa;
struct TNazvyKonstant;

// itinerary holds the rows FillItinerary made for route with showUnnamed. Every cell ends
// with ";", every line with CR LF; a cell holding ";", a quote or a line break is quoted.
AnsiString RouteTableText(TTrasa& route, const TListView& itinerary, const TNazvyKonstant& names, bool showUnnamed);

// Text as one table cell, quoted when it must be.
AnsiString TableCell(const AnsiString& text);
