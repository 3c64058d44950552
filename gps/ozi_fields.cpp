/*
 * Formats numbers and texts as fixed-width fields, free of the commas that would end a field
 * early, and completes the file names of the route writers.
 */
#include "gps/ozi_fields.h"

#include <algorithm>
#include <cctype>

#include "model/text_functions.h"
#include "platform/text/numbers.h"

namespace {

constexpr double kFeetPerMetre = 3.2808;

AnsiString PadFront(AnsiString text, size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

AnsiString WithoutCommas(AnsiString text) {
  text.erase(std::remove(text.begin(), text.end(), ','), text.end());
  return text;
}

}  // namespace

AnsiString OziCoordinateText(double degrees) { return PadFront(FloatToStrFixed(degrees, 6), 11); }

// 100 m gives 328.08 feet, written as 328.1 behind two spaces.
AnsiString OziAltitudeText(double metres) { return PadFront(FloatToStrFixed(metres * kFeetPerMetre, 1), 7); }

AnsiString OziTextField(std::string_view text, int width, bool alignRight) {
  const auto w = static_cast<size_t>(std::max(width, 0));
  // The cut comes before the commas go, so "a,bcd" at width 3 becomes "a,b", then "ab" and one
  // space of padding.
  AnsiString field = WithoutCommas(RemoveDiacritics(text).substr(0, w));
  if (alignRight) return PadFront(field, w);
  field.resize(std::max(field.size(), w), ' ');
  return field;
}

AnsiString OziDescriptionText(std::string_view text) {
  // Here the commas go first, so they use up none of the 40 characters.
  AnsiString field = WithoutCommas(RemoveDiacritics(text));
  field.resize(40, ' ');
  return field;
}

AnsiString RouteFileName(std::string_view path, std::string_view ext) {
  AnsiString lower(path);
  // Taken as unsigned char because tolower is undefined for other negative values.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  const size_t at = lower.find(ext);
  // ext must be in lower case to match; "A.KMZ" with ".kmz" comes back with its capitals kept.
  if (at != AnsiString::npos && at + ext.size() == lower.size()) return AnsiString(path);
  return AnsiString(path) + AnsiString(ext);
}
