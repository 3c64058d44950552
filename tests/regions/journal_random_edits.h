#pragma once
// Random sequences of map edits, each journalled as the program's editors journal it, for the
// property tests of undo, redo and replay.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/text/ansi_string.h"
#include "regions/region.h"

// The test map: a small synthetic map with joins, seams, tourist stamps, media and objects.
std::unique_ptr<TOblast> JournalTestRegion();

struct TRandomEditOptions {
  AnsiString Folder;           // for new media files and the (missing) route list
  bool SplitWays = true;       // a split changes way times, which a replay does not merge
  bool UndoAndRedo = true;     // steps that undo and redo some of the edits before going on
};

class TRandomEdits {
 public:
  TRandomEdits(TOblast& map, uint32_t seed, TRandomEditOptions options);

  // One random edit, or some undo and redo steps.
  void Step();
  // What the steps did, for the message of a failing test.
  const std::string& Log() const { return log_; }

 private:
  uint32_t Next();
  int32_t Below(int32_t n) { return n <= 0 ? 0 : static_cast<int32_t>(Next() % static_cast<uint32_t>(n)); }
  TUzel* AnyPlace();
  THrana* AnyWay();
  TEntita* AnyObject();
  TData* AnyMedia();
  AnsiString NewName(const char* prefix);

  void EditPlace();
  void EditWay();
  void EditObject();
  void CreateWay();
  void CreateMedia();
  void UndoAndRedo();

  TOblast& map_;
  TRandomEditOptions options_;
  uint32_t state_;
  int32_t counter_ = 0;
  std::string log_;
};
