/*
 * Turns the header's tagged text fields into members one at a time, as ReadHeader hands them over,
 * and names the country from its code. Fields may come in any order; a repeated tag replaces the
 * earlier value, and an absent one leaves its member as it was.
 */
#include "regions/region_header.h"

#include <array>

#include "model/number_functions.h"
#include "platform/text/numbers.h"

THlavickaOblasti::THlavickaOblasti() : Joins(std::make_unique<TSpojOblasti>()) {}

THlavickaOblasti::~THlavickaOblasti() = default;

// A hex escape takes in every hex digit after it, so "\xC8" must stay split from "esko", whose e
// would otherwise become part of the escape.
AnsiString THlavickaOblasti::CountryName() const {
  // Windows-1250 bytes of the Czech names.
  static const std::array<const char*, 11> kNames = {
      "\xC8" "esko", "Slovensko", "It\xE1lie", "Slovinsko", "N\xEC" "mecko", "Rakousko",
      "\xD8" "ecko", "Polsko",    "Chorvatsko", "Rumunsko", "Ukrajina"};
  // Codes start at 1: 1 gives entry 0, 11 gives entry 10, and 0 or 12 gives an empty name.
  if (CountryCode < 1 || static_cast<size_t>(CountryCode) > kNames.size()) return {};
  return kNames[static_cast<size_t>(CountryCode - 1)];
}

void THlavickaOblasti::ReadHeaderField(int tag, std::string_view text) {
  switch (tag) {
    case rhId: ID = StrToInt(text); break;
    case rhCountry: CountryCode = StrToInt(text); break;
    case rhName: Name = text; break;
    case rhAdminName: AdminName = text; break;
    case rhAdminEmail: AdminEmail = text; break;
    case rhNote: Note = text; break;
    case rhPlaceCount: PlaceCount = StrToInt(text); break;
    case rhWayCount: WayCount = StrToInt(text); break;
    case rhSummerPhotoCount: SummerPhotoCount = StrToInt(text); break;
    case rhTextCount: TextCount = StrToInt(text); break;
    case rhWest: West = StrToFloatDecimalComma(text); break;
    case rhNorth: North = StrToFloatDecimalComma(text); break;
    case rhEast: East = StrToFloatDecimalComma(text); break;
    case rhSouth: South = StrToFloatDecimalComma(text); break;
    case rhKeyword: KeywordText = text; break;
    case rhObjectCount: ObjectCount = StrToInt(text); break;
    case rhWinterPhotoCount: WinterPhotoCount = StrToInt(text); break;
    case rhJoins: Joins->Parse(text); break;
    default: break;
  }
}
