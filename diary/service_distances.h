#pragma once
// The km ridden on a bike from a trip diary: up to each service record's date, and over the
// dates of a view for its totals. Days are compared, since trips added from a route file
// carry the time of day they were added.

#include "platform/text/ansi_string.h"
#include "platform/text/date_time.h"

class TDenik;
class TServis;

// Every record's distance: the trips on its bike (letter case counts) dated on or before
// its day. True when at least one record received a distance.
bool LoadServiceDistances(TServis& book, const TDenik& diary);
// The km of the trips dated from..to (days, inclusive) on the bike (letter case counts);
// with an empty bike every trip counts.
double DiaryDistance(const TDenik& diary, TDateTime from, TDateTime to, const AnsiString& bike);
