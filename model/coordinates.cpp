/*
 * Splits and joins angles in degrees, formats them as text and measures short distances on a flat
 * map. The splitting functions move the sign into a flag, which DmsToDegrees takes back. Angles
 * come in as degrees and become radians only where an arc or a cosine needs them.
 */
#include "model/coordinates.h"

#include <cmath>
#include <numbers>

#include "model/number_functions.h"
#include "platform/text/numbers.h"

namespace {

constexpr double kEarthRadiusKm = 6378;
constexpr double kEarthCircumferenceKm = 40074.1558891914;  // 2 pi 6378
constexpr const char* kDegreeSign = "\xB0";

const char* HemisphereLetter(double value, bool isLatitude) {
  if (value > 0) return isLatitude ? "N" : "E";
  if (value < 0) return isLatitude ? "S" : "W";
  return "";
}

double Radians(double degrees) { return 2 * std::numbers::pi * degrees / 360; }

}  // namespace

// The sign is a separate flag because whole degrees cannot carry it below one degree: 0, 30, 0
// with negative set gives -0.5.
double DmsToDegrees(int degrees, double minutes, double seconds, bool negative) {
  const double value = degrees + minutes / 60 + seconds / 3600;
  return negative ? -value : value;
}

void DegreesToDms(double value, int& degrees, int& minutes, double& seconds, bool& negative) {
  negative = value < 0;
  const double a = std::fabs(value);
  degrees = static_cast<int>(a);
  const double m = (a - degrees) * 60;
  minutes = static_cast<int>(m);
  seconds = (m - minutes) * 60;
}

void DegreesToDm(double value, int& degrees, double& minutes, bool& negative) {
  negative = value < 0;
  const double a = std::fabs(value);
  degrees = static_cast<int>(a);
  minutes = (a - degrees) * 60;
}

AnsiString CoordinateText(double value, bool isLatitude, int notation) {
  const AnsiString letter = HemisphereLetter(value, isLatitude);
  const double d = std::trunc(value);
  const double m = std::fabs((value - d) * 60);
  const double mi = std::trunc(m);
  const double s = std::fabs((m - mi) * 60);
  const AnsiString degrees = IntToStr(static_cast<int64_t>(d)) + kDegreeSign;
  switch (notation) {
    case 0: return FormatFixed(value, 6) + letter;
    case 1: return letter + " " + degrees + FormatFixed(m, 4) + "' ";
    case 2: return degrees + IntToStr(static_cast<int64_t>(mi)) + "'" + FormatFixed(s, 2) + "''" + letter;
    default: return letter;
  }
}

double DistanceKm(double lon1, double lat1, double lon2, double lat2) {
  // The smaller latitude plus half the gap is the mean in either order: 49 and 50 give 49.5. Its
  // cosine shortens the east-west leg.
  const double meanLatitude = std::fmin(lat1, lat2) + std::fabs(lat2 - lat1) / 2;
  const double c = std::cos(Radians(meanLatitude)) * kEarthRadiusKm;
  const double dx = c * Radians(lon2 - lon1);
  const double dy = (lat2 - lat1) * kEarthCircumferenceKm / 360;
  return std::sqrt(dx * dx + dy * dy);
}

// Inverts the east-west leg of DistanceKm. At latitude 60 the cosine is 0.5, so about 111.3 km
// spans 2 degrees.
double KmToLongitudeDegrees(double km, double latitude) {
  return km * 360 / (2 * std::numbers::pi * kEarthRadiusKm * std::cos(Radians(latitude)));
}
