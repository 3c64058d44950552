/*
 * Chooses the reader by the lower-cased extension and passes its result on; from the TGpx it
 * filled, the first track, or else the first route, is made into a TTrasa.
 */
#include "gps/navigation_file.h"

#include "gps/gps_data.h"
#include "gps/track_route.h"

bool LoadNavigationFile(const AnsiString& path, const AnsiString& extension, TGpx& gpx) {
  return ReadNavigationFile(path, extension, gpx, DefaultElevationLookup());
}

bool ReadNavigationFile(const AnsiString& path, const AnsiString& extension, TGpx& gpx, TElevationLookup* lookup) {
  const AnsiString lower = LowerCase(extension);
  if (lower == ".gpx") return gpx.LoadGpx(path, lookup);
  if (lower == ".kml") return gpx.LoadKml(path, lookup);
  if (lower == ".kmz") return gpx.LoadKmz(path, lookup);
  if (lower == ".plt") return gpx.LoadPlt(path, lookup);
  return false;
}

std::unique_ptr<TTrasa> FirstTrackRoute(const TGpx& gpx) {
  // The routes are asked only when there is no track at all; a null item gives an empty TTrasa
  // instead of a null pointer.
  const TTrack* track = gpx.Tracks->Count() > 0 ? gpx.Tracks->Item(0) : gpx.Routes->Item(0);
  if (track == nullptr) return std::make_unique<TTrasa>();
  return track->MakeRoute(0, nullptr);
}
