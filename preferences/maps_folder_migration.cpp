#include "preferences/maps_folder_migration.h"

#include "model/program_folders.h"
#include "platform/files/file_io.h"
#include "platform/files/file_system.h"
#include "platform/files/find_files.h"
#include "platform/text/numbers.h"

namespace {

bool IsOlderDefault(const AnsiString& folder) {
  return !folder.empty() && (folder == CommonMapsFolder() || folder == ProgramRegionsFolder());
}

bool SameContents(const AnsiString& a, const AnsiString& b) {
  const auto x = ReadFileBytes(a);
  const auto y = ReadFileBytes(b);
  return x && y && *x == *y;
}

// A different file of the same name already in the new folder is moved into its "Zaloha/"
// rather than overwritten, so no file of the user's is lost.
bool SetAside(const AnsiString& folder, const AnsiString& name) {
  const AnsiString backups = folder + "Zaloha/";
  if (!ForceDirectories(backups)) return false;
  AnsiString aside = backups + name;
  for (int n = 1; FileExists(aside); ++n) aside = backups + name + "." + IntToStr(n);
  return RenameFile(folder + name, aside);
}

bool CopyInto(const AnsiString& from, const AnsiString& to, const AnsiString& name) {
  if (FileExists(to + name)) {
    if (SameContents(from + name, to + name)) return true;
    if (!SetAside(to, name)) return false;
  }
  return CopyFile(from + name, to + name, false);
}

}  // namespace

AnsiString MigrateMapsFolder(const AnsiString& stored) {
  const AnsiString target = MapsFolder();
  if (target.empty() || stored == target || !IsOlderDefault(stored)) return stored;
  // The parents too: on a fresh account the maker's data folder does not exist yet either.
  if (!ForceDirectories(target)) return stored;
  bool complete = true;
  for (const AnsiString& name : FindFiles(stored, "*.*")) complete = CopyInto(stored, target, name) && complete;
  // Only a complete copy moves the preference; otherwise the maps stay where they work.
  return complete ? target : stored;
}
