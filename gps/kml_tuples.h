#pragma once
// The coordinate tuples of KML: "lon,lat" or "lon,lat,alt", separated by blanks.

#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "gps/xml_reader.h"

inline bool IsXmlBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// "lon,lat" or "lon,lat,alt" (or the same separated by blanks in a gx:coord); false when
// there is no altitude. Raises EConvertError for anything else.
bool ParseKmlTuple(std::string_view tuple, char separator, double& lon, double& lat, double& alt);

// Some writers put blanks after the commas of a tuple; blanks separate tuples only.
std::string WithoutBlanksAroundCommas(std::string text);

// f(lon, lat, alt, hasAltitude) for each tuple of a coordinates element until it returns
// false. Raises EConvertError at a tuple that does not convert.
template <class F>
void ForEachKmlTuple(pugi::xml_node coordinates, F f) {
  const std::string text = WithoutBlanksAroundCommas(XmlTextUtf8(coordinates));
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsXmlBlank(text[i])) ++i;
    const size_t start = i;
    while (i < text.size() && !IsXmlBlank(text[i])) ++i;
    if (i > start) {
      double lon = 0, lat = 0, alt = 0;
      const bool hasAltitude = ParseKmlTuple(std::string_view(text).substr(start, i - start), ',', lon, lat, alt);
      if (!f(lon, lat, alt, hasAltitude)) return;
    }
  }
}
