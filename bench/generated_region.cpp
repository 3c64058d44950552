/*
 * Saves a region generated from one fixed seed and loads it back from disk, aborting the process
 * if the folder or the save fails.
 */
#include "bench/generated_region.h"

#include <cstdlib>
#include <system_error>

#include "platform/files/file_system.h"
#include "platform/files/folders.h"
#include "regions/region.h"
#include "tools/region_generator.h"

TScratchFolder::TScratchFolder(const char* name) : path_(PrivateTempFolder() + name + "/") {
  if (!ForceDirectories(path_)) std::abort();
}

TScratchFolder::~TScratchFolder() {
  // With an error code, a failed removal is ignored rather than thrown out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(std::filesystem::path(path_), ignored);
}

int64_t SaveSyntheticRegion(const AnsiString& folder, int32_t placeCount, const AnsiString& stem) {
  std::unique_ptr<TOblast> region = GenerateSyntheticRegion(placeCount, BenchRegionSeed, stem);
  if (!SaveGeneratedRegion(*region, folder)) std::abort();
  // Joined without a separator, so folder must end in one.
  return FileSize(folder + stem + ".obl");
}

std::unique_ptr<TOblast> LoadSavedRegion(const AnsiString& folder, const AnsiString& stem) {
  auto region = std::make_unique<TOblast>();
  // Load is passed only the folder, so the stem is set first.
  region->SetFileName(stem);
  region->Load(folder, true, true, "", nullptr, 100);
  region->BackupMap = false;
  return region;
}
