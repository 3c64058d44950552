// The route as a KML document of one placemark with one line on the ground.

#include <string>

#include "gps/ozi_fields.h"
#include "gps/route_legs.h"
#include "gps/xml_escape.h"
#include "model/constants.h"
#include "platform/files/atomic_file.h"
#include "platform/files/path_names.h"
#include "platform/text/numbers.h"

namespace {

// KML wants longitude before latitude. The third value, 0, is a height above the ground under the
// document's relativeToGround mode.
std::string Coordinate(double lon, double lat) {
  return "\t\t\t\t" + FloatToStr(lon) + "," + FloatToStr(lat) + ",0\r\n";
}

}  // namespace

std::string TTrasa::KmlDocument(const AnsiString& fileName) const {
  // A route without a name takes the file's stem, which is why this function needs the file name
  // although it writes no file.
  const AnsiString placemarkName = Name.empty() ? ExtractFileStem(fileName) : Name;
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
      "<kml xmlns=\"http://www.opengis.net/kml/2.2\">\r\n"
      "\t<Document>\r\n"
      "\t\t<name>" +
      XmlEscapeAnsi(EditionTitle) +
      "</name>\r\n"
      "\t\t<description>" +
      XmlEscape(ProductWebAddress) +
      "</description>\r\n"
      "\t\t<Style id=\"pstyle\">\r\n"
      "\t\t\t<LineStyle>\r\n"
      "\t\t\t\t<width>2</width>\r\n"
      "\t\t\t</LineStyle>\r\n"
      "\t\t</Style>\r\n"
      "\t\t<Placemark>\r\n"
      "\t\t\t<name>" +
      XmlEscapeAnsi(placemarkName) +
      "</name>\r\n"
      "\t\t\t<description>" +
      XmlEscapeAnsi(Note) +
      "</description>\r\n"
      "\t\t\t<styleUrl>#pstyle</styleUrl>\r\n"
      "\t\t\t<LineString>\r\n"
      "\t\t\t\t<extrude>0</extrude>\r\n"
      "\t\t\t\t<tessellate>1</tessellate>\r\n"
      "\t\t\t\t<altitudeMode>relativeToGround</altitudeMode>\r\n"
      "\t\t\t\t<coordinates>\r\n";
  // The first place is written here because each leg below writes only what follows its start. An
  // empty route leaves the coordinates element empty.
  if (const TUzel* first = FirstPlace(*this)) text += Coordinate(first->Longitude, first->Latitude);
  ForEachLeg(*this, [&](const THrana& way, const TUzel&, const TUzel& to, size_t, bool) {
    ForEachShapePoint(way, to, [&](const TBod& p) { text += Coordinate(p.x, p.y); });
    // The leg's end comes after its shape points, keeping the line in walking order. Two complete
    // legs with 2 and 0 shape points give 1 + 3 + 1 = 5 coordinates.
    text += Coordinate(to.Longitude, to.Latitude);
  });
  text +=
      "\t\t\t\t</coordinates>\r\n"
      "\t\t\t</LineString>\r\n"
      "\t\t</Placemark>\r\n"
      "\t</Document>\r\n"
      "</kml>\r\n";
  return text;
}

bool TTrasa::ExportKml(const AnsiString& path) {
  // The name is settled once so that the fallback title and the written file agree.
  const AnsiString fileName = RouteFileName(path, ".kml");
  return WriteFileAtomic(fileName, KmlDocument(fileName));
}
