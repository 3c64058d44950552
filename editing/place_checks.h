#pragma once
// The place editor's logic without its form: the checks of OK in their order, the free IDs
// that Min and Max propose, the "all" notation read back into the decimal fields, and the
// address of a place's certification page.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text/ansi_string.h"

class TUkazateleNaUzly;
class TUzel;

// What the OK checks read: the texts of the fields and the chosen kind.
struct TPlaceEntries {
  AnsiString Id;
  AnsiString Name;
  AnsiString Height;
  AnsiString Latitude;
  AnsiString Longitude;
  int32_t Kind = 0;
};

// The key of the first check that fails ("IDNevyplneno", "IDExistuje", "ChybnyNazev",
// "ChybnaVyska", "ChybnaSirka", "ChybnyDruh", "ChybnaDelka"); empty when the place passes. A
// number field that does not read as a number fails its own check.
std::string_view FirstFailedPlaceCheck(const TPlaceEntries& entries, const TUzel& place,
                                       const TUkazateleNaUzly& places);
// Kinds that the editor does not take on OK: tourist stamps and caches.
bool IsImportedOnlyPlaceType(int32_t kind);
// Kinds whose height is shown on the map by default.
bool ShowsHeightByDefault(int32_t kind);

// The smallest ID from 0 below the number of the other places that none of them has; that
// number when all are taken. One pass over the list.
int32_t LowestFreePlaceId(const TUkazateleNaUzly& places, const TUzel* edited);
// The highest ID of the other places plus 1; 0 without another place.
int32_t NextPlaceId(TUkazateleNaUzly& places, const TUzel* edited);

// "49.5N, 18.25E" back into the two decimal texts: a part ending in S or W reads negative,
// once, also when it carries a minus already. A part without its letter leaves its text as it
// was; false (both unchanged) without a comma or with nothing after it.
bool ReadAllNotation(const AnsiString& text, AnsiString& latitude, AnsiString& longitude);

// The certification service's page of a place: the home page for an empty ID or "1", else the
// detail page of the ID (an 8-character ID in its folded form), percent-encoded.
std::string CertificationUrl(const std::string& host, const AnsiString& id);
