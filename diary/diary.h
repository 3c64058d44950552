#pragma once
// The trip diary: the trips in diary order and the path of the working copy of its archive.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "diary/trip.h"
#include "model/named_entity.h"
#include "platform/text/ansi_string.h"

class TListView;
class TProgressBar;
class TTripRouteFiles;

// "temp.dnz" in the run's private temporary folder: the diary window's working copy.
AnsiString DiaryWorkingCopyPath();

class TDenik : public TZakladniInfo {
 public:
  // An empty diary; a file left at the working-copy path is deleted.
  explicit TDenik(const AnsiString& workingCopyPath);
  // Frees the trips; the working copy stays on disk.
  ~TDenik() override;

  std::vector<TVylet*> Trips;  // owned
  AnsiString WorkingCopyPath;

  int Count() const { return static_cast<int>(Trips.size()); }
  TVylet* Item(int index) const { return Trips[static_cast<size_t>(index)]; }
  // Appends the trip and takes it over.
  void Add(TVylet* trip);
  // The highest trip ID; -1 when there is none.
  int32_t MaxId() const;

  // The diary list file: every trip in diary order. False when the file could not be
  // written; the old file then stays as it was.
  bool WriteList(const AnsiString& path) const;
  // Appends the file's trips, derives missing figures and numbers trips without an ID. False
  // when the file cannot be read (the diary unchanged). A field that does not convert raises
  // EConvertError; the trips read before it stay, numbered.
  bool ReadList(const AnsiString& path);
  // The list file's bytes, and the same reading from bytes.
  std::string ListBytes() const;
  void ReadListBytes(std::string_view bytes);

  // One row per trip in diary order.
  void FillListView(TListView& listView);

  // The diary archive (".dnz"): "denik.dnk" and one route member per trip, worked on through
  // the working copy. Each is built in the temporary folder and replaces its target only
  // when complete; false reports a failure, the target then being as it was.
  //
  // The working copy (or, without one, target's own members) with a fresh "denik.dnk".
  bool SaveArchive(const AnsiString& target) const;
  // Reads the list out of the archive into this new, empty diary and makes a copy of the
  // archive the working copy; an archive without a list is an empty diary. False for a
  // damaged or non-ZIP file (the diary empty) and for a list with a field that does not
  // convert (the trips before it kept); no working copy is made then. A working copy that
  // cannot be made leaves the diary empty and gives false too.
  bool OpenArchive(const AnsiString& path);
  // After ReadList of a stand-alone list: every trip's route stored as a member, the result
  // the working copy at workingCopyPath. Only when that worked do the trips refer to their
  // routes through their members alone.
  bool ConvertToArchive(TTripRouteFiles& files, const AnsiString& workingCopyPath, TProgressBar* progress);
  // Removes the trip with its route member. False when the member could not be deleted from
  // the working copy; the trip is gone all the same.
  bool Delete(TVylet* trip);
  // Extracts the trip's route member to "temp_prohlizet" + its extension in the temporary
  // folder and has files load it. The path, or an empty text (and no route) when the trip
  // has none, its member name is not an ID and a known extension, or it cannot be loaded.
  AnsiString ExtractTripRoute(const TVylet& trip, TTripRouteFiles& files) const;
};
