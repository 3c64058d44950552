// Writing a generated region: the region and media files through the region's own saver,
// and the route list beside them.

#include "model/constants.h"
#include "platform/files/file_system.h"
#include "routing/route_files.h"
#include "routing/route_list.h"
#include "tools/region_generator.h"

bool SaveGeneratedRegion(TOblast& region, const AnsiString& folder) {
  // A generated region has no history: no backups, no journal.
  region.BackupMap = false;
  region.KeepJournal = false;
  region.BackupRoutes = false;
  if (!ForceDirectories(folder) || !region.Save(folder)) return false;
  if (region.SavedRoutes == nullptr || region.SavedRoutes->Count() == 0) return true;
  return WriteRouteList(folder + region.FileStem + RouteListExtension, *region.SavedRoutes);
}
