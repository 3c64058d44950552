/*
 * Paths are joined by plain appending, so the slash that ends BackupFolderName is what lets a
 * backup folder serve as the folder of MapFilePath.
 */
#include "regions/region_files.h"

AnsiString MapFilePath(std::string_view folder, std::string_view stem, std::string_view extension) {
  AnsiString path(folder);
  path.append(stem).append(extension);
  return path;
}

AnsiString BackupFolderPath(std::string_view folder) {
  AnsiString path(folder);
  path.append(BackupFolderName);
  return path;
}

AnsiString BackupFilePath(std::string_view folder, std::string_view stem, std::string_view extension) {
  return MapFilePath(BackupFolderPath(folder), stem, extension);
}
