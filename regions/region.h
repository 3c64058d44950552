#pragma once
// A loaded map: its places and ways, map objects, media items with their media stream, saved
// routes, the route search's leg cache and the edit journal, on top of its header.
//
// The class keeps this one header while its operations live with the subsystems that own
// them: the region files, linking and the box here in regions/; further groups of operations
// (the edit journal, route files, edits and searches, the route search) add their
// declarations below in a group of their own and their definitions in their own folders.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "model/map_object_list.h"
#include "model/media_list.h"
#include "model/media_stream.h"
#include "model/place_list.h"
#include "model/way_list.h"
#include "platform/text/ansi_string.h"
#include "platform/text/string_list.h"
#include "regions/message_call.h"
#include "regions/region_header.h"
#include "routing/route.h"

class TListView;
class TProgressBar;
class TRegionBoxes;
class TRouteSearchGraph;
class TUkazateleNaTrasy;
struct TNazvyKonstant;
enum class TRouteDataState;

// What the full reader found in a file: read whole, not read at all, ending inside a record
// (or, for a route file, before its route), or holding a number that does not convert.
enum class TRegionFileState { Whole, Unreadable, CutShort, Damaged };

// What undoing or redoing a journal line needs beyond the line itself: where its element
// stood in its list (-1: not known) and, for a media item the line took out of the media
// stream, where its bytes stood there and where a copy of them is kept.
struct TJournalLineMemo {
  int32_t ListIndex = -1;
  int64_t MediaOffset = -1;  // -1: no media item taken out
  int64_t MediaSize = 0;
  int64_t KeptOffset = -1;  // in TOblast::JournalKeptMedia; -1: the bytes were not in the stream
};

class TOblast : public THlavickaOblasti {
 public:
  TOblast();
  // Frees the elements; those of a large map on the worker thread of model/later_free.h, after
  // the map is gone.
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

  // Writes folder + stem + ".obl" and, when the map has a media stream, ".dat", replaced
  // together (atomic_file_set.h), then the backup pair in folder + "Zaloha/" likewise, then
  // the journal (SaveJournal). What killed saves left in both folders is finished or removed
  // first. False, with the old files left as they were, when either map file cannot be
  // written; false also when the journal cannot be, after the map files were saved. Failed
  // backups are not reported.
  bool Save(const AnsiString& folder);
  // The full reader: folder + stem + ".obl", or routeFileName when one is given (a
  // stand-alone route file, whose header is then not taken over). placesAndWays false skips
  // the place and way sections; link asks for linking after reading; the media file is read
  // after a region file, without the bytes behind every item the region file names. A save
  // of the map cut short is finished first. A file that cannot be read leaves the map
  // unchanged. A number that does not convert raises EConvertError after the records read
  // before it have been kept (and linked when asked), so the map is whole and the caller can
  // report the file. state, when given, tells what was found; a route cut short or damaged
  // comes back as far as it was read when the file holds no whole one.
  std::unique_ptr<TTrasa> Load(const AnsiString& folder, bool link, bool placesAndWays,
                               const AnsiString& routeFileName, TProgressBar* progress, int share,
                               TRegionFileState* state = nullptr);
  // Adds the elements of folder + mapNumber + ".obl" to this map under new IDs above this
  // map's highest ones, copies their media bytes into this map's media stream, and links the
  // whole map afresh. Nothing happens when the file cannot be read.
  void MergeRegionFile(TProgressBar* progress, int share, const AnsiString& folder, const AnsiString& mapNumber);

  // ---- The map's route list (folder + stem + ".snt") and stand-alone route files.

  // Writes SavedRoutes (which must exist) in list order, atomically, then its backup in
  // "Zaloha/" when BackupRoutes is set; false when the file cannot be written.
  bool SaveRoutes(const AnsiString& folder, TProgressBar* progress, int share);
  // List mode (empty fileName): replaces SavedRoutes (created when missing) by the routes of
  // folder + stem + ".snt" and gives null. File mode: the one route of an older route file,
  // owned by the caller, or null when it cannot be read or holds no whole record. A record cut
  // short or damaged ends the reading; the routes before it are kept.
  // state, when given, tells how far the file was read.
  std::unique_ptr<TTrasa> LoadRoutes(const AnsiString& fileName, const AnsiString& folder, TProgressBar* progress,
                                     int share, TRouteDataState* state = nullptr);
  // The stand-alone route file: this map's stem, the route's places and ways, its record.
  bool SaveRouteFile(const AnsiString& fileName, TTrasa& route);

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

  // ---- Trimming along the border with a neighbouring map, before maps are joined.

  // Deletes the places beyond the border line, with every way that ends at one (matched by
  // end-place ID, so the map need not be linked), and the objects lying wholly beyond one of
  // the line's segments or having no vertices.
  // The line runs from a corner of the map's box through the border places, in their order
  // along the border, to the opposite corner; side (TJoinSide) is where the neighbour lies,
  // lowEnd and highEnd bound the border (longitudes for north and south, else latitudes).
  void CropAtBorder(const std::vector<TUzel*>& borderPlaces, int side, double lowEnd, double highEnd);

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
  // The compact copy of the places and ways that FindRoute searches: made at its first use and
  // again once the place or way list, the edit journal or the change stamp (NoteChange) has
  // changed; null before.
  std::shared_ptr<TRouteSearchGraph> SearchGraph;
  // For code that changes places or ways without journalling it: the next search copies the
  // map afresh.
  void ForgetSearchGraph() { SearchGraph.reset(); }

  // ---- Copies kept for speed (regions/region_boxes.h): brought up to date after a change.

  // The boxes of the ways and map objects and the places' positions that views find their
  // elements by.
  std::shared_ptr<TRegionBoxes> Boxes;
  // Code that moves places or reshapes ways, other than by adding or removing list entries or
  // journal lines, calls this so that no copy made before is used again. The map's own
  // loading, linking, trimming and replay call it.
  void NoteChange();
  uint64_t ChangeStamp() const { return changeStamp_; }
  // Operations whose every change of places, ways and objects is told by the journal lines
  // they add or step over (deletes, undo, redo) mark their beginning and end with these
  // instead: the box copy then follows the lines, and no copy is taken up while one runs.
  void BeginJournalledChange();
  void EndJournalledChange();
  uint64_t JournalledChangeStamp() const { return journalledChangeStamp_; }
  bool JournalledChangeUnderway() const { return journalledChangesUnderway_ > 0; }

  // ---- The edit journal: appending, undo and redo, writing at save, replay of the file.
  // The change kinds of undo and redo and the line grammar: regions/journal_lines.h.

  // For each journal line, where it last took its element out of the map's list and, for a
  // media item, out of the media stream, so that undoing or redoing the line puts the element
  // back where it stood. The operations below keep it in step with Journal; after a direct
  // change of Journal all are unknown.
  std::vector<TJournalLineMemo> JournalMemos;
  // The bytes of media items the journal's lines took out of the media stream (items read
  // from the map file have no file to be read again from); null until one is kept. Emptied
  // with the journal at save.
  std::unique_ptr<TMediaStream> JournalKeptMedia;

  // Told of the places that undo, redo, the replay of the journal file and DeletePlace take
  // off the map, once the operation is done with them and before they are freed, so that
  // whatever shows them (list rows, query results) lets them go while they can still be
  // compared and read.
  std::function<void(std::span<const TUzel* const> places)> PlacesLeaving;

  // Lines appended to the journal since the map was made, less those dropped again: a caller
  // that compares it before and after a dialog knows whether the dialog journalled a change,
  // which the journal's length cannot tell once a redo tail was discarded.
  uint64_t JournalAppends = 0;
  // Discards the redo tail, appends the line and makes it the position.
  void AddJournalEntry(const AnsiString& line);
  // Discards the redo tail and then the last line; the position becomes the new last line
  // (-1 when none is left). Nothing happens on an empty journal.
  void DropLastJournalEntry();
  // Undo takes back the line or group at the position, Redo applies the one after it again;
  // with nothing to undo or redo they do nothing. route is the current route or null: its
  // places and ways are never removed. kind gets the change kind. For a single place line the
  // result is that place: the removed one with kind 1 (already freed: only compare it), the
  // changed one with kind 2 (null when no place has its ID), the added one with kind 3, or
  // the one kept for the route with kind 0; otherwise null. Every place the step removed,
  // also within a group, goes through PlacesLeaving first.
  TUzel* Undo(TTrasa* route, int32_t& kind);
  TUzel* Redo(TTrasa* route, int32_t& kind);
  // The last step of Save: with KeepJournal, the applied lines (0 to the position, without
  // group markers and the " NEZAPISOVAT" groups) are appended to folder + stem + ".txt",
  // which is replaced atomically; the journal is emptied (the position stays) and, with
  // BackupMap, the file copied into the backups. False, with the journal kept and the file
  // as it was, when the file cannot be read or written.
  bool SaveJournal(const AnsiString& folder);
  // Replays folder + stem + ".txt" onto the map: places matched by position, ways by their
  // end places, created elements renumbered when their IDs are taken, a field changed only
  // where the map still holds the value the user changed. What it applied is journalled as
  // one group that is never written to the file. True when anything changed; false also when
  // the file cannot be read.
  bool ApplyEditJournalFile(const AnsiString& folder, TTrasa* route, TProgressBar* progress, int share);

  // ---- Edits and searches of the main window, the workbench and the media dialog.

  // The main window's place search; text comes without diacritics and in lower case.
  void FindPlacesByText(TListView& list, const AnsiString& text, bool editMode, const TNazvyKonstant& names);
  // The workbench's lists: elements whose lower-cased display name begins with the filter
  // (a way by both its end places, either way round). With fullLists off empty filters list
  // nothing.
  void FillPlaceList(TListView& list, const AnsiString& filter, const TNazvyKonstant& names, bool fullLists,
                     TProgressBar* progress, int share);
  // The same for a changed filter over rows FillPlaceList made from the map as it is: rows of
  // places the filter no longer lists are removed, the others stay as they are and where they
  // are. False, and the list unchanged, when the filter lists a place that has no row.
  bool NarrowPlaceList(TListView& list, const AnsiString& filter, bool fullLists);
  void FillObjectList(TListView& list, const AnsiString& filter, const TNazvyKonstant& names, bool fullLists,
                      TProgressBar* progress, int share);
  void FillWayList(TListView& list, const AnsiString& filter1, const AnsiString& filter2, bool fullLists,
                   TProgressBar* progress, int share);
  // Winter photos into photos, texts into texts; summer photos into neither.
  void FillMediaLists(TListView& photos, TListView& texts);
  // Delete with journal lines. Refused (refusalText as an error, false) for an element of
  // the current route; when saved routes use it, questionText with their names for "#" is
  // asked and No leaves everything as it was. A place with two ways leaves them merged into
  // one. folder is where the saved-route list is read from.
  bool DeletePlace(TUzel* place, TTrasa* route, const AnsiString& folder, TProgressBar* progress,
                   const AnsiString& refusalText, const AnsiString& questionText, const TMessageBoxCall& message);
  bool DeleteWay(THrana* way, TTrasa* route, const AnsiString& folder, TProgressBar* progress,
                 const AnsiString& refusalText, const AnsiString& questionText, const TMessageBoxCall& message);
  bool DeleteObject(TEntita* object);
  // Media bookkeeping: taking an item off every place (journalling the changed places when
  // asked), lowering the offsets behind an item cut from the stream, the next free ID.
  void DetachMediaFromPlaces(const TData* item, bool journal);
  void ShiftMediaOffsets(const TData* removed);
  int32_t NextMediaId() const;
  // Splits the way at place, which lies firstLength km from end place 1: the way ends at the
  // place with the first length and times, a new way (next free ID, appended) runs on to the
  // old end place 2 with the rest. Not journalled: the caller journals the whole action.
  THrana* SplitWayAtPlace(THrana* way, TUzel* place, double firstLength, int32_t firstTimeThere,
                          int32_t firstTimeBack);

 private:
  uint64_t changeStamp_ = 0;
  uint64_t journalledChangeStamp_ = 0;
  int32_t journalledChangesUnderway_ = 0;
};
