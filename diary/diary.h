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
};
