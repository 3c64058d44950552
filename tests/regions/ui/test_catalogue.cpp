/*
 * Turns short descriptions into full map headers that the given list takes over, filling the
 * remaining fields with fixed or ID-derived values; the grid maker goes through the same path once
 * per map.
 */
#include "tests/regions/ui/test_catalogue.h"

#include <memory>

#include "platform/text/numbers.h"

THlavickaOblasti* AddTestHeader(THlavicky& headers, const TTestHeader& header) {
  auto made = std::make_unique<THlavickaOblasti>();
  made->ID = header.Id;
  made->CountryCode = header.Country;
  made->Name = header.Name;
  made->FileStem = header.Id < 10 ? "00" + IntToStr(header.Id) : header.Id < 100 ? "0" + IntToStr(header.Id) : IntToStr(header.Id);
  made->West = header.West;
  made->East = header.East;
  made->South = header.South;
  made->North = header.North;
  made->AdminName = "Jan Nov\xE1k";
  made->AdminEmail = "jan@example.org";
  made->PlaceCount = 10 * header.Id;
  made->Joins->Parse(header.Joins);
  return headers.Add(std::move(made));
}

void AddGridHeaders(THlavicky& headers, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    const double west = 12.3 + (i % 25) * 0.25;
    // Rows of 25 boxes, nine rows, then the same boxes again from i = 225. For i = 30 the box
    // starts at 13.55 and 48.85.
    const double south = 48.6 + (i / 25 % 9) * 0.25;
    const AnsiString name = "Mapa " + IntToStr(count - i);
    const AnsiString joins = IntToStr(1000 + (i + 1) % count) + "V0;";
    AddTestHeader(headers, {1000 + i, 1, name.c_str(), west, west + 0.3, south, south + 0.3, joins.c_str()});
  }
}
