#pragma once
// Tourist stamps imported into a map as places of kind 81: a Czech list in CSV, a Slovak one
// in XML. A stamp inside the map's box updates the place of its number or is added as a new
// place; the whole run is one journal group.

#include <cstdint>
#include <optional>

#include "platform/text/ansi_string.h"

class TOblast;
class TProgressBar;

struct TStampImportCount {
  int32_t Added = 0;
  int32_t Updated = 0;
  // A stamp number or coordinate that is no number ended the run there.
  bool Damaged = false;
};

// Nothing when the file cannot be read. progress, when given, follows the bytes read.
std::optional<TStampImportCount> ImportTouristStampsCsv(TOblast& region, const AnsiString& fileName,
                                                        TProgressBar* progress);
std::optional<TStampImportCount> ImportTouristStampsXml(TOblast& region, const AnsiString& fileName,
                                                        TProgressBar* progress);

// "Přidaných turistických známek: " + added + ", upravených turistických známek: " + updated.
AnsiString StampImportMessage(const TStampImportCount& count);
