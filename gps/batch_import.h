#pragma once
// The batch imports of map elements from navigation files into the region being edited. Each
// run is one group of the region's edit journal, so that one undo takes it back; a run that
// makes nothing leaves the journal as it was. A file whose number does not convert ends the
// run: what was made before it, and from it up to the fault, stays in a closed group, and the
// fault names the file and line. Files of other extensions, and files that cannot be opened,
// give nothing.

#include <cstdint>
#include <optional>
#include <vector>

#include "gps/elevation_lookup.h"
#include "platform/text/ansi_string.h"
#include "platform/text/string_list.h"

class TListView;
class TOblast;
struct TNazvyKonstant;

struct TImportFault {
  AnsiString FileName;
  int Line = 0;  // 0: not told
};

// What the way import gives every way of a run.
struct TWayImportChoices {
  int32_t WayType = 0;
  int32_t Special = 0;
  AnsiString Name;
  AnsiString BriefNote;
  AnsiString TrailNumbers;
  std::vector<int32_t> SkiCodes;  // in list order; the first becomes the main code
  std::vector<int32_t> HikingCodes;
  int CoefficientPercent = 0;  // every length grows by this many percent
  bool ImportProfiles = true;
};

// Ways from ".txt", ".plt", ".gpx", ".kml", ".kmz" and ".gps" files, joined at both ends to
// the nearest places of the region; a way whose ends find no place is dropped. A row per way
// goes to wayList (may be null). True when a way was imported.
bool ImportWayFiles(TOblast& region, const TStringList& files, const TWayImportChoices& choices, TListView* wayList,
                    std::optional<TImportFault>& fault, TElevationLookup* lookup = DefaultElevationLookup());

// Places from ".wpt", ".gpx", ".kml" and ".kmz" files, with the defaults of the place readers
// (gps/place_import.h); kind is never negative here. True when a place was imported.
struct TPlaceImportDefaults {
  int32_t Kind = 0;
  AnsiString Name;
  AnsiString Note;
  AnsiString Altitude;  // metres as text; empty for none
};
bool ImportPlaceFiles(TOblast& region, const TStringList& files, const TPlaceImportDefaults& defaults,
                      TListView* placeList, const TNazvyKonstant& names, std::optional<TImportFault>& fault);

// Map objects of one kind and type from the tracks of ".gpx", ".kml", ".kmz", ".plt" and ".txt"
// files and the shape of ".gps" files: an area needs 3 points, a line 2, a label none (labels
// are not made from ".gps" files). True when an object was imported.
struct TObjectImportChoices {
  int32_t Kind = 0;   // TObjectKind
  int32_t Type = 0;   // area or line type; -1 for labels
  AnsiString Name;
  AnsiString Note;
  bool NameFromFile = false;  // the file's name without folder and extension instead
  bool NoteFromFile = false;
};
bool ImportObjectFiles(TOblast& region, const TStringList& files, const TObjectImportChoices& choices,
                       TListView* objectList, const TNazvyKonstant& names, std::optional<TImportFault>& fault);
