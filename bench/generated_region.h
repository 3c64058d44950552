#pragma once
// The generator's synthetic region (varied names, shapes and profiles) as a user opens it: saved
// into a scratch folder and loaded back from there. The scratch folder goes with everything in it.

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/text/ansi_string.h"

class TOblast;

inline constexpr uint64_t BenchRegionSeed = 7;

// A folder of its own under the program's private temporary folder, removed when it goes.
class TScratchFolder {
 public:
  explicit TScratchFolder(const char* name);
  ~TScratchFolder();
  TScratchFolder(const TScratchFolder&) = delete;
  TScratchFolder& operator=(const TScratchFolder&) = delete;

  // With a trailing delimiter, as the regions want it.
  const AnsiString& Path() const { return path_; }

 private:
  AnsiString path_;
};

// The region of placeCount places generated and saved into folder under stem; the size of its
// ".obl" in bytes.
int64_t SaveSyntheticRegion(const AnsiString& folder, int32_t placeCount, const AnsiString& stem);

// The region saved under stem loaded from folder, linked, with its bounding box.
std::unique_ptr<TOblast> LoadSavedRegion(const AnsiString& folder, const AnsiString& stem);
