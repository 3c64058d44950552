/*
 * Fills a service record from tagged file fields and shows it as a list row, with the text helpers
 * for prices and distances.
 */
#include "diary/service_record.h"

#include <cmath>

#include "diary/figure_rounding.h"
#include "platform/text/numbers.h"
#include "platform/ui/list_view.h"

TZaznam::TZaznam() : Date(Now()) {}

void TZaznam::ReadField(int tag, std::string_view text) {
  switch (tag) {
    // The conversion runs before the assignment, so a throw leaves the old date in place.
    case 0: Date = StrToDate(text); break;
    case 1: Bike = AnsiString(text); break;
    case 2: Component = AnsiString(text); break;
    case 3: Description = AnsiString(text); break;
    case 4: Price = StrToFloat(text); break;
    case 5: Currency = AnsiString(text); break;
    default: break;
  }
}

void TZaznam::FillListItem(TListItem& item) {
  item.Caption = DateToStr(Date);
  item.SubItems.Clear();
  item.SubItems.Add(Bike);
  item.SubItems.Add(Component);
  item.SubItems.Add(PriceText(Price, Currency));
  item.SubItems.Add(Description);
  item.SubItems.Add(DistanceText(Distance));
  // Ties the row to this record, which must outlive it; sorting and table export read the record
  // back through Data.
  item.Data = this;
}

AnsiString PriceText(double price, std::string_view currency) {
  return FloatToStr(RoundTo2(price)) + " " + AnsiString(currency);
}

// The test comes before rounding, so 0.4 km shows as "0 km" rather than as empty.
AnsiString DistanceText(double km) { return km > 0 ? IntToStr(RoundHalfAway(km)) + " km" : AnsiString(); }
