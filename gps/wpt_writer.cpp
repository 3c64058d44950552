/*
 * Builds the whole waypoint text in memory, a header and one line per place, and writes it in a
 * single call.
 */
#include "gps/wpt_writer.h"

#include <string>

#include "gps/ozi_fields.h"
#include "platform/files/atomic_file.h"
#include "platform/text/numbers.h"

bool ExportPlacesToWpt(const TUkazateleNaUzly& places, const AnsiString& path) {
  std::string text = "OziExplorer Waypoint File Version 1.1\r\nWGS 84\r\nReserved 2\r\nReserved 3\r\n";
  int number = 0;
  for (const TUzel* place : places) {
    // Skipped before the number is raised, so the waypoint numbers run from 1 without gaps.
    if (place == nullptr) continue;
    // A place without a name is described by its ID: 7 gives "ID7".
    const AnsiString description = place->Name.empty() ? "ID" + IntToStr(place->ID) : place->Name;
    text += OziTextField(IntToStr(++number), 4, true) + "," + OziTextField(place->DisplayName(), 14, false) +
            "," + OziCoordinateText(place->Latitude) + "," + OziCoordinateText(place->Longitude) +
            ",,0,1,3,0,65535," + OziDescriptionText(description) + ",0,0,0," +
            OziAltitudeText(place->Altitude) + ",6,0,17\r\n";
  }
  return WriteFileAtomic(RouteFileName(path, ".wpt"), text);
}
