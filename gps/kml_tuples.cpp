/*
 * Turns the text of KML coordinates into numbers: blanks around commas are dropped first, so that
 * the blanks left part whole tuples, and each tuple is then split and converted.
 */
#include "gps/kml_tuples.h"

#include <vector>

#include "platform/text/numbers.h"

bool ParseKmlTuple(std::string_view tuple, char separator, double& lon, double& lat, double& alt) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t i = 0; i <= tuple.size(); ++i) {
    if (i == tuple.size() || tuple[i] == separator) {
      // An empty part between commas is kept, so "15,,300" stays three parts instead of passing
      // for "15,300"; with blanks as separator it is dropped, so a run of them counts as one.
      if (i > start || separator == ',') parts.push_back(tuple.substr(start, i - start));
      start = i + 1;
    }
  }
  if (parts.size() < 2 || parts.size() > 3)
    throw EConvertError("'" + std::string(tuple) + "' is not a coordinate");
  lon = StrToFloat(parts[0]);
  lat = StrToFloat(parts[1]);
  // alt keeps the caller's value here.
  if (parts.size() == 2) return false;
  alt = StrToFloat(parts[2]);
  return true;
}

std::string WithoutBlanksAroundCommas(std::string text) {
  if (text.find(", ") == std::string::npos && text.find(" ,") == std::string::npos &&
      text.find(",\t") == std::string::npos) {
    return text;
  }
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // "15.1 , 50.2 16,51" becomes "15.1,50.2 16,51": the blank between the two tuples stays.
    if (text[i] == ',') {
      while (!out.empty() && IsXmlBlank(out.back())) out.pop_back();
      out += ',';
      while (i + 1 < text.size() && IsXmlBlank(text[i + 1])) ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}
