// The route as GPX 1.1: waypoints at its places, a route through them and a timed track.

#include <algorithm>
#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include "gps/elevation_lookup.h"
#include "gps/gps_time.h"
#include "gps/gpx_header.h"
#include "gps/ozi_fields.h"
#include "gps/reader_support.h"
#include "gps/route_legs.h"
#include "gps/xml_escape.h"
#include "model/constants.h"
#include "model/coordinates.h"
#include "model/text_functions.h"
#include "platform/files/atomic_file.h"
#include "platform/files/path_names.h"
#include "platform/text/date_time.h"
#include "platform/text/numbers.h"

namespace {

// The height the route's elevation profile (km along the route, metres) draws at km, between
// the profile points around it; false where the profile has none (no points, or unknown
// heights of 0 on both sides). The search for the first point at or past km goes on from the
// one found for the previous km when km has not fallen (every point before it lay below that
// km), so that a route's points in order are looked up in one walk of the profile.
class TProfileHeights {
 public:
  explicit TProfileHeights(const TBody& profile) : profile_(profile) {}
  bool At(double km, double& height);

 private:
  const TBody& profile_;
  int32_t after_ = 0;
  double lastKm_ = -INFINITY;
};

bool TProfileHeights::At(double km, double& height) {
  const int32_t count = profile_.Count();
  if (count == 0) return false;
  if (!(km >= lastKm_)) after_ = 0;
  lastKm_ = km;
  while (after_ < count && profile_.Item(after_)->x < km) ++after_;
  const TBod& next = *profile_.Item(std::min(after_, count - 1));
  const TBod& before = *profile_.Item(std::max(after_ - 1, 0));
  if (before.y == 0 && next.y == 0) return false;
  const double span = next.x - before.x;
  height = span > 0 ? before.y + (next.y - before.y) * (km - before.x) / span : next.y;
  return true;
}

class TGpxRouteWriter {
 public:
  TGpxRouteWriter(TTrasa& route, bool exportNames, bool keepDiacritics, bool nameJunctions,
                  const TNazvyKonstant& names)
      : route_(route),
        exportNames_(exportNames),
        keepDiacritics_(keepDiacritics),
        nameJunctions_(nameJunctions),
        names_(names) {
    // The way each place is reached by and left by.
    auto way = route.Ways->begin();
    const THrana* incoming = nullptr;
    for (auto place = route.Places->begin(); place != route.Places->end(); ++place) {
      const THrana* outgoing = way != route.Ways->end() ? *way : nullptr;
      if (*place != nullptr)
        labels_.push_back(Label(**place, incoming, outgoing));
      else
        labels_.push_back({});
      incoming = outgoing;
      if (way != route.Ways->end()) ++way;
    }
  }

  void Waypoints(int mode, std::string& out) {
    int number = 0;
    size_t i = 0;
    for (auto place = route_.Places->begin(); place != route_.Places->end(); ++place, ++i) {
      if (*place == nullptr || (mode != 1 && (*place)->Name.empty())) continue;
      const TUzel& p = **place;
      out += "<wpt lat=\"" + FloatToStr(p.Latitude) + "\" lon=\"" + FloatToStr(p.Longitude) + "\"><ele>" +
             FloatToStr(p.Altitude) + "</ele><name>" + PointName(i, ++number) + "</name><cmt>" +
             XmlEscapeAnsi(labels_[i]) + "</cmt></wpt>\r\n";
    }
  }

  void Route(int mode, const AnsiString& name, std::string& out) {
    out += "<rte>\r\n" + NameAndComment(name);
    int number = 0;
    if (const TUzel* first = FirstPlace(route_)) out += PlaceLine(*first, 0, ++number);
    ForEachLeg(route_, [&](const THrana& way, const TUzel&, const TUzel& to, size_t i, bool isLast) {
      if (mode == 1) {
        ForEachShapePoint(way, to, [&](const TBod& p) {
          out += "<rtept lat=\"" + FloatToStr(p.y) + "\" lon=\"" + FloatToStr(p.x) + "\"></rtept>\r\n";
        });
      }
      if (!to.Name.empty() || mode < 3 || isLast) out += PlaceLine(to, i, ++number);
    });
    out += "</rte>\r\n";
  }

  void Track(const AnsiString& name, TDateTime start, double speed, TElevationLookup* lookup,
             std::string& out) {
    out += "<trk>\r\n" + NameAndComment(name) + "<trkseg>\r\n";
    const TUzel* first = FirstPlace(route_);
    if (first != nullptr) {
      // One lookup for every shape point of the track.
      std::vector<double> longitudes, latitudes;
      ForEachLeg(route_, [&](const THrana& way, const TUzel&, const TUzel& to, size_t, bool) {
        ForEachShapePoint(way, to, [&](const TBod& p) {
          longitudes.push_back(double{p.x});  // values: the packed fields may be unaligned
          latitudes.push_back(double{p.y});
        });
      });
      std::vector<double> heights(longitudes.size(), 0);
      TVyskySrtm list;
      for (size_t k = 0; k < heights.size(); ++k) list.Add(&longitudes[k], &latitudes[k], &heights[k]);
      if (lookup != nullptr && !list.Empty()) lookup->QueryElevations(list, nullptr);
      // A height the service did not give is the one the route's profile draws there; with
      // neither, the point goes without one rather than at sea level.
      std::vector<bool> known(heights.size(), false);
      for (int k = 0; k < list.Count(); ++k) known[static_cast<size_t>(k)] = list.Item(k).Received;
      FillFromProfile(heights, known);
      // Times in UTC from the start's instant by the zone's rules at the start.
      const std::time_t startInstant = DateTimeToUnix(start);
      double elapsedDays = 0;
      double lastLon = first->Longitude, lastLat = first->Latitude;
      const auto point = [&](double lon, double lat, const double* ele) {
        out += "<trkpt lat=\"" + FloatToStr(RoundCoordinate(lat)) + "\" lon=\"" + FloatToStr(RoundCoordinate(lon)) + "\">";
        if (ele != nullptr) out += "<ele>" + FloatToStr(*ele) + "</ele>";
        if (speed > 0) {
          const auto seconds = static_cast<std::time_t>(std::llround(elapsedDays * 86400));
          out += "<time>" + UtcXmlTime(startInstant + seconds) + "</time>";
        }
        out += "</trkpt>\r\n";
        lastLon = lon, lastLat = lat;
      };
      const auto advance = [&](double km) {
        if (speed > 0) elapsedDays += km / (speed * 24);
      };
      point(first->Longitude, first->Latitude, &first->Altitude);
      size_t k = 0;
      ForEachLeg(route_, [&](const THrana& way, const TUzel&, const TUzel& to, size_t, bool) {
        ForEachShapePoint(way, to, [&](const TBod& p) {
          advance(DistanceKm(lastLon, lastLat, p.x, p.y));
          const double ele = RoundMetres(heights[k]);
          point(p.x, p.y, known[k] ? &ele : nullptr);
          ++k;
        });
        advance(way.Shape->Count() > 0 ? DistanceKm(lastLon, lastLat, to.Longitude, to.Latitude)
                                       : way.Length);
        point(to.Longitude, to.Latitude, &to.Altitude);
      });
    }
    out += "</trkseg>\r\n</trk>\r\n";
  }

 private:
  // Each shape point's km along the route is its share of the way's drawn line times the
  // way's length, as the profile lays the way out.
  void FillFromProfile(std::vector<double>& heights, std::vector<bool>& known) const {
    TProfileHeights profile(*route_.ProfilePoints);
    double legStart = 0;
    size_t k = 0;
    ForEachLeg(route_, [&](const THrana& way, const TUzel& from, const TUzel& to, size_t, bool) {
      std::vector<double> along;  // km of the drawn line up to each shape point
      double lastLon = from.Longitude, lastLat = from.Latitude, drawn = 0;
      ForEachShapePoint(way, to, [&](const TBod& p) {
        drawn += DistanceKm(lastLon, lastLat, p.x, p.y);
        along.push_back(drawn);
        lastLon = p.x, lastLat = p.y;
      });
      drawn += DistanceKm(lastLon, lastLat, to.Longitude, to.Latitude);
      for (const double km : along) {
        if (!known[k]) {
          const double share = drawn > 0 ? km / drawn : 0;
          known[k] = profile.At(legStart + share * way.Length, heights[k]);
        }
        ++k;
      }
      legStart += way.Length;
    });
  }

  AnsiString Label(const TUzel& place, const THrana* incoming, const THrana* outgoing) const {
    AnsiString label = nameJunctions_ ? place.ItineraryName(incoming, outgoing, names_) : place.DisplayName();
    return keepDiacritics_ ? label : RemoveDiacritics(label);
  }

  std::string PointName(size_t place, int number) const {
    return exportNames_ ? XmlEscapeAnsi(labels_[place]) : "WP " + std::to_string(number);
  }

  std::string PlaceLine(const TUzel& p, size_t i, int number) const {
    return "<rtept lat=\"" + FloatToStr(p.Latitude) + "\" lon=\"" + FloatToStr(p.Longitude) + "\"><ele>" +
           FloatToStr(p.Altitude) + "</ele><name>" + PointName(i, number) + "</name><cmt>" +
           XmlEscapeAnsi(labels_[i]) + "</cmt></rtept>\r\n";
  }

  static std::string NameAndComment(const AnsiString& name) {
    return "<name>" + XmlEscapeAnsi(name) + "</name>\r\n<cmt>" +
           XmlEscapeAnsi(EditionTitle + " " + ProductWebAddress) + "</cmt>\r\n";
  }

  TTrasa& route_;
  bool exportNames_, keepDiacritics_, nameJunctions_;
  const TNazvyKonstant& names_;
  std::vector<AnsiString> labels_;  // by place
};

}  // namespace

bool TTrasa::ExportGpx(const AnsiString& path, const int modes[3], bool exportNames, bool keepDiacritics,
                       bool nameJunctions, double start, double speed, const TNazvyKonstant& names,
                       TElevationLookup* lookup) {
  const AnsiString fileName = RouteFileName(path, ".gpx");
  const AnsiString name = Name.empty() ? ExtractFileStem(fileName) : Name;
  TGpxRouteWriter writer(*this, exportNames, keepDiacritics, nameJunctions, names);
  std::string text = GpxStartLine();
  if (modes[0] > 0) writer.Waypoints(modes[0], text);
  if (modes[2] > 0) writer.Route(modes[2], name, text);
  if (modes[1] > 0) writer.Track(name, start, speed, lookup, text);
  text += "</gpx>\r\n";
  return WriteFileAtomic(fileName, text);
}
