/*
 * Chooses the track reader by extension and passes the arguments on unchanged.
 */
#include "gps/way_import.h"

bool ImportWaysByExtension(const AnsiString& extension, TUkazateleNaHrany& ways, const AnsiString& fileName,
                           double lengthCoefficient, int firstId, bool interiorProfile) {
  if (extension == ".plt") {
    ImportWaysFromPlt(ways, fileName, lengthCoefficient, firstId, interiorProfile);
  } else if (extension == ".txt") {
    ImportWaysFromTxt(ways, fileName, lengthCoefficient, firstId, interiorProfile);
  } else if (extension == ".kml") {
    ImportWaysFromKml(ways, fileName, lengthCoefficient, firstId, interiorProfile);
  } else if (extension == ".kmz") {
    ImportWaysFromKmz(ways, fileName, lengthCoefficient, firstId, interiorProfile);
  } else if (extension == ".gpx") {
    // No lookup is given, so the default elevation lookup supplies missing heights.
    ImportWaysFromGpx(ways, fileName, lengthCoefficient, firstId, interiorProfile);
  } else {
    return false;
  }
  // True means only that a reader was chosen: a file that could not be opened gives true as well.
  return true;
}
