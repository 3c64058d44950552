#pragma once
// The files of one map: all in the maps folder under the map's file-name stem, and their
// backups under the same names in the folder's "Zaloha/".

#include <string_view>

#include "platform/text/ansi_string.h"

inline constexpr std::string_view RegionFileExtension = ".obl";
inline constexpr std::string_view MediaFileExtension = ".dat";
inline constexpr std::string_view JournalFileExtension = ".txt";
inline constexpr std::string_view BackupFolderName = "Zaloha/";

// folder (ending with "/") + stem + extension.
AnsiString MapFilePath(std::string_view folder, std::string_view stem, std::string_view extension);
AnsiString BackupFolderPath(std::string_view folder);
AnsiString BackupFilePath(std::string_view folder, std::string_view stem, std::string_view extension);
