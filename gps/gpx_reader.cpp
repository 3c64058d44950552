// The GPX reader: tracks, routes and waypoints of GPX 1.0 and 1.1, read as the file streams
// by, so that a recording of hundreds of megabytes takes little more memory than its records.

#include <memory>
#include <string>
#include <vector>

#include "gps/gps_data.h"
#include "gps/gps_time.h"
#include "gps/reader_support.h"
#include "gps/xml_reader.h"
#include "gps/xml_stream.h"
#include "platform/files/path_names.h"
#include "platform/text/encoding.h"
#include "platform/text/numbers.h"

namespace {

// What an open element is to the reader.
enum class TRole : unsigned char {
  Ignored,     // and all inside it
  Gpx,         // a gpx element at the top of the file
  Track,       // trk or rte in gpx
  TrackInner,  // any element inside a track but its points: segments, extensions
  TrackName,   // the track's own name
  Point,       // trkpt or rtept anywhere inside a track
  Waypoint,    // wpt in gpx
  Field,       // name, cmt, ele or time of a point or waypoint
};

enum TField { kName, kCmt, kEle, kTime, kFields };

class TGpxReader : public TXmlEvents {
 public:
  TGpxReader(TGpx& gpx, const AnsiString& path) : gpx_(gpx), fileName_(ExtractFileName(path)) {}

  void Start(std::string_view name, const std::vector<TXmlAttributeView>& attributes) override {
    const TRole parent = roles_.empty() ? TRole::Ignored : roles_.back();
    TRole role = TRole::Ignored;
    int field = -1;
    if (roles_.empty()) {
      if (XmlLocalNameIs(name, "gpx")) role = TRole::Gpx;
    } else if (parent == TRole::Gpx) {
      if (XmlLocalNameIs(name, "wpt")) {
        role = TRole::Waypoint;
      } else if (XmlLocalNameIs(name, "trk") || XmlLocalNameIs(name, "rte")) {
        role = TRole::Track;
        track_ = std::make_unique<TTrack>();
        track_->Description = fileName_;
        track_->LocalTimes = true;
        trackList_ = XmlLocalNameIs(name, "trk") ? gpx_.Tracks.get() : gpx_.Routes.get();
        trackName_.clear();
      }
    } else if (parent == TRole::Track || parent == TRole::TrackInner || parent == TRole::TrackName) {
      if (XmlLocalNameIs(name, "trkpt") || XmlLocalNameIs(name, "rtept")) {
        role = failed_ ? TRole::Ignored : TRole::Point;
      } else if (parent == TRole::Track && XmlLocalNameIs(name, "name")) {
        role = TRole::TrackName;
        trackName_.clear();
      } else {
        role = TRole::TrackInner;
      }
    } else if (parent == TRole::Point || parent == TRole::Waypoint) {
      field = XmlLocalNameIs(name, "ele")    ? kEle
              : XmlLocalNameIs(name, "time") ? kTime
              : XmlLocalNameIs(name, "name") ? kName
              : XmlLocalNameIs(name, "cmt")  ? kCmt
                                             : -1;
      if (field >= 0) role = TRole::Field;
    }
    if (role == TRole::Point || role == TRole::Waypoint) {
      for (std::string& f : fields_) f.clear();
      Guarded([&] { ReadCoordinates(attributes); });
    } else if (role == TRole::Field) {
      // The last of each is the one read.
      fields_[field].clear();
    }
    roles_.push_back(role);
    fieldOf_.push_back(static_cast<signed char>(field));
  }

  void End() override {
    const TRole role = roles_.back();
    roles_.pop_back();
    fieldOf_.pop_back();
    if (role == TRole::Point) {
      Guarded([&] { FinishPoint(); });
    } else if (role == TRole::Waypoint) {
      Guarded([&] { FinishWaypoint(); });
    } else if (role == TRole::Track) {
      track_->Name = Utf8ToAnsi(trackName_);
      // The points before a fault stay, as a cut-off track would.
      if (track_->Count() > 0) trackList_->Add(track_.release());
      track_.reset();
      if (failed_) stop_ = true;
    }
  }

  void Text(std::string_view text) override {
    const TRole role = roles_.back();
    if (role == TRole::Field) {
      fields_[fieldOf_.back()] += text;
    } else if (role == TRole::TrackName) {
      trackName_ += text;
    }
  }

  bool Stop() const override { return stop_; }

  TPendingHeights& Pending() { return pending_; }
  // A coordinate or time did not convert; the reading ended there.
  bool Failed() const { return failed_; }

 private:
  // A conversion fault ends the reading; inside a track only once the track's name, which
  // may come after its points, has been read.
  template <class F>
  void Guarded(F f) {
    if (failed_) return;
    try {
      f();
    } catch (const EConvertError&) {
      failed_ = true;
      if (!track_) stop_ = true;
    }
  }

  // A point without one of its coordinates keeps the last one read.
  void ReadCoordinates(const std::vector<TXmlAttributeView>& attributes) {
    const TXmlAttributeView* lat = nullptr;
    const TXmlAttributeView* lon = nullptr;
    for (const TXmlAttributeView& a : attributes) {
      if (lat == nullptr && XmlLocalNameIs(a.Name, "lat")) lat = &a;
      if (lon == nullptr && XmlLocalNameIs(a.Name, "lon")) lon = &a;
    }
    if (lat != nullptr) latitude_ = StrToFloat(lat->Value);
    if (lon != nullptr) longitude_ = StrToFloat(lon->Value);
  }

  // An empty or missing ele is looked up; one that is no number stays unknown without a lookup.
  void ReadHeight(TPlt& point) {
    const std::string_view ele = TrimXmlBlanks(fields_[kEle]);
    double metres = 0;
    if (ele.empty()) {
      pending_.Add(&point);
    } else if (TryStrToFloat(ele, metres)) {
      point.Altitude = RoundMetres(metres);
    } else {
      point.AltitudeUnknown = true;
    }
  }

  static EConvertError BadTime(std::string_view time) {
    return EConvertError("'" + std::string(time) + "' is not a valid date and time");
  }

  void FinishWaypoint() {
    auto waypoint = std::make_unique<TWpt>();
    waypoint->Latitude = RoundCoordinate(latitude_);
    waypoint->Longitude = RoundCoordinate(longitude_);
    waypoint->Name = Utf8ToAnsi(fields_[kName]);
    waypoint->Description = Utf8ToAnsi(fields_[kCmt]);
    // A waypoint's time is kept as written.
    const std::string_view time = TrimXmlBlanks(fields_[kTime]);
    if (!time.empty() && !ParseDateAndClock(time, waypoint->Date, waypoint->Time)) throw BadTime(time);
    ReadHeight(*waypoint);  // last: a point waiting for its height is one that is kept
    gpx_.Waypoints->Add(waypoint.release());
  }

  void FinishPoint() {
    auto point = std::make_unique<TPlt>();
    point->Latitude = latitude_;
    point->Longitude = longitude_;
    if (!fields_[kName].empty()) point->Name = Utf8ToAnsi(fields_[kName]);
    if (!fields_[kCmt].empty()) point->Comment = Utf8ToAnsi(fields_[kCmt]);
    // Track times are instants: in the local time of the zone at that instant.
    const std::string_view time = TrimXmlBlanks(fields_[kTime]);
    if (!time.empty()) {
      std::time_t instant = 0;
      if (!ParseXmlInstant(time, instant)) throw BadTime(time);
      LocalDateAndTime(instant, point->Date, point->Time);
    }
    ReadHeight(*point);
    track_->Add(point.release());
  }

  TGpx& gpx_;
  AnsiString fileName_;
  std::vector<TRole> roles_;
  std::vector<signed char> fieldOf_;  // beside roles_: which field a Field is
  std::string fields_[kFields];       // UTF-8 texts of the point or waypoint being read
  std::unique_ptr<TTrack> track_;
  TTracks* trackList_ = nullptr;
  std::string trackName_;
  double latitude_ = 0;
  double longitude_ = 0;
  TPendingHeights pending_;
  bool failed_ = false;
  bool stop_ = false;
};

}  // namespace

bool TGpx::LoadGpx(const AnsiString& path, TElevationLookup* lookup) {
  if (RefuseTooLarge(*this, path)) return false;
  TXmlStream xml;
  if (!xml.Open(path)) return false;
  ResetLists();
  TGpxReader reader(*this, path);
  xml.Read(reader);
  Damaged = xml.Damaged() || reader.Failed();
  reader.Pending().LookUp(lookup);
  return true;
}
