#pragma once
// What a route file (".t") or a GPS file (".gpx", ".kml", ".kmz", ".plt") gives a trip: the
// route, with its map for a ".t" file, and for a GPS file the first and last points of its
// first track (else its first route) and the highest speed between two of them.

#include <functional>
#include <memory>

#include "gps/gps_data.h"
#include "platform/text/ansi_string.h"

class TGpx;
class TOblast;
class TProgressBar;
class TTrasa;

// Reads a GPS file into gpx; false when it cannot be read.
using TGpsFileReader = std::function<bool(const AnsiString& path, const AnsiString& extension, TGpx& gpx)>;

bool IsGpsExtension(const AnsiString& lowerExtension);

struct TTripFileRoute {
  TTripFileRoute();
  ~TTripFileRoute();
  TTripFileRoute(TTripFileRoute&&) noexcept;
  TTripFileRoute& operator=(TTripFileRoute&&) noexcept;

  std::unique_ptr<TOblast> Map;   // the map a ".t" file was read into
  std::unique_ptr<TTrasa> Route;  // null when no route could be read
  // A GPS file's track or route was found and has points: First, Last and HighestSpeed hold.
  bool FromTrack = false;
  TPlt First;
  TPlt Last;
  double HighestSpeed = 0;

  // Last's date and time less First's; 0 unless both have a date and a time.
  TDateTime RideTime() const;
};

// A GPS file read but holding neither track nor route gives an empty route (FromTrack false);
// a damaged one from which nothing was read, an unreadable file or another extension give
// none. A ".t" file is read on its own against mapsFolder, advancing progress by share.
TTripFileRoute ReadTripFileRoute(const AnsiString& path, const AnsiString& mapsFolder, TProgressBar* progress,
                                 int share, const TGpsFileReader& readGps);
