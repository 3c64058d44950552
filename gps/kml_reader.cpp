// The KML reader: Point placemarks as waypoints, LineString and gx:Track as routes.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gps/gps_data.h"
#include "gps/gps_time.h"
#include "gps/kml_tuples.h"
#include "gps/reader_support.h"
#include "gps/xml_reader.h"
#include "platform/files/file_io.h"
#include "platform/text/numbers.h"

namespace {

class TKmlReader {
 public:
  explicit TKmlReader(TGpx& gpx) : gpx_(gpx) {}

  // Raises EConvertError at a coordinate or time that does not convert. A placemark is read
  // inside a Document or outside one: KML allows a Placemark or a Folder as the root feature.
  void Visit(pugi::xml_node node, bool inPlacemark) {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
      if (child.type() != pugi::node_element) continue;
      if (XmlNameIs(child, "name")) {
        // A placemark without a name of its own takes the last one read before it.
        name_ = XmlText(child);
      } else if (inPlacemark && XmlNameIs(child, "point")) {
        ReadPoint(child);
      } else if (inPlacemark && XmlNameIs(child, "linestring")) {
        ReadLine(child);
      } else if (inPlacemark && XmlNameIs(child, "track")) {
        ReadTrack(child);
      } else {
        Visit(child, inPlacemark || XmlNameIs(child, "placemark"));
      }
    }
  }

  TPendingHeights& Pending() { return pending_; }

 private:
  template <class T>
  std::unique_ptr<T> NewPoint(double lon, double lat, double alt, bool hasAltitude) {
    auto point = std::make_unique<T>();
    point->Longitude = RoundCoordinate(lon);
    point->Latitude = RoundCoordinate(lat);
    // An altitude of 0 is taken for none, as the files write it.
    if (!hasAltitude || alt == 0) {
      pending_.Add(point.get());
    } else {
      point->Altitude = RoundMetres(alt);
    }
    return point;
  }

  void ReadPoint(pugi::xml_node point) {
    for (pugi::xml_node c = point.first_child(); c; c = c.next_sibling()) {
      if (!XmlNameIs(c, "coordinates")) continue;
      ForEachKmlTuple(c, [&](double lon, double lat, double alt, bool hasAltitude) {
        auto waypoint = NewPoint<TWpt>(lon, lat, alt, hasAltitude);
        waypoint->Name = name_;
        gpx_.Waypoints->Add(waypoint.release());
        return false;  // a point has one position
      });
    }
  }

  // A line without coordinates still gives its (empty) route.
  void ReadLine(pugi::xml_node line) {
    auto* route = new TTrack;
    route->Name = name_;
    gpx_.Routes->Add(route);
    for (pugi::xml_node c = line.first_child(); c; c = c.next_sibling()) {
      if (!XmlNameIs(c, "coordinates")) continue;
      ForEachKmlTuple(c, [&](double lon, double lat, double alt, bool hasAltitude) {
        route->Add(NewPoint<TPlt>(lon, lat, alt, hasAltitude).release());
        return true;
      });
    }
  }

  // The n-th gx:coord is the position at the n-th when. An empty coord is a position the
  // device did not get: it is skipped with its when. An empty when gives a point without time.
  void ReadTrack(pugi::xml_node track) {
    auto* route = new TTrack;
    route->Name = name_;
    gpx_.Routes->Add(route);
    std::vector<std::string> whens;
    for (pugi::xml_node c = track.first_child(); c; c = c.next_sibling()) {
      if (XmlNameIs(c, "when")) whens.push_back(XmlTextUtf8(c));
    }
    const std::string none;
    size_t n = 0;
    for (pugi::xml_node c = track.first_child(); c; c = c.next_sibling()) {
      if (!XmlNameIs(c, "coord")) continue;
      const std::string text = XmlTextUtf8(c);
      const std::string_view when =
          TrimXmlBlanks(n < whens.size() ? whens[n] : (whens.empty() ? none : whens.back()));
      ++n;
      const std::string_view tuple = TrimXmlBlanks(text);
      if (tuple.empty()) continue;
      double lon = 0, lat = 0, alt = 0;
      const bool hasAltitude = ParseKmlTuple(tuple, ' ', lon, lat, alt);
      TDateTime date = 0, time = 0;
      if (!when.empty() && !ParseDateAndClock(when, date, time))
        throw EConvertError("'" + std::string(when) + "' is not a valid date and time");
      auto point = NewPoint<TPlt>(lon, lat, alt, hasAltitude);
      point->Date = date;
      point->Time = time;
      route->Add(point.release());
    }
  }

  TGpx& gpx_;
  AnsiString name_;
  TPendingHeights pending_;
};

}  // namespace

void TGpx::ReadKml(std::string bytes, TElevationLookup* lookup) {
  ResetLists();
  TXmlFile xml;
  xml.Parse(std::move(bytes));
  Damaged = xml.Damaged();
  TKmlReader reader(*this);
  try {
    reader.Visit(xml.Document(), false);
  } catch (const EConvertError&) {
    Damaged = true;
  }
  reader.Pending().LookUp(lookup);
}

bool TGpx::LoadKml(const AnsiString& path, TElevationLookup* lookup) {
  if (RefuseTooLarge(*this, path)) return false;
  std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) return false;
  ReadKml(std::move(*bytes), lookup);
  return true;
}
