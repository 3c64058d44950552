/*
 * Checks the texts entered for a place, proposes IDs, splits a combined coordinate text and builds
 * a certification address. The checks stop at the first failure and return its key, so their order
 * decides which message the user sees. Nothing is stored between calls, and only the coordinate
 * reader writes into its caller's texts.
 */
#include "editing/place_checks.h"

#include <vector>

#include "model/place.h"
#include "model/place_list.h"
#include "platform/net/percent_encoding.h"
#include "platform/text/numbers.h"

namespace {

constexpr int32_t kTouristStampType = 81;
constexpr int32_t kCacheType = 83;

// Empty, not a number, or outside [low, high]; zeroRefused also refuses exactly 0.
bool OutOfRange(const AnsiString& text, double low, double high, bool zeroRefused) {
  double value = 0;
  if (text.empty() || !TryStrToFloat(text, value)) return true;
  // Both bounds are allowed values: a latitude of 90 passes. Zero lies inside the coordinate
  // ranges, so it needs its own test.
  return value > high || value < low || (zeroRefused && value == 0);
}

// The parameter is a copy, so the caller's text keeps its spaces.
AnsiString WithoutSpaces(AnsiString text) {
  std::erase(text, ' ');
  return text;
}

// A part of the "all" line by its letters: positive or negative, or unchanged.
void ReadPart(const AnsiString& part, char positive, char negative, AnsiString& target) {
  // back() needs at least one character, and a part made only of spaces arrives here empty.
  if (part.empty()) return;
  const char letter = part.back();
  // "18.25W" splits into W and "18.25", and the target becomes "-18.25"; "-18.25W" gives the same
  // text.
  const AnsiString number = part.substr(0, part.size() - 1);
  if (letter == positive) {
    target = number;
  } else if (letter == negative) {
    // The display keeps a minus in front of S or W; it must not turn the value positive.
    target = !number.empty() && number.front() == '-' ? number : "-" + number;
  }
}

}  // namespace

bool IsImportedOnlyPlaceType(int32_t kind) { return kind == kTouristStampType || kind == kCacheType; }

bool ShowsHeightByDefault(int32_t kind) { return kind == 2 || kind == 30 || kind == 39 || kind == 43; }

std::string_view FirstFailedPlaceCheck(const TPlaceEntries& entries, const TUzel& place,
                                       const TUkazateleNaUzly& places) {
  if (entries.Id.empty()) return "IDNevyplneno";
  int id = 0;
  if (!TryStrToInt(entries.Id, id)) return "IDNevyplneno";
  const TUzel* holder = places.FindById(id);
  // A holder that is the edited place itself is no clash, so saving with an unchanged ID passes.
  if (holder != nullptr && holder != &place) return "IDExistuje";
  if (!entries.Name.empty() && (entries.Name.front() == ' ' || entries.Name.back() == ' ')) return "ChybnyNazev";
  if (OutOfRange(entries.Height, -1000, 10000, false)) return "ChybnaVyska";
  if (OutOfRange(entries.Latitude, -90, 90, true)) return "ChybnaSirka";
  // The kind is tested between the two coordinates, so a refused kind hides a bad longitude but
  // not a bad latitude.
  if (IsImportedOnlyPlaceType(entries.Kind)) return "ChybnyDruh";
  if (OutOfRange(entries.Longitude, -180, 180, true)) return "ChybnaDelka";
  return {};
}

int32_t LowestFreePlaceId(const TUkazateleNaUzly& places, const TUzel* edited) {
  std::vector<const TUzel*> others;
  others.reserve(static_cast<size_t>(places.Count()));
  for (const TUzel* place : places) {
    // The edited place is left out, so its present ID can be proposed again.
    if (place != nullptr && place != edited) others.push_back(place);
  }
  const size_t count = others.size();
  // The n other places can fill at most n of the IDs 0 to n, so larger IDs need no mark. With
  // others 0, 1 and 5 the result is 2; with 0, 1 and 2 it is 3.
  std::vector<bool> taken(count, false);
  for (const TUzel* place : others) {
    if (place->ID >= 0 && static_cast<size_t>(place->ID) < count) taken[static_cast<size_t>(place->ID)] = true;
  }
  for (size_t id = 0; id < count; ++id) {
    if (!taken[id]) return static_cast<int32_t>(id);
  }
  return static_cast<int32_t>(count);
}

int32_t NextPlaceId(TUkazateleNaUzly& places, const TUzel* edited) { return places.MaxId(edited) + 1; }

bool ReadAllNotation(const AnsiString& text, AnsiString& latitude, AnsiString& longitude) {
  const size_t comma = text.find(',');
  if (comma == AnsiString::npos || comma + 1 >= text.size()) return false;
  // Spaces go first because the letter must be the last character. True means only that the text
  // could be split; either target may still be unchanged.
  ReadPart(WithoutSpaces(text.substr(0, comma)), 'N', 'S', latitude);
  ReadPart(WithoutSpaces(text.substr(comma + 1)), 'E', 'W', longitude);
  return true;
}

std::string CertificationUrl(const std::string& host, const AnsiString& id) {
  const std::string home = "https://" + host + "/";
  if (id.empty() || id == "1") return home;
  AnsiString value = id;
  int front = 0;
  int back = 0;
  // Folding takes the first four digits minus the last four read backwards: "12345678" gives 1234
  // - 8765 = -7531. If either half is not a number, the ID stays as entered.
  if (value.size() == 8 && TryStrToInt(value.substr(0, 4), front) &&
      TryStrToInt(AnsiString{value[7], value[6], value[5], value[4]}, back))
    value = IntToStr(front - back);
  return home + "cyklistevitani/cykliste-vitani-detail.php3?id=" + PercentEncode(value);
}
