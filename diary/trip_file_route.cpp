/*
 * Reads a trip's route file, either a ".t" route together with its map or a GPS file through the
 * given reader. For a GPS track it also keeps the end points and highest speed, from which the
 * ride time follows.
 */
#include "diary/trip_file_route.h"

#include "gps/track_route.h"
#include "platform/files/path_names.h"
#include "platform/text/numbers.h"
#include "regions/region.h"
#include "routing/route.h"

// Expects lower case, which ReadTripFileRoute ensures before calling.
bool IsGpsExtension(const AnsiString& lowerExtension) {
  return lowerExtension == ".gpx" || lowerExtension == ".kml" || lowerExtension == ".kmz" ||
         lowerExtension == ".plt";
}

TTripFileRoute::TTripFileRoute() = default;
TTripFileRoute::~TTripFileRoute() = default;
TTripFileRoute::TTripFileRoute(TTripFileRoute&&) noexcept = default;
TTripFileRoute& TTripFileRoute::operator=(TTripFileRoute&&) noexcept = default;

// Any zero date or time counts as missing and gives 0. Dates are included, so a ride from 45000 +
// 0.875 to 45001 + 0.125 lasts 0.25 of a day, or 6 hours.
TDateTime TTripFileRoute::RideTime() const {
  if (First.Time == 0 || First.Date == 0 || Last.Time == 0 || Last.Date == 0) return 0;
  return (Last.Date + Last.Time) - (First.Date + First.Time);
}

TTripFileRoute ReadTripFileRoute(const AnsiString& path, const AnsiString& mapsFolder, TProgressBar* progress,
                                 int share, const TGpsFileReader& readGps) {
  TTripFileRoute result;
  const AnsiString extension = LowerCase(ExtractFileExt(path));
  if (extension == ".t") {
    result.Map = std::make_unique<TOblast>();
    try {
      result.Route = result.Map->Load(mapsFolder, true, true, path, progress, share);
    } catch (const EConvertError&) {
      result.Route.reset();
    }
    return result;
  }
  if (!IsGpsExtension(extension) || !readGps) return result;
  TGpx gpx;
  gpx.FileName = ExtractFileName(path);
  if (!readGps(path, extension, gpx)) return result;
  // The first track is preferred; the first route is used when the file has no tracks.
  const TTrack* track = gpx.Tracks->Count() > 0 ? gpx.Tracks->Item(0) : gpx.Routes->Item(0);
  if (track != nullptr && track->Count() > 0) {
    result.Route = track->MakeRoute(0, &result.HighestSpeed);
    result.FromTrack = true;
    // The end points are copied because gpx is destroyed on return.
    result.First = *track->Point(0);
    result.Last = *track->Point(track->Count() - 1);
  } else if (!gpx.Damaged) {
    // An empty route tells a readable file without points from one that failed, which leaves Route
    // null.
    result.Route = std::make_unique<TTrasa>();
  }
  return result;
}
