/*
 * Builds the whole GPX text in memory, one route per way, and writes it to the file in a single
 * call at the end. Within a route the points follow the way: end place 1, the shape, end place 2.
 */
#include "gps/all_ways_gpx.h"

#include <string>

#include "gps/gpx_header.h"
#include "gps/xml_escape.h"
#include "model/place.h"
#include "model/point_list.h"
#include "model/way_list.h"
#include "platform/files/atomic_file.h"
#include "platform/text/numbers.h"

namespace {

// Leaves the rtept element open; the caller adds what belongs inside and closes it.
std::string PointStart(double lat, double lon) {
  return "  <rtept lat=\"" + FloatToStr(lat) + "\" lon=\"" + FloatToStr(lon) + "\">";
}

std::string PlaceLine(const TUzel* place) {
  // A way without this end place is still exported, just without that point.
  if (place == nullptr) return {};
  return PointStart(place->Latitude, place->Longitude) + "<ele>" + FloatToStr(place->Altitude) +
         "</ele><name>" + XmlEscapeAnsi(place->DisplayName()) + "</name></rtept>\r\n";
}

AnsiString EndName(const TUzel* place) { return place != nullptr ? place->DisplayName() : AnsiString(); }

}  // namespace

bool ExportWaysToGpx(const TUkazateleNaHrany& ways, const AnsiString& path) {
  std::string text = GpxStartLine();
  for (const THrana* way : ways) {
    text += "<rte>\r\n  <name>" +
            XmlEscapeAnsi(IntToStr(way->ID) + ": " + EndName(way->Place1) + " -> " + EndName(way->Place2)) +
            "</name>\r\n";
    text += PlaceLine(way->Place1);
    if (way->Shape != nullptr)
      for (int32_t i = 0; i < way->Shape->Count(); ++i) {
        const TBod* p = way->Shape->Item(i);
        // Shape points carry no height or name. Their y is the latitude, so it is passed first.
        text += PointStart(p->y, p->x) + "</rtept>\r\n";
      }
    text += PlaceLine(way->Place2);
    text += "</rte>\r\n";
  }
  text += "</gpx>\r\n";
  return WriteFileAtomic(path, text);
}
