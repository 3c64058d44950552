// The route as an OziExplorer track.

#include <string>

#include "gps/ozi_fields.h"
#include "gps/route_legs.h"
#include "model/constants.h"
#include "platform/files/atomic_file.h"
#include "platform/text/numbers.h"

namespace {

// One point line: flag 1 starts a segment; shape points carry no height.
std::string PointLine(double lat, double lon, int flag, const AnsiString& altitude) {
  return OziCoordinateText(lat) + "," + OziCoordinateText(lon) + "," + std::to_string(flag) + "," + altitude +
         ", 0.0000000,,\r\n";
}

}  // namespace

bool TTrasa::ExportPlt(const AnsiString& path) {
  std::string points;
  int count = 0;
  if (const TUzel* first = FirstPlace(*this)) {
    points += PointLine(first->Latitude, first->Longitude, 1, OziAltitudeText(first->Altitude));
    ++count;
  }
  ForEachLeg(*this, [&](const THrana& way, const TUzel&, const TUzel& to, size_t, bool) {
    ForEachShapePoint(way, to, [&](const TBod& p) {
      points += PointLine(p.y, p.x, 0, " -777.0");
      ++count;
    });
    points += PointLine(to.Latitude, to.Longitude, 0, OziAltitudeText(to.Altitude));
    ++count;
  });
  const std::string text =
      "OziExplorer Track Point File Version 2.1\r\nWGS 84\r\nAltitude is in Feet\r\nReserved 3\r\n"
      "0,2,255," +
      EditionTitle + " " + ProductWebAddress + " ,0,0,2,8421376\r\n" + std::to_string(count) + "\r\n" +
      points;
  return WriteFileAtomic(RouteFileName(path, ".plt"), text);
}
