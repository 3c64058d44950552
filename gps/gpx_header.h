#pragma once
// The first line of the GPX 1.1 files the program writes: the declaration and the gpx start
// tag naming the program as creator.

#include <string>

#include "gps/xml_escape.h"
#include "model/constants.h"

inline std::string GpxStartLine() {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><gpx xmlns=\"http://www.topografix.com/GPX/1/1\" "
         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" creator=\"" +
         XmlEscapeAnsi(EditionTitle + " " + ProductWebAddress) +
         "\" version=\"1.1\" xsi:schemaLocation=\"http://www.topografix.com/GPX/1/1 "
         "http://www.topografix.com/GPX/1/1/gpx.xsd\">\r\n";
}
