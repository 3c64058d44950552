#pragma once
// The maker's list of published maps and the maps of it to offer: the reply's letters turned
// from ISO-8859-2 into Windows-1250, its records read, and a map offered when it is not
// installed or was published on a later day than its region file was written.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/text/ansi_string.h"
#include "platform/text/date_time.h"

class THlavicky;
class THlavickaOblasti;

// The update list's page below the edition site, and a map's package below the map service.
inline constexpr const char* MapUpdateListPage = "aktualizace.php";
AnsiString MapPackageUrl(const AnsiString& mapServiceAddress, const AnsiString& number);

// What the "Stávající" column shows for a map that is not installed.
inline constexpr const char* NotInstalledText = "Nenainstalov\xE1na";

struct TMapUpdateRecord {
  int32_t Number = 0;
  AnsiString NumberText;  // decimal digits as received: the map's file-name stem
  AnsiString Name;
  AnsiString PublishedText;  // as received
  TDateTime Published = 0;   // at midnight
  double SizeMb = 0;
};

// The reply's ISO-8859-2 letters that differ in Windows-1250, each byte mapped once.
AnsiString RemapIso88592ToWindows1250(std::string_view bytes);

// The records of a reply as received (remapped here): records end with "|", fields are
// separated by "=" or ";" alike, whatever stands before a record's first digit is a key and
// skipped. A record without a name is no map; one whose number, date or size does not
// convert is skipped, so one bad record costs only itself.
std::vector<TMapUpdateRecord> ParseMapUpdateList(std::string_view reply);

struct TMapUpdateOffer {
  TMapUpdateRecord Record;
  THlavickaOblasti* Header = nullptr;  // the installed map's header; null when not installed
  std::optional<TDateTime> Installed;  // when the installed region file was written
  AnsiString InstalledText() const;    // its date, or NotInstalledText
};

// The records to offer, in the list's order: the maps not installed, and the installed ones
// published on a later day than their region file (mapsFolder + stem + ".obl") was written.
std::vector<TMapUpdateOffer> OfferedMapUpdates(const std::vector<TMapUpdateRecord>& records,
                                               const THlavicky& catalogue, const AnsiString& mapsFolder);

// The list's order by a column (0 name, 1 number, 2 installed date, 3 publication date):
// below zero when a comes first. A map that is not installed comes before every date.
int CompareMapUpdateOffers(const TMapUpdateOffer& a, const TMapUpdateOffer& b, int column, bool ascending);
