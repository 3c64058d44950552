/*
 * Builds member names and recognises them by the same pattern; the check is case-sensitive, which
 * fits the lower-case extension given here.
 */
#include "diary/trip_member_name.h"

#include "platform/files/path_names.h"
#include "platform/text/numbers.h"

bool IsTripRouteExtension(std::string_view extension) {
  for (std::string_view known : {".t", ".gpx", ".kml", ".kmz", ".plt"})
    if (extension == known) return true;
  return false;
}

bool IsTripMemberName(std::string_view name) {
  // The first dot splits the name: "12.gpx" passes, "12.a.gpx" has the extension ".a.gpx" and
  // fails.
  const size_t dot = name.find('.');
  if (dot == 0 || dot == std::string_view::npos) return false;
  if (name.substr(0, dot).find_first_not_of("0123456789") != std::string_view::npos) return false;
  return IsTripRouteExtension(name.substr(dot));
}

AnsiString TripMemberName(int32_t id, std::string_view fileName) {
  return IntToStr(id) + LowerCase(ExtractFileExt(fileName));
}
