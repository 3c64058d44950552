// The route as an OziExplorer track.

#include <string>

#include "gps/ozi_fields.h"
#include "gps/plt_track_text.h"
#include "gps/route_legs.h"
#include "platform/files/atomic_file.h"

bool TTrasa::ExportPlt(const AnsiString& path) {
  std::string points;
  int count = 0;
  // Only this row has flag 1; the rows below pass 0, so the whole route stays one segment.
  if (const TUzel* first = FirstPlace(*this)) {
    points += PltPointRow(first->Latitude, first->Longitude, 1, OziAltitudeText(first->Altitude));
    ++count;
  }
  ForEachLeg(*this, [&](const THrana& way, const TUzel&, const TUzel& to, size_t, bool) {
    // Shape points carry no height.
    ForEachShapePoint(way, to, [&](const TBod& p) {
      // In a shape point y is the latitude and x the longitude, hence the swapped order.
      points += PltPointRow(p.y, p.x, 0, PltNoAltitude);
      ++count;
    });
    points += PltPointRow(to.Latitude, to.Longitude, 0, OziAltitudeText(to.Altitude));
    ++count;
  });
  // The header is built last, when count is final.
  return WriteFileAtomic(RouteFileName(path, ".plt"), PltHeader(count) + points);
}
