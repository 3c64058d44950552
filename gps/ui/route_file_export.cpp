/*
 * Offers the save dialog's filter texts and writes a route in the format chosen by its position
 * among them. GPX first asks for its options; the other formats write straight away.
 */
#include "gps/ui/route_file_export.h"

#include "gps/elevation_lookup.h"
#include "gps/ui/export_gpx_dialog.h"
#include "gps/wpt_writer.h"
#include "routing/route.h"

namespace {

const char* const kFilters[] = {
    "GPS eXchange (*.gpx)",       "GoogleEarth (*.kml)",       "GoogleEarth komprimovaný (*.kmz)",
    "Trasa OziExploreru (*.plt)", "Body OziExploreru (*.wpt)",
};
// The values are positions in kFilters, so both lists must keep the same order: entry 4, the last
// one, is kWpt.
enum TRouteFileFormat { kGpx, kKml, kKmz, kPlt, kWpt };

}  // namespace

QStringList RouteFileFilters() {
  QStringList filters;
  for (const char* filter : kFilters) filters << QString::fromUtf8(filter);
  return filters;
}

std::optional<bool> ExportRouteFile(TTrasa& route, int format, const AnsiString& path, const TNazvyKonstant& names) {
  switch (format) {
    case kGpx: {
      // A missing or cancelled options dialog gives no result, which differs from false, a failed
      // write.
      if (FExportGPX == nullptr || !FExportGPX->Execute()) return std::nullopt;
      int modes[3];
      FExportGPX->Modes(modes);
      return route.ExportGpx(path, modes, FExportGPX->ExportNames, FExportGPX->KeepDiacritics,
                             FExportGPX->AutoNameJunctions, FExportGPX->StartTime, FExportGPX->AverageSpeed, names,
                             DefaultElevationLookup());
    }
    case kKml:
      return route.ExportKml(path);
    case kKmz:
      return route.ExportKmz(path);
    case kPlt:
      return route.ExportPlt(path);
    case kWpt:
      return ExportPlacesToWpt(*route.Places, path);
    default:
      return std::nullopt;
  }
}
