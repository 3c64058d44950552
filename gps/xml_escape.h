#pragma once
// Texts for the XML files the program writes.

#include <string>
#include <string_view>

// UTF-8 text with &, <, >, " and ' as entities.
std::string XmlEscape(std::string_view utf8);
// Windows-1250 text as escaped UTF-8.
std::string XmlEscapeAnsi(std::string_view ansi);
// UTF-8 text for the inside of a CDATA section: each "]]>" split over two sections.
std::string CdataText(std::string_view utf8);
