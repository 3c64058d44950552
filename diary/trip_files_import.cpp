/*
 * Turns each listed route or GPS file into a trip: the file is read, its figures fill a new trip,
 * the file is queued for the working copy and the trip goes to the diary. The files are stored at
 * the closing of the archive, after the trips were added, so a failure there can only take the
 * member names away again.
 */
#include "diary/trip_files_import.h"

#include "diary/diary.h"
#include "diary/figure_rounding.h"
#include "diary/trip.h"
#include "diary/trip_member_name.h"
#include "platform/files/path_names.h"
#include "platform/ui/progress_bar.h"
#include "platform/zip/zip_archive.h"
#include "regions/region.h"
#include "routing/route.h"

namespace {

// A ".t" file keeps the trip's date (the moment it was made) and zero times and speeds.
void SetTripFigures(TVylet& trip, const TTripFileRoute& read, const AnsiString& path) {
  TTrasa& route = *read.Route;
  trip.Name = route.DisplayName(path);
  if (read.FromTrack) {
    trip.Date = read.First.Date;
    trip.StartTime = read.First.Time;
    trip.EndTime = read.Last.Time;
    trip.RideTime = read.RideTime();
    trip.MaxSpeed = RoundTo1(read.HighestSpeed);
  }
  // A track whose first point has no date has just overwritten the date with 0; such a trip is
  // dated today.
  if (trip.Date == 0) trip.Date = Date();
  trip.Distance = RoundTo1(route.Length);
  // RideTime is in days: a distance of 50 in 2.5 hours (0.104 days) gives 50 / 2.5 = 20. Without a
  // ride time the speed is 0, which also avoids dividing by zero.
  trip.AverageSpeed = trip.RideTime > 0 ? RoundTo1(trip.Distance / (trip.RideTime * 24)) : 0;
  trip.Climb = RoundTo1(route.GetClimb());
  trip.Descent = RoundTo1(route.GetDescent());
}

}  // namespace

TTripImportResult AddTripsFromFiles(TDenik& diary, const TStringList& files, const TTripImportFields& fields,
                                    const AnsiString& mapsFolder, TProgressBar* progress,
                                    const TGpsFileReader& readGps) {
  TTripImportResult result;
  int32_t next = diary.MaxId() + 1;
  TZipArchive zip(IsTripMemberName);
  const bool archiveOpen = zip.OpenUpdate(diary.WorkingCopyPath);
  for (int i = 0; i < files.Count(); ++i) {
    const AnsiString& path = files[i];
    auto trip = std::make_unique<TVylet>();
    trip->ID = next++;
    trip->ArchiveMember = TripMemberName(trip->ID, path);
    trip->Bike = fields.Bike;
    trip->Weather = fields.Weather;
    trip->Wind = fields.Wind;
    trip->Note = fields.Note;
    const TTripFileRoute read = ReadTripFileRoute(path, mapsFolder, progress, 90, readGps);
    if (progress != nullptr) progress->SetPosition(0);
    // A null Map marks a GPS file, whose empty route is not null and would otherwise pass for a
    // trip.
    const bool gpsWithoutTrack = read.Map == nullptr && !read.FromTrack;
    if (read.Route == nullptr || gpsWithoutTrack) continue;
    SetTripFigures(*trip, read, path);
    // The archive reads the file when it is closed; a file that gives no trip is not stored.
    if (!archiveOpen || !zip.AddFile(trip->ArchiveMember, path)) {
      trip->ArchiveMember.clear();
      result.RoutesStored = false;
    }
    result.Added.push_back(trip.get());
    // The diary takes ownership; the pointer in Added merely refers to the same trip.
    diary.Add(trip.release());
  }
  if (archiveOpen && !zip.Close()) result.RoutesStored = false;
  if (!result.RoutesStored)
    for (TVylet* trip : result.Added) trip->ArchiveMember.clear();
  return result;
}
