/*
 * Puts the trip's route into the temporary folder and returns the bare file name, empty on
 * failure; a RouteId of -1 selects the file in RouteFilePath, another value a saved route of a
 * map.
 */
#include "diary/trip.h"
#include "diary/trip_route_files.h"
#include "model/program_folders.h"
#include "platform/files/file_system.h"
#include "platform/files/path_names.h"
#include "platform/ui/progress_bar.h"

AnsiString TVylet::WriteRouteToTemp(TTripRouteFiles& files, const AnsiString& baseName, TProgressBar* progress,
                                    int step) const {
  if (RouteId == -1) {
    if (RouteFilePath.empty()) return AnsiString();
    // The extension decides how the file is read later, so it is kept, in lower case.
    const AnsiString name = baseName + LowerCase(ExtractFileExt(RouteFilePath));
    if (!FileExists(RouteFilePath) || !CopyFile(RouteFilePath, TempFolder() + name, true)) return AnsiString();
    if (progress != nullptr) progress->SetPosition(progress->Position() + step);
    return name;
  }
  const AnsiString name = baseName + ".t";
  return files.WriteMapRoute(MapId, RouteId, TempFolder() + name) ? name : AnsiString();
}
