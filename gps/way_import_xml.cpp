// The way readers of the XML formats: KML line strings, KMZ, and GPX tracks and routes.

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "gps/kml_tuples.h"
#include "gps/kmz_document.h"
#include "gps/way_builder.h"
#include "gps/way_import.h"
#include "gps/xml_import_support.h"
#include "model/way_list.h"
#include "platform/files/file_io.h"

namespace {

// Turns each matching coordinates element into one way, with Begin and End around its tuples.
class TKmlWays {
 public:
  TKmlWays(TWayBuilder& ways, const AnsiString& fileName, TBytesAgain bytesAgain)
      : ways_(ways), fileName_(fileName), bytesAgain_(std::move(bytesAgain)) {}

  // The flags tell which elements have been passed on the way down. Once set they hold for the
  // whole subtree, so other elements may stand in between at any depth.
  void Visit(pugi::xml_node node, bool inDocument, bool inPlacemark, bool inLine) {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
      if (child.type() != pugi::node_element) continue;
      if (inDocument && inPlacemark && inLine && XmlNameIs(child, "coordinates")) {
        ReadLine(child);
      } else {
        Visit(child, inDocument || XmlNameIs(child, "document"), inPlacemark || XmlNameIs(child, "placemark"),
              inLine || XmlNameIs(child, "linestring"));
      }
    }
  }

 private:
  // A conversion error leaves this method before End, with the way still open; ReadKmlWays then
  // ends it.
  void ReadLine(pugi::xml_node coordinates) {
    ways_.Begin();
    AtElement(fileName_, bytesAgain_, coordinates, [&] {
      ForEachKmlTuple(coordinates, [&](double lon, double lat, double alt, bool hasAltitude) {
        // Writers put 0 for a point clamped to the ground: no height of its own.
        ways_.AddPoint(lon, lat, alt, hasAltitude && alt != 0, false);
        return true;
      });
    });
    ways_.End();
  }

  TWayBuilder& ways_;
  const AnsiString& fileName_;
  TBytesAgain bytesAgain_;
};

// The tree is parsed from the moved bytes, so bytesAgain has to fetch them anew if an error needs
// its line. The xml object is declared first and so outlives the reader that walks its nodes.
void ReadKmlWays(std::string bytes, TBytesAgain bytesAgain, TUkazateleNaHrany& ways, const AnsiString& fileName,
                 double lengthCoefficient, int firstId, bool interiorProfile) {
  TXmlFile xml;
  xml.Parse(std::move(bytes));
  TWayBuilder builder(ways, lengthCoefficient, firstId, interiorProfile);
  TKmlWays reader(builder, fileName, std::move(bytesAgain));
  try {
    reader.Visit(xml.Document(), false, false, false);
  } catch (const EImportError&) {
    // Lists the way the fault fell in, with the points it had got; without this the builder would
    // free it.
    builder.End();
    throw;
  }
}

// A profile point waiting for its height from the elevation service.
struct TPendingProfilePoint {
  // The way whose profile is rebuilt if the lookup gives no height for this point.
  THrana* Way;
  // Source of the position for the lookup: x is the longitude, y the latitude.
  TBod* Shape;
  // Its y receives the height, and its address identifies the point when it is trimmed or dropped.
  TBod* Profile;
};

// Read builds the ways and gathers in pending_ the profile points that have no height;
// LookUpHeights then fills them in one go. It has to run after the last EndWay, because the trim
// may still take a point out of pending_.
class TGpxWays {
 public:
  TGpxWays(TWayBuilder& ways, const AnsiString& fileName)
      : ways_(ways), fileName_(fileName), bytesAgain_(FileBytesAgain(fileName)) {}

  void Read(pugi::xml_node document) {
    for (pugi::xml_node root = document.first_child(); root; root = root.next_sibling()) {
      if (!XmlNameIs(root, "gpx")) continue;
      for (pugi::xml_node node = root.first_child(); node; node = node.next_sibling()) {
        if (XmlNameIs(node, "trk")) {
          // All segments of a trk go into one way, so the step from the end of one segment to the
          // start of the next counts in the length.
          ways_.Begin();
          for (pugi::xml_node segment = node.first_child(); segment; segment = segment.next_sibling()) {
            if (XmlNameIs(segment, "trkseg")) ReadPoints(segment, "trkpt");
          }
          EndWay();
        } else if (XmlNameIs(node, "rte")) {
          ways_.Begin();
          ReadPoints(node, "rtept");
          EndWay();
        }
      }
    }
  }

  void EndWay() {
    // End deletes the trimmed profile point, so its pending entry must go first or it would point
    // to a deleted point. Only the newest entry can match, as entries are added in point order.
    // With no way open PointToTrim gives null and nothing is dropped, so a further call does no
    // harm.
    if (!pending_.empty() && ways_.PointToTrim() == pending_.back().Profile) pending_.pop_back();
    ways_.End();
  }

  // One lookup for the points without a height; a point it could not give leaves the profile.
  void LookUpHeights(TElevationLookup* lookup) {
    if (pending_.empty()) return;
    // The lookup writes through plain doubles; the points' own may be unaligned.
    const size_t n = pending_.size();
    // Sized in full before the loop: the list is given the addresses of the elements, which growth
    // of the vectors would move.
    std::vector<double> longitudes(n), latitudes(n), heights(n);
    TVyskySrtm list;
    for (size_t i = 0; i < n; ++i) {
      longitudes[i] = pending_[i].Shape->x;
      latitudes[i] = pending_[i].Shape->y;
      heights[i] = pending_[i].Profile->y;
      list.Add(&longitudes[i], &latitudes[i], &heights[i]);
    }
    if (lookup != nullptr) lookup->QueryElevations(list, nullptr);
    // Entry i of the list belongs to pending_[i]. Heights that were not received are copied too,
    // but their points are removed below.
    for (size_t i = 0; i < n; ++i) pending_[i].Profile->y = heights[i];
    std::set<const TBod*> failed;
    std::vector<THrana*> waysWithFailures;
    for (int i = 0; i < list.Count(); ++i) {
      if (list.Item(i).Received) continue;
      const TPendingProfilePoint& p = pending_[static_cast<size_t>(i)];
      failed.insert(p.Profile);
      // Pending points stand in way order, so comparing with the last entry is enough to list each
      // way once: failures in A, A, B give A, B.
      if (waysWithFailures.empty() || waysWithFailures.back() != p.Way) waysWithFailures.push_back(p.Way);
    }
    for (THrana* way : waysWithFailures) {
      // The profile is rebuilt without the failed points, keeping the order and the x, y and flag
      // of the others. Replacing it ends the life of the old points, so pending_ must not be used
      // for them afterwards.
      auto kept = std::make_unique<TBody>();
      for (int32_t i = 0; i < way->Profile->Count(); ++i) {
        const TBod* point = way->Profile->Item(i);
        if (failed.count(point) == 0) kept->Add(point->x, point->y, point->flag);
      }
      way->Profile = std::move(kept);
    }
    pending_.clear();
  }

 private:
  void ReadPoints(pugi::xml_node parent, std::string_view pointName) {
    for (pugi::xml_node point = parent.first_child(); point; point = point.next_sibling()) {
      if (!XmlNameIs(point, pointName)) continue;
      // Each point is wrapped on its own, so that an error names the line of that point and not of
      // the whole track.
      AtElement(fileName_, bytesAgain_, point, [&] { ReadPoint(point); });
    }
  }

  void ReadPoint(pugi::xml_node point) {
    // All numbers are converted before AddPoint, so a bad one leaves the way without any part of
    // this point.
    const double latitude = StrToFloat(XmlAttribute(point, "lat").value());
    const double longitude = StrToFloat(XmlAttribute(point, "lon").value());
    const pugi::xml_node ele = XmlChild(point, "ele");
    // Must outlive the view of the text, which may point into it.
    std::string scratch;
    const double altitude = ele ? StrToFloat(XmlTextView(ele, scratch)) : 0;
    // Zero counts as a height here, which serves two cases: an "ele" of 0 is kept as sea level,
    // and a point without "ele" still gets a profile point to be filled later. As its altitude is
    // marked unknown, the steps beside it are counted flat, and the lookup does not change the
    // length.
    TBod* profile = ways_.AddPoint(longitude, latitude, altitude, bool(ele), true);
    if (profile != nullptr && !ele) {
      THrana* way = ways_.Current();
      // AddPoint has just added the shape point, so the last one belongs to this profile point.
      pending_.push_back({way, way->Shape->Item(way->Shape->Count() - 1), profile});
    }
  }

  TWayBuilder& ways_;
  const AnsiString& fileName_;
  TBytesAgain bytesAgain_;
  std::vector<TPendingProfilePoint> pending_;
};

}  // namespace

void ImportWaysFromKml(TUkazateleNaHrany& ways, const AnsiString& fileName, double lengthCoefficient, int firstId,
                       bool interiorProfile) {
  std::optional<std::string> bytes = ReadFileBytes(fileName);
  if (!bytes) return;
  ReadKmlWays(std::move(*bytes), FileBytesAgain(fileName), ways, fileName, lengthCoefficient, firstId,
              interiorProfile);
}

void ImportWaysFromKmz(TUkazateleNaHrany& ways, const AnsiString& fileName, double lengthCoefficient, int firstId,
                       bool interiorProfile) {
  std::optional<std::string> bytes = ReadKmzDocument(fileName);
  if (!bytes) return;
  // The bytes for an error's line come from the archive's document, so the line is counted in that
  // and not in the KMZ file.
  ReadKmlWays(std::move(*bytes), KmzBytesAgain(fileName), ways, fileName, lengthCoefficient, firstId,
              interiorProfile);
}

void ImportWaysFromGpx(TUkazateleNaHrany& ways, const AnsiString& fileName, double lengthCoefficient, int firstId,
                       bool interiorProfile, TElevationLookup* lookup) {
  TXmlFile xml;
  if (!xml.Load(fileName)) return;
  TWayBuilder builder(ways, lengthCoefficient, firstId, interiorProfile);
  TGpxWays reader(builder, fileName);
  try {
    reader.Read(xml.Document());
  } catch (const EImportError&) {
    // What was read before the fault keeps its heights too.
    reader.EndWay();
    reader.LookUpHeights(lookup);
    throw;
  }
  // Read has ended every way by now, so no pending point can still be trimmed.
  reader.LookUpHeights(lookup);
}
