#pragma once
// The one way the navigation and geocache files are read as XML: the bytes are converted from
// the declared encoding to UTF-8, parsed into a tree (entities and CDATA decoded, no DTD, no
// external entities), and read through name tests that ignore letter case and namespace
// prefixes. A file cut short or malformed keeps the part read before the fault.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "platform/text/ansi_string.h"

class TXmlFile {
 public:
  TXmlFile() = default;
  TXmlFile(const TXmlFile&) = delete;
  TXmlFile& operator=(const TXmlFile&) = delete;

  // False when the file cannot be opened or read; a file longer than maxBytes counts as cut
  // short at that length.
  bool Load(const AnsiString& path, size_t maxBytes = SIZE_MAX);
  // Bytes already in memory, as a file would give them.
  void Parse(std::string bytes);
  // The file was not well-formed XML (cut short, malformed, no element at all).
  bool Damaged() const { return damaged_; }
  // The document node; its children are the top-level nodes.
  pugi::xml_node Document() const { return doc_; }

 private:
  std::string buffer_;  // UTF-8; the tree points into it
  pugi::xml_document doc_;
  bool damaged_ = false;
};

// The bytes as UTF-8 by their byte-order mark or their XML declaration; a declared set iconv
// does not know is taken as UTF-8.
std::string XmlBytesToUtf8(std::string bytes);
// The character set of bytes that start an XML file, by its byte-order mark or declaration;
// empty for UTF-8. skip gets the length of the byte-order mark.
std::string XmlCharset(std::string_view bytes, size_t& skip);

// Whether a name as written is lowerName after any prefix, letter case ignored.
bool XmlLocalNameIs(std::string_view name, std::string_view lowerName);
// The element name after any namespace prefix ("gx:Track" gives "Track").
std::string_view XmlLocalName(pugi::xml_node node);
// Whether the element's local name is lowerName, letter case ignored.
bool XmlNameIs(pugi::xml_node node, std::string_view lowerName);
// The first or the last child element of that local name; an empty node when there is none.
pugi::xml_node XmlChild(pugi::xml_node node, std::string_view lowerName);
pugi::xml_node XmlLastChild(pugi::xml_node node, std::string_view lowerName);
// The attribute of that local name, letter case ignored; an empty attribute when none.
pugi::xml_attribute XmlAttribute(pugi::xml_node node, std::string_view lowerName);
// The element's own text and CDATA children joined, as UTF-8.
std::string XmlTextUtf8(pugi::xml_node node);
// The same without a copy when the element holds one run of text; scratch holds the joined
// text otherwise. The view lasts as long as the tree and scratch.
std::string_view XmlTextView(pugi::xml_node node, std::string& scratch);
// The same in Windows-1250; what the code page lacks becomes '?'.
AnsiString XmlText(pugi::xml_node node);

// Text without the XML white space (space, TAB, CR, LF) around it, as a number or a time is
// read from it: pretty-printers put line breaks inside elements.
std::string_view TrimXmlBlanks(std::string_view text);
