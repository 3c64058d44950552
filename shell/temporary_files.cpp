/*
 * Builds the paths by plain joining, deletes what is found there and ignores the results, so a
 * failed removal does not stop the next one.
 */
#include "shell/temporary_files.h"

#include <unistd.h>

#include "platform/files/atomic_file_set.h"
#include "platform/files/file_system.h"
#include "platform/files/find_files.h"
#include "platform/files/folders.h"
#include "platform/files/native_path.h"
#include "regions/region_files.h"

void RemoveRoutePackage(const AnsiString& folder) {
  const AnsiString package = folder + "trasa/";
  if (DirectoryExists(package)) {
    // rmdir takes just an empty folder, so the files go first; anything still inside keeps the
    // folder in place.
    for (const AnsiString& name : FindFiles(package, "*")) DeleteFile(package + name);
    rmdir(NativePath(package).c_str());
  }
  DeleteFile(folder + "trasa.html");
}

void RemoveViewingCopies(const AnsiString& folder) {
  for (const char* extension : {".t", ".gpx", ".kmz", ".kml", ".plt"}) {
    const AnsiString name = folder + "temp_prohlizet" + extension;
    if (FileExists(name)) DeleteFile(name);
  }
}

void RemoveLeftoversOfKilledRuns(const AnsiString& mapsFolder) {
  if (!mapsFolder.empty()) {
    RemoveInterruptedWrites(mapsFolder);
    RemoveInterruptedWrites(BackupFolderPath(mapsFolder));
  }
  // Runs even when no maps folder is set.
  RemoveAbandonedTempFolders();
}
