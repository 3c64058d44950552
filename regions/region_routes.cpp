// The map's side of its route files: where they lie, backups, and resolving the route
// records' IDs in this map's lists.
#include "model/constants.h"
#include "platform/files/file_io.h"
#include "platform/files/file_system.h"
#include "platform/ui/progress_bar.h"
#include "regions/region.h"
#include "regions/region_files.h"
#include "routing/route_files.h"
#include "routing/route_record_reader.h"

namespace {

// The callback holds a reference to the share, so it must not outlive it; SaveRoutes and
// LoadRoutes keep the share as a local variable until the call that uses the callback has
// returned.
TProgressStep StepOf(TProgressShare& share) {
  return [&share](size_t done, size_t total) {
    share.Step(static_cast<long long>(done), static_cast<long long>(total));
  };
}

}  // namespace

bool TOblast::SaveRoutes(const AnsiString& folder, TProgressBar* progress, int share) {
  // Without a route list in memory nothing is written and an existing file stays as it is.
  if (!SavedRoutes) return false;
  TProgressShare part(progress, share);
  const AnsiString fileName = MapFilePath(folder, FileStem, RouteListExtension);
  if (!WriteRouteList(fileName, *SavedRoutes, StepOf(part))) return false;
  if (BackupRoutes && ForceDirectories(BackupFolderPath(folder))) {
    // Failed backups are not reported.
    CopyFile(fileName, BackupFilePath(folder, FileStem, RouteListExtension), true);
  }
  return true;
}

std::unique_ptr<TTrasa> TOblast::LoadRoutes(const AnsiString& fileName, const AnsiString& folder,
                                            TProgressBar* progress, int share, TRouteDataState* state) {
  TProgressShare part(progress, share);
  TRouteElementLookup lookup(*Places, *Ways);
  // A given file name yields one route and leaves SavedRoutes alone. An empty name loads the map's
  // own list instead: the result is then null whatever happened, and state is not touched.
  if (!fileName.empty()) return LoadRouteRecordFile(fileName, lookup, state, StepOf(part));
  // A list object that already exists is kept and handed to LoadRouteList again.
  if (!SavedRoutes) SavedRoutes = std::make_unique<TUkazateleNaTrasy>();
  LoadRouteList(MapFilePath(folder, FileStem, RouteListExtension), lookup, *SavedRoutes, nullptr, StepOf(part));
  return nullptr;
}

bool TOblast::SaveRouteFile(const AnsiString& fileName, TTrasa& route) {
  return WriteRouteFile(fileName, FileStem, route);
}
