#pragma once
// The state machine shared by the full reader and the merge reader: it takes the records of
// a region file's bytes into a map by a set of rules.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "model/map_object.h"
#include "model/media_item.h"
#include "model/place.h"
#include "model/way.h"
#include "platform/ui/progress_bar.h"

class TOblast;

// What a merge adds to each kind of ID so that the merged elements do not collide with the
// map's own; IDs below 0 (not assigned) stay as they are.
struct TIdShift {
  int32_t Place = 0;
  int32_t Way = 0;
  int32_t Media = 0;
  int32_t Object = 0;
};

struct TRegionReadRules {
  bool Header = true;            // take over the header's fields
  bool PlacesAndWays = true;     // read the place and way sections
  bool RepairLegacyText = true;  // a value holding "18.$92822" reads as "30" + what follows it
  bool StopAtRoute = true;       // a route section ends the map part
  bool DefaultNameModes = true;  // objects without a name display mode get their type's
  TIdShift Shift;
  size_t ProgressStep = 10000;   // bytes between progress updates
};

class TRegionRecordReader {
 public:
  TRegionRecordReader(TOblast& map, const TRegionReadRules& rules) : map_(map), rules_(rules) {}

  // Reads the records into the map; a record cut off by the end of the data is dropped.
  // Returns the offset just behind a route section byte when StopAtRoute met one, else npos.
  // A number that does not convert raises EConvertError; the records finished before it
  // stay in the map, the one under construction is dropped.
  size_t Read(std::string_view bytes, TProgressShare progress);

 private:
  void StartSection(uint8_t section);
  void StartRecord();
  void ReadField(int tag, std::string_view value);
  void FinishRecord();

  TOblast& map_;
  const TRegionReadRules rules_;
  uint8_t section_ = 0;
  bool taken_ = false;  // whether the current section's records go into the map
  std::string repaired_;
  std::unique_ptr<TUzel> place_;
  std::unique_ptr<THrana> way_;
  std::unique_ptr<TData> media_;
  std::unique_ptr<TEntita> object_;
};
