/*
 * Formats the rows of the ruler's list and reads them back for the clipboard, so the copied text
 * repeats what the rows hold instead of computing it again.
 */
#include "mapview/ruler_rows.h"

#include <cmath>

#include "model/coordinates.h"
#include "platform/text/numbers.h"
#include "platform/ui/list_view.h"

// 1.23456 km becomes 1234.56, then 1235, then 1.235.
AnsiString RulerKmText(double km) { return FloatToStr(static_cast<double>(RoundHalfAway(km * 1000)) / 1000); }

void FillRulerRow(TListItem& row, double km, double lon, double lat, int notation) {
  row.Caption = RulerKmText(km);
  // A row is refilled in place; without clearing, the new coordinates would be added behind the
  // old ones.
  row.SubItems.Clear();
  row.SubItems.Add(CoordinateText(lat, true, notation));
  row.SubItems.Add(CoordinateText(lon, false, notation));
  row.Update();
}

AnsiString RulerCopyText(const TListView& rows) {
  AnsiString text;
  for (int i = 0; i + 1 < rows.Count(); ++i) {
    const TListItem& row = *rows.Item(i);
    const AnsiString& lat = row.SubItems.Count() > 0 ? row.SubItems[0] : AnsiString();
    const AnsiString& lon = row.SubItems.Count() > 1 ? row.SubItems[1] : AnsiString();
    text += (i == 0 ? AnsiString() : row.Caption) + "\t" + lat + "\t" + lon + "\r\n";
  }
  return text;
}

double ClickCoordinate(double value) { return static_cast<double>(RoundHalfAway(value * 1e6)) / 1e6; }
