// The GPX reader as it was before it streamed: the whole file parsed into a tree first. Kept
// for the benchmark to measure the streaming reader against.

#include <string>

#include "bench/gpx_tree_reference.h"
#include "gps/gps_data.h"
#include "gps/gps_time.h"
#include "gps/reader_support.h"
#include "gps/xml_reader.h"
#include "platform/files/path_names.h"
#include "platform/text/numbers.h"

namespace {

class TGpxTreeReader {
 public:
  TGpxTreeReader(TGpx& gpx, const AnsiString& path) : gpx_(gpx), fileName_(ExtractFileName(path)) {}

  // Raises EConvertError at a coordinate or time that does not convert.
  void Read(pugi::xml_node document) {
    for (pugi::xml_node root = document.first_child(); root; root = root.next_sibling()) {
      if (!XmlNameIs(root, "gpx")) continue;
      for (pugi::xml_node node = root.first_child(); node; node = node.next_sibling()) {
        if (XmlNameIs(node, "wpt")) {
          ReadWaypoint(node);
        } else if (XmlNameIs(node, "trk")) {
          ReadTrack(node, *gpx_.Tracks);
        } else if (XmlNameIs(node, "rte")) {
          ReadTrack(node, *gpx_.Routes);
        }
      }
    }
  }

  TPendingHeights& Pending() { return pending_; }

 private:
  // A point without one of its coordinates keeps the last one read.
  void ReadCoordinates(pugi::xml_node node) {
    if (const pugi::xml_attribute lat = XmlAttribute(node, "lat")) latitude_ = StrToFloat(lat.value());
    if (const pugi::xml_attribute lon = XmlAttribute(node, "lon")) longitude_ = StrToFloat(lon.value());
  }

  // The texts of a point or waypoint, found in one pass over its children.
  struct TPointNodes {
    pugi::xml_node name, cmt, ele, time;
  };
  static TPointNodes PointNodes(pugi::xml_node node) {
    TPointNodes nodes;
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
      if (XmlNameIs(c, "ele")) {
        nodes.ele = c;
      } else if (XmlNameIs(c, "time")) {
        nodes.time = c;
      } else if (XmlNameIs(c, "name")) {
        nodes.name = c;
      } else if (XmlNameIs(c, "cmt")) {
        nodes.cmt = c;
      }
    }
    return nodes;
  }

  static AnsiString Text(pugi::xml_node node) { return node ? XmlText(node) : AnsiString(); }

  // An empty or missing ele is looked up; one that is no number stays unknown without a lookup.
  void ReadHeight(pugi::xml_node eleNode, TPlt& point) {
    const std::string_view ele = XmlTextView(eleNode, scratch_);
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

  void ReadWaypoint(pugi::xml_node node) {
    ReadCoordinates(node);
    const TPointNodes nodes = PointNodes(node);
    auto waypoint = std::make_unique<TWpt>();
    waypoint->Latitude = RoundCoordinate(latitude_);
    waypoint->Longitude = RoundCoordinate(longitude_);
    waypoint->Name = Text(nodes.name);
    waypoint->Description = Text(nodes.cmt);
    // A waypoint's time is kept as written.
    const std::string_view time = XmlTextView(nodes.time, scratch_);
    if (!time.empty() && !ParseDateAndClock(time, waypoint->Date, waypoint->Time)) throw BadTime(time);
    ReadHeight(nodes.ele, *waypoint);  // last: a point waiting for its height is one that is kept
    gpx_.Waypoints->Add(waypoint.release());
  }

  void ReadPoint(pugi::xml_node node, TTrack& track) {
    ReadCoordinates(node);
    const TPointNodes nodes = PointNodes(node);
    auto point = std::make_unique<TPlt>();
    point->Latitude = latitude_;
    point->Longitude = longitude_;
    point->Name = Text(nodes.name);
    point->Comment = Text(nodes.cmt);
    // Track times are instants: in the local time of the zone at that instant.
    const std::string_view time = XmlTextView(nodes.time, scratch_);
    if (!time.empty()) {
      std::time_t instant = 0;
      if (!ParseXmlInstant(time, instant)) throw BadTime(time);
      LocalDateAndTime(instant, point->Date, point->Time);
    }
    ReadHeight(nodes.ele, *point);
    track.Add(point.release());
  }

  // The points of every segment, in file order.
  void ReadPoints(pugi::xml_node parent, TTrack& track) {
    for (pugi::xml_node node = parent.first_child(); node; node = node.next_sibling()) {
      if (XmlNameIs(node, "trkpt") || XmlNameIs(node, "rtept")) {
        ReadPoint(node, track);
      } else if (node.type() == pugi::node_element) {
        ReadPoints(node, track);
      }
    }
  }

  void ReadTrack(pugi::xml_node node, TTracks& list) {
    auto track = std::make_unique<TTrack>();
    track->Name = XmlText(XmlLastChild(node, "name"));
    track->Description = fileName_;
    try {
      ReadPoints(node, *track);
    } catch (const EConvertError&) {
      // The points before the fault stay, as a cut-off track would.
      if (track->Count() > 0) list.Add(track.release());
      throw;
    }
    if (track->Count() > 0) list.Add(track.release());
  }

  TGpx& gpx_;
  AnsiString fileName_;
  double latitude_ = 0;
  double longitude_ = 0;
  TPendingHeights pending_;
  std::string scratch_;
};

}  // namespace

bool LoadGpxAsTree(TGpx& gpx, const AnsiString& path) {
  TXmlFile xml;
  if (!xml.Load(path)) return false;
  gpx.ResetLists();
  gpx.Damaged = xml.Damaged();
  TGpxTreeReader reader(gpx, path);
  try {
    reader.Read(xml.Document());
  } catch (const EConvertError&) {
    gpx.Damaged = true;
  }
  return true;
}
