#pragma once
// The ruler's list: one row per clicked point with the cumulative length in km and the
// point's coordinates, and a last row that follows the cursor; and the clipboard text of the
// clicked points.

#include "platform/text/ansi_string.h"

class TListItem;
class TListView;

// A length rounded half away from zero to 0.001 km, shortest form.
AnsiString RulerKmText(double km);
// The row's caption and its latitude and longitude sub-items.
void FillRulerRow(TListItem& row, double km, double lon, double lat, int notation);
// One CR LF line per row but the following one: the length (empty on the first line), the
// latitude and the longitude, tab-separated. Empty with one row or none.
AnsiString RulerCopyText(const TListView& rows);
// A coordinate stored from a click: rounded half away from zero to 6 decimal places.
double ClickCoordinate(double value);
