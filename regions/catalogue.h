#pragma once
// The catalogue of installed maps: one header per region file of the maps folder, the maps
// that are open, the box of all installed maps, the world outline drawn under the maps and
// the GPS tracks and waypoints drawn over them. It builds the working map from the open
// maps: the one open map as it is, or several trimmed along their joins, stitched at their
// seams and merged into one new map whose elements carry joined IDs (JoinedId).

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "gps/gps_data.h"
#include "model/named_entity.h"
#include "model/point_list.h"
#include "platform/text/ansi_string.h"
#include "regions/open_map_list.h"
#include "regions/region.h"
#include "regions/region_header_list.h"
#include "routing/route.h"

class TProgressBar;

// A region file that a build of the working map could not read whole.
struct TRegionFileProblem {
  AnsiString FileName;
  TRegionFileState State = TRegionFileState::Whole;
};

// The world outline's file in the program folder.
inline constexpr const char* WorldOutlineFileName = "svet.map";

// The map numbers of a map list (a joined map's file-name stem): the texts that each ";" of
// the list and its end close, so "5;6" gives "5" and "6", and the empty list one empty text.
std::vector<AnsiString> SplitMapList(std::string_view mapList);

// A route file of the current form: its name ends ".t" (any case).
bool IsCurrentRouteFile(const AnsiString& fileName);
// The map list of a route file: stored in a current one, the last three characters of the
// name of an older one (".t" and the three-digit map number).
AnsiString MapListOf(const AnsiString& fileName);

class TStat : public TRozsireneInfo {
 public:
  TStat();
  ~TStat() override;

  // Owned, never null. One header per sound region file, in the order of the folder listing.
  std::unique_ptr<THlavicky> Headers;
  // Owned, never null; points at headers of Headers, in the order the maps were chosen.
  std::unique_ptr<TOpenHeaders> OpenHeaders;
  // The box of all catalogue headers (degrees); 0 until the first scan.
  double South = 0;
  double East = 0;
  double West = 0;
  double North = 0;
  // Owned, never null: longitude as x, latitude as y, one polyline in file order.
  std::unique_ptr<TBody> WorldOutline;
  // Owned, never null: what the map draws over the working map.
  std::unique_ptr<TTracks> Tracks;
  std::unique_ptr<TWpts> Waypoints;

  // Rebuilds the catalogue from folder + "*.obl" (folder ends with "/") and recomputes the
  // box. A file whose header cannot be read, has no name or repeats the ID of a map listed
  // before it is left out. The open maps stay open when their files are still listed (found
  // by file-name stem); the others leave the open-map list.
  void ScanMapFolder(const AnsiString& folder);
  // The box of the catalogue headers; an empty catalogue leaves West and South at the
  // largest float and East and North at the smallest positive one.
  void ComputeBoundingBox();
  // Appends the points of "svet.map" in the program folder (or in folder) to the outline.
  // Nothing happens when the file cannot be opened; a number that does not convert ends the
  // reading, keeping the points before it.
  void LoadWorldOutline();
  void LoadWorldOutline(const AnsiString& folder);

  // The first number of a ";"-separated list whose region file (folder + number + ".obl")
  // does not exist; empty when all exist.
  static AnsiString FirstMissingMap(const AnsiString& folder, const AnsiString& mapList);
  // The map list (the working map's file-name stem) stored at the start of a stand-alone
  // route file; empty when the file cannot be opened or holds none.
  static AnsiString ReadRouteFileMapList(const AnsiString& fileName);

  // The working map of the open maps, with the maps' files in folder. The previous working
  // map (or null) is consumed: reused as a source when several maps are joined and it is one
  // of them, freed otherwise. One open map is read from its files and keeps its own IDs and
  // header; several (or none) give a new map with the ID -1 and the stems joined by ";".
  // Loading takes 50 of the bar's range, linking 50; the bar may be null.
  // problems, when given, receives each region file read that was not whole.
  std::unique_ptr<TOblast> BuildJoinedMap(const AnsiString& folder, std::unique_ptr<TOblast> previousMap,
                                          TProgressBar* progress,
                                          std::vector<TRegionFileProblem>* problems = nullptr);
  // The route of a route file ("*.t"; any other name is an older route file whose last three
  // characters are its map number), read into the working map after the maps it belongs to
  // have been opened in place of the working map when it is not made of them already. Null,
  // with the working map and the open maps unchanged, when the file is missing, names no map
  // or names a map that is not installed; null also when the file holds no route.
  std::unique_ptr<TTrasa> OpenRouteFile(const AnsiString& folder, const AnsiString& fileName,
                                        std::unique_ptr<TOblast>& workingMap, TProgressBar* progress);
  // Whether every open map has an ID from 171 to 199; true with no open map.
  bool AllOpenMapsIn171To199() const;
};
