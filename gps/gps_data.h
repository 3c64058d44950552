#pragma once
// The GPS records: points, waypoints and geocaches, tracks and routes, and the contents of one
// navigation file. Plain records; each list owns what it holds.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gps/elevation_lookup.h"
#include "platform/text/ansi_string.h"
#include "platform/text/date_time.h"

struct TPlt {
  double Longitude = 0;
  double Latitude = 0;
  double Altitude = 0;  // metres; 0 means unknown
  AnsiString Name;
  AnsiString Comment;
  TDateTime Time = 0;  // time of day (fraction only)
  TDateTime Date = 0;  // calendar day (whole days only)
  // Beside Altitude: the reader found no height for the point, not even from the elevation
  // service; Altitude then stays 0 and a step to or from the point counts as flat.
  bool AltitudeUnknown = false;

  void CopyTo(TPlt* target) const;
  // which 0: longitude, anything else: latitude; notation 0 degrees, 1 minutes, 2 seconds.
  AnsiString CoordinateText(int which, int notation) const;
};

struct TWpt : TPlt {
  AnsiString Description;
  AnsiString Link;
  AnsiString Type;
  // 0 plain waypoint; 1..14 geocache kinds (1 other or unknown type, 2 traditional ... 14 locationless).
  int CacheKind = 0;

  void CopyTo(TWpt* target) const;
};

class TTrackRoute;

// An owning list that keeps insertion order.
template <class T>
class TOwningList {
 public:
  TOwningList() = default;
  TOwningList(const TOwningList&) = delete;
  TOwningList& operator=(const TOwningList&) = delete;

  // Takes ownership.
  void Add(T* item) { items_.emplace_back(item); }
  void DeleteAll() { items_.clear(); }
  int Count() const { return static_cast<int>(items_.size()); }
  T* Item(int i) const {
    return (i < 0 || i >= Count()) ? nullptr : items_[static_cast<size_t>(i)].get();
  }
  // Hands the item at i to the caller and removes it from the list.
  T* Extract(int i);
  void Delete(int i);
  // Frees the items at the given indices, ascending and without repeats, in one pass.
  void DeleteIndices(const std::vector<int>& ascending);
  // Frees every item for which remove(item) is true; the others keep their order.
  template <class Remove>
  void DeleteIf(Remove remove) {
    std::erase_if(items_, [&remove](const std::unique_ptr<T>& item) { return remove(item.get()); });
  }

 private:
  std::vector<std::unique_ptr<T>> items_;
};

class TTrack {
 public:
  AnsiString Name;
  AnsiString Description;  // file name of a GPX track or route; empty for KML and PLT
  // The points' dates and times are local times of their instants (GPX); otherwise they are
  // the clock as the file wrote it, as waypoint times always are (UTC in device files).
  bool LocalTimes = false;

  TTrack() = default;
  TTrack(const TTrack&) = delete;
  TTrack& operator=(const TTrack&) = delete;

  // Takes ownership.
  void Add(TPlt* point) { points_.Add(point); }
  void DeleteAll() { points_.DeleteAll(); }
  int Count() const { return points_.Count(); }
  TPlt* Point(int i) const { return points_.Item(i); }
  // Indices ascending and without repeats.
  void DeletePoints(const std::vector<int>& ascending) { points_.DeleteIndices(ascending); }
  // Appends copies of every point to target (its points stay), then copies name and description.
  void CopyTo(TTrack* target) const;
  // A new route through new places at the points, joined in order by new ways (the route owns
  // them; gps/track_route.h). Mode 1 gives a speed route, whose place heights are the speeds
  // in km/h; any other mode an elevation route. The highest speed between two points (km/h)
  // goes to highestSpeed when it is given.
  std::unique_ptr<TTrackRoute> MakeRoute(int mode, double* highestSpeed) const;
  // The same walk built again in route, reusing its places and ways.
  void RebuildRoute(TTrackRoute& route, int mode, double* highestSpeed) const;

 private:
  TOwningList<TPlt> points_;
};

using TTracks = TOwningList<TTrack>;

// The largest GPX, KML or PLT file read: far above any real recording, and below what its
// records would take of the memory.
constexpr int64_t kMaxGpsFileBytes = int64_t{1} << 30;
using TWpts = TOwningList<TWpt>;

// The contents of one navigation file.
class TGpx {
 public:
  std::unique_ptr<TTracks> Tracks = std::make_unique<TTracks>();
  std::unique_ptr<TTracks> Routes = std::make_unique<TTracks>();
  std::unique_ptr<TWpts> Waypoints = std::make_unique<TWpts>();
  AnsiString FileName;  // without folder; set by the caller before loading
  // The last read found the file cut short or malformed, or a number in it that does not
  // convert; what came before the fault was kept.
  bool Damaged = false;
  // The last read refused the file as larger than kMaxGpsFileBytes, before reading any of it.
  bool TooLarge = false;

  TGpx() = default;
  TGpx(const TGpx&) = delete;
  TGpx& operator=(const TGpx&) = delete;
  ~TGpx();

  // What a reader does once its file is open: fresh empty lists, the old ones freed.
  void ResetLists();

  // The readers: false, and the record unchanged, when the file cannot be opened or is too
  // large (GPX, KML, PLT; TooLarge tells which). Points
  // without a height are looked up once per file through lookup (none when it is null).
  // gps/gpx_reader.cpp
  bool LoadGpx(const AnsiString& path, TElevationLookup* lookup = DefaultElevationLookup());
  // gps/kml_reader.cpp
  bool LoadKml(const AnsiString& path, TElevationLookup* lookup = DefaultElevationLookup());
  // The KML document as bytes, as the KMZ reader hands over its member.
  void ReadKml(std::string bytes, TElevationLookup* lookup);
  // The archive's member "doc.kml", read in memory; false also for an archive without it or
  // with one over the size cap. gps/kmz_files.cpp
  bool LoadKmz(const AnsiString& path, TElevationLookup* lookup = DefaultElevationLookup());
  // gps/plt_reader.cpp
  bool LoadPlt(const AnsiString& path, TElevationLookup* lookup = DefaultElevationLookup());
};

template <class T>
T* TOwningList<T>::Extract(int i) {
  if (i < 0 || i >= Count()) return nullptr;
  T* item = items_[static_cast<size_t>(i)].release();
  items_.erase(items_.begin() + i);
  return item;
}

template <class T>
void TOwningList<T>::Delete(int i) {
  if (i < 0 || i >= Count()) return;
  items_.erase(items_.begin() + i);
}

template <class T>
void TOwningList<T>::DeleteIndices(const std::vector<int>& ascending) {
  size_t kept = 0;
  size_t next = 0;  // into ascending
  for (size_t i = 0; i < items_.size(); ++i) {
    while (next < ascending.size() && ascending[next] < static_cast<int>(i)) ++next;
    if (next < ascending.size() && ascending[next] == static_cast<int>(i)) {
      ++next;
      items_[i].reset();
    } else {
      items_[kept++] = std::move(items_[i]);
    }
  }
  items_.resize(kept);
}
