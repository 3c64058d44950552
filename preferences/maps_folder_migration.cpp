#include "preferences/maps_folder_migration.h"

#include "model/program_folders.h"
#include "platform/files/file_system.h"
#include "platform/files/find_files.h"

namespace {

bool IsOlderDefault(const AnsiString& folder) {
  return !folder.empty() && (folder == CommonMapsFolder() || folder == ProgramRegionsFolder());
}

}  // namespace

AnsiString MigrateMapsFolder(const AnsiString& stored) {
  const AnsiString target = MapsFolder();
  if (target.empty() || stored == target || !IsOlderDefault(stored)) return stored;
  // The parents too: on a fresh account the maker's data folder does not exist yet either.
  if (!ForceDirectories(target)) return stored;
  for (const AnsiString& name : FindFiles(stored, "*.*")) CopyFile(stored + name, target + name, true);
  return target;
}
