#pragma once
// Geocaches in Groundspeak LOC files and in GPX 1.1 waypoints marked as geocaches.

#include <string_view>
#include <vector>

#include "gps/gps_data.h"
#include "model/constants.h"
#include "platform/text/ansi_string.h"

// The geocaching service's base address until the settings give another.
inline const AnsiString DefaultGeocachingAddress = "https://" + GeocachingHost;

// 2 to 14 by the type text ("Geocache|Multi-cache" and so on, letter case ignored), else 1.
int CacheKindOfType(std::string_view type);
// Whether a path is read as LOC (it ends in ".loc", letter case ignored); all else is GPX.
bool IsLocFile(std::string_view path);

// Reads the caches of the files of one load; a waypoint without a position takes the last
// one read in the load.
class TCacheFileReader {
 public:
  explicit TCacheFileReader(AnsiString serviceAddress) : serviceAddress_(std::move(serviceAddress)) {}

  // Appends the file's caches to caches in file order. False when the file cannot be opened.
  // Damaged tells whether the file was cut short, malformed or held a position that is no
  // number; the caches before the fault are kept.
  bool Load(const AnsiString& path, TWpts& caches);
  bool Damaged() const { return damaged_; }

 private:
  AnsiString serviceAddress_;
  double latitude_ = 0;
  double longitude_ = 0;
  bool damaged_ = false;
};

// Both writers: true when the whole file was written (over an existing one only then).
bool SaveCachesAsLoc(const std::vector<const TWpt*>& caches, const AnsiString& path);
bool SaveCachesAsGpx(const std::vector<const TWpt*>& caches, const AnsiString& path);
