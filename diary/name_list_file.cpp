/*
 * Keeps short lists of names as plain text files in the diary folder, read and replaced whole.
 */
#include "diary/name_list_file.h"

#include <algorithm>

#include "model/program_folders.h"
#include "platform/files/file_io.h"
#include "platform/files/file_system.h"
#include "platform/files/path_names.h"

// The file name is appended as it is, so DiaryFolder() has to end with a separator.
AnsiString BikeListPath() { return DiaryFolder() + "kola.txt"; }
AnsiString ComponentListPath() { return DiaryFolder() + "komponenty.txt"; }
AnsiString CurrencyListPath() { return DiaryFolder() + "meny.txt"; }

TStringList LoadNameList(const AnsiString& path) {
  TStringList names;
  LoadStringList(path, names);
  return names;
}

bool SaveNameList(const AnsiString& path, const TStringList& names) {
  const AnsiString folder = ExtractFilePath(path);
  // An empty folder part means a bare file name, which needs no folder made.
  if (!folder.empty() && !DirectoryExists(folder) && !ForceDirectories(folder)) return false;
  TStringList lines;
  // Each name is copied, so the caller's list keeps its line breaks.
  for (AnsiString name : names) {
    std::erase_if(name, [](char c) { return c == '\r' || c == '\n'; });
    lines.Add(std::move(name));
  }
  return SaveStringList(path, lines);
}
