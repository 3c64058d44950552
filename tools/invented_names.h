#pragma once
// Invented place names for the generated regions, in Windows-1250: pools of names by kind for
// the sample region and a table of toponyms built from syllables for synthetic regions. None
// of them describes a real place.

#include <string_view>
#include <vector>

#include "platform/text/ansi_string.h"

struct TPeakName {
  AnsiString Name;   // "Vrch Skalka"
  AnsiString Below;  // "Pod Skalkou", for signposts at its foot
  AnsiString Short;  // "Skalka", for what is named after it
};

enum class TNamePool {
  Village,
  Viewpoint,
  Spring,
  Chapel,
  Church,
  Pub,
  Restaurant,
  Lodging,
  Mill,
  Gamekeeper,
  Cross,
  Tree,
  Rocks,
  Saddle,
  Shelter,
  Ruin,
  Signpost,
  WayName,
  WayNote,
  PlaceNote,
};

const std::vector<TPeakName>& PeakNames();
const std::vector<AnsiString>& NamePool(TNamePool pool);
// A UTF-8 text of the generators as Windows-1250.
AnsiString Ansi(std::string_view utf8);

// Distinct invented toponyms ("Horní Kolovice", "Radešín"), the same list every time.
const std::vector<AnsiString>& SyntheticToponyms();
