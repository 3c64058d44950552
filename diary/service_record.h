#pragma once
// One service record: when something was done, on which bike, to which component, what it
// cost and in which currency, with a free description. The distance ridden on the bike up
// to the record's date comes from a diary on request and is never stored.

#include <string_view>

#include "platform/text/ansi_string.h"
#include "platform/text/date_time.h"

class TListItem;

class TZaznam {
 public:
  // The current date and time, empty texts, no price, no distance.
  TZaznam();

  TDateTime Date;
  AnsiString Bike;
  AnsiString Component;
  AnsiString Description;
  double Price = 0;
  double Distance = 0;  // km; 0 not computed
  AnsiString Currency;

  // Stores one field of the service file by its tag; unknown tags are ignored. A date or
  // price text that does not convert raises EConvertError and leaves the record unchanged.
  void ReadField(int tag, std::string_view text);
  // One row: the date as caption, then bike, component, price with currency, description
  // and distance; Data is the record.
  void FillListItem(TListItem& item);
};

// The price or a total to 2 decimals, a space and the currency ("349.9 Kč", "30 ").
AnsiString PriceText(double price, std::string_view currency);
// Whole km and " km" for a distance above 0, else empty.
AnsiString DistanceText(double km);
