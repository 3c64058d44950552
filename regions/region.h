#pragma once
// A loaded map: its places and ways, map objects, media items with their media stream, saved
// routes, the route search's leg cache and the edit journal, on top of its header.
//
// The class keeps this one header while its operations live with the subsystems that own
// them: the region files, linking and the box here in regions/; further groups of operations
// (the edit journal, route files, edits and searches, the route search) add their
// declarations below in a group of their own and their definitions in their own folders.

#include <cstdint>
#include <memory>
#include <span>

#include "model/map_object_list.h"
#include "model/media_list.h"
#include "model/media_stream.h"
#include "model/place_list.h"
#include "model/way_list.h"
#include "platform/text/ansi_string.h"
#include "platform/text/string_list.h"
#include "regions/region_header.h"
#include "routing/route.h"

class TProgressBar;
class TUkazateleNaTrasy;

class TOblast : public THlavickaOblasti {
 public:
  TOblast();
  ~TOblast() override;

  // The map's own lists: they own their elements, and none of them is ever null.
  std::unique_ptr<TUkazateleNaUzly> Places;  // ascending display names after loading
  std::unique_ptr<TUkazateleNaHrany> Ways;
  std::unique_ptr<TUkazateleNaData> Media;
  std::unique_ptr<TUkazateleNaEntity> Objects;
  // The bytes of all media items; null while the map has no media file.
  std::unique_ptr<TMediaStream> MediaStream;
  // Route legs the route search found; owned, never null.
  std::unique_ptr<TUkazateleNaTrasy> LegCache;
  // The saved routes; null until the route list is first read.
  std::unique_ptr<TUkazateleNaTrasy> SavedRoutes;

  // What saving writes besides the map: backups of its files, the journal, route backups.
  bool BackupMap = true;
  bool KeepJournal = true;
  bool BackupRoutes = true;

  // The edit journal since the map was loaded or last saved, and the index of its last
  // applied line (-1: none); the lines behind it are the redo tail.
  TStringList Journal;
  int32_t JournalPosition = -1;

  void SetFileName(const AnsiString& stem) { FileStem = stem; }

  // ---- Region and media files. folder ends with "/".

  // Writes folder + stem + ".obl" and, when the map has a media stream, ".dat", each
  // replaced atomically, then the backups in folder + "Zaloha/". False, with the old files
  // left as they were, when either file cannot be written; failed backups are not reported.
  bool Save(const AnsiString& folder);
  // The full reader: folder + stem + ".obl", or routeFileName when one is given (a
  // stand-alone route file, whose header is then not taken over). placesAndWays false skips
  // the place and way sections; link asks for linking after reading; the media file is read
  // after a region file. A file that cannot be read leaves the map unchanged. A number that
  // does not convert raises EConvertError after the records read before it have been kept
  // (and linked when asked), so the map is whole and the caller can report the file.
  std::unique_ptr<TTrasa> Load(const AnsiString& folder, bool link, bool placesAndWays,
                               const AnsiString& routeFileName, TProgressBar* progress, int share);
  // Adds the elements of folder + mapNumber + ".obl" to this map under new IDs above this
  // map's highest ones, copies their media bytes into this map's media stream, and links the
  // whole map afresh. Nothing happens when the file cannot be read.
  void MergeRegionFile(TProgressBar* progress, int share, const AnsiString& folder, const AnsiString& mapNumber);

  // ---- References between elements.

  // Ties each way to its end places by their IDs and gives each place the media items it
  // names. A way whose end places are not both found (also one whose two ends have the same
  // ID) is deleted.
  void LinkReferences(TProgressBar* progress, int share);
  // Clears the ways' end-place pointers and the places' way and media lists; frees nothing.
  void UnlinkReferences();

  // ---- The bounding box.

  // The box of all places and way shape points, or the country's default box without places.
  void ComputeBoundingBox();
  // The box of a home country (codes 1 and 2); other countries keep the box they have.
  void DefaultBoundingBox();

  // ---- Route search (routing/route_search.cpp).

  // The leg from start to target in cost mode preference (0-6) with strength (0-9):
  // - a leg of LegCache from start to target, whatever the other arguments; the cache owns it;
  // - else, when exactly one way joins start to target and may be walked from start, a new
  //   route along it, owned by the caller and not cached;
  // - else, when two or more do, null, and those ways are appended to directWays;
  // - else the cheapest route of a search backward from target, first inside a box around the
  //   two places and then over the whole map, put into LegCache; null when there is none.
  // The caller owns the result exactly when directWays came back with one more way. Places of
  // avoid are never passed through. wayTypes, markings and onlyMarked filter the ways as
  // THrana::IsPassable does; noCycleEntry (TFNast::TrasaZakaz) also keeps off ways closed to
  // bikes and rides cycle one-way ways from end place 1 only. narrowBox narrows the box for
  // the small maps 171 to 199. The bar advances by at most progressShare.
  TTrasa* FindRoute(TUzel* start, TUzel* target, TUkazateleNaUzly* avoid, std::span<const bool> wayTypes,
                    std::span<const bool> markings, bool onlyMarked, int preference, int strength,
                    TUkazateleNaHrany* directWays, bool narrowBox, TProgressBar* progressBar, int progressShare,
                    bool noCycleEntry);
};
