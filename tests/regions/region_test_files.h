#pragma once
// Helpers of the region tests: a snapshot of a folder to prove nothing was written, and a map
// loaded from a folder.

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "regions/region.h"
#include "tests/platform/files/scratch_folder.h"

// Every file under the folder with its bytes.
inline std::map<std::string, std::string> FolderSnapshot(const AnsiString& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    files[entry.path().string()] = entry.is_regular_file() ? ReadNative(entry.path().string()) : "<folder>";
  }
  return files;
}

inline std::unique_ptr<TOblast> LoadedMap(const AnsiString& folder, const AnsiString& stem, bool link = true) {
  auto map = std::make_unique<TOblast>();
  map->SetFileName(stem);
  map->Load(folder, link, true, "", nullptr, 100);
  return map;
}
