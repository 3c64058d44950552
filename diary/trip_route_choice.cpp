/*
 * Carries the editor's choice out on the archive: the old member is deleted, the chosen route goes
 * through a temporary file into a new member, and the archive is closed. The trip itself is
 * altered last, after success.
 */
#include "diary/trip_route_choice.h"

#include "diary/trip.h"
#include "diary/trip_member_name.h"
#include "model/program_folders.h"
#include "platform/files/file_system.h"
#include "platform/zip/zip_archive.h"

bool ApplyTripRouteChoice(const AnsiString& workingCopyPath, TVylet& trip, TTripRouteChoice choice,
                          TTripRouteFiles& files, TProgressBar* progress, bool& routeChanged) {
  routeChanged = false;
  if (choice == TTripRouteChoice::Stored) return true;
  TZipArchive zip;
  if (!zip.OpenUpdate(workingCopyPath)) return false;
  // Deleted before the new file is added, since both may have the same name, such as "12.gpx".
  if (!trip.ArchiveMember.empty()) zip.Delete(trip.ArchiveMember);
  AnsiString member;
  AnsiString temp;
  bool ok = true;
  if (choice != TTripRouteChoice::None) {
    const AnsiString f = trip.WriteRouteToTemp(files, "temp_ulozit", progress, 100);
    if (!f.empty()) {
      temp = TempFolder() + f;
      member = TripMemberName(trip.ID, f);
      ok = zip.AddFile(member, temp);
    }
  }
  ok = ok && zip.Close();
  // The temporary file must last until Close, which reads it.
  if (!temp.empty()) DeleteFile(temp);
  if (!ok) return false;
  routeChanged = choice != TTripRouteChoice::None || !trip.ArchiveMember.empty();
  trip.ArchiveMember = member;
  return true;
}
